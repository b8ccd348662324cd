#pragma once
// Something the avatar's investing object pays money into.
#include <cstdint>

#include "platform/core/Math.h"

class IInvestment {
 public:
  virtual ~IInvestment() = default;
  virtual eng::Vec3 pos() const = 0;
  // Money still missing; −1 while the investment is not set up.
  virtual int32_t gap() const = 0;
  // Receives `cnt` money.
  virtual void BeInvested(int cnt) = 0;
};
