/*
 * Checks how records travel to and from the preference store as JSON text, and what the key
 * catalogue says of its entries. A record type describes itself either through a static Reflect
 * listing names with member pointers, or through its own to_json and from_json. Tests write
 * through PrefsJsonUtil and inspect the raw text with eng::Prefs, or plant raw text and read it
 * back as a record. The store is one database file per process, which the fixture opens and
 * empties before a test and deletes after it. Log expectations hold only for what happens while a
 * LogCapture is alive.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/PrefsDef.h"
#include "core/PrefsJsonUtil.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace {

struct Slot {
  int32_t numSlot = 0;
  int32_t payed = 0;
  std::string utcUnlocked;
  bool operator==(const Slot&) const = default;
  template <class F>
  static void Reflect(F& f) {
    f.Add("numSlot", &Slot::numSlot).Add("payed", &Slot::payed).Add("utcUnlocked", &Slot::utcUnlocked);
  }
};

enum class Mode { NONE = 0, BUS = 1, IDLE = 2 };

// Mixes the member shapes a record may have: nested records, number lists, a float, a flag, an
// enum, an unsigned value, an optional record behind a pointer and a map.
struct Park {
  std::vector<Slot> allRides;
  std::vector<int32_t> moneyInHub;
  float dur = 0;
  bool open = false;
  Mode mode = Mode::NONE;
  uint32_t stamp = 0;
  std::shared_ptr<Slot> focus;
  std::map<std::string, int> counts;
  // Compares focus by the Slot it points to. A defaulted comparison would compare addresses, and a
  // record read back owns a fresh Slot, so the round trip could not compare equal. Two null
  // pointers are equal; one null and one set are not.
  bool operator==(const Park& o) const {
    return allRides == o.allRides && moneyInHub == o.moneyInHub && dur == o.dur && open == o.open && mode == o.mode &&
           stamp == o.stamp && (focus ? o.focus && *focus == *o.focus : !o.focus) && counts == o.counts;
  }
  template <class F>
  static void Reflect(F& f) {
    // The order of these Add calls is the order of members in the stored text, which the
    // round-trip test compares literally.
    f.Add("allRides", &Park::allRides).Add("moneyInHub", &Park::moneyInHub).Add("dur", &Park::dur);
    f.Add("open", &Park::open).Add("mode", &Park::mode).Add("stamp", &Park::stamp).Add("focus", &Park::focus);
    f.Add("counts", &Park::counts);
  }
};

// A record with its own conversions instead of a field table.
struct Legacy {
  int cost = 0;
};
// The inner braces form a pair that starts with a string, so the library builds an object with one
// member, not an array.
void to_json(nlohmann::ordered_json& j, const Legacy& v) { j = {{"cost", v.cost}}; }
void from_json(const nlohmann::ordered_json& j, Legacy& v) {
  // A missing "cost" makes at() throw as well, so bad input leaves by exception either way. The
  // whole-number check is needed because get<int>() alone would turn 1.5 into 1.
  if (!j.is_object() || !j.at("cost").is_number_integer()) throw std::runtime_error("cost is not a whole number");
  v.cost = j.at("cost").get<int>();
}

struct PrefsFixture : ::testing::Test {
  // The process id keeps test programs that run at the same time from opening each other's file.
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("ff_prefsjson_" + std::to_string(::getpid()) + ".db");
  void SetUp() override {
    // A failed assertion leaves SetUp at once, so DeleteAll is not called on a store that did not
    // open, and the test body is skipped.
    ASSERT_TRUE(eng::Prefs::Open(file));
    eng::Prefs::DeleteAll();
  }
  void TearDown() override {
    // The store is closed before its files are removed. The two suffixes are SQLite's write-ahead
    // log and shared-memory files; remove() merely returns false when one is absent.
    eng::Prefs::Close();
    for (const char* ext : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + ext);
  }
};

TEST_F(PrefsFixture, RecordRoundTripsInDeclarationOrder) {
  Park p;
  p.allRides = {{101, 30, "1700000000"}, {201, 5, ""}};
  p.moneyInHub = {0, 15};
  p.dur = 12.5f;
  p.open = true;
  p.mode = Mode::IDLE;
  // The largest uint32_t. Passed through a signed 32-bit value it would come out as -1.
  p.stamp = 4294967295u;
  p.focus = std::make_shared<Slot>(Slot{301, 1, ""});
  // Inserted as b, a but expected as a, b: std::map iterates in key order, so the text does not
  // depend on insertion order.
  p.counts = {{"b", 2}, {"a", 1}};
  PrefsJsonUtil::SetObject("rides_inst", p);
  EXPECT_EQ(eng::Prefs::GetString("rides_inst"),
            R"({"allRides":[{"numSlot":101,"payed":30,"utcUnlocked":"1700000000"},{"numSlot":201,"payed":5,)"
            R"("utcUnlocked":""}],"moneyInHub":[0,15],"dur":12.5,"open":true,"mode":2,"stamp":4294967295,)"
            R"("focus":{"numSlot":301,"payed":1,"utcUnlocked":""},"counts":{"a":1,"b":2}})");
  std::optional<Park> back = PrefsJsonUtil::GetObject<Park>("rides_inst");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, p);
}

TEST_F(PrefsFixture, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  eng::Prefs::SetString("k", R"({"payed":7,"colour":"red","extra":{"deep":[1,2]}})");
  std::optional<Slot> s = PrefsJsonUtil::GetObject<Slot>("k");
  ASSERT_TRUE(s);
  // Only payed was in the text, so numSlot stays 0 and utcUnlocked stays empty; the nested unknown
  // member is skipped whole.
  EXPECT_EQ(*s, (Slot{0, 7, ""}));
}

TEST_F(PrefsFixture, EmptyOrAbsentTextIsNoneWithoutAWord) {
  eng::LogCapture log;
  eng::Prefs::SetString("empty", "");
  EXPECT_FALSE(PrefsJsonUtil::GetObject<Slot>("empty"));
  EXPECT_FALSE(PrefsJsonUtil::GetObject<Slot>("never_written"));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefsFixture, DamagedTextIsNoneWithOneWarningNamingTheKey) {
  const char* const damaged[] = {
      "{\"numSlot\":1,",  // cut off
      "not json at all",
      "[1,2,3]",                    // not an object
      R"({"numSlot":"101"})",       // text for a number
      R"({"numSlot":1.5})",         // fraction for a whole number
      R"({"numSlot":4294967296})",  // out of range
      R"({"utcUnlocked":17})",      // number for a text
  };
  for (const char* text : damaged) {
    eng::Prefs::SetString("rides_inst", text);
    // A fresh capture for each text, so the counts below start from zero every time.
    eng::LogCapture log;
    EXPECT_FALSE(PrefsJsonUtil::GetObject<Slot>("rides_inst")) << text;
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1) << text;
    // Together with the count above this rules out extra lines at another level.
    EXPECT_EQ(log.lines().size(), 1u) << text;
    EXPECT_TRUE(log.Contains("\"rides_inst\"")) << text;
  }
}

TEST_F(PrefsFixture, ValueOfAnotherKindUnderARecordKeyWarnsOnce) {
  // The key holds an integer here, not text, so the read fails before there is any JSON to parse.
  eng::Prefs::SetInt("daily_reset", 5);
  eng::LogCapture log;
  EXPECT_FALSE(PrefsJsonUtil::GetObject<Slot>("daily_reset"));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("daily_reset"));
}

TEST_F(PrefsFixture, RecordsWithTheirOwnConversionsWorkToo) {
  PrefsJsonUtil::SetObject("counter_offline", Legacy{-40});
  EXPECT_EQ(eng::Prefs::GetString("counter_offline"), R"({"cost":-40})");
  EXPECT_EQ(PrefsJsonUtil::GetObject<Legacy>("counter_offline")->cost, -40);
  // The text is valid JSON, so the failure comes from the throw in Legacy's from_json, which has
  // to end as an empty result and one warning.
  eng::Prefs::SetString("counter_offline", R"({"cost":"x"})");
  eng::LogCapture log;
  EXPECT_FALSE(PrefsJsonUtil::GetObject<Legacy>("counter_offline"));
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("\"counter_offline\""));
}

TEST_F(PrefsFixture, DamageDeepInsideNamesTheMember) {
  // Element 0 is valid and element 1 has a boolean where a number belongs, so the reported path
  // must carry index 1.
  eng::Prefs::SetString("rides_inst", R"({"allRides":[{"numSlot":1},{"payed":true}]})");
  eng::LogCapture log;
  EXPECT_FALSE(PrefsJsonUtil::GetObject<Park>("rides_inst"));
  EXPECT_TRUE(log.Contains("allRides[1].payed")) << log.lines().front().second;
}

TEST_F(PrefsFixture, ValuesJsonCannotHoldStillWrite) {
  // JSON has no NaN and no invalid UTF-8: the write still goes through and reads back.
  Park p;
  p.dur = std::numeric_limits<float>::quiet_NaN();
  // The byte 0xff cannot occur in valid UTF-8. The space after it also ends the hex escape. Only
  // payed is checked afterwards, because the text need not come back unchanged.
  p.allRides = {{1, 2, std::string("bad\xff utf8")}};
  PrefsJsonUtil::SetObject("k", p);
  std::optional<Park> back = PrefsJsonUtil::GetObject<Park>("k");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->dur, 0) << "a float stored as null keeps its default";
  EXPECT_EQ(back->allRides.at(0).payed, 2);
}

TEST(PrefsDef, CatalogueHoldsEveryKeyWithItsDefault) {
  struct Case {
    const char* key;
    PrefsKind kind;
    // Defaults are text even for INT keys; null means that the key has no default.
    const char* fallback;
  };
  const Case cases[] = {
      {"game_type", PrefsKind::INT, "1"},
      {"cur_lv", PrefsKind::INT, "1"},
      {"bus_using", PrefsKind::INT, "0"},
      {"bus_buy_info", PrefsKind::INT, "1"},
      {"coin_cnt", PrefsKind::INT, "0"},
      {"money_robot", PrefsKind::INT, "0"},
      {"money_flying", PrefsKind::INT, "0"},
      {"rides_inst", PrefsKind::RECORD, nullptr},
      {"tourist_data", PrefsKind::RECORD, nullptr},
      {"counter_offline", PrefsKind::RECORD, nullptr},
      {"daily_reset", PrefsKind::RECORD, nullptr},
      {"installation_utc", PrefsKind::TEXT, nullptr},
      {"guide_mark", PrefsKind::TEXT, "1"},
      {"langue_code", PrefsKind::TEXT, nullptr},
      {"sfx_mute", PrefsKind::INT, "0"},
      {"music_mute", PrefsKind::INT, "0"},
      {"vibrate", PrefsKind::INT, "0"},
  };
  // Equal sizes, plus the successful lookup of each distinct key below, prove that the catalogue
  // has no further entries.
  EXPECT_EQ(PrefsDef::Catalogue().size(), std::size(cases));
  for (const Case& c : cases) {
    const PrefsKey* k = PrefsDef::Find(c.key);
    ASSERT_NE(k, nullptr) << c.key;
    EXPECT_EQ(k->kind, c.kind) << c.key;
    EXPECT_EQ(k->hasDefault, c.fallback != nullptr) << c.key;
    if (c.fallback) {
      EXPECT_EQ(k->defaultValue, c.fallback) << c.key;
    }
  }
  EXPECT_EQ(PrefsDef::GAME_TYPE, "game_type");
  EXPECT_EQ(PrefsDef::INSTALLATION_UTC, "installation_utc");
  EXPECT_EQ(PrefsDef::Find("no_such_key"), nullptr);
}

TEST_F(PrefsFixture, BooleanSettingIsTrueOnlyForOne) {
  // Only a stored 1 counts as true; 2 and -1 read as false although they are not zero.
  for (auto [stored, expect] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
    eng::Prefs::SetInt("sfx_mute", stored);
    EXPECT_EQ(PrefsDef::GetBool("sfx_mute"), expect) << stored;
  }
  // Nothing has been written under this key since SetUp emptied the store, so this reads the unset
  // state.
  EXPECT_FALSE(PrefsDef::GetBool("vibrate"));
  PrefsDef::SetBool("vibrate", true);
  EXPECT_EQ(eng::Prefs::GetInt("vibrate"), 1);
}

}  // namespace
