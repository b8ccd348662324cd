#pragma once
// A money hub: ticket and toll money piles up here as notes in a grid until a collector (a
// collider tagged "Sucker") walks into the hub's trigger; then the notes fly to it, together
// carrying all the hub's money. The money lives in the park model under the hub's number; the
// notes are only its picture, and a full grid keeps counting without growing.
#include <vector>

#include "park/VirtualMatrix.h"
#include "platform/core/GameObject.h"

class MoneyItem;

class MoneyMatrix : public VirtualMatrix {
 public:
  static constexpr int MAX_CNT_SUCKED_SHOW = 100;

  template <class F>
  static void Reflect(F& f) {
    VirtualMatrix::Reflect(f);
    f.Add("_numHub", &MoneyMatrix::_numHub);
  }

  // One note's worth (5) of money lands in the hub, the note jumping in from `from`.
  void AddMoney(const eng::Vec3& from);
  // Money put down without flights; `needSave` is kept for callers, the model is always marked dirty.
  void AddBatchMoney(int money, bool needSave);
  // Notes the hub's money stands for, shown or not.
  int cntCurMoney() const { return _cntCurMoneItem; }
  int totalMoneyValue() const { return _totalMoneyValue; }
  int numHub() const { return _numHub; }
  int cntShown() const { return static_cast<int>(_lstMoneys.size()); }
  eng::Vec3 PosInMatrix(int i) const override;

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  void Init();
  void Suck2(eng::Transform* tfFly2);

  std::vector<eng::Ref<eng::GameObject>> _lstMoneys;
  int _cntCurMoneItem = 0;
  int _totalMoneyValue = 0;
  int _numHub = 0;
  std::vector<MoneyItem*> _lstFlying;  // reused for each collection
};
