// Broken UI packages: an item inside itself, values of the wrong type. The package, the item and
// the field are named, the game goes on without that element, and nothing half-built is left over.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIPackage.h"
#include "tests/ui/UIFixture.h"

namespace {

using eng::LogCapture;
using eng::LogLevel;
using eng::UIComponent;
using eng::UIPackage;

// Counts its living instances in constructor and destructor, so a test can tell whether a
// component made for a package item has been destroyed again.
struct Counted : UIComponent {
  static inline int live = 0;
  Counted() { ++live; }
  ~Counted() override { --live; }
};

struct PackageFaults : UIFixture {
  void SetUp() override {
    UIFixture::SetUp();
    // The count is static and outlives a test, so anything an earlier test left alive would shift
    // the numbers of the next one.
    Counted::live = 0;
  }
  void TearDown() override {
    UIPackage::RemoveAllPackages();
    // The factory's extension is registered apart from the package, so removing the packages is
    // not relied on to clear it.
    eng::UIObjectFactory::RemoveExtension("ui://Bad/Inner");
    UIFixture::TearDown();
  }
  // Writes the JSON as package "Bad" into a temporary folder, points the content directory there
  // and loads it. A failed ASSERT in here ends this helper, not the calling test.
  static void Package(const std::string& json) {
    eng::Paths::SetContentDir(WriteTempPackage("Bad", json));
    UIPackage::RemovePackage("Bad");
    ASSERT_NE(UIPackage::AddPackage("UI/Bad"), nullptr);
  }
};

TEST_F(PackageFaults, AnItemListingItselfIsBuiltWithoutThatChild) {
  Package(R"({"name":"Bad","items":{"A":{"children":[{"src":"A"},{"type":"shape","name":"ok"}]},
              "B":{"children":[{"src":"C"}]},"C":{"children":[{"src":"B"}]}}})");
  LogCapture log;
  auto* a = dynamic_cast<UIComponent*>(UIPackage::CreateObject("Bad", "A"));
  ASSERT_NE(a, nullptr);
  // Two children are listed; the reference to A is dropped and the shape stays, so one remains.
  EXPECT_EQ(a->numChildren(), 1);
  EXPECT_TRUE(log.Contains("item cycle: ui://Bad/A -> ui://Bad/A"));
  a->Dispose();

  log.Clear();
  auto* b = dynamic_cast<UIComponent*>(UIPackage::CreateObject("Bad", "B"));
  ASSERT_NE(b, nullptr);
  // The message gives the whole path, from the item being created to the one that repeats. B
  // itself is still returned.
  EXPECT_TRUE(log.Contains("item cycle: ui://Bad/B -> ui://Bad/C -> ui://Bad/B"));
  b->Dispose();
}

TEST_F(PackageFaults, InlineChildrenNestedBeyondTheLimitAreLeftOut) {
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += R"({"type":"component","children":[)";
  // Closes all 5000 levels, which leaves the innermost component with an empty child list and the
  // JSON well formed.
  for (int i = 0; i < 5000; ++i) deep += "]}";
  Package(R"({"name":"Bad","items":{"Deep":{"children":[)" + deep + "]}}}");
  LogCapture log;
  eng::UIObject* d = UIPackage::CreateObject("Bad", "Deep");
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(log.Contains("nested deeper than"));
  d->Dispose();
}

TEST_F(PackageFaults, WrongTypedValuesNameThePackageTheItemAndTheField) {
  struct Case {
    const char* item;
    const char* field;
  };
  Package(R"({"name":"Bad","items":{
      "Name":{"name":5},
      "Type":{"type":[200,200]},
      "Rotation":{"children":[{"type":"shape","rotation":"#1b2440e6"}]},
      "Gear":{"controllers":[{"name":"c"}],"children":[{"type":"shape","gears":[{"ctrl":"c","values":{"one":1}}]}]},
      "Key":{"transitions":[{"name":"t","tracks":[{"prop":"alpha","keys":[{"t":"soon","v":1}]}]}]},
      "Pages":{"controllers":[{"name":"c","pages":[1,2]}]}}})");
  // Each expected text is a path from the item's own field inwards with indexes from 0. A fault
  // inside a child also says that this child is left out.
  const Case cases[] = {{"Name", "name: expected a text"},
                        {"Type", "type: expected a text"},
                        {"Rotation", "children[0] is left out: rotation: expected a number"},
                        {"Gear", "children[0] is left out: gears[0].values.one: expected a page number"},
                        {"Key", "transitions[0].tracks[0].keys[0].t: expected a number"},
                        {"Pages", "controllers[0].pages[0]: expected a text"}};
  for (const Case& c : cases) {
    LogCapture log;
    eng::UIObject* o = UIPackage::CreateObject("Bad", c.item);
    // One fault gives exactly one error. The ASSERT also keeps the index 0 below valid.
    ASSERT_EQ(log.Count(LogLevel::Error), 1) << c.item;
    const std::string& line = log.lines()[0].second;
    EXPECT_NE(line.find("Bad"), std::string::npos) << line;
    EXPECT_NE(line.find(c.item), std::string::npos) << line;
    EXPECT_NE(line.find(c.field), std::string::npos) << line;
    if (o) o->Dispose();  // a broken child leaves its parent standing
  }
}

TEST_F(PackageFaults, NothingHalfBuiltIsLeftBehind) {
  eng::UIObjectFactory::SetPackageItemExtension("ui://Bad/Inner", [] { return new Counted; });
  Package(R"({"name":"Bad","items":{"Inner":{"children":[{"type":"shape"}]},
              "Outer":{"children":[{"src":"Inner"},{"src":"Inner","rotation":"x"},{"src":"Inner","alpha":[1]}]},
              "Broken":{"children":[{"src":"Inner"}],"transitions":[{"name":"t","tracks":[{"keys":[{"t":0}]}]}]}}})");
  LogCapture log;
  auto* outer = dynamic_cast<UIComponent*>(UIPackage::CreateObject("Bad", "Outer"));
  ASSERT_NE(outer, nullptr);
  // Of three Inner children, one has a text as rotation and one a list as alpha, so one child and
  // one living Counted remain.
  EXPECT_EQ(outer->numChildren(), 1);
  EXPECT_EQ(Counted::live, 1);
  outer->Dispose();
  Frames(1);
  EXPECT_EQ(Counted::live, 0);
  // The fault sits in a transition and not in a child, so the whole item fails, and the sound
  // Inner child must not outlive it.
  EXPECT_EQ(UIPackage::CreateObject("Bad", "Broken"), nullptr);
  EXPECT_TRUE(log.Contains("a key needs a value"));
  EXPECT_EQ(Counted::live, 0);
}

}  // namespace
