/*
 * Works out the camera's pose and field of view from a followed point. SetCameraTransition picks a
 * start and an end set-up, then UpdatePosition dispatches on the mode to a step that blends them
 * into CurrentCameraConfig. NormalUpdatePosition turns that set-up into CurrentCameraState, which
 * is applied to the camera last. Timed transitions advance by themselves, while spring, tunnel and
 * stair progress come from outside through setters and should be set before the update that uses
 * them. Awake captures the menu poses that SetCameraToTopMenu later restores.
 */
#include "character/CharacterCamera.h"

#include <algorithm>
#include <cmath>

#include "character/CameraShakeController.h"
#include "character/CameraWobbleController.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

// Cached instance: the first camera to claim it keeps it until its own OnDestroy.
Ref<CharacterCamera> registered;

// {"PositionOffset": [x, y, z], "LookAtOffset": [x, y, z], "cameraFOV": f, "CameraClamp": [l, r]}
bool ReadConfig(CameraConfig& c, const SceneJson& v, LoadContext& ctx) {
    // Keys left out keep the value the set-up already has, so scene data may override just a part
    // of it.
    if (!v.is_object()) {
        ctx.Error("a camera set-up is an object");
        return false;
    }
    if (v.contains("PositionOffset")) FieldCodec<Vector3>::Read(v["PositionOffset"], c.PositionOffset, ctx);
    if (v.contains("LookAtOffset")) FieldCodec<Vector3>::Read(v["LookAtOffset"], c.LookAtOffset, ctx);
    if (v.contains("cameraFOV")) FieldCodec<float>::Read(v["cameraFOV"], c.cameraFOV, ctx);
    if (v.contains("CameraClamp")) FieldCodec<Vector2>::Read(v["CameraClamp"], c.CameraClamp, ctx);
    return true;
}

bool ReadFollowConfig(CharacterCamera& camera, const SceneJson& v, LoadContext& ctx) {
    if (!v.is_object()) {
        ctx.Error("the camera's set-ups are an object of named set-ups");
        return false;
    }
    CameraFollowPlayerConfig& f = camera.currentCameraFollowPlayerConfig;
    // The pointers lead straight into the camera's own set-ups, so ReadConfig fills them in place;
    // a name absent from the scene leaves its set-up as it was.
    const std::pair<const char*, CameraConfig*> named[] = {
        {"BoundConfig", &f.BoundConfig},   {"FlyingConfig", &f.FlyingConfig},
        {"NormalConfig", &f.NormalConfig}, {"OverdriveConfig", &f.OverdriveConfig},
        {"SpringConfig", &f.SpringConfig}, {"TunnelCenterConfig", &f.TunnelCenterConfig},
        {"WallConfig", &f.WallConfig}};
    for (const auto& [name, config] : named)
        if (v.contains(name)) ReadConfig(*config, v[name], ctx);
    return true;
}

bool ReadStairSettings(CharacterCamera& camera, const SceneJson& v, LoadContext& ctx) {
    if (!v.is_object()) {
        ctx.Error("the stair settings are an object");
        return false;
    }
    TubrailCameraSettings& t = camera.TubrailStairCameraSettings;
    if (v.contains("TubrailDownCenterCameraConfig"))
        ReadConfig(t.TubrailDownCenterCameraConfig, v["TubrailDownCenterCameraConfig"], ctx);
    if (v.contains("TubrailUpCenterCameraConfig"))
        ReadConfig(t.TubrailUpCenterCameraConfig, v["TubrailUpCenterCameraConfig"], ctx);
    return true;
}

