#pragma once

#include "character/CameraConfig.h"
#include "character/CameraFollowMode.h"
#include "character/CameraFollowPlayerConfig.h"
#include "character/CameraState.h"
#include "character/TubrailCameraSettings.h"
#include "engine/core/Behaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animation;
class Camera;
class Transform;
}  // namespace engine

class CameraShakeController;
class CameraWobbleController;

/// The run's follow camera: the current state feeds it the followed point each frame; its mode
/// blends the active set-up between two set-ups and falls back by itself to a resting mode.
class CharacterCamera : public engine::Behaviour {
public:
    engine::Camera* _camera = nullptr;
    /// The sky, carried as a child of the camera.
    engine::Transform* _sky = nullptr;
    engine::Vector3 _skyOffset;
    engine::Quaternion _skyRotation = engine::Quaternion::identity();
    /// The rig's animation with the intro clips "startPan" and "BeginRun".
    engine::Animation* _anim = nullptr;
    ::CameraShakeController* CameraShakeController = nullptr;
    ::CameraWobbleController* CameraWobbleController = nullptr;
    CameraConfig CurrentCameraConfig;
    CameraState CurrentCameraState;
    CameraFollowMode CurrentFollowMode = CameraFollowMode::TopMenu;
    CameraConfig StartCameraConfig;
    CameraConfig EndCameraConfig;
    CameraFollowPlayerConfig currentCameraFollowPlayerConfig;
    float currentSpringProgress = 0.0f;
    float CurrentTransitionProgress = 0.0f;
    float currentTunnelProgress = 0.0f;
    float InternalTubrailEnterCameraProgress = 0.0f;
    float InternalTubrailExitCameraProgress = 0.0f;
    /// An upper bound for the followed height; negative means none.
    float MaxCameraHeight = -1.0f;
    float previousCharacterPosX = 0.0f;
    float previousCharacterPosY = 0.0f;
    bool SmoothCameraHorizontalMovement = false;
    /// The camera height at the start of a spring jump.
    float StartPostionY = 0.0f;
    engine::AnimationCurve TubrailEnterStairCameraBlending = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve TubrailExitStairCameraBlending = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve TubrailPostStairCameraBlending = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve TubrailCameraSpringBlending = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve TubrailSpringDownCameraBlending = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve TubrailSpringUpCameraBlending = engine::AnimationCurve::Linear(0, 0, 1, 1);
    TubrailCameraSettings TubrailStairCameraSettings;
    CameraState topMenuCameraState;
    CameraState topMenuCameraParentState;
    float TransitionTime = 0.0f;
    engine::AnimationCurve TunnelCameraBlending = engine::AnimationCurve::Linear(0, 0, 1, 1);
    /// Smoothing times of the sideways and height follow.
    float XFactor = 0.05f;
    float YFactor = 0.1f;
    /// Per second.
    float FOVBlendSpeed = 5.0f;
    float valueSpeedX = 0.0f;
    float valueSpeedY = 0.0f;

    /// The scene's follow camera, or null.
    static CharacterCamera* Instance();
    /// Takes the camera and rig and captures the top-menu poses.
    void Awake() override;
    void OnDestroy() override;

    void SetCameraActive(bool activate);
    void SetStartPositionY(float startPositionY) { StartPostionY = startPositionY; }
    void SetMaxCameraHeight(float value) { MaxCameraHeight = value; }
    /// Starts a mode; `target` is the sky's new parent for `None`.
    void SetCameraTransition(CameraFollowMode mode, float transitionTime, engine::Transform* target);
    /// The per-frame step with the followed point.
    void UpdatePosition(const engine::Vector3& position, const engine::Quaternion& rotation, float deltaTime,
                        bool allowHeightBlending);
    /// Normal mode from a reset at the runner.
    void StartRun(const engine::Vector3& position, const engine::Quaternion& rotation);
    void Reset(const engine::Vector3& position, const engine::Quaternion& rotation, bool resetPos);
    void Revive() { MaxCameraHeight = -1.0f; }
    void SetCameraToNormal() { CurrentCameraConfig = currentCameraFollowPlayerConfig.NormalConfig; }
    void SetCameraToTopMenu();
    void SetCameraToTunnleTransition();
    float GetCurrentCameraYOffset() const;
    void SetCurrentSpringProgress(float v) { currentSpringProgress = v; }
    void SetCurrentTunnelProgress(float v) { currentTunnelProgress = v; }
    void SetTubrailEnterCameraProgress(float v) { InternalTubrailEnterCameraProgress = v; }
    void SetTubrailExitCameraProgress(float v) { InternalTubrailExitCameraProgress = v; }
    const CameraFollowPlayerConfig& CurrentCameraFollowPlayerConfig() const {
        return currentCameraFollowPlayerConfig;
    }
    engine::Animation* Animation() const { return _anim; }
    engine::Camera* Camera() const { return _camera; }

private:
    void NormalUpdatePosition(const engine::Vector3& position, const engine::Quaternion& rotation, float fov,
                              float deltaTime, bool allowHeightBlending);
    void TransitionUpdatePosition(float deltaTime);
    void TunnelStep();
    void StairStep(bool down);
    void SpringUpHeightStep();
    void SpringDownHeightStep(const engine::Vector3& position);
    void AttachSky(engine::Transform* parent);
};
