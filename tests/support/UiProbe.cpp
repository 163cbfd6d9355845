/*
 * Lets tests look at and operate the UI by object path, much as a player would. Queries resolve
 * the path anew through `Find`, so no object is held between calls, and a path that leads nowhere
 * gives an empty, zero or false answer. Clicks and drags turn the path into a screen point, queue
 * touches there and run frames until the queue is used up. The touches go through the engine's
 * input instead of calling the widget, so whatever lies on top at that point may take them.
 */
#include "support/UiProbe.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace testsupport {

namespace {

bool Overlaps(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap: 0 to 10
    // and 10 to 20 give false.
    return a.xMax() > b.xMin() && a.xMin() < b.xMax() && a.yMax() > b.yMin() && a.yMin() < b.yMax();
}

// Whether the object's screen rectangle meets every enabled mask above it.
bool InsideMasks(const GameObject* go) {
    const RectTransform* rt = dynamic_cast<const RectTransform*>(go->transform());
    if (rt == nullptr) return true;
    const Rect own = RectTransformUtility::ScreenRect(rt);
    // Starts at the parent, so a mask on the object itself is left out. Each mask is tested
    // separately, not against the area the masks have in common.
    for (const Transform* t = rt->parent(); t != nullptr; t = t->parent()) {
        const GameObject* p = t->gameObject();
        if (const auto* m = p->GetComponent<Mask>(); m != nullptr && m->MaskEnabled()) {
            if (!Overlaps(own, RectTransformUtility::ScreenRect(m->rectTransform()))) return false;
        }
        if (const auto* m = p->GetComponent<RectMask2D>(); m != nullptr && m->isActiveAndEnabled()) {
            if (!Overlaps(own, m->screenClipRect())) return false;
        }
    }
    return true;
}

// The camera a world-space canvas takes touches through, as its raycaster finds it.
const Camera* WorldCanvasCamera(const RectTransform* rt) {
    const Canvas* canvas = Canvas::FindCanvas(rt->gameObject());
    if (canvas == nullptr) return nullptr;
    const Camera* own = canvas->rootCanvas()->worldCamera.Get();
    // Null here means that the canvas has no usable camera of its own and there is no main camera
    // either.
    return own != nullptr && own->isActiveAndEnabled() ? own : Camera::main();
}

}  // namespace

UiProbe::UiProbe() {
    if (EventSystem::current() == nullptr) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

GameObject* UiProbe::Find(std::string_view path) const {
    // "Menu/Panel/Ok" splits into the root name "Menu" and the rest, "Panel/Ok", which is looked
    // up below that root. A path without a slash names the root itself.
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& scene : SceneManager::AllScenes()) {
        if (!scene->isLoaded()) continue;
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->IsDestroyPending() || root->name() != head) continue;
            if (slash == std::string_view::npos) return root;
            // A root without the wanted child does not end the search, as another root or scene
            // may use the same name.
            if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
        }
    }
    return nullptr;
}

std::string UiProbe::GetText(std::string_view path) const {
    const GameObject* go = Find(path);
    if (go == nullptr) return {};
    // Asked before the child search, which could return some `Text` below the field instead of the
    // field's own value.
    if (const auto* field = go->GetComponent<InputField>()) return field->text();
    if (const auto* text = go->GetComponentInChildren<Text>(true)) return text->text();
    return {};
}

std::string UiProbe::GetSpriteName(std::string_view path) const {
    const GameObject* go = Find(path);
    const auto* image = go != nullptr ? go->GetComponent<Image>() : nullptr;
    return image != nullptr ? image->spriteName() : std::string();
}

Color UiProbe::GetColor(std::string_view path) const {
    const GameObject* go = Find(path);
    const auto* g = go != nullptr ? go->GetComponent<Graphic>() : nullptr;
    return g != nullptr ? g->color() * g->rendererColor() : Color::clear();
}

float UiProbe::GetAlpha(std::string_view path) const {
    const GameObject* go = Find(path);
    if (go == nullptr) return 0.0f;
    float a = CanvasGroup::GetAlpha(go);
    // The factors multiply: a group alpha of 0.5, a graphic alpha of 0.8 and a renderer alpha of
    // 0.5 give 0.2. Without a graphic the group's alpha stands alone.
    if (const auto* g = go->GetComponent<Graphic>()) a *= g->color().a * g->rendererColor().a;
    return a;
}

