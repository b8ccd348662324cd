#pragma once
// The closed set of process-wide notification slots. Raising is synchronous, on the main thread;
// a raiser tests for an empty slot first: `if (MsgType::GAME_FAIL) MsgType::GAME_FAIL();`.
#include "core/DelegateDef.h"

struct MsgType {
  static inline calleeVoid MSG_THIRD_INIT;
  static inline calleeVoid LOBBY_MAIN_OPEN;
  static inline calleeVoid LOBBY_THIRD_INIT_COMPLETE;
  static inline calleeBool2Void AD_VIDEO_STATE_CHANGE;  // whether a rewarded video is available
  static inline calleeVoid BUS_TERMINUS_FINISH;
  static inline calleeVoid BUS_TERMINUS_FAIL;
  static inline calleeVoid SHOW_SETTLE;
  static inline calleeInt2Void LIKE_CHANGE;  // change of the like count
  static inline calleeVoid BUS_CHANGED;
  static inline calleeInt2Void MONEY_CHANGE;       // signed change, after the new total is set
  static inline calleeObject2Void RIDES_UNLOCKED;  // the unlocked ride instance record
  static inline calleeVoid SQUEEZE_MONEY;
  static inline calleeVoid GAME_LEVEL_CHANGE;
  static inline calleeVoid MONEY_SUCKED;
  static inline calleeVoid TOURIST_JOIN_PARK;
  static inline calleeVoid TOURIST_LEAVE_PARK;
  static inline calleeVoid TOURIST_CNT_CHANGE;
  static inline calleeVoid GAME_FAIL;
  static inline calleeVoid PLAYER_JOIN_CONDUCTOR;
  static inline calleeVoid APPLY_CHECKING_JOIN_BUS;
  static inline calleeInt2Void ROBOT_MONEY_CHANGE;  // signed change, after "money_robot" is stored
};