const bool registration = [] {
    ComponentRegistry::Register<CharacterCamera>("CharacterCamera")
        .Field("_sky", &CharacterCamera::_sky)
        .Field("CameraShakeController", &CharacterCamera::CameraShakeController)
        .Field("CameraWobbleController", &CharacterCamera::CameraWobbleController)
        .Field("XFactor", &CharacterCamera::XFactor)
        .Field("YFactor", &CharacterCamera::YFactor)
        .Field("FOVBlendSpeed", &CharacterCamera::FOVBlendSpeed)
        .Custom("currentCameraFollowPlayerConfig", ReadFollowConfig)
        .Custom("TubrailStairCameraSettings", ReadStairSettings);
    ComponentRegistry::Register<::CameraShakeController>("CameraShakeController")
        .Field("ShakeIntensity", &::CameraShakeController::ShakeIntensity)
        .Field("ShakeLength", &::CameraShakeController::ShakeLength);
    ComponentRegistry::Register<::CameraWobbleController>("CameraWobbleController")
        .Field("WobbleIntensity", &::CameraWobbleController::WobbleIntensity)
        .Field("WobbleLength", &::CameraWobbleController::WobbleLength);
    return true;
}();

}  // namespace

CharacterCamera* CharacterCamera::Instance() {
    // Allows use before Awake has run: the search fills the cache, and Awake then leaves it alone.
    // While no camera is found, the search is repeated on the next call.
    if (!registered) registered = Object::FindObjectOfType<CharacterCamera>(true);
    return registered.Get();
}

void CharacterCamera::Awake() {
    if (!registered) registered = this;
    _camera = GetComponent<engine::Camera>();
    Transform* rig = transform()->parent();
    if (rig != nullptr) _anim = rig->GetComponent<engine::Animation>();
    CurrentCameraConfig = CameraConfig();
    StartCameraConfig = CameraConfig();
    EndCameraConfig = CameraConfig();
    // Has to happen before a mode moves the camera or the intro animation moves the rig, since
    // these poses are what the menu returns to.
    topMenuCameraState = CameraState::FromCamera(_camera);
    topMenuCameraParentState = CameraState::FromTransform(rig);
    if (_sky != nullptr) {
        // The local pose is remembered so that AttachSky can give the sky the same offset under
        // whichever parent it gets.
        _skyOffset = _sky->localPosition();
        _skyRotation = _sky->localRotation();
    }
}

void CharacterCamera::OnDestroy() {
    // A second camera being destroyed must not clear the entry of the one in use.
    if (registered.Get() == this) registered = nullptr;
}

void CharacterCamera::SetCameraActive(bool activate) {
    if (_camera != nullptr) _camera->SetEnabled(activate);
}

void CharacterCamera::AttachSky(Transform* parent) {
    if (_sky == nullptr) return;
    _sky->SetParent(parent, false);
    _sky->SetLocalPosition(_skyOffset);
    _sky->SetLocalRotation(_skyRotation);
}

// Progress and the height cap are cleared for all modes, even None. The blend normally starts from
// CurrentCameraConfig, so a transition that interrupts another continues from the set-up reached
// so far without a jump.
void CharacterCamera::SetCameraTransition(CameraFollowMode mode, float transitionTime, Transform* target) {
    TransitionTime = transitionTime;
    CurrentTransitionProgress = 0.0f;
    MaxCameraHeight = -1.0f;
    CurrentFollowMode = mode;
    if (mode == CameraFollowMode::None) {
        // None returns before the set-ups are touched, because UpdatePosition then copies the
        // given pose directly and needs no blend.
        AttachSky(target);
        return;
    }
    const CameraConfig previousEnd = EndCameraConfig;
    StartCameraConfig = CurrentCameraConfig;
    const CameraFollowPlayerConfig& c = currentCameraFollowPlayerConfig;
    switch (mode) {
        case CameraFollowMode::FlyUp:
            EndCameraConfig = c.FlyingConfig;
            break;
        case CameraFollowMode::FlyDown:
        case CameraFollowMode::StairDown:
        case CameraFollowMode::StairUp:
        case CameraFollowMode::SpeedDown:
            EndCameraConfig = c.NormalConfig;
            break;
        case CameraFollowMode::SpringUp:
            EndCameraConfig = c.SpringConfig;
            break;
        case CameraFollowMode::SpringDown:
            // Runs backwards: from the set-up held at the top back to the normal one.
            StartCameraConfig = c.NormalConfig;
            // The ends are stored swapped because UpdatePosition blends SpringDown from end to
            // start: progress 0 gives the held set-up and progress 1 the normal one.
            EndCameraConfig = CurrentCameraConfig;
            break;
        case CameraFollowMode::SpeedUp:
            EndCameraConfig = c.OverdriveConfig;
            break;
        case CameraFollowMode::WallUp:
            EndCameraConfig = c.WallConfig;
            break;
        case CameraFollowMode::WallDown:
            // Starts from the set-up the last transition was heading for, even if that transition
            // was cut short.
            StartCameraConfig = previousEnd;
            EndCameraConfig = c.NormalConfig;
            break;
        // Modes not listed begin at the current set-up and keep the end set-up of the transition
        // before.
        default:
            break;
    }
}

