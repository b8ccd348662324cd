#pragma once
// What a slot's unlock gauge offers the unlocker that pays into it: the paid share of the cost,
// and whether money is flowing in right now.
class IInvestUI {
 public:
  virtual ~IInvestUI() = default;
  virtual void UpdateProgress(int payed, int total) = 0;
  virtual void ChangeInvestState(bool investing) = 0;
};
