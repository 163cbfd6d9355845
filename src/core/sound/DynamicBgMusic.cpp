/*
 * Plays a looping master track together with looping layers that fade in and out independently.
 * Awake builds the sources, leaving the layers silent and not yet started; Start then launches one
 * endless routine per layer. Each routine picks its clip through ChooseUnusedClip, which compares
 * against the clips set on audioSources, so that list is the shared state through which the layers
 * avoid each other.
 */
#include "core/sound/DynamicBgMusic.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "ui/screens/Settings.h"

using namespace engine;

void DynamicBgMusic::Awake() {
    AudioSource* master = gameObject()->AddComponent<AudioSource>();
    masterSource = master;
    master->SetPlayOnAwake(false);
    master->SetLoop(true);
    master->SetClip(masterClip);
    master->SetVolume(masterSourceVolume);
    master->Play();
    audioSources.clear();
    for (int i = 0; i < layerCount; ++i) {
        AudioSource* layer = gameObject()->AddComponent<AudioSource>();
        layer->SetPlayOnAwake(false);
        if (!audioClips.empty()) {
            layer->SetClip(
                audioClips[static_cast<size_t>(Random::Range(0, static_cast<int>(audioClips.size())))]);
        }
        layer->SetLoop(true);
        layer->SetVolume(0.0f);
        audioSources.push_back(layer);
    }
}

void DynamicBgMusic::Start() {
    // Routines need an enabled host, which a waking behaviour is not yet.
    for (int i = 0; i < static_cast<int>(audioSources.size()); ++i)
        StartRoutine(LayerRoutine(i));
}

std::shared_ptr<AudioClip> DynamicBgMusic::ChooseUnusedClip(int layer) const {
    // Draw among the clips that qualify instead of drawing until one does, which never ends when
    // there are no more distinct clips than layers.
    auto playedBy = [this](const std::shared_ptr<AudioClip>& clip, int skip) {
        for (size_t i = 0; i < audioSources.size(); ++i) {
            if (static_cast<int>(i) == skip) continue;
            // A layer counts as holding its clip even while it pauses at volume zero, since only
            // the clip set on the source is compared.
            const AudioSource* s = audioSources[i].Get();
            if (s != nullptr && s->clip() == clip) return true;
        }
        return false;
    };
    std::vector<std::shared_ptr<AudioClip>> candidates;
    for (const auto& clip : audioClips) {
        if (clip && !playedBy(clip, -1) &&
            std::find(candidates.begin(), candidates.end(), clip) == candidates.end()) {
            candidates.push_back(clip);
        }
    }
    // With five layers holding five different clips the first pass finds nothing; skipping `layer`
    // itself then leaves just its own clip. With three clips, all held by other layers, this pass
    // is empty too and the caller keeps the clip it has.
    if (candidates.empty()) {
        for (const auto& clip : audioClips) {
            if (clip && !playedBy(clip, layer) &&
                std::find(candidates.begin(), candidates.end(), clip) == candidates.end()) {
                candidates.push_back(clip);
            }
        }
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

Routine DynamicBgMusic::LayerRoutine(int layer) {
    for (;;) {
        AudioSource* source = audioSources[static_cast<size_t>(layer)].Get();
        if (source == nullptr) co_return;
        if (std::shared_ptr<AudioClip> clip = ChooseUnusedClip(layer)) source->SetClip(clip);
        // Starts the layer at the master's current position rather than at its own beginning.
        if (AudioSource* master = masterSource.Get()) source->SetTime(master->time());
        source->SetMute(!Settings::optionEffect());
        source->Play();

        for (int phase = 0; phase < 2; ++phase) {
            const float start = source->volume();
            const float target = phase == 0 ? Random::Range(minPlayingVolume, maxPlayingVolume) : 0.0f;
            // Fraction of the fade per second: a drawn fade time of 8 gives 0.125, so a frame of
            // 0.02 seconds moves t by 0.0025.
            const float speed = 1.0f / Random::Range(minFadeTime, maxFadeTime);
            float t = 0.0f;
            while (t < 1.0f) {
                source->SetVolume(start + t * (target - start));
                t += Time::deltaTime() * speed;
                co_await NextFrame();
                // The source may have been destroyed during the wait, so the pointer is fetched
                // again after each suspension.
                source = audioSources[static_cast<size_t>(layer)].Get();
                if (source == nullptr) co_return;
            }
            // The loop ends once t reaches 1 without applying that step, so the exact target is
            // set here.
            source->SetVolume(target);
            if (phase == 0) {
                co_await WaitForSeconds(Random::Range(minPlayingTime, maxPlayingTime));
            } else {
                co_await WaitForSeconds(Random::Range(minPauseTime, maxPauseTime));
            }
            source = audioSources[static_cast<size_t>(layer)].Get();
            if (source == nullptr) co_return;
        }
    }
}
