/*
 * Holds the tag names as inline constants, so all files that include the header share one string
 * object per tag.
 */
#pragma once
#include <string>

// Tag names; contact handlers compare against these, never against literals of their own.
struct ZellTags {
  // Comparing these strings is exact, case included, so a tag set through ZellTagger::zellTag
  // matches only when it is spelled the same to the letter.
  static inline const std::string Untagged = "Untagged";
  static inline const std::string Finish = "Finish";
  static inline const std::string Respawn = "Respawn";
  static inline const std::string MainCamera = "MainCamera";
  static inline const std::string Player = "Player";
  static inline const std::string GameController = "GameController";
  static inline const std::string ExpressPack = "ExpressPack";
  // A separate tag from Enemy: an equality test against one does not match the other, so a handler
  // meant for both has to test both.
  static inline const std::string EnemyCar = "EnemyCar";
  static inline const std::string Customer = "Customer";
  static inline const std::string Passenger = "Passenger";
  static inline const std::string BusStation = "BusStation";
  static inline const std::string BusStop = "BusStop";
  static inline const std::string CloseDoor = "CloseDoor";
  static inline const std::string Enemy = "Enemy";
  static inline const std::string Ground = "Ground";
  static inline const std::string Obstacles = "Obstacles";
  static inline const std::string Tourist = "Tourist";
  static inline const std::string Investment = "Investment";
  static inline const std::string Conductor = "Conductor";
  static inline const std::string Sucker = "Sucker";
  static inline const std::string FakeAI = "FakeAI";
};