void CharacterCamera::TransitionUpdatePosition(float deltaTime) {
    // A transition of no length ends at once rather than blending by an infinite factor.
    const float step = TransitionTime > 0.0f ? deltaTime / TransitionTime : 1.0f;
    CurrentTransitionProgress += step;
    // A NaN or infinite progress would spread into the blended set-up, so it counts as finished.
    if (!std::isfinite(CurrentTransitionProgress)) CurrentTransitionProgress = 1.0f;
    CurrentCameraConfig.Lerp(StartCameraConfig, EndCameraConfig, CurrentTransitionProgress);
    if (CurrentTransitionProgress < 1.0f) return;
    CurrentTransitionProgress = 0.0f;
    // The resting modes don't touch CurrentCameraConfig, so the set-up reached here stays in force
    // until another mode changes it.
    switch (CurrentFollowMode) {
        case CameraFollowMode::FlyUp:
        case CameraFollowMode::SpeedUp:
        case CameraFollowMode::WallUp:
            CurrentFollowMode = CameraFollowMode::Flying;
            break;
        case CameraFollowMode::FlyDown:
        case CameraFollowMode::SpeedDown:
        case CameraFollowMode::WallDown:
            CurrentFollowMode = CameraFollowMode::Normal;
            break;
        default:
            break;
    }
}

// Blends towards the centre set-up by outside progress. At 1 the set-up held before the tunnel is
// put back, and the progress is zeroed so that the next tunnel doesn't finish at once.
void CharacterCamera::TunnelStep() {
    CurrentCameraConfig.Lerp(StartCameraConfig, EndCameraConfig,
                             TunnelCameraBlending.Evaluate(currentTunnelProgress));
    if (currentTunnelProgress < 1.0f) return;
    currentTunnelProgress = 0.0f;
    CurrentCameraConfig = StartCameraConfig;
    CurrentFollowMode = CameraFollowMode::Normal;
}

