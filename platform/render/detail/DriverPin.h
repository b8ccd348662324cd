#pragma once

namespace eng::detail {

// In sanitizer builds: keeps the OpenGL driver's libraries (Mesa's) loaded until the process
// ends, so the leak check at exit can tell their allocations from ours and the suppressions can
// name them. Nothing in other builds.
void PinDriverLibraries();

}  // namespace eng::detail
