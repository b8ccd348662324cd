#pragma once

// What a fake visitor shows while it peeps.
enum class FakeAIEmoType : int {
  SAD = 0,
  PEEP = 1,
};