// Blends in two legs, start to centre up to progress 0.6, then centre to end. The reference p
// selects the enter or exit progress, so zeroing it at the end resets the right member.
void CharacterCamera::StairStep(bool down) {
    float& p = down ? InternalTubrailEnterCameraProgress : InternalTubrailExitCameraProgress;
    const TubrailCameraSettings& st = TubrailStairCameraSettings;
    const CameraConfig& centre = down ? st.TubrailDownCenterCameraConfig : st.TubrailUpCenterCameraConfig;
    // At exactly 0.6 the way down still counts as the first leg, while the way up is already in
    // the second.
    const bool first = down ? p <= 0.6f : p < 0.6f;
    if (first) {
        // Rescales the first leg to 0..1: progress 0.3 becomes 0.5.
        const float s = std::min(p / 0.6f, 1.0f);
        const AnimationCurve& blend = down ? TubrailEnterStairCameraBlending : TubrailExitStairCameraBlending;
        CurrentCameraConfig.Lerp(StartCameraConfig, centre, blend.Evaluate(s));
        const AnimationCurve& look = down ? st.DescendLookAtYoffsetAC : st.AscendLookAtYoffsetAC;
        const AnimationCurve& pos = down ? st.DescendPositionYoffsetAC : st.AscendPositionYoffsetAC;
        const CameraConfig& a = StartCameraConfig;
        // Height follows its own curves, replacing the y values the Lerp just wrote, so this must
        // come after it. From 2 to 5 with a curve value of 0.5 the offset is 3.5.
        CurrentCameraConfig.LookAtOffset.y =
            a.LookAtOffset.y + (centre.LookAtOffset.y - a.LookAtOffset.y) * look.Evaluate(s);
        CurrentCameraConfig.PositionOffset.y =
            a.PositionOffset.y + (centre.PositionOffset.y - a.PositionOffset.y) * pos.Evaluate(s);
    } else {
        const float t = down ? p : std::min(p, 1.0f);
        CurrentCameraConfig.Lerp(centre, EndCameraConfig, TubrailPostStairCameraBlending.Evaluate(t));
    }
    if (p >= 1.0f) {
        p = 0.0f;
        // Copies the end set-up exactly, so no remainder of the curve is left when Normal takes
        // over.
        CurrentCameraConfig = EndCameraConfig;
        CurrentFollowMode = CameraFollowMode::Normal;
    }
}

// Pulls the height that NormalUpdatePosition just computed back towards the take-off height, which
// SetStartPositionY must have supplied. With a start of 3, a computed height of 7 and a blend of
// 0.25 the camera is at 4.
void CharacterCamera::SpringUpHeightStep() {
    const float a = Mathf::Clamp01(TubrailCameraSpringBlending.Evaluate(currentSpringProgress));
    const float h = CurrentCameraState.Position.y;
    CurrentCameraState.Position.y = StartPostionY + (h - StartPostionY) * a;
    if (currentSpringProgress < 1.0f) return;
    currentSpringProgress = 0.0f;
    StartPostionY = CurrentCameraState.Position.y;
    // Changes the mode without SetCameraTransition, so the start and end set-ups of the way up
    // remain, and the swapped blend of SpringDown leads back to where the jump began.
    CurrentFollowMode = CameraFollowMode::SpringDown;
}

void CharacterCamera::SpringDownHeightStep(const Vector3& position) {
    // This is still the height before this update, because the new state is applied only after
    // this step.
    const float cameraHeight = transform()->position().y;
    // Once the camera is at least the wanted offset above the runner, it is pinned there without
    // smoothing. With the runner at 2 and an offset of 3, a camera at 6 goes to 5; one at 4.5
    // keeps the smoothed height.
    if (CurrentCameraConfig.PositionOffset.y <= cameraHeight - position.y)
        CurrentCameraState.Position.y = position.y + CurrentCameraConfig.PositionOffset.y;
    if (currentSpringProgress < 1.0f) return;
    currentSpringProgress = 0.0f;
    CurrentFollowMode = CameraFollowMode::Normal;
}

