/*
 * Names ad placements by the strings that AdLabor passes to the ad service and AdScreen::TitleOf
 * compares by content. The members are inline, so including files share one definition, and they
 * point at literals, which outlive a callback that holds the pointer.
 */
#pragma once
// The advertising placement names.
struct AdSceneName {
  static inline const char* SCN_INSERT_START = "scn_insert_start";
  static inline const char* SCN_NATIVE_SETTLE = "scn_native_settle";
  static inline const char* SCN_BANNER = "scn_banner";
  static inline const char* SCN_INSERT_GAME_START = "scn_insert_game_start";
  static inline const char* SCN_INSERT_NOCD = "scn_insert_nocd";
  static inline const char* SCN_VIDEO_POWER = "scn_video_power";
  static inline const char* SCN_VIDEO_HINT = "scn_video_hint";
  static inline const char* SCN_VIDEO_TIME = "scn_video_time";
  static inline const char* SCN_VIDEO_KEYS = "scn_video_keys";
  static inline const char* SCN_VIDEO_HAT = "scn_video_hat";
  // The string has no "home" in it, unlike the constant.
  static inline const char* SCN_VIDEO_HOME_ASK = "scn_video_ask";
  static inline const char* SCN_VIDEO_SKIN = "scn_video_skin";
  static inline const char* SCN_VIDEO_RECOVER = "scn_video_recover";
  static inline const char* SCN_VIDEO_UNLOCK = "scn_video_unlock";
  static inline const char* SCN_VIDEO_STAFF = "scn_video_staff";
  static inline const char* SCN_INSERT_IDLE = "scn_insert_idle";
};
