/*
 * Stores local pose values and derives world ones on demand: setters mark the subtree dirty, and a
 * world read recomputes down from the nearest clean ancestor. Cleaning a child cleans its
 * ancestors first, so below a dirty transform everything is dirty, and MarkDirty relies on that to
 * stop early. World setters convert to local values through the parent. SetParent keeps the parent
 * pointer and the list of children or scene roots in step. The engine state holds the queue of
 * moved transforms and a heap of spare child lists.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// Copies the local pose only. The copy starts without parent, children or watchers, and dirty, so
// its world values are computed on first read.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

namespace {

// Orders the spare lists as a heap whose front has the largest capacity.
bool SmallerRoom(const std::vector<Transform*>& a, const std::vector<Transform*>& b) {
    return a.capacity() < b.capacity();
}

// More spare lists than this are given back to the heap.
constexpr size_t kMaxSpareChildLists = 4096;

}  // namespace

Transform::~Transform() {
    // The queue holds raw pointers, so an entry left behind would dangle.
    if (moveQueued_) std::erase(detail::State().movedTransforms, this);
    if (children_.capacity() == 0) return;
    auto& spares = detail::State().spareChildLists;
    if (spares.size() >= kMaxSpareChildLists) return;
    // Clearing drops the pointers but keeps the capacity, which is what the next owner reuses.
    children_.clear();
    spares.push_back(std::move(children_));
    std::push_heap(spares.begin(), spares.end(), SmallerRoom);
}

void Transform::MarkDirty() {
    hasChanged = true;
    if (dirty_) return;  // its subtree is already dirty
    dirty_ = true;
    ++detail::State().poseChanges;
    // Whoever takes a watched transform off the list reads its pose, which makes it clean again: so
    // each change after that is a new clean-to-dirty step, and is heard.
    if (moveWatchers_ > 0 && !moveQueued_) QueueMove();
    for (Transform* child : children_)
        child->MarkDirty();
}

// MarkDirty tests the flag first, so a transform that moves many times before the queue is drained
// is listed once.
void Transform::QueueMove() {
    moveQueued_ = true;
    detail::State().movedTransforms.push_back(this);
}

void Transform::Recompute() const {
    if (!dirty_) return;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_ != nullptr) {
        // The parent's getters recompute the parent first, so one read cleans the whole chain
        // above.
        localToWorld_ = parent_->localToWorldMatrix() * local;
        worldRotation_ = parent_->rotation() * localRotation_;
        // Multiplied axis by axis, ignoring rotation: a parent scale of (2, 1, 1) and a local
        // scale of (3, 1, 1) give (6, 1, 1) even when the child is turned.
        worldScale_ = Vector3::Scale(parent_->lossyScale(), localScale_);
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    dirty_ = false;
}

void Transform::SetLocalPosition(const Vector3& value) {
    SetLocalPositionSilently(value);
    OnHierarchyEvent(HierarchyEvent::LocalPositionSet);
}

void Transform::SetLocalPositionSilently(const Vector3& value) {
    localPosition_ = value;
    dirty_ = false;  // force the walk below to mark the subtree
    MarkDirty();
}

// Unlike a position change, a rotation or scale change raises no hierarchy event.
void Transform::SetLocalRotation(const Quaternion& value) {
    localRotation_ = value;
    dirty_ = false;
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& value) {
    localScale_ = value;
    dirty_ = false;
    MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    Recompute();
    return localToWorld_;
}

Vector3 Transform::position() const {
    Recompute();
    // The translation is in the matrix's last column.
    return Vector3(localToWorld_(0, 3), localToWorld_(1, 3), localToWorld_(2, 3));
}

void Transform::SetPosition(const Vector3& value) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    Recompute();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& value) {
    SetLocalRotation(parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * value : value);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
    Recompute();
    return worldScale_;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return localToWorldMatrix().inverse().MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return localToWorldMatrix().inverse().MultiplyVector(v);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // The direction is rotated but not scaled, so moving by 1 in Self space covers one world unit
    // whatever the scale.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 dir = target - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
    // is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target != nullptr) LookAt(target->position(), worldUp);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf also counts the transform itself, so self-parenting is refused too. A cycle would
    // make root() and the depth walks loop forever.
    if (parent != nullptr && parent->IsChildOf(this)) {
        Debug::LogError("Cannot parent '" + name() + "' under its own descendant '" + parent->name() + "'");
        return;
    }
    GameObject* go = gameObject();
    Transform* oldParent = parent_;
    // Read the world pose before the links change; afterwards it would be derived from the new
    // parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
    } else if (go->scene_ != nullptr) {
        std::erase(go->scene_->roots_, go);
    }
    parent_ = parent;
    if (parent != nullptr) {
        auto& spares = detail::State().spareChildLists;
        // Only a parent with no storage of its own takes a spare list. pop_heap moves the roomiest
        // one to the back, where it is swapped in.
        if (parent->children_.capacity() == 0 && !spares.empty()) {
            std::pop_heap(spares.begin(), spares.end(), SmallerRoom);
            parent->children_.swap(spares.back());
            spares.pop_back();
        }
        parent->children_.push_back(this);
        if (go->scene_ != parent->gameObject()->scene_) go->SetSceneRecursive(parent->gameObject()->scene_);
    } else if (go->scene_ != nullptr) {
        // An object that loses its parent stays in its scene and becomes the last root.
        go->scene_->roots_.push_back(go);
    }
    dirty_ = false;
    MarkDirty();
    if (worldPositionStays) {
        // These setters work through the new parent, so the links must already be in place.
        // Subclasses therefore hear LocalPositionSet before ParentChanged.
        SetPosition(worldPos);
        SetRotation(worldRot);
        if (parent != nullptr) {
            const Vector3 ps = parent->lossyScale();
            // Undoes the parent's scale per axis: world 6 under a parent of 2 gives local 3. An
            // axis the parent scales to 0 gets 0 instead of a division by zero.
            auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
            SetLocalScale(Vector3(div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)));
        } else {
            SetLocalScale(worldScale);
        }
    }
    const bool parentActive = parent == nullptr || parent->gameObject()->activeInHierarchy();
    go->SetActiveInHierarchy(parentActive);
    // Events go out last, so handlers see the final links, pose and active state.
    OnHierarchyEvent(HierarchyEvent::ParentChanged);
    if (oldParent != nullptr) oldParent->OnHierarchyEvent(HierarchyEvent::ChildrenChanged);
    if (parent != nullptr) parent->OnHierarchyEvent(HierarchyEvent::ChildrenChanged);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr)
        t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Takes one name per round: "a/b" finds child "a", then "b" below it. Only the first child of a
// given name is followed, with no return to a later namesake. An empty path gives null, not this
// transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject()->name() == part) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

int Transform::GetSiblingIndex() const {
    if (parent_ != nullptr) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    const Scene* scene = gameObject()->scene();
    if (scene == nullptr) return 0;
    const auto& roots = scene->GetRootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), gameObject());
    return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // The index counts positions with the item already taken out: moving A to 1 in A, B, C
        // leaves B, C and then gives B, A, C. Out-of-range values go to the nearest end.
        const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (parent_ != nullptr) {
        move(parent_->children_, this);
        parent_->OnHierarchyEvent(HierarchyEvent::ChildrenChanged);
    } else if (Scene* scene = gameObject()->scene()) {
        // Reordering roots raises no event, as there is no parent to tell.
        move(scene->roots_, gameObject());
    }
}

void Transform::SetAsLastSibling() {
    // Both values lie past the end once the item is removed, and the clamp turns them into the
    // last place.
    SetSiblingIndex(parent_ != nullptr ? parent_->childCount() : 1 << 30);
}

bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == parent) return true;
    return false;
}

void Transform::DetachChildren() {
    // SetParent removes the child from this list, which is what ends the loop. Working from the
    // back makes children A, B, C join the scene's roots as C, B, A.
    while (!children_.empty())
        children_.back()->SetParent(nullptr, true);
}

}  // namespace engine
