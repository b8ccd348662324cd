/*
 * Binds the package, then gives seven unlocker URLs one shared factory that builds a UIUnlockerCom
 * for each gauge.
 */
#include "ui/ParkWorldUIStage.h"

#include "platform/core/Reflect.h"
#include "ui/ParkSceneBinder.h"
#include "ui/UIBumperUnlockerCom.h"
#include "ui/UICarouselUnlockerCom.h"
#include "ui/UIFerrisUnlockerCom.h"
#include "ui/UINormalUnlockerCom.h"
#include "ui/UIRollerUnlockerCom.h"
#include "ui/UISwingUnlockerCom.h"
#include "ui/UITeapotUnlcokerCom.h"
#include "ui/UIUnlockerCom.h"

ENG_REGISTER_COMPONENT(ParkWorldUIStage);

void ParkWorldUIStage::ValidateBinder() {
  // Has to run before the loop: both set item extensions, and the generic gauge is to replace the
  // unlocker classes bound here.
  ParkSceneBinder::BindAll();
  auto generic = []() -> eng::UIComponent* { return new UIUnlockerCom; };
  for (const char* url : {UINormalUnlockerCom::URL, kRollerUnlockerUrl, kCarouselUnlockerUrl, kFerrisUnlockerUrl,
                          kSwingUnlockerUrl, kBumperUnlockerUrl, kTeapotUnlockerUrl})
    eng::UIObjectFactory::SetPackageItemExtension(url, generic);
}