void CharacterCamera::UpdatePosition(const Vector3& position, const Quaternion& rotation, float deltaTime,
                                     bool allowHeightBlending) {
    bool follow = true;
    // The spring height steps correct the result of NormalUpdatePosition, so the switch just notes
    // them and they run after it.
    bool springUp = false;
    bool springDown = false;
    switch (CurrentFollowMode) {
        case CameraFollowMode::TunnelTransition:
            TunnelStep();
            break;
        case CameraFollowMode::Normal:
        case CameraFollowMode::Flying:
            break;
        case CameraFollowMode::FlyUp:
        case CameraFollowMode::FlyDown:
        case CameraFollowMode::SpeedUp:
        case CameraFollowMode::SpeedDown:
        case CameraFollowMode::WallUp:
        case CameraFollowMode::WallDown:
            TransitionUpdatePosition(deltaTime);
            break;
        case CameraFollowMode::StairDown:
        case CameraFollowMode::TransitionDown:
            StairStep(true);
            break;
        case CameraFollowMode::StairUp:
        case CameraFollowMode::TransitionUp:
            StairStep(false);
            break;
        case CameraFollowMode::SpringUp:
            CurrentCameraConfig.Lerp(StartCameraConfig, EndCameraConfig,
                                     TubrailSpringUpCameraBlending.Evaluate(currentSpringProgress));
            springUp = true;
            break;
        case CameraFollowMode::SpringDown:
            CurrentCameraConfig.Lerp(
                EndCameraConfig, StartCameraConfig,
                TubrailSpringDownCameraBlending.Evaluate(std::min(currentSpringProgress, 1.0f)));
            springDown = true;
            break;
        // Takes the pose as given, without offset, clamp or smoothing, and leaves
        // CurrentCameraState unchanged.
        case CameraFollowMode::None:
            transform()->SetPosition(position);
            transform()->SetRotation(rotation);
            return;
        // TopMenu ends up here, so updates during the menu don't disturb the restored pose.
        default:
            follow = false;
            break;
    }
    if (!follow) return;
    NormalUpdatePosition(position, rotation, CurrentCameraConfig.cameraFOV, deltaTime, allowHeightBlending);
    if (springUp) SpringUpHeightStep();
    if (springDown) SpringDownHeightStep(position);
    CurrentCameraState.ApplyToCamera(_camera);
}

void CharacterCamera::NormalUpdatePosition(const Vector3& position, const Quaternion& rotation, float fov,
                                           float deltaTime, bool allowHeightBlending) {
    // Smoothing uses the engine's frame time; the deltaTime parameter drives only the field of
    // view. Reset relies on this split.
    const float frame = Time::deltaTime();
    // Gives an up vector that tilts with the runner's slope. Facing along the world's right axis
    // makes the product vanish, and up is then zero.
    Vector3 up = Vector3::Cross(rotation * Vector3::forward(), Vector3::right());
    up = up.magnitude() > 1e-5f ? up.normalized() : Vector3::zero();
    float y = position.y;
    if (allowHeightBlending) {
        const float smoothed = Mathf::SmoothDamp(previousCharacterPosY, position.y, valueSpeedY, YFactor,
                                                 Mathf::Infinity, frame);
        // A NaN is dropped because y is stored as the next frame's starting value.
        if (!std::isnan(smoothed)) y = smoothed;
    }
    // Caps the followed point, not the camera, which still gets its offset added on top.
    if (MaxCameraHeight >= 0.0f) y = std::min(MaxCameraHeight, y);
    const Vector2& clamp = CurrentCameraConfig.CameraClamp;
    // CameraClamp holds the left bound in x and the right bound in y: with (-15, 15) a runner at
    // -20 is followed at -15.
    float x = position.x < 0.0f ? std::max(position.x, clamp.x) : std::min(position.x, clamp.y);
    if (SmoothCameraHorizontalMovement) {
        const float smoothed =
            Mathf::SmoothDamp(previousCharacterPosX, x, valueSpeedX, XFactor, Mathf::Infinity, frame);
        if (!std::isnan(smoothed)) x = smoothed;
    }
    previousCharacterPosX = x;
    previousCharacterPosY = y;
    const Vector3 followed(x, y, position.z);
    const Vector3 cameraPosition = followed + rotation * CurrentCameraConfig.PositionOffset;
    const Vector3 wobble = CameraWobbleController != nullptr
                               ? CameraWobbleController->UpdateWobbleController()
                               : Vector3::zero();
    // Wobble turns only the look-at offset, so the view sways while the camera stays in place.
    const Vector3 lookAt =
        followed + (rotation * Quaternion::Euler(wobble)) * CurrentCameraConfig.LookAtOffset;
    const Vector3 direction = lookAt - cameraPosition;
    // A camera standing on its look-at point has no view direction: it keeps the last one.
    if (direction.magnitude() > 1e-5f)
        CurrentCameraState.Rotation = Quaternion::LookRotation(direction.normalized(), up);
    CurrentCameraState.Position = cameraPosition;
    // Shake is added after the rotation is set, so it shifts the camera without turning it.
    if (CameraShakeController != nullptr)
        CurrentCameraState.Position += CameraShakeController->UpdateShakeController();
    // Set-up angles are scaled by 1280/720, so 45 becomes 80; Reset uses the same factor. With
    // FOVBlendSpeed 5 and a deltaTime of 0.02 a tenth of the gap closes: from 60 to 62.
    const float target = fov / 720.0f * 1280.0f;
    CurrentCameraState.FieldOfView +=
        (target - CurrentCameraState.FieldOfView) * Mathf::Clamp01(FOVBlendSpeed * deltaTime);
}

