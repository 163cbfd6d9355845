/*
 * Creates, switches and destroys UI objects, and plays UI sounds through a single audio source.
 * The object helpers keep no state; the sound functions share a cached listener, the loaded
 * volume, and the last clip with its time. Whichever sound function first fills that cache also
 * registers a callback that clears it on an engine reset. The volume is read from the stored
 * preferences on first use and written back only when it changes.
 */
#include "ui/widgets/NGUITools.h"

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/Settings.h"
#include "ui/widgets/ImageEx.h"

using namespace engine;

namespace {
bool resetRegistered = false;
// The statics are process-wide: an engine reset (every test) forgets them.
void RegisterReset() {
    if (resetRegistered) return;
    resetRegistered = true;
    Singletons::Register([] {
        NGUITools::Reset();
        // Cleared along with the state, so the next sound call registers the callback again.
        resetRegistered = false;
    });
}
}  // namespace

GameObject* NGUITools::AddChild(GameObject* parent) {
    GameObject* go = GameObject::Create("GameObject");
    if (parent != nullptr) {
        Transform* t = go->transform();
        // Parenting comes first because the local values set next are relative to the parent.
        // Without a parent the object stays at the root as created.
        t->SetParent(parent->transform(), false);
        t->SetLocalPosition(Vector3::zero());
        t->SetLocalRotation(Quaternion::identity());
        t->SetLocalScale(Vector3::one());
        go->SetLayer(parent->layer());
    }
    return go;
}

GameObject* NGUITools::AddChild(GameObject* parent, GameObject* prefab, bool zero) {
    if (parent == nullptr || prefab == nullptr) return nullptr;
    GameObject* go = Object::Instantiate(prefab, parent->transform(), false);
    if (go == nullptr) return nullptr;
    Transform* t = go->transform();
    if (zero) {
        // Only a UI rectangle is zeroed; a plain transform keeps the position of the prefab.
        if (auto* rt = dynamic_cast<ui::RectTransform*>(t)) {
            rt->SetAnchoredPosition(Vector2::zero());
            rt->SetSizeDelta(Vector2::zero());
        }
    }
    t->SetLocalScale(Vector3::one());
    go->SetLayer(parent->layer());
    return go;
}

ui::Image* NGUITools::AddImage(GameObject* parent, std::string_view altas, std::string_view spriteName) {
    GameObject* go = AddChild(parent);
    // The UI rectangle has to be there before the image that draws in it is added.
    ui::RectTransform::Ensure(go);
    auto* image = go->AddComponent<ui::Image>();
    // Sprite names follow the pattern atlas, underscore, sprite: "common" and "ok" give
    // "common_ok".
    std::string name(altas);
    name += '_';
    name += spriteName;
    ImageEx::SetSpriteWithBuffer(image, name);
    return image;
}

void NGUITools::SetActive(GameObject* go, bool state) {
    if (go != nullptr) go->SetActive(state);
}

void NGUITools::SetActiveChildren(GameObject* go, bool state) {
    if (go == nullptr) return;
    // Iterates over a copy, because switching a child can run code that changes the parent's child
    // list.
    const std::vector<Transform*> children = go->transform()->children();
    for (Transform* child : children)
        child->gameObject()->SetActive(state);
}

bool NGUITools::GetActive(const GameObject* go) {
    return go != nullptr && go->activeInHierarchy();
}

bool NGUITools::GetActive(const Behaviour* behaviour) {
    return behaviour != nullptr && behaviour->enabled() && GetActive(behaviour->gameObject());
}

void NGUITools::Destroy(Object* obj) {
    if (obj == nullptr) return;
    // A transform stands for its whole object, so the object is what gets destroyed.
    if (auto* t = dynamic_cast<Transform*>(obj)) obj = t->gameObject();
    if (Application::isPlaying()) {
        // Destruction waits for the end of the frame; detaching at once keeps the object out of
        // the parent's children until then. Components are not detached.
        if (auto* go = dynamic_cast<GameObject*>(obj)) go->transform()->SetParent(nullptr, true);
        Object::Destroy(obj);
    } else {
        Object::DestroyImmediate(obj);
    }
}

std::string NGUITools::GetHierarchy(const GameObject* go) {
    if (go == nullptr) return "";
    std::string path = go->name();
    // Climbs to the root and puts each ancestor's name in front.
    for (Transform* t = go->transform()->parent(); t != nullptr; t = t->parent())
        path = t->gameObject()->name() + "\\" + path;
    return path;
}

float NGUITools::soundVolume() {
    // Loads once; later calls return the cached value without touching the preferences.
    if (!mLoaded) {
        RegisterReset();
        mLoaded = true;
        mGlobalVolume = PlayerPrefs::GetFloat("Sound", 1.0f);
    }
    return mGlobalVolume;
}

