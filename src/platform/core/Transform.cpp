/*
 * Stores each pose relative to the parent and works out world values on demand by walking up the
 * parent chain, with nothing cached. World setters convert into the parent's space and end in the
 * local setters, which count each change. A child's parent_ and that parent's children_ list
 * mirror each other, so reparenting has to update both.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace engine {

void Transform::setLocalPosition(Vector3 p) {
    localPosition_ = p;
    ++localChanges_;
}

void Transform::setLocalRotation(Quaternion r) {
    // The matrix and vector formulas assume unit length, and repeated turns would otherwise let
    // rounding errors build up.
    localRotation_ = r.normalized();
    ++localChanges_;
}

void Transform::setLocalScale(Vector3 s) {
    localScale_ = s;
    ++localChanges_;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().multiplyPoint3x4(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Multiplies the scales up the chain without regard to rotation, so a rotated child under an
// unevenly scaled parent gets only an approximation of what its matrix does.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::setPosition(Vector3 p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

// World rotation is parent * local, so the parent's inverse on the left leaves the local part.
void Transform::setRotation(Quaternion r) { setLocalRotation(parent_ ? Quaternion::inverse(parent_->rotation()) * r : r); }

void Transform::setPositionAndRotation(Vector3 p, Quaternion r) {
    setPosition(p);
    setRotation(r);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::trs(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::lookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 direction = worldPoint - position();
    // A target at the transform's own position gives no direction, so the rotation stays as it is.
    if (direction.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::lookRotation(direction, worldUp));
}

void Transform::rotate(Vector3 eulerDegrees, Space relativeTo) {
    // The side of the product picks the axes: on the right of the local rotation the turn follows
    // the transform's own axes, on the left of the world rotation it follows the world's.
    Quaternion turn = Quaternion::euler(eulerDegrees);
    if (relativeTo == Space::Self)
        setLocalRotation(localRotation_ * turn);
    else
        setRotation(turn * rotation());
}

void Transform::rotate(Vector3 axis, float degrees, Space relativeTo) {
    Vector3 worldAxis = relativeTo == Space::Self ? transformDirection(axis) : axis;
    setRotation(Quaternion::angleAxis(degrees, worldAxis) * rotation());
}

void Transform::rotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion turn = Quaternion::angleAxis(degrees, axis);
    // The offset from point and the orientation take the same turn. Around the origin, 90 degrees
    // about (0, 1, 0) carry a position of (1, 0, 0) to (0, 0, -1).
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

void Transform::translate(Vector3 offset, Space relativeTo) {
    setPosition(position() + (relativeTo == Space::Self ? transformDirection(offset) : offset));
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    ++localChanges_;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A transform cannot move under itself or one of its own children.
    if (newParent && (newParent == this || newParent->isChildOf(*this))) return;
    // The world pose must be read before the links change, because it is computed through parent_.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    detachFromParent();
    parent_ = newParent;
    ++localChanges_;
    if (newParent) newParent->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 becomes a local 3; under a parent scale of
        // 0 the world value is kept undivided.
        auto safeDivide = [](float a, float b) { return b != 0.f ? a / b : a; };
        setLocalScale({safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)});
    }
    // Comes last, when the new parent link is already in place.
    gameObject().refreshActiveInHierarchy();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// Several children may share a name: for "arm/hand", a first "arm" without a "hand" does not end
// the search, and the next "arm" is tried.
Transform* Transform::find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts the list without this transform: moving A to 1 in A, B, C gives B, A, C.
    // Values out of range go to the nearest end.
    index = std::clamp(index, 0, int(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::setAsLastSibling() {
    // This size still includes the transform itself, so it is one too large after the removal; the
    // clamp in setSiblingIndex brings it to the end.
    if (parent_) setSiblingIndex(int(parent_->children_.size()));
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

} // namespace engine
