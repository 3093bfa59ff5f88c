/*
 * Stores position, rotation and scale relative to the parent and works out world values when they
 * are read. Setters taking world values convert them to the parent's space and mark the node and
 * its descendants dirty; updateWorld() later rebuilds and caches the matrix and rotation,
 * ancestors first. Reparenting edits the child lists here, while the order of root objects is left
 * to the GameObject.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

// Parent, children and cached world values are not copied: the copy starts detached and dirty, and
// the links have to be made afterwards.
Transform::Transform(const Transform& other)
    : Component(other), localPosition_(other.localPosition_), localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

Vector3 Transform::position() const {
    // Needs just the parent's matrix, so reading a position leaves this node's own cache unbuilt.
    return parent_ ? parent_->localToWorldMatrix().multiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 position) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(position) : position;
    markDirty();
}

Quaternion Transform::rotation() const {
    updateWorld();
    return worldRotation_;
}

void Transform::setRotation(Quaternion rotation) {
    localRotation_ = parent_ ? Quaternion::inverse(parent_->rotation()) * rotation : rotation;
    // Products of quaternions drift from unit length through rounding; normalizing stops the error
    // from building up.
    localRotation_ = localRotation_.normalized();
    markDirty();
}

void Transform::setLocalRotation(Quaternion rotation) {
    localRotation_ = rotation.normalized();
    markDirty();
}

void Transform::setLocalScale(Vector3 scale) {
    localScale_ = scale;
    markDirty();
}

Vector3 Transform::lossyScale() const {
    // The world matrix is R * S (without skew), so S = R^-1 * M column by column.
    const Matrix4x4& m = localToWorldMatrix();
    Quaternion inverseRotation = Quaternion::inverse(rotation());
    Vector3 x = inverseRotation * m.getColumn3(0);
    Vector3 y = inverseRotation * m.getColumn3(1);
    Vector3 z = inverseRotation * m.getColumn3(2);
    // For a scale of (2, 3, 4) the columns come back as (2, 0, 0), (0, 3, 0) and (0, 0, 4), so the
    // diagonal is the scale.
    return {x.x, y.y, z.z};
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    updateWorld();
    return localToWorld_;
}

void Transform::updateWorld() const {
    if (!worldDirty_) {
        return;
    }
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // Asking the parent for its matrix cleans it first, and so on up the chain, so a clean
        // node has no dirty ancestor. The early exits in markDirty() and markSubtreeDirty() depend
        // on that.
        localToWorld_ = parent_->localToWorldMatrix() * local;
        worldRotation_ = (parent_->rotation() * localRotation_).normalized();
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
}

void Transform::markSubtreeDirty() {
    worldDirty_ = true;
    for (Transform* child : children_) {
        // A dirty child already has a dirty subtree, so it can be skipped.
        if (!child->worldDirty_) {
            child->markSubtreeDirty();
        }
    }
}

Vector3 Transform::inverseTransformPoint(Vector3 worldPoint) const {
    return worldToLocalMatrix().multiplyPoint3x4(worldPoint);
}

Vector3 Transform::inverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::inverse(rotation()) * worldDirection;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    // Refusing itself and its own descendants as parent keeps the hierarchy free of cycles, which
    // would make the walks up the chain endless.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(this))) {
        return;
    }
    // World values are taken while the old parent is still linked, because they are derived from
    // it.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    Transform* previous = parent_;
    detachFromParent();
    attachTo(parent, parent ? parent->childCount() : -1);
    if (worldPositionStays) {
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the
        // parent's scale is zero, the world value is stored undivided.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
        setRotation(worldRotation);
        setPosition(worldPosition);
    }
    markDirty();
    // Told last, when links and local values are final.
    gameObject()->parentChanged(previous);
}

// Leaves the cached world values untouched, so attachTo() must follow to mark them stale.
void Transform::detachFromParent() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    }
}

// Does not unlink an earlier parent; detachFromParent() has to come first. The index is ignored
// for a null parent.
void Transform::attachTo(Transform* parent, int index) {
    parent_ = parent;
    if (parent) {
        index = std::clamp(index, 0, parent->childCount());
        parent->children_.insert(parent->children_.begin() + index, this);
    }
    markSubtreeDirty();
}

Transform* Transform::root() {
    Transform* node = this;
    while (node->parent_) {
        node = node->parent_;
    }
    return node;
}

bool Transform::isChildOf(const Transform* ancestor) const {
    for (const Transform* node = this; node; node = node->parent_) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::getChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

// Follows the path one name at a time, taking the first child that matches and not backtracking:
// with two children named "Arm", "Arm/Hand" is looked up in the first alone. An empty path gives
// null, and a trailing slash is ignored.
Transform* Transform::find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : node->children_) {
            if (child->gameObject()->name() == name) {
                next = child;
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(node == this ? nullptr : node);
}

int Transform::siblingIndex() const {
    const std::vector<Transform*>& siblings = parent_ ? parent_->children_ : gameObject()->rootSiblings();
    auto found = std::find(siblings.begin(), siblings.end(), this);
    // Zero also stands for a transform missing from the list.
    return found == siblings.end() ? 0 : static_cast<int>(found - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) {
        gameObject()->setRootSiblingIndex(index);
        return;
    }
    std::vector<Transform*>& siblings = parent_->children_;
    std::erase(siblings, this);
    // Clamped after the removal, so the index is the final position: A moved to 1 in A, B, C gives
    // B, A, C.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// Relies on the clamp in setSiblingIndex() to turn a huge index into the last place.
void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }
void Transform::setAsFirstSibling() { setSiblingIndex(0); }

void Transform::lookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (direction.sqrMagnitude() > 1e-12f) {
        setRotation(Quaternion::lookRotation(direction, worldUp));
    }
}

void Transform::rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::rotate(Vector3 axis, float degrees, Space relativeTo) {
    Quaternion turn = Quaternion::angleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::rotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion turn = Quaternion::angleAxis(degrees, axis);
    // Swings the offset from the point, then turns the object by the same amount. An object at (1,
    // 0, 0) turned 180 degrees about the Y axis through the origin ends at (-1, 0, 0).
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

void Transform::translate(Vector3 translation, Space relativeTo) {
    // Self follows the object's rotation but not its scale, so the distance moved is the length of
    // the translation.
    setPosition(position() + (relativeTo == Space::Self ? transformDirection(translation) : translation));
}

} // namespace engine
