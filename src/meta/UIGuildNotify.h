#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "meta/Guild.h"

namespace engine {
class Transform;
}

/// The new-player guide notifier. So far it keeps the guides' progress (one settings-store integer per
/// guide: -2 never started, -1 started, n the next step); showing the steps comes with the overlay.
class UIGuildNotify : public engine::Behaviour {
public:
    /// The three lists of guides.
    enum class Type { Start = 0, Once = 1, Recycle = 2 };

    /// The first-tour guides.
    std::vector<Guild> start;
    /// The guides shown once, when a feature is first met.
    std::vector<Guild> once;
    /// The guides shown again whenever reset.
    std::vector<Guild> recycle;
    /// Whether a step is on screen.
    bool isInGuilding = false;
    /// Whether guides may show.
    bool isActive = true;

    /// The notifier in the loaded scenes, or null when there is none.
    static UIGuildNotify* Instance();

    /// Registers the first notifier created.
    void Awake() override;
    /// A guide never started becomes started.
    void OnStart(Type type, int guildID);
    /// Cancels the step on screen and raises the guide's progress to `dataID` + 1 when it is lower.
    void OnEnd(Type type, int guildID, int dataID);
    /// True unless the guide has never been started.
    bool IsStart(Type type, int guildID) const;
    /// True when the guide has no entry or its stored step reached its step count.
    bool IsFinished(Type type, int guildID) const;
    /// Takes the step on screen away.
    void Cancel();
    /// Sets the target of a step of a guide that is not finished.
    void SetTarget(Type type, int guildID, int dataIndex, engine::Transform* target);
    /// Shows step `index` of a first-tour guide when it is the guide's next step; whether it did.
    bool Check_Start(int guildID, int index);
    /// Shows step `dataID` of a one-time guide unless the guide is already past it; whether it may.
    bool Check_Once(int guildID, int dataID);

private:
    const Guild* Find(Type type, int guildID) const;
    Guild* Find(Type type, int guildID);
    void ShowStep(int guildID, int step);
};
