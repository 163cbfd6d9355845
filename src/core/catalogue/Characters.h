#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/profile/AttributeType.h"
#include "engine/lang/EnumTable.h"

/// The catalogue of the playable characters, read once at start-up from "Text/Characters/data".
class Characters {
public:
    /// The playable characters (0 to 56) and `none`.
    enum class CharacterType {
        slick = 0,
        frank = 1,
        nijia = 2,
        spike = 3,
        lee = 4,
        clown = 5,
        pirate = 6,
        swimsuit = 7,
        bee = 8,
        cook = 9,
        football = 10,
        santa = 11,
        hero = 12,
        kongfu = 13,
        monster = 14,
        mouse = 15,
        cow = 16,
        frog = 17,
        mecha = 18,
        elephant = 19,
        astronaut = 20,
        newYearDog = 21,
        newYearFox = 22,
        stellaRabbit = 23,
        cupidElephant = 24,
        croakFox = 25,
        patrickMouse = 26,
        PupEgg = 27,
        PinkBunny = 28,
        SpiderBee = 29,
        SharkCat = 30,
        PenguinFox = 31,
        Cheerleader = 32,
        BerlinRunner = 33,
        ChicagoRunner = 34,
        NewYorkRunner = 35,
        DraculaMouse = 36,
        MummyCow = 37,
        BugbyCow = 38,
        ElephantChef = 39,
        SnowPanda = 40,
        GrowerCat = 41,
        GrowerDog = 42,
        BathingPanda = 43,
        BarbecueCow = 44,
        CowboyFox = 45,
        StrawberryPanda = 46,
        RioRunner = 47,
        Firefighter = 48,
        PigStudent = 49,
        DancerRabbit = 50,
        LittleGanesh = 51,
        Vampire = 52,
        Witch = 53,
        Lobster = 54,
        Crab = 55,
        FarmerCow = 56,
        none = 57,
    };

    /// How a character is unlocked; `keys` are shown to the player as gems.
    enum class UnlockType { free = 0, coins = 1, keys = 2, exercise = 3, collect = 4, marathon = 5 };

    /// The number of playable characters (types 0 to 56).
    static constexpr int kPlayableCount = 57;

    /// One attribute of a character: its kind and the range of its tiers.
    class CharacterAttribute {
    public:
        /// Which attribute; `NOTSET` when made empty.
        AttributeType type = AttributeType::NOTSET;
        /// Tier of a new player.
        int min = 0;
        /// Highest tier.
        int max = 0;
        /// Localisation key of the description.
        std::string s_decription;
        /// The description in the player's language.
        std::string Decription() const;
        /// Sprite name of the attribute icon.
        std::string icon;
        /// Sprite name of the icon on the upgrade button.
        std::string iconInBtnIcon;
    };

    /// One catalogue record.
    class Model {
    public:
        /// Localisation key of the display name.
        std::string s_name;
        /// The display name in the player's language.
        std::string Name() const;
        /// Name of the character's model resource.
        std::string modelName;
        /// Price or token count that owns the character, in the unit of `unlockType`.
        int Price = 0;
        /// How the character is unlocked.
        UnlockType unlockType = UnlockType::free;
        /// Free revives the character brings to a run.
        int freeReviveCount = 0;
        /// Whether the character is a girl (voice and animations).
        bool girl = false;
        /// The attributes, position i describing attribute i; empty when the record has none.
        std::vector<CharacterAttribute> attributes;

        /// Fills the record from one record's JSON text and returns it; bad members are logged and skipped.
        Model& Parse(std::string_view json);
        /// The record's JSON text.
        std::string ToJson() const;
    };

    /// Every catalogue record by character type.
    static inline std::map<CharacterType, Model> characterData;
    /// The character types in the order of the resource file: the shop order and analytics positions.
    static inline std::vector<CharacterType> characterOrder;

    /// Loads "Text/Characters/data"; true when the catalogue was built (it stays as it was otherwise).
    static bool LoadFile();
    /// The character's number in analytics events and reward pictures.
    static int GetIdByCharType(CharacterType type);
    /// Authoring: replaces the catalogue by 57 empty records with the four attributes, then saves it.
    static void InitCharacterData();
    /// Authoring: writes the catalogue to "/Resources/Text/Characters/data.txt" under the data folder.
    static bool SaveFile();
    /// The record of a character, or null when the catalogue lacks it.
    static const Model* Find(CharacterType type);
};

