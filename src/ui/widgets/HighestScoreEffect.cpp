/*
 * Runs a banner through slide in, wait and slide out, one step per Update. Two flags hold the
 * phase: animatingIn, then neither, then animatingOut; time counts up in the slides and down in
 * the wait. Begain starts a run, and the end of the slide out disables and deactivates the object,
 * as Restart does at any moment.
 */
#include "ui/widgets/HighestScoreEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<HighestScoreEffect>("HighestScoreEffect")
        .Field("particle", &HighestScoreEffect::particle)
        .Field("animatingDuration", &HighestScoreEffect::animatingDuration)
        .Field("waitingDuration", &HighestScoreEffect::waitingDuration)
        .Field("startPosX", &HighestScoreEffect::startPosX)
        .Field("curve", &HighestScoreEffect::curve);
    return true;
}();

}  // namespace

void HighestScoreEffect::Awake() {
    // SetX reads curTrans, so it has to be set before Begain runs.
    curTrans = transform();
    Restart();
}

void HighestScoreEffect::SetX(float x) {
    const Vector3 p = curTrans->localPosition();
    curTrans->SetLocalPosition(Vector3(x, p.y, p.z));
}

// Both flags false also means waiting to Update, so disabling is what stops the run.
void HighestScoreEffect::Restart() {
    animatingIn = false;
    animatingOut = false;
    SetEnabled(false);
    gameObject()->SetActive(false);
}

void HighestScoreEffect::Begain() {
    animatingIn = true;
    animatingOut = false;
    SetX(startPosX);
    time = 0.0f;
    gameObject()->SetActive(true);
    SetEnabled(true);
}

void HighestScoreEffect::Update() {
    const float dt = Time::deltaTime();
    if (animatingIn) {
        if (time < animatingDuration) {
            SetX(curve.Evaluate(time / animatingDuration) * startPosX);
            time += dt;
        } else {
            animatingIn = false;
            if (particle != nullptr) particle->Play();
            SetX(0.0f);
            // The banner stays at least as long as its burst lasts.
            time = std::max(particle != nullptr ? particle->main().duration : 0.0f, waitingDuration);
        }
    } else if (!animatingOut) {
        time -= dt;
        if (time <= 0.0f) {
            animatingOut = true;
            time = 0.0f;
        }
    } else if (time < animatingDuration) {
        // The same curve serves both slides: at a curve value of 0.25 with startPosX 600, the
        // slide in stands at 150 and the slide out at -450.
        SetX(-startPosX * (1.0f - curve.Evaluate(time / animatingDuration)));
        time += dt;
    } else {
        SetX(-startPosX);
        animatingOut = false;
        SetEnabled(false);
        gameObject()->SetActive(false);
    }
}
