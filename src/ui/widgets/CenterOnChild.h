#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class ScrollRect;
}
}  // namespace engine

/// On a scroll list's content: springs the child nearest the view's reference point (its lower-left
/// corner) onto it, after a drag or on request.
class CenterOnChild : public engine::Behaviour {
public:
    bool characterWasClicked = false;
    /// The child centred after the last spring arrived.
    engine::Ref<engine::GameObject> mCenteredObject;
    /// The child chosen last.
    engine::Ref<engine::GameObject> mSelectedObject;
    /// The scroll view among the parents.
    engine::ui::ScrollRect* mDrag = nullptr;

    void OnEnable() override;

    /// Springs the child nearest the reference point onto it.
    void Recenter();
    /// Springs the child nearest a click onto the reference point; true when that child was already
    /// the selected one.
    bool CenterOnClosestChildAtPosition(const engine::Vector2& clickPositionOnScreen);
    /// Springs a direct child onto the reference point.
    void CenterOnTransform(engine::Transform* target);
    /// Whether the last centring came from a click; clears the mark.
    bool CharacterFocusedFromClick();
    /// Forgets the selected child.
    void ClearCenterObject() { mSelectedObject = nullptr; }
    /// The end of a drag of the list.
    void OnDragFinished(int i);
    /// The selected child.
    engine::GameObject* centeredObject() const { return mSelectedObject.Get(); }

private:
    bool FindScrollView();
    engine::Vector3 ReferencePoint() const;
    void SpringTo(engine::GameObject* child, const engine::Vector3& reference);
};
