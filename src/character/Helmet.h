#pragma once

#include <utility>

#include "character/CharacterAttachment.h"
#include "engine/lang/EnumTable.h"

/// The hover-helmet attachment of the run. So far it has its single instance and the ability kind the
/// celebration records name; the helmet's routine, skills and crash absorption come with the attachment.
class Helmet : public CharacterAttachment {
public:
    /// The helmet's special ability shown with an unlock; the profile's unlocks pass `None`.
    enum class HelmAbility { None = 0 };

    /// The helmet in the loaded scenes, or null.
    static Helmet* Instance();
    /// Whether a helmet run is active (the attachment itself comes with the power-up attachments).
    static bool IsActive() { return isActive; }
    /// Set while a helmet run is active.
    static inline bool isActive = false;
};

/// Names of the helmet abilities.
template <>
struct engine::EnumTable<Helmet::HelmAbility> {
    /// Member names.
    static constexpr std::pair<Helmet::HelmAbility, const char*> entries[] = {
        {Helmet::HelmAbility::None, "None"}};
};
