#pragma once

#include <string>
#include <vector>

#include "core/sound/AudioClipInfo.h"
#include "engine/core/Routine.h"
#include "track/objects/BaseO.h"

namespace engine {
class Animation;
class BoxCollider;
class Collider;
class ParticleSystem;
}  // namespace engine

class AnimationEvents;
class OnTriggerObject;

/// An obstacle that comes alive when the runner enters one of its trigger volumes: it plays its
/// clip timed to the run's speed, so that the motion ends as the runner arrives, with sounds, camera
/// shakes and particles at exact frames of the clip.
class AnimationAndEventTrigger : public BaseO {
public:
    /// One clip of the obstacle with the frames of its sound, shake and particles.
    struct AnimationWithEvents {
        std::string animClip;
        float delay = 0.5f;
        AudioClipInfo sound;
        int soundFrames = 0;
        std::vector<engine::ParticleSystem*> pses;
        int particlesFrames = 0;
        bool shake = false;
        int shakeFrames = 0;
        /// Not used by the shake.
        float intensity = 0.0f;
        float shakeDuration = 0.0f;

        /// Subscribes the three handlers to the trigger's clip events (once, however often asked).
        void Register(AnimationAndEventTrigger& trigger);
        void UnRegister(AnimationAndEventTrigger& trigger);
        /// Plays the clip at the run's normalised speed.
        void OnEnter(AnimationAndEventTrigger& trigger);
        /// Poses the clip at its first frame and rebuilds its events.
        void OnRewind(AnimationAndEventTrigger& trigger);
        /// Gives the clip exactly the three events at their frames.
        void OnResetEvent(AnimationAndEventTrigger& trigger);
        /// Waits while the clip plays, then one frame more.
        engine::Routine PlayAnimation(AnimationAndEventTrigger& trigger);
        void OnPlaySound();
        void OnShake();
        void OnPlayParticles();
    };

    /// A volume the runner must enter, with the clip it starts and the follow-ups to choose from.
    struct TriggerPair {
        OnTriggerObject* triggerObject = nullptr;
        AnimationWithEvents defaultAnimation;
        std::vector<AnimationWithEvents> animations;
        /// The owning trigger, set at creation.
        AnimationAndEventTrigger* parent = nullptr;

        /// Takes the owner and binds to the volume.
        void Init(AnimationAndEventTrigger* trigger);
        void OnEnter(engine::Collider* collider);
        void OnExit(engine::Collider*) {}
        /// Poses the clip and places the volume for the current speed.
        void OnRewind();
        /// Stops the owner's routines, the animation and the clip events' subscribers.
        void OnDeactive();
        /// The default clip to its end, then a random follow-up.
        engine::Routine StartPlayAnimations();
    };

    /// The hit volumes of the animated obstacle.
    std::vector<engine::BoxCollider*> bCollider;
    /// The clip events' receiver on the animated object.
    AnimationEvents* events = nullptr;
    engine::Animation* anim = nullptr;
    bool idleAnimate = false;
    /// The idle clip.
    std::string defaultAnim;
    std::vector<TriggerPair> pairs;

    /// Subscribes to the track object, switches the hit volumes and the animation off, binds the pairs.
    void Awake() override;
    void OnDestroy() override;
    void OnActivate() override;
    void OnDeactivate() override;
    /// Switches every hit volume.
    void SetCollider(bool active);
};
