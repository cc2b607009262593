/*
 * Links transforms into a tree and converts points, directions and vectors between local and world
 * space. Only the local pose is stored; world positions, axes and matrices are recomputed on each
 * call, at a cost that grows with the depth in the tree. Code that needs several world values in a
 * loop does better to fetch the matrix or rotation once.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Chooses whether an offset, axis or turn is read along the world's axes or the transform's own.
enum class Space { World, Self };

// Position, rotation and scale relative to the parent; every GameObject has one.
class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    // Angles are recovered from the quaternion and wrapped into [0, 360), so a pitch set to -30
    // reads back as about 330.
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalPosition(Vector3 p);
    void setLocalRotation(Quaternion r);
    void setLocalScale(Vector3 s);
    void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::euler(degrees)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    Vector3 lossyScale() const;
    void setPosition(Vector3 p);
    void setRotation(Quaternion r);
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
    void setPositionAndRotation(Vector3 p, Quaternion r);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    // A zero direction gives the identity rotation here, whereas lookAt leaves the rotation alone.
    void setForward(Vector3 direction) { setRotation(Quaternion::lookRotation(direction)); }

    void lookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    void lookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { lookAt(target.position(), worldUp); }
    void rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void rotateAround(Vector3 point, Vector3 axis, float degrees);
    void translate(Vector3 offset, Space relativeTo = Space::Self);

    // Points take scale, rotation and translation, directions only rotation, vectors rotation and
    // scale. Unrotated at (5, 0, 0) with scale 2, (1, 0, 0) becomes (7, 0, 0) as a point, (1, 0,
    // 0) as a direction and (2, 0, 0) as a vector.
    Vector3 transformPoint(Vector3 p) const { return localToWorldMatrix().multiplyPoint3x4(p); }
    Vector3 inverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().multiplyPoint3x4(p); }
    Vector3 transformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 inverseTransformDirection(Vector3 d) const { return Quaternion::inverse(rotation()) * d; }
    Vector3 transformVector(Vector3 v) const { return localToWorldMatrix().multiplyVector(v); }
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    // Null for a transform at the top of its tree.
    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, as a drag in an editor would.
    void setParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return int(children_.size()); }
    // A bad index throws std::out_of_range; a negative one turns into a huge size_t and throws as
    // well.
    Transform& getChild(int index) const { return *children_.at(size_t(index)); }
    // This is the live list, so reparenting or reordering children while looping over it
    // invalidates the iterators. Copy it first in such a loop.
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names joined by "/".
    Transform* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    bool isChildOf(const Transform& ancestor) const;
    // Grows with every change to the local pose, scale or parent: an unchanged count means
    // an unchanged local pose, so a copy kept elsewhere need not be compared.
    uint32_t localChanges() const { return localChanges_; }

private:
    friend class Engine;
    void detachFromParent();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    // Plain links that this class does not delete. The order of children_ is the sibling order.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // Unsigned, so it wraps on overflow; compare counts for equality, not for which is larger.
    uint32_t localChanges_ = 0;
};

} // namespace engine
