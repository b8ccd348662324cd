#include "services/ThirdInit.h"

#include "core/MsgType.h"
#include "services/AnalysticsUtil.h"

// Both local analytics back ends are ready at once, so the events buffered since start-up go
// out from the next pipeline turn on. A first run starts them the same way.
void ThirdInit::Init(bool) {
  if (MsgType::LOBBY_THIRD_INIT_COMPLETE) MsgType::LOBBY_THIRD_INIT_COMPLETE();
  AnalysticsIniter::inst().OnFirstReady();
  AnalysticsIniter::inst().OnSecondReady();
}