bool UiProbe::IsVisible(std::string_view path) const {
    GameObject* go = Find(path);
    if (go == nullptr || !go->activeInHierarchy()) return false;
    if (Canvas::FindCanvas(go) == nullptr) return false;
    // The small threshold treats the remainder of a fade, such as 0.0005, as hidden.
    if (GetAlpha(path) <= 0.001f) return false;
    if (auto* g = go->GetComponent<Graphic>()) {
        if (!g->isActiveAndEnabled() || g->vertexCount() == 0) return false;
        // A mask that hides its own graphic draws only its children.
        if (const auto* m = go->GetComponent<Mask>();
            m != nullptr && m->isActiveAndEnabled() && !m->showMaskGraphic())
            return false;
    }
    return InsideMasks(go);
}

bool UiProbe::IsInteractable(std::string_view path) const {
    const GameObject* go = Find(path);
    if (go == nullptr || !go->activeInHierarchy()) return false;
    const auto* s = go->GetComponent<Selectable>();
    return s != nullptr && s->isActiveAndEnabled() && s->IsInteractable();
}

Vector2 UiProbe::ScreenCenter(std::string_view path) const {
    const GameObject* go = Find(path);
    const auto* rt = go != nullptr ? dynamic_cast<const RectTransform*>(go->transform()) : nullptr;
    if (rt == nullptr) return Vector2::zero();
    if (RectTransformUtility::IsInScreenSpace(rt)) return RectTransformUtility::ScreenRect(rt).center();
    // A world-space canvas is seen through its camera.
    const Camera* camera = WorldCanvasCamera(rt);
    if (camera == nullptr) return Vector2::zero();
    // The rectangle's centre is in local space, so it goes to world space first and is then
    // projected to the screen.
    const Vector3 screen = camera->WorldToScreenPoint(rt->TransformPoint(Vector3(rt->rect().center())));
    return Vector2(screen.x, screen.y);
}

bool UiProbe::Click(std::string_view path) {
    const GameObject* go = Find(path);
    const auto* rt = go != nullptr ? dynamic_cast<const RectTransform*>(go->transform()) : nullptr;
    if (rt == nullptr || !go->activeInHierarchy()) return false;
    // Without a camera `ScreenCenter` would return (0, 0) and the tap would land there, so the
    // click is refused beforehand. A true result says only that the tap was sent.
    if (!RectTransformUtility::IsInScreenSpace(rt) && WorldCanvasCamera(rt) == nullptr) return false;
    TapAt(ScreenCenter(path));
    return true;
}

void UiProbe::TapAt(const Vector2& screenPoint) {
    // One event per finger and frame: the press lands this frame, the release the next.
    Input::QueueTouch(fingerId, TouchPhase::Began, screenPoint);
    Input::QueueTouch(fingerId, TouchPhase::Ended, screenPoint);
    Frames(2);
}

bool UiProbe::Drag(std::string_view path, const Vector2& delta, int frames) {
    const GameObject* go = Find(path);
    if (go == nullptr || !go->activeInHierarchy()) return false;
    DragFrom(ScreenCenter(path), delta, frames);
    return true;
}

void UiProbe::DragFrom(const Vector2& screenPoint, const Vector2& delta, int frames) {
    // At least one step, since the step count is the divisor below.
    frames = std::max(1, frames);
    Input::QueueTouch(fingerId, TouchPhase::Began, screenPoint);
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        // Offsets count from the start point: a delta of 100 over 4 frames moves to 25, 50, 75 and
        // 100.
        Input::QueueTouch(fingerId, TouchPhase::Moved, screenPoint + delta * t);
    }
    Input::QueueTouch(fingerId, TouchPhase::Ended, screenPoint + delta);
    // One frame for each move plus one each for press and release: 4 moves take 6 frames.
    Frames(frames + 2);
}

void UiProbe::Frames(int n, float dt) {
    Engine::Run(n, dt);
    // Settles layout changes left by the last frame, so that positions read next are current.
    LayoutRebuilder::FlushIfPending();
}

}  // namespace testsupport
