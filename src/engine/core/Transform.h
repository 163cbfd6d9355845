#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace detail {
struct Lifecycle;
class PhysicsWorld;
}  // namespace detail

/// Which frame a translation or rotation is given in.
enum class Space { World = 0, Self = 1 };

/// Position, rotation and scale of a game object, and its place in the hierarchy. World values are
/// computed from the parent chain and cached until this transform or an ancestor changes.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;

    /// Position relative to the parent.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& value);
    /// Rotation relative to the parent.
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& value);
    /// Scale relative to the parent.
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& value);
    /// Local rotation as Euler angles in degrees.
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    /// World position.
    Vector3 position() const;
    void SetPosition(const Vector3& value);
    /// World rotation.
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    /// World rotation as Euler angles in degrees.
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    /// Sets world position and rotation at once.
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    /// The world scale, approximated as the product of the local scales.
    Vector3 lossyScale() const;

    /// World directions of the local axes.
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    /// Turns the object so its forward axis points along `value`.
    void SetForward(const Vector3& value) { SetRotation(Quaternion::LookRotation(value)); }

    /// Local-to-world and world-to-local matrices.
    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    /// Local point to world point, and back.
    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const;
    /// Local direction to world direction (rotation only), and back.
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    /// Local vector to world vector (rotation and scale), and back.
    Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const;

    /// Moves the object by `translation` in the given frame.
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    /// Rotates the object by Euler angles in the given frame.
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    /// Rotates around `axis` through `point` by `angle` degrees (world frame).
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    /// Turns the object to face `target`.
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());

    /// The parent, or null for a root.
    Transform* parent() const { return parent_; }
    /// Re-parents keeping the world pose (worldPositionStays) or the local pose.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// The topmost ancestor (this one for a root).
    Transform* root() const;
    /// Children in order.
    const std::vector<Transform*>& children() const { return children_; }
    /// The number of children.
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Makes room for `count` more children, so adding them allocates at most once.
    void ReserveChildren(int count) {
        if (count > 0) children_.reserve(children_.size() + static_cast<size_t>(count));
    }
    /// The child at `index`, or null when out of range.
    Transform* GetChild(int index) const;
    /// The child at a name path ("a/b/c"), or null.
    Transform* Find(std::string_view path) const;
    /// The position among the parent's children (or among the scene's roots).
    int GetSiblingIndex() const;
    /// Moves this transform to `index` among its siblings.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Whether this transform is `parent` or lies below it.
    bool IsChildOf(const Transform* parent) const;
    /// Un-parents every child (keeping their world poses).
    void DetachChildren();
    /// Set whenever the pose changes; cleared by its reader.
    bool hasChanged = false;

protected:
    /// What happened to a transform, for subclasses that derive their values from the hierarchy.
    enum class HierarchyEvent {
        LocalPositionSet = 0,
        ParentChanged = 1,
        ChildrenChanged = 2,
        ActiveChanged = 3
    };
    /// Called after the local position was set from outside, the parent changed, a child was added,
    /// removed or moved, or the object's active-in-hierarchy state changed.
    virtual void OnHierarchyEvent(HierarchyEvent /*event*/) {}
    /// Sets the local position without calling OnHierarchyEvent (for subclasses that drive it).
    void SetLocalPositionSilently(const Vector3& value);

private:
    friend class GameObject;
    friend class Engine;
    friend struct detail::Lifecycle;
    friend class detail::PhysicsWorld;
    void MarkDirty();
    void Recompute() const;
    void QueueMove();

    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable bool dirty_ = true;
    // Watched transforms (those the physics scene holds a collider of) go on the engine's list of
    // moved transforms when their world pose may have changed, so that the physics step refreshes
    // the colliders that moved instead of polling every one.
    uint16_t moveWatchers_ = 0;
    bool moveQueued_ = false;
    mutable Matrix4x4 localToWorld_ = Matrix4x4::identity();
    mutable Quaternion worldRotation_ = Quaternion::identity();
    mutable Vector3 worldScale_ = Vector3::one();
};

}  // namespace engine
