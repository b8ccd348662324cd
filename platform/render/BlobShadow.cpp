/*
 * Keeps the list of enabled shadows that All returns: enabling adds a shadow, while disabling or
 * destroying takes it out, with _index passed along as its place in the list.
 */
#include "platform/render/BlobShadow.h"

#include "platform/core/Reflect.h"
#include "platform/render/detail/Registry.h"

namespace eng {

ENG_REGISTER_COMPONENT_AS(BlobShadow, "BlobShadow");

namespace {
std::vector<BlobShadow*>& Enabled() {
  static std::vector<BlobShadow*> list;
  return list;
}
}  // namespace

BlobShadow::~BlobShadow() { detail::Unlist(Enabled(), this, &BlobShadow::_index); }
void BlobShadow::OnEnable() { detail::List(Enabled(), this, &BlobShadow::_index); }
void BlobShadow::OnDisable() { detail::Unlist(Enabled(), this, &BlobShadow::_index); }
const std::vector<BlobShadow*>& BlobShadow::All() { return Enabled(); }

}  // namespace eng
