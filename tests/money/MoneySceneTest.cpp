// The game scene's poolers: the money code reaches the registered one, which holds the notes; the
// emoji player keeps its own with the effect rings.
#include "bus/EmojiPlayer.h"
#include "tests/money/MoneyFixture.h"

TEST_F(MoneyFixture, TheGameScenesRegisteredPoolerHoldsTheNotesAndTheEmojiPlayerKeepsItsOwn) {
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  eng::Engine::Tick();
  ObjectPooler* money = ObjectPooler::inst.get();
  ASSERT_NE(money, nullptr);
  ASSERT_TRUE(EmojiPlayer::inst);
  ObjectPooler* emoji = EmojiPlayer::inst->gameObject()->GetComponent<ObjectPooler>();
  EXPECT_NE(money, emoji);
  EXPECT_GE(money->CountInPool(ObjectTag::MONEY), 100u) << "a full collection flies without making notes";
  EXPECT_GT(emoji->CountInPool("sad1"), 0u);

  eng::GameObject* note = money->PopFromPool(ObjectTag::MONEY);
  ASSERT_NE(note, nullptr);
  EXPECT_NE(note->GetComponent<MoneyItem>(), nullptr);
  EXPECT_FLOAT_EQ(note->GetComponent<MoneyItem>()->size(), MoneyItem::MONEY_HEIGHT);
  EXPECT_NE(note->transform()->Find("Bill"), nullptr);
  EXPECT_NE(note->transform()->Find("Band"), nullptr);
}
