// The money gun: a note jumps to the target for every note's worth that left the balance.
#include "park/MoneyGun.h"
#include "tests/money/MoneyFixture.h"

namespace {

struct MoneyGunTest : MoneyFixture {
  void SetUp() override {
    MoneyFixture::SetUp();
    pooler = MoneyPool(30);
    // The gun is made from authored data, so "_tfBegin" names the child from which the notes
    // start; the name must match that of the child.
    gun = Authored(R"({"name": "Investor", "children": [{"name": "Muzzle", "position": [0, 1.5, 0]}],
                       "components": [{"type": "MoneyGun", "_tfBegin": "Muzzle"}]})")
              ->GetComponent<MoneyGun>();
    target = eng::GameObject::Create("Unlocker")->transform();
    target->SetPosition({3, 0, 0});
  }
  ObjectPooler* pooler = nullptr;
  MoneyGun* gun = nullptr;
  eng::Transform* target = nullptr;
};

}  // namespace

TEST_F(MoneyGunTest, PayingTwentyThreeOfAHundredSendsFourNotesThatLandAndGoBack) {
  Model().HFT(100);
  gun->Init(target);
  // The gun counts the balance in notes of 5: 100 makes 20.
  EXPECT_EQ(gun->cntMoney(), 20);
  Model().HFT(-23);
  // 77 / 5 is 15.4 and is rounded up to 16. The count falls from 20 to 16, and each step down
  // sends one note, so 23 paid out shows as four.
  gun->UpdateMoney();
  EXPECT_EQ(gun->cntMoney(), 16);
  EXPECT_EQ(ActiveNotes(), 4);
  EXPECT_EQ(pooler->CountInPool(ObjectTag::MONEY), 26u);
  // Part of the way through the jump, so each note must be strictly between the gun and the
  // target.
  Play(0.2f);
  for (eng::GameObject* g : eng::AllObjects())
    if (g->activeInHierarchy() && g->GetComponent<MoneyItem>()) {
      EXPECT_GT(g->transform()->position().x, 0.1f) << "the note is on its way to the target";
      EXPECT_LT(g->transform()->position().x, 3);
    }
  Play(0.2f);  // a pay jump takes 0.33 s
  EXPECT_EQ(ActiveNotes(), 0);
  EXPECT_EQ(pooler->CountInPool(ObjectTag::MONEY), 30u);
  EXPECT_EQ(Model().money(), 77) << "the notes only follow the money; they book nothing";
}

TEST_F(MoneyGunTest, ARisingBalanceOrNoTargetPaysNothing) {
  Model().HFT(100);
  gun->Init(target);
  Model().HFT(50);
  // The balance is 150, so the count follows it up to 30 without a note. Were it left at 20, later
  // payments would be measured from an outdated figure.
  gun->UpdateMoney();
  EXPECT_EQ(ActiveNotes(), 0);
  EXPECT_EQ(gun->cntMoney(), 30);
  // Takes the target away. The next fall, from 150 to 100, still brings the count down to 20, but
  // no note is sent.
  gun->End();
  Model().HFT(-50);
  gun->UpdateMoney();
  EXPECT_EQ(ActiveNotes(), 0);
  EXPECT_EQ(gun->cntMoney(), 20);
}
