#pragma once
#include "app/farefair/Options.h"

namespace ff {

// Boots the engine, loads the start scene and runs frames until the window closes or the frame
// count is reached. Returns the process exit code.
int RunGame(const Options& options);

}  // namespace ff
