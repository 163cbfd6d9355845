#pragma once

#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

/// Alpha, interactivity and touch blocking for a whole subtree. Groups multiply with the groups above
/// them up to the first one that ignores its parent groups.
class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
public:
    /// The alpha the subtree's graphics are multiplied by (0..1).
    float alpha() const { return alpha_; }
    void SetAlpha(float value);
    /// Whether the subtree's controls accept input.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    /// Whether the subtree's graphics take touches (false lets touches through).
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value);
    /// Whether the groups above this one are ignored.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    /// The product of the alphas of the enabled groups on `go` and above it.
    static float GetAlpha(const GameObject* go);
    /// Whether the enabled groups on `go` and above it all allow interaction.
    static bool GroupsAllowInteraction(const GameObject* go);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Notify();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
