#pragma once
// The frame loop. On the desktop a plain loop; in a browser page every frame is one callback of
// the page's animation frames, because the page has to hand control back to the browser between
// frames. So whatever the loop needs lives in the callbacks, never on the caller's stack.
#include <functional>

namespace eng::MainLoop {

// Calls `frame` until it returns false, then `finish` once. In a browser this returns at once
// and the frames follow at the display's rate.
void Run(std::function<bool()> frame, std::function<void()> finish);
// True where Run returns before the first frame (the browser).
bool ReturnsAtOnce();

}  // namespace eng::MainLoop
