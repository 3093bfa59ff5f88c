#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of an object, relative to its parent. World values are derived
// from the chain of parents and cached until something above changes.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;

    Vector3 position() const;
    void setPosition(Vector3 position);
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 position) {
        localPosition_ = position;
        markDirty();
    }

    Quaternion rotation() const;
    void setRotation(Quaternion rotation);
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion rotation);

    // Degrees in [0, 360), Euler order Z-X-Y.
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::euler(degrees)); }

    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 scale);
    // The world scale, exact for hierarchies without skew.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless `worldPositionStays` is false.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    bool isChildOf(const Transform* ancestor) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* getChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or a path of names separated by '/'.
    Transform* find(std::string_view path) const;

    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();

    void lookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void lookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { lookAt(target.position(), worldUp); }
    void rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void rotateAround(Vector3 point, Vector3 axis, float degrees);
    void translate(Vector3 translation, Space relativeTo = Space::Self);

    Vector3 transformPoint(Vector3 localPoint) const { return localToWorldMatrix().multiplyPoint3x4(localPoint); }
    Vector3 inverseTransformPoint(Vector3 worldPoint) const;
    // Rotation only: unaffected by scale.
    Vector3 transformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    Vector3 inverseTransformDirection(Vector3 worldDirection) const;
    // Rotation and scale, no translation.
    Vector3 transformVector(Vector3 localVector) const { return localToWorldMatrix().multiplyVector(localVector); }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

private:
    friend class World;
    friend class GameObject;
    friend class ObjectCloner;

    // Invariant: every descendant of a dirty node is dirty, so a dirty node has nothing to do.
    void markDirty() {
        if (!worldDirty_) {
            markSubtreeDirty();
        }
    }
    void markSubtreeDirty();
    void updateWorld() const;
    void detachFromParent();
    void attachTo(Transform* parent, int index);

    // The dirty flag sits with the local values, so moving a transform touches one cache line.
    mutable bool worldDirty_ = true;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable Matrix4x4 localToWorld_;
    mutable Quaternion worldRotation_;
};

} // namespace engine
