// Every input a fuzz target once stumbled on (tests/fuzz/cases/TARGET/*) goes through the same
// target in the normal build, so a fault found once stays fixed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzSupport.h"

// Each use declares one entry point with C linkage, so FF_FUZZ_TARGET(scene) gives FuzzOne_scene;
// a target whose definition is not linked in breaks the link, not the run.
#define FF_FUZZ_TARGET(name) extern "C" int FuzzOne_##name(const uint8_t* data, size_t size);
FF_FUZZ_TARGET(template)
FF_FUZZ_TARGET(scene)
FF_FUZZ_TARGET(record)
FF_FUZZ_TARGET(uipackage)
FF_FUZZ_TARGET(xml)
FF_FUZZ_TARGET(adconfig)
FF_FUZZ_TARGET(remoteconfig)
FF_FUZZ_TARGET(image)

namespace {

namespace fs = std::filesystem;

// The name picks the folder under tests/fuzz/cases and is also the suffix of the test's name, so
// it must keep to letters, digits and underscores.
struct Target {
  const char* name;
  int (*run)(const uint8_t*, size_t);
};

const Target kTargets[] = {
    {"template", FuzzOne_template},         {"scene", FuzzOne_scene}, {"record", FuzzOne_record},
    {"uipackage", FuzzOne_uipackage},       {"xml", FuzzOne_xml},     {"adconfig", FuzzOne_adconfig},
    {"remoteconfig", FuzzOne_remoteconfig}, {"image", FuzzOne_image}};

struct FuzzCases : ::testing::TestWithParam<Target> {};

TEST_P(FuzzCases, EveryFoundInputIsHandled) {
  const fs::path dir = fs::path(FF_SOURCE_DIR) / "tests/fuzz/cases" / GetParam().name;
  std::error_code ec;
  // With the error code passed in, a target that has no folder yields an empty range instead of
  // throwing.
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    std::ifstream in(e.path(), std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SCOPED_TRACE(e.path().string());
    EXPECT_EQ(GetParam().run(bytes.data(), bytes.size()), 0);
  }
  // Runs once, after the last input, so the inputs of a target share one set-up.
  fuzz::Shutdown();
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCases, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& i) { return std::string(i.param.name); });

}  // namespace
