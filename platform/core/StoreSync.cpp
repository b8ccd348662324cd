/*
 * Counts writes against syncs: Begin() notes how many writes a sync carries, and only that sync's
 * success raises the acknowledged count to that number.
 */
#include "platform/core/StoreSync.h"

namespace eng {

void StoreSync::Written() {
  ++_written;
  if (!_inFlight) Begin();
}

void StoreSync::Completed(bool ok) {
  if (!_inFlight) return;
  _inFlight = false;
  if (!ok) {
    ++_failures;
    return;
  }
  _acknowledged = _carrying;
  if (_written > _acknowledged) Begin();
}

void StoreSync::Retry() {
  if (!_inFlight && _written > _acknowledged) Begin();
}

void StoreSync::Begin() {
  _inFlight = true;
  // The flag and the count are set before _start(), which may call Completed() before it returns.
  _carrying = _written;
  if (_start) _start();
}

}  // namespace eng
