#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

/// On a track obstacle the elephant can smash: the obstacle flies up and away, vanishes, earns points
/// shown as a floating "+N", and comes back in place two seconds later for the pooled piece's next use.
class HitByElephant : public engine::Behaviour {
public:
    /// The local position at creation.
    engine::Vector3 OriLocalPos;
    engine::MeshRenderer* meshRenderer = nullptr;
    std::vector<engine::MeshRenderer*> childmeshRenderer;
    std::vector<engine::SkinnedMeshRenderer*> childSkinnedmeshRenderer;
    /// The base points of a hit.
    int hitScore = 100;

    /// A component of this kind in the loaded scenes, found on first use.
    static HitByElephant* Instance();
    /// Takes the place and the renderers.
    void Awake() override;
    /// Back in place at once, every renderer shown.
    void OnDisable() override;
    void OnDestroy() override;

    /// The elephant ran into the object: it flies, the points are scored and a popup shows them. A hit
    /// during a flight scores nothing more.
    void MoveByElephant();
    /// Back at the local position of creation with every renderer shown. comes with PauseScreen: the
    /// pause screen's opening calls it on Instance().
    void ResetObjPos();

private:
    engine::Routine FlyAway();
    engine::Routine ShowPopup(engine::GameObject* popup, int points);
    void ShowRenderers(bool visible);
    bool flying_ = false;
};
