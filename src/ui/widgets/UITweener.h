#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/lang/EnumTable.h"
#include "engine/math/AnimationCurve.h"

/// The base of the UI's tweens: moves one property from a start to an end value along an eased
/// curve, each frame while enabled, on the unscaled clock by default.
class UITweener : public engine::Behaviour {
public:
    /// The easing shape.
    enum class Method { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
    /// What happens at the end.
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };
    /// A finish listener: a key (to remove it by) and what it calls.
    struct Listener {
        const void* key = nullptr;
        std::function<void()> call;
        /// Removed while its list fires (the call is kept alive until the firing ends).
        bool removed = false;
    };

    /// The identity on 0..1: keys (0, 0) leaving with slope 1 and (1, 1) arriving with slope 1.
    static engine::AnimationCurve DefaultCurve();

    Method method = Method::Linear;
    Style style = Style::Once;
    /// Applied after the easing shape (an empty curve is skipped).
    engine::AnimationCurve animationCurve = DefaultCurve();
    /// Run on the unscaled clock, so tweens go on while the game is paused.
    bool ignoreTimeScale = true;
    float delay = 0.0f;
    float duration = 1.0f;
    /// Squares the easing shapes.
    bool steeperCurves = false;
    /// Begin reuses only a tween of group 0.
    int tweenGroup = 0;
    /// Fired once when a Once tween completes.
    std::vector<Listener> onFinished;
    /// An optional message sent on completion, with the tween as argument.
    engine::GameObject* eventReceiver = nullptr;
    std::string callWhenFinished;

    /// The tween whose completion is being reported, or null.
    static inline UITweener* current = nullptr;

    /// The signed factor change per second, recomputed when the duration changed.
    float amountPerDelta();
    /// The factor, 0..1.
    float tweenFactor() const { return mFactor; }
    void SetTweenFactor(float value);
    /// -1 while playing backwards, else 1.
    int direction();

    void Play() { Play(true); }
    /// Plays forwards or backwards and enables the tween.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Plays towards the end it is not at.
    void Toggle();
    /// Disables the tween.
    void Stop() { SetEnabled(false); }
    /// Back to the start of the current direction, sampled there.
    void ResetToBeginning();
    /// Back to the start, playing forwards, sampled there.
    void ResetToBeginning2();
    /// Takes the current value as both ends when not started.
    void Reset();
    /// Applies a factor: eased, mapped through the curve, then OnUpdate.
    void Sample(float factor, bool isFinished);
    /// Adds a finish listener (a listener with the same key is replaced).
    void AddOnFinished(const void* key, std::function<void()> call);
    /// Removes a finish listener, also from the list being fired.
    void RemoveOnFinished(const void* key);
    /// Removes every finish listener.
    void ClearOnFinished() { onFinished.clear(); }

    void Update() override;
    void OnDisable() override;

    /// Applies the factor to the animated property.
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    /// Takes the current value as the start (nothing in the base).
    virtual void SetStartToCurrentValue() {}
    /// Takes the current value as the end (nothing in the base).
    virtual void SetEndToCurrentValue() {}

    /// The tween T of the object to start: the first one, or (when that one's group is not 0) the
    /// first of group 0, else a new one; set up to play once over `duration`.
    template <class T>
    static T* Begin(engine::GameObject* go, float duration);

protected:
    bool mStarted = false;
    float mStartTime = 0.0f;
    float mDuration = 0.0f;
    float mAmountPerDelta = 1000.0f;
    float mFactor = 0.0f;
    /// The list being fired; kept, so that a completion allocates nothing.
    std::vector<Listener> mTemp;

private:
    void Finish();
    static void LogAddFailure(const char* typeName, engine::GameObject* go);
};

template <class T>
T* UITweener::Begin(engine::GameObject* go, float duration) {
    if (go == nullptr) return nullptr;
    T* comp = go->GetComponent<T>();
    if (comp != nullptr && comp->tweenGroup != 0) {
        comp = nullptr;
        for (T* t : go->GetComponents<T>())
            if (t->tweenGroup == 0) {
                comp = t;
                break;
            }
    }
    if (comp == nullptr) {
        comp = go->AddComponent<T>();
        if (comp == nullptr) {
            LogAddFailure(typeid(T).name(), go);
            return nullptr;
        }
    }
    comp->mStarted = false;
    comp->duration = duration;
    comp->mFactor = 0.0f;
    comp->mAmountPerDelta = std::abs(comp->amountPerDelta());
    comp->style = Style::Once;
    comp->animationCurve = DefaultCurve();
    comp->eventReceiver = nullptr;
    comp->callWhenFinished.clear();
    comp->SetEnabled(true);
    return comp;
}

/// Names of the easing shapes.
template <>
struct engine::EnumTable<UITweener::Method> {
    static constexpr std::pair<UITweener::Method, const char*> entries[] = {
        {UITweener::Method::Linear, "Linear"},     {UITweener::Method::EaseIn, "EaseIn"},
        {UITweener::Method::EaseOut, "EaseOut"},   {UITweener::Method::EaseInOut, "EaseInOut"},
        {UITweener::Method::BounceIn, "BounceIn"}, {UITweener::Method::BounceOut, "BounceOut"}};
};

/// Names of the styles.
template <>
struct engine::EnumTable<UITweener::Style> {
    static constexpr std::pair<UITweener::Style, const char*> entries[] = {
        {UITweener::Style::Once, "Once"},
        {UITweener::Style::Loop, "Loop"},
        {UITweener::Style::PingPong, "PingPong"}};
};
