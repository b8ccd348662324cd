// UI packages from any text: refused, or every item built (or left out with its reason) and
// disposed, never a crash or a leak.
#include "platform/ui/UIObject.h"
#include "platform/ui/UIPackage.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Boot();
  fuzz::WriteScratch("Fuzz.json", data, size);
  eng::UIPackage::RemoveAllPackages();
  const eng::UIPackage* pkg = eng::UIPackage::AddPackage((fuzz::Scratch() / "Fuzz").string());
  if (!pkg || !pkg->items().is_object()) return 0;
  const std::string name = pkg->name();
  for (const auto& [item, desc] : pkg->items().items())
    if (eng::UIObject* o = eng::UIPackage::CreateObject(name, item)) o->Dispose();
  return 0;
}
