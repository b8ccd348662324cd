#include "ui/ParkWorldUIStage.h"

#include "platform/core/Reflect.h"
#include "ui/ParkSceneBinder.h"
#include "ui/UIRideUnlockerComs.h"
#include "ui/UIUnlockerCom.h"

ENG_REGISTER_COMPONENT(ParkWorldUIStage);

void ParkWorldUIStage::ValidateBinder() {
  ParkSceneBinder::BindAll();
  auto generic = []() -> eng::UIComponent* { return new UIUnlockerCom; };
  for (const char* url : {"ui://ParkScene/NormalUnlockerCom", kRollerUnlockerUrl, kCarouselUnlockerUrl, kFerrisUnlockerUrl,
                          kSwingUnlockerUrl, kBumperUnlockerUrl, kTeapotUnlockerUrl})
    eng::UIObjectFactory::SetPackageItemExtension(url, generic);
}
