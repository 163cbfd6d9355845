#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"
#include "shop/Helmets.h"

/// The hover-helmet attachment of the run. Only the ability kind and the active flag exist so far; the
/// celebration records name the kind and the runner's rendering reads the flag.
class Helmet {
public:
    /// The helmet's special ability shown with an unlock; the profile's unlocks pass `None`.
    enum class HelmAbility { None = 0 };

    /// Whether a helmet run is active (the attachment itself comes with the power-up attachments).
    static bool IsActive() { return isActive; }
    /// Set while a helmet run is active.
    static inline bool isActive = false;
    /// Whether the worn helmet is a magnet helmet.
    static bool IsMagent() { return isMagent; }
    static inline bool isMagent = false;
    /// True while the helmet attachment is paused.
    static inline bool isPause = false;
    /// The equipped helmet kind (the profile's current helmet).
    static Helmets::HelmType GetCurrentEquippedHelmet();
};

/// Names of the helmet abilities.
template <>
struct engine::EnumTable<Helmet::HelmAbility> {
    /// Member names.
    static constexpr std::pair<Helmet::HelmAbility, const char*> entries[] = {
        {Helmet::HelmAbility::None, "None"}};
};