void CharacterCamera::StartRun(const Vector3& position, const Quaternion& rotation) {
    CurrentFollowMode = CameraFollowMode::Normal;
    Reset(position, rotation, false);
}

void CharacterCamera::Reset(const Vector3& position, const Quaternion& rotation, bool resetPos) {
    // Starting the smoothing at the runner avoids a glide from the place last followed.
    previousCharacterPosX = position.x;
    previousCharacterPosY = position.y;
    SmoothCameraHorizontalMovement = true;
    TransitionTime = 0.0f;
    CurrentFollowMode = CameraFollowMode::Normal;
    currentSpringProgress = CurrentTransitionProgress = currentTunnelProgress = 0.0f;
    InternalTubrailEnterCameraProgress = InternalTubrailExitCameraProgress = 0.0f;
    MaxCameraHeight = -1.0f;
    AttachSky(transform());
    // Must precede the lines below, which read the offsets and angle from CurrentCameraConfig.
    SetCameraToNormal();
    if (resetPos) {
        transform()->SetPosition(position + CurrentCameraConfig.PositionOffset);
        const Vector3 d = position + CurrentCameraConfig.LookAtOffset - transform()->position();
        if (d.magnitude() > 1e-5f) transform()->SetRotation(Quaternion::LookRotation(d.normalized()));
        if (_camera != nullptr) _camera->SetFieldOfView(CurrentCameraConfig.cameraFOV / 720.0f * 1280.0f);
    }
    CurrentCameraState = CameraState::FromCamera(_camera);
    // A deltaTime of 1 with the default blend speed of 5 clamps the factor to 1, so the field of
    // view reaches its target in this single call.
    UpdatePosition(position, rotation, 1.0f, true);
}

void CharacterCamera::SetCameraToTopMenu() {
    // Stopped first, as a running clip could move the rig away from the pose restored below.
    if (_anim != nullptr) _anim->Stop();
    MaxCameraHeight = -1.0f;
    CurrentFollowMode = CameraFollowMode::TopMenu;
    // The rig comes before the camera because moving a parent carries its child along.
    if (Transform* rig = transform()->parent()) topMenuCameraParentState.ApplyToObject(rig);
    topMenuCameraState.ApplyToCamera(_camera);
    AttachSky(transform());
    CurrentCameraState = CameraState::FromCamera(_camera);
}

void CharacterCamera::SetCameraToTunnleTransition() {
    MaxCameraHeight = -1.0f;
    CurrentFollowMode = CameraFollowMode::TunnelTransition;
    // Begins at the set-up in use, which TunnelStep also restores at the end. Tunnel progress
    // isn't reset here.
    StartCameraConfig = CurrentCameraConfig;
    EndCameraConfig = currentCameraFollowPlayerConfig.TunnelCenterConfig;
}

// Height with the set-up's offset taken out: a camera at 8 with an offset of 3 gives 5.
float CharacterCamera::GetCurrentCameraYOffset() const {
    return CurrentCameraState.Position.y - CurrentCameraConfig.PositionOffset.y;
}