void NGUITools::SetSoundVolume(float value) {
    // The call to soundVolume loads the stored value first, so the comparison is against the real
    // setting and an unchanged value causes no write.
    if (soundVolume() == value) return;
    mLoaded = true;
    mGlobalVolume = value;
    PlayerPrefs::SetFloat("Sound", value);
}

AudioSource* NGUITools::PlaySound(const std::shared_ptr<AudioClip>& clip, float volume, float pitch) {
    const float now = Time::unscaledTime();
    // Drops quick repeats of one clip. A dropped call leaves the timestamp alone: after a sound at
    // 10.00, a call at 10.05 is skipped and one at 10.12 plays. The weak pointer lets the clip be
    // freed meanwhile.
    if (clip != nullptr && mLastClip.lock() == clip && mLastTimestamp + 0.1f > now) return nullptr;
    RegisterReset();
    // Recorded before the volume and listener checks, so a request that ends up silent also blocks
    // repeats for 0.1 s.
    mLastClip = clip;
    mLastTimestamp = now;
    // The caller's volume is scaled by the global one; a product of 0.01 or less counts as
    // silence.
    volume *= soundVolume();
    if (clip == nullptr || volume <= 0.01f) return nullptr;

    AudioListener* listener = mListener.Get();
    // The cached listener is reused while its object is active in the hierarchy; otherwise the
    // first enabled, active one found replaces it.
    if (listener == nullptr || !listener->gameObject()->activeInHierarchy()) {
        listener = nullptr;
        for (AudioListener* l : Object::FindObjectsOfType<AudioListener>())
            if (l->enabled() && l->gameObject()->activeInHierarchy()) {
                listener = l;
                break;
            }
        if (listener == nullptr) {
            // With no usable listener, one is added to the main camera or, failing that, to the
            // first camera. Without a camera nothing plays.
            Camera* cam = Camera::main();
            if (cam == nullptr && !Camera::allCameras().empty()) cam = Camera::allCameras().front();
            if (cam == nullptr) return nullptr;
            listener = cam->gameObject()->AddComponent<AudioListener>();
        }
        mListener = listener;
    }
    GameObject* host = listener->gameObject();
    AudioSource* source = host->GetComponent<AudioSource>();
    if (source == nullptr) source = host->AddComponent<AudioSource>();
    // The source is shared between calls, so the settings of the previous sound are overwritten
    // here.
    source->SetPriority(50);
    source->SetPitch(pitch);
    // With the effects option off the clip still starts, only muted, and the caller still gets the
    // source.
    source->SetMute(!Settings::optionEffect());
    source->PlayOneShot(clip, volume);
    return source;
}

std::optional<std::string> NGUITools::KeyToCaption(KeyCode key) {
    // Digits, letters and function keys are computed from their distance to the first key of the
    // range, which needs consecutive enum values: F5 lies 4 after F1 and gives "F5".
    const int k = static_cast<int>(key);
    if (k >= static_cast<int>(KeyCode::Alpha0) && k <= static_cast<int>(KeyCode::Alpha9))
        return std::string(1, static_cast<char>('0' + k - static_cast<int>(KeyCode::Alpha0)));
    if (k >= static_cast<int>(KeyCode::A) && k <= static_cast<int>(KeyCode::Z))
        return std::string(1, static_cast<char>('A' + k - static_cast<int>(KeyCode::A)));
    if (k >= static_cast<int>(KeyCode::F1) && k <= static_cast<int>(KeyCode::F12))
        return "F" + std::to_string(k - static_cast<int>(KeyCode::F1) + 1);
    switch (key) {
        case KeyCode::Backspace:
            return "BS";
        case KeyCode::Tab:
            return "Tab";
        case KeyCode::Return:
            return "NT";
        case KeyCode::Escape:
            return "Esc";
        case KeyCode::Space:
            return "SP";
        case KeyCode::UpArrow:
            return "UP";
        case KeyCode::DownArrow:
            return "DN";
        case KeyCode::RightArrow:
            return "RT";
        case KeyCode::LeftArrow:
            return "LT";
        case KeyCode::Home:
            return "Home";
        case KeyCode::Mouse0:
            return "M0";
        case KeyCode::Mouse1:
            return "M1";
        case KeyCode::Mouse2:
            return "M2";
        default:
            return std::nullopt;
    }
}

void NGUITools::Reset() {
    // Returns the fields to their initial values, so the next volume query reads the preferences
    // again.
    mListener = nullptr;
    mLoaded = false;
    mGlobalVolume = 1.0f;
    mLastTimestamp = 0.0f;
    mLastClip.reset();
}
