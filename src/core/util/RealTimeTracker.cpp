/*
 * Samples the real clock each frame on a persistent object, created on the first read of time() or
 * deltaTime().
 */
#include "core/util/RealTimeTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

void RealTimeTracker::Spawn() {
    engine::GameObject* go = engine::GameObject::Create("_RealTimeTracker");
    engine::Object::DontDestroyOnLoad(go);
    RealTimeTracker* tracker = go->AddComponent<RealTimeTracker>();
    // Starting from the current clock keeps the first delta from covering all the time since
    // start-up.
    tracker->mRealTime = engine::Time::realtimeSinceStartup();
    tracker->mRealDelta = 0.0f;
    mInst = tracker;
}

RealTimeTracker* RealTimeTracker::Tracker() {
    if (!mInst) Spawn();
    return mInst.Get();
}

float RealTimeTracker::time() {
    return Tracker()->mRealTime;
}

float RealTimeTracker::deltaTime() {
    return Tracker()->mRealDelta;
}

void RealTimeTracker::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    // Needs the previous sample, so mRealTime is overwritten only afterwards.
    mRealDelta = engine::Mathf::Clamp(now - mRealTime, 0.0f, 1.0f);
    mRealTime = now;
}
