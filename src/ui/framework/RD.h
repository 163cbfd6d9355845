#pragma once

#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/lang/EnumTable.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace engine::ui {
class Image;
}

/// One flying reward icon: it pops from a centre to its own point, drops a little and flies to the
/// target, each leg after its own random delay, stepping once a frame while enabled.
class RD : public engine::Behaviour {
public:
    /// The easing of a leg.
    enum class Method { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };

    engine::ui::Image* icon = nullptr;
    Method fadeMethod = Method::Linear;
    Method downMethod = Method::Linear;
    Method method = Method::Linear;
    float fadeMinDelay = 0.0f;
    float fadeMaxDelay = 0.0f;
    float fadeDuration = 1.0f;
    float downMinDelay = 0.0f;
    float downMaxDelay = 0.0f;
    float downDuration = 1.0f;
    float downDistance = 1.0f;
    float duration = 1.0f;
    float minDelay = 0.0f;
    float maxDelay = 0.0f;
    /// Legs run on real time.
    bool ignoreTimeScale = true;
    /// An optional extra mapping of the eased factor (an empty curve is skipped).
    engine::AnimationCurve animationCurve;
    bool steeperCurves = false;

    /// -1 idle, 0 pop, 1 drop, 2 fly.
    int step = -1;
    bool mStarted = false;
    float mStartTime = 0.0f;
    float mDelay = 0.0f;
    float mFactor = 0.0f;
    float mAmountPerDelta = 1000.0f;
    engine::Vector3 stay;
    engine::Vector3 target;
    engine::Vector3 from;
    engine::Vector3 to;

    /// Takes the object's own image when no icon is set.
    void Awake() override;
    /// Hides the icon and goes idle.
    void Init();
    /// Starts the three legs from `center` through `stay` to `target` with the named sprite.
    void Refresh(const std::string& iconName, const engine::Vector3& center, const engine::Vector3& stay,
                 const engine::Vector3& target);
    /// The eased value of a factor by a method.
    float Ease(Method m, float factor) const;

    void Update() override;

private:
    void Place(Method m);
    void BeginLeg(int nextStep, float legDuration, float minLegDelay, float maxLegDelay,
                  const engine::Vector3& end);
};

/// Names of the easing methods.
template <>
struct engine::EnumTable<RD::Method> {
    static constexpr std::pair<RD::Method, const char*> entries[] = {
        {RD::Method::Linear, "Linear"},     {RD::Method::EaseIn, "EaseIn"},
        {RD::Method::EaseOut, "EaseOut"},   {RD::Method::EaseInOut, "EaseInOut"},
        {RD::Method::BounceIn, "BounceIn"}, {RD::Method::BounceOut, "BounceOut"}};
};
