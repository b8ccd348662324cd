#pragma once
// Puts back what a run of the game leaves behind in the process (loaded packages, windows,
// templates, queued calls, the level and mode last played, the models read from the store), so
// a second run in one process starts exactly as the first did.
namespace ff {

void FreshRun();

}  // namespace ff
