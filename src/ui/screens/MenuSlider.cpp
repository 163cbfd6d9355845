/*
 * Slides a panel between its shown and hidden layouts, moving its objects, resizing the background
 * and turning the arrow together. Awake records the shown layout, which TweenIn (closing) and
 * TweenOut (opening) then blend with the hidden one by a progress s from 0 to 1. Start jumps to
 * the state saved in the profile, and a press on the arrow calls Show, which animates to the
 * opposite state and saves it.
 */
#include "ui/screens/MenuSlider.h"

#include "core/profile/GameDataInfo.h"
#include "core/sound/SoundManager.h"
#include "core/util/myTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/waypoints/PointFields.h"

using namespace engine;

// One sliding object in a file: {"tween": {"ref": ...}, "hideLocalPos": [x, y, z]}; the show position is
// taken from where it stands when the panel is created.
template <>
struct engine::FieldCodec<MenuSlider::MenuTween> {
    static constexpr bool kReference = true;
    static bool Read(const SceneJson& v, MenuSlider::MenuTween& t, LoadContext& ctx) {
        if (!v.is_object()) {
            ctx.Error("a sliding object is an object");
            return false;
        }
        bool ok = true;
        if (auto it = v.find("tween"); it != v.end())
            ok = FieldCodec<Transform*>::Read(*it, t.tween, ctx) && ok;
        if (auto it = v.find("hideLocalPos"); it != v.end())
            ok = FieldCodec<Vector3>::Read(*it, t.hideLocalPos, ctx) && ok;
        return ok;
    }
    // Only the transform is a reference that a cloned panel must redirect to its own copy; the
    // positions are plain values.
    static void Remap(MenuSlider::MenuTween& t, const CloneMap& map) {
        FieldCodec<Transform*>::Remap(t.tween, map);
    }
};

namespace {

const bool registered = [] {
    ComponentRegistry::Register<MenuSlider>("MenuSlider")
        .Field("direction", &MenuSlider::direction)
        .Field("menuBg", &MenuSlider::menuBg)
        .Field("menuArrow", &MenuSlider::menuArrow)
        .Field("_menuMask", &MenuSlider::_menuMask)
        .Field("menuTip", &MenuSlider::menuTip)
        .Custom("wheelSound", [](MenuSlider& m, const SceneJson& v,
                                 LoadContext& ctx) { return PointFields::ReadSound(v, m.wheelSound, ctx); })
        .Field("tweens", &MenuSlider::tweens)
        .Field("menuBgHideValue", &MenuSlider::menuBgHideValue)
        .Field("duration", &MenuSlider::duration);
    return true;
}();

}  // namespace

void MenuSlider::Awake() {
    // The arrow is the panel's handle.
    if (menuArrow != nullptr)
        if (auto* button = menuArrow->gameObject()->GetComponent<ui::Button>()) {
            button->onClick.Remove(this);
            button->onClick.Add(this, [this] { Show(); });
        }
    if (_menuMask != nullptr) _menuMask->SetActive(false);
    // The shown positions and the background size must be taken before Start, whose TweenIn may
    // already move everything to the hidden layout and so lose them.
    for (MenuTween& t : tweens)
        if (t.tween != nullptr) t.showLocalPos = t.tween->localPosition();
    if (menuBg != nullptr) menuBgInitialValue = Vertical() ? menuBg->sizeDelta().y : menuBg->sizeDelta().x;
}

// Progress 1 applies the end state in one step, without an animation.
void MenuSlider::Start() {
    if (GameDataInfo::Instance().menuSliderShow())
        TweenOut(1.0f);
    else
        TweenIn(1.0f);
}

// Changes the size along the sliding axis and keeps the other: height for a vertical panel, width
// otherwise.
void MenuSlider::SetBgSize(float value) {
    if (menuBg == nullptr) return;
    const Vector2 size = menuBg->sizeDelta();
    menuBg->SetSizeDelta(Vertical() ? Vector2(size.x, value) : Vector2(value, size.y));
}

void MenuSlider::SetArrow(float zDegrees) {
    if (menuArrow == nullptr) return;
    const Vector3 e = menuArrow->localEulerAngles();
    menuArrow->SetLocalEulerAngles(Vector3(e.x, e.y, zDegrees));
}

void MenuSlider::SetPanelActive(bool active) {
    if (menuBg != nullptr) menuBg->gameObject()->SetActive(active);
    for (MenuTween& t : tweens)
        if (t.tween != nullptr) t.tween->gameObject()->SetActive(active);
}

// Closing step: s 0 is the shown layout, s 1 the hidden one. The arrow turns back from 180 to 0
// degrees, so s 0.25 puts it at 135.
void MenuSlider::TweenIn(float s) {
    for (MenuTween& t : tweens)
        if (t.tween != nullptr) t.tween->SetLocalPosition(Vector3::Lerp(t.showLocalPos, t.hideLocalPos, s));
    SetBgSize(Mathf::Lerp(menuBgInitialValue, menuBgHideValue, s));
    SetArrow(180.0f - 180.0f * s);
    // The objects are switched off only at the end, as they have to stay visible while they slide;
    // the tip takes the panel's place.
    if (s >= 1.0f) {
        if (_menuMask != nullptr) _menuMask->SetActive(false);
        if (menuTip != nullptr) menuTip->SetActive(true);
        SetPanelActive(false);
    }
}

// Opening step, the mirror of TweenIn: the arrow goes from 0 to 180 degrees, so s 0.25 puts it at
// 45.
void MenuSlider::TweenOut(float s) {
    // Opening starts from a hidden panel.
    SetPanelActive(true);
    for (MenuTween& t : tweens)
        if (t.tween != nullptr) t.tween->SetLocalPosition(Vector3::Lerp(t.hideLocalPos, t.showLocalPos, s));
    SetBgSize(Mathf::Lerp(menuBgHideValue, menuBgInitialValue, s));
    SetArrow(180.0f * s);
    if (s >= 1.0f) {
        if (_menuMask != nullptr) _menuMask->SetActive(false);
        if (menuTip != nullptr) menuTip->SetActive(false);
    }
}

void MenuSlider::Show() {
    // The mask stays on during the slide; the tween step that reaches s 1 switches it off.
    if (_menuMask != nullptr) _menuMask->SetActive(true);
    GameDataInfo& profile = GameDataInfo::Instance();
    // The direction comes from the profile's flag, read before it is changed below. The flag flips
    // as the slide starts, not when it ends, so it already names the target state while the panel
    // is moving.
    const bool opening = !profile.menuSliderShow();
    if (opening)
        StartRoutine(myTween::To(duration, [this](float s) { TweenOut(s); }));
    else
        StartRoutine(myTween::To(duration, [this](float s) { TweenIn(s); }));
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(wheelSound);
    profile.SetMenuSliderShow(opening);
}
