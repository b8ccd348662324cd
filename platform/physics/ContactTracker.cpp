/*
 * Gathers the pairs touching in one step and compares them with the last step's to find which
 * began and which ended. EndStep() merges the two sorted lists and then swaps them, so BeginStep()
 * has to run before the next Add(), or old pairs would count as current.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

namespace eng {

namespace {
// The trigger flag is part of a pair's identity: a pair that turns from solid to trigger exits as
// one and enters as the other.
bool Less(const ContactPair& x, const ContactPair& y) { return x.key != y.key ? x.key < y.key : x.trigger < y.trigger; }
bool Same(const ContactPair& x, const ContactPair& y) { return x.key == y.key && x.trigger == y.trigger; }
}  // namespace

void ContactTracker::Add(uint32_t sa, Collider* a, uint32_t sb, Collider* b, bool trigger, const Vec3& point,
                         const Vec3& normalTowardsA, const Vec3& relativeVelocity) {
  ContactPair p;
  p.trigger = trigger;
  p.point = point;
  if (sa < sb) {
    // Serials 5 and 2 give 2 << 32 | 5 in either order. The cast comes first because a 32-bit
    // value can't be shifted by 32.
    p.key = uint64_t(sa) << 32 | sb;
    p.a = a;
    p.b = b;
    p.normal = normalTowardsA;
    p.relativeVelocity = relativeVelocity;
  } else {
    p.key = uint64_t(sb) << 32 | sa;
    p.a = b;
    p.b = a;
    p.normal = -normalTowardsA;
    p.relativeVelocity = -relativeVelocity;
  }
  p.ha = p.a->handle();
  p.hb = p.b->handle();
  _current.push_back(p);
}

void ContactTracker::EndStep(std::vector<ContactEvent>& events) {
  events.clear();
  std::sort(_current.begin(), _current.end(), Less);
  _current.erase(std::unique(_current.begin(), _current.end(), Same), _current.end());
  size_t i = 0, j = 0;
  while (i < _current.size() || j < _previous.size()) {
    // Previous {A, B} against current {B, C} gives exit A, nothing for B, enter C.
    if (j == _previous.size() || (i < _current.size() && Less(_current[i], _previous[j]))) {
      events.push_back({_current[i++], true});
    } else if (i == _current.size() || Less(_previous[j], _current[i])) {
      events.push_back({_previous[j++], false});
    } else {
      ++i;
      ++j;
    }
  }
  _previous.swap(_current);
}

void ContactTracker::Forget(const Collider* c) {
  auto gone = [c](const ContactPair& p) { return p.a == c || p.b == c; };
  // remove_if keeps the order of what stays, so _previous is still sorted for the next merge.
  _previous.erase(std::remove_if(_previous.begin(), _previous.end(), gone), _previous.end());
  _current.erase(std::remove_if(_current.begin(), _current.end(), gone), _current.end());
}

}  // namespace eng
