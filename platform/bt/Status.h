#pragma once
#include <cstdint>

namespace eng::bt {

// A task's answer to one tick.
enum class Status : uint8_t { Running, Success, Failure };

}  // namespace eng::bt
