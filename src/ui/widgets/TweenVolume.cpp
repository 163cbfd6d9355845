#include "ui/widgets/TweenVolume.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<TweenVolume>("TweenVolume")
        .Field("from", &TweenVolume::from)
        .Field("to", &TweenVolume::to);
    return true;
}();
}  // namespace

AudioSource* TweenVolume::Source() {
    if (!mCached) {
        mCached = true;
        mSource = GetComponent<AudioSource>();
        if (mSource == nullptr) {
            Debug::LogError("TweenVolume needs an AudioSource to work with");
            SetEnabled(false);
        }
    }
    return mSource;
}

void TweenVolume::Awake() {
    Source();
}

float TweenVolume::value() {
    AudioSource* s = Source();
    return s != nullptr ? s->volume() : 0.0f;
}

void TweenVolume::SetValue(float v) {
    AudioSource* s = Source();
    if (s == nullptr) return;
    s->SetVolume(v);
    s->SetEnabled(v > 0.01f);
}

void TweenVolume::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(from * (1.0f - factor) + to * factor);
}

TweenVolume* TweenVolume::Begin(GameObject* go, float duration, float targetVolume) {
    TweenVolume* comp = UITweener::Begin<TweenVolume>(go, duration);
    if (comp == nullptr) return nullptr;
    comp->from = comp->value();
    comp->to = targetVolume;
    if (duration <= 0.0f) {
        comp->Sample(1.0f, true);
        comp->SetEnabled(false);
    }
    return comp;
}
