#pragma once

#include <optional>
#include <vector>

#include "core/catalogue/Characters.h"
#include "engine/core/Behaviour.h"
#include "shop/OneTryCharacter.h"

/// The characters the run's save-me offer lets the player try for the rest of a run, with their
/// weights, and the offer's choice among them (made by the save-me popup each time it shows).
class TrycharacterSystem : public engine::Behaviour {
public:
    /// The offered characters and their weights.
    std::vector<OneTryCharacter> TryCharacters;

    /// Index of the entry drawn last.
    static inline int KK = -1;
    /// The entry drawn last.
    static inline std::optional<OneTryCharacter> currentTryCharacters;
    /// No entry could be drawn: the offer then rotates through `canUseTryCharacters`.
    static inline bool InLoopMode = false;
    /// The character last tried from the save-me offer.
    static inline std::optional<Characters::CharacterType> LastTryCharacter;
    /// Entries whose character is neither on show in the character screen nor owned, in list order.
    static inline std::vector<OneTryCharacter> canUseTryCharacters;

    /// The system in the loaded scenes (found on first use), or null.
    static TrycharacterSystem* Instance();
    /// Registers the first system and keeps it across scene loads.
    void Awake() override;
    /// Every entry starts with 3 offers.
    void Start() override;
    void OnDestroy() override;

    /// Forgets the process-wide values (a fresh engine).
    static void ResetStatics();
};
