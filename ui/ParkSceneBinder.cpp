/*
 * Registers the package's item classes in one pass, one BindItem per class.
 * ParkWorldUIStage::ValidateBinder calls it before setting its own extension for the unlocker
 * items, so a new class added here must not depend on being bound last.
 */
#include "ui/ParkSceneBinder.h"

#include "ui/UIBumperUnlockerCom.h"
#include "ui/UIBusScheduleCom.h"
#include "ui/UICarouselUnlockerCom.h"
#include "ui/UIConductorSitCom.h"
#include "ui/UIFerrisUnlockerCom.h"
#include "ui/UINormalUnlockerCom.h"
#include "ui/UIRollerUnlockerCom.h"
#include "ui/UIStaffLookCom.h"
#include "ui/UISwingUnlockerCom.h"
#include "ui/UITeapotUnlcokerCom.h"
#include "ui/UIWorldAnchorCom.h"

void ParkSceneBinder::BindAll() {
  BindItem<UIWorldAnchorCom>();
  BindItem<UIBusScheduleCom>();
  BindItem<UIRollerUnlockerCom>();
  BindItem<UINormalUnlockerCom>();
  BindItem<UICarouselUnlockerCom>();
  BindItem<UIConductorSitCom>();
  BindItem<UIFerrisUnlockerCom>();
  BindItem<UIStaffLookCom>();
  BindItem<UISwingUnlockerCom>();
  BindItem<UIBumperUnlockerCom>();
  BindItem<UITeapotUnlcokerCom>();
}
