/*
 * Answers from the owning object; gameObject_ starts null, so these calls need a component that is
 * already attached.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::compareTag(std::string_view t) const { return gameObject_->tag == t; }

} // namespace engine
