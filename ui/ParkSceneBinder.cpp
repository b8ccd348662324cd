#include "ui/ParkSceneBinder.h"

#include "ui/UIBusScheduleCom.h"
#include "ui/UIConductorSitCom.h"
#include "ui/UINormalUnlockerCom.h"
#include "ui/UIRideUnlockerComs.h"
#include "ui/UIStaffLookCom.h"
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