/// Names of the characters, as the resources and the save file write them.
template <>
struct engine::EnumTable<Characters::CharacterType> {
    /// Member names.
    static constexpr std::pair<Characters::CharacterType, const char*> entries[] = {
        {Characters::CharacterType::slick, "slick"},
        {Characters::CharacterType::frank, "frank"},
        {Characters::CharacterType::nijia, "nijia"},
        {Characters::CharacterType::spike, "spike"},
        {Characters::CharacterType::lee, "lee"},
        {Characters::CharacterType::clown, "clown"},
        {Characters::CharacterType::pirate, "pirate"},
        {Characters::CharacterType::swimsuit, "swimsuit"},
        {Characters::CharacterType::bee, "bee"},
        {Characters::CharacterType::cook, "cook"},
        {Characters::CharacterType::football, "football"},
        {Characters::CharacterType::santa, "santa"},
        {Characters::CharacterType::hero, "hero"},
        {Characters::CharacterType::kongfu, "kongfu"},
        {Characters::CharacterType::monster, "monster"},
        {Characters::CharacterType::mouse, "mouse"},
        {Characters::CharacterType::cow, "cow"},
        {Characters::CharacterType::frog, "frog"},
        {Characters::CharacterType::mecha, "mecha"},
        {Characters::CharacterType::elephant, "elephant"},
        {Characters::CharacterType::astronaut, "astronaut"},
        {Characters::CharacterType::newYearDog, "newYearDog"},
        {Characters::CharacterType::newYearFox, "newYearFox"},
        {Characters::CharacterType::stellaRabbit, "stellaRabbit"},
        {Characters::CharacterType::cupidElephant, "cupidElephant"},
        {Characters::CharacterType::croakFox, "croakFox"},
        {Characters::CharacterType::patrickMouse, "patrickMouse"},
        {Characters::CharacterType::PupEgg, "PupEgg"},
        {Characters::CharacterType::PinkBunny, "PinkBunny"},
        {Characters::CharacterType::SpiderBee, "SpiderBee"},
        {Characters::CharacterType::SharkCat, "SharkCat"},
        {Characters::CharacterType::PenguinFox, "PenguinFox"},
        {Characters::CharacterType::Cheerleader, "Cheerleader"},
        {Characters::CharacterType::BerlinRunner, "BerlinRunner"},
        {Characters::CharacterType::ChicagoRunner, "ChicagoRunner"},
        {Characters::CharacterType::NewYorkRunner, "NewYorkRunner"},
        {Characters::CharacterType::DraculaMouse, "DraculaMouse"},
        {Characters::CharacterType::MummyCow, "MummyCow"},
        {Characters::CharacterType::BugbyCow, "BugbyCow"},
        {Characters::CharacterType::ElephantChef, "ElephantChef"},
        {Characters::CharacterType::SnowPanda, "SnowPanda"},
        {Characters::CharacterType::GrowerCat, "GrowerCat"},
        {Characters::CharacterType::GrowerDog, "GrowerDog"},
        {Characters::CharacterType::BathingPanda, "BathingPanda"},
        {Characters::CharacterType::BarbecueCow, "BarbecueCow"},
        {Characters::CharacterType::CowboyFox, "CowboyFox"},
        {Characters::CharacterType::StrawberryPanda, "StrawberryPanda"},
        {Characters::CharacterType::RioRunner, "RioRunner"},
        {Characters::CharacterType::Firefighter, "Firefighter"},
        {Characters::CharacterType::PigStudent, "PigStudent"},
        {Characters::CharacterType::DancerRabbit, "DancerRabbit"},
        {Characters::CharacterType::LittleGanesh, "LittleGanesh"},
        {Characters::CharacterType::Vampire, "Vampire"},
        {Characters::CharacterType::Witch, "Witch"},
        {Characters::CharacterType::Lobster, "Lobster"},
        {Characters::CharacterType::Crab, "Crab"},
        {Characters::CharacterType::FarmerCow, "FarmerCow"},
        {Characters::CharacterType::none, "none"},
    };
};

/// Names of the character unlock types.
template <>
struct engine::EnumTable<Characters::UnlockType> {
    /// Member names.
    static constexpr std::pair<Characters::UnlockType, const char*> entries[] = {
        {Characters::UnlockType::free, "free"},       {Characters::UnlockType::coins, "coins"},
        {Characters::UnlockType::keys, "keys"},       {Characters::UnlockType::exercise, "exercise"},
        {Characters::UnlockType::collect, "collect"}, {Characters::UnlockType::marathon, "marathon"},
    };
};
