/*
 * Declares a component that serves textures by name, along with the key strings the code shares.
 * The two halves are independent: the constants and KeyNames need no instance, while GetTexture
 * works on the component that Awake has set up.
 */
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
// Declared only, because this header names the type just through Ref and pointers; code that uses
// a texture's members includes its full header.
class Texture;
}

/// The scene's localised textures, by name, and the names of the keys the screens use.
class Localizations : public engine::Behaviour {
public:
    // Each constant's value is the key as the tables spell it, which can differ from the C++ name:
    // TIME_D is "Time_D" and TapToOpen is "OPEN". Localization::Get matches the whole key with its
    // case, so change a value only together with the content.
    static constexpr const char* Default = "Default";
    static constexpr const char* Free = "Free";
    static constexpr const char* Done = "Done";
    static constexpr const char* TIME_D = "Time_D";
    static constexpr const char* TIME_H = "Time_H";
    static constexpr const char* TIME_M = "Time_M";
    static constexpr const char* TIME_S = "Time_S";
    static constexpr const char* End_In = "End_In";
    static constexpr const char* Left = "Left";
    static constexpr const char* TapToContinue = "Tap_To_Continue";
    static constexpr const char* TapToOpen = "OPEN";
    static constexpr const char* HighScore = "NewHighScore";
    static constexpr const char* YouUnlocked = "You_Unlocked_";
    static constexpr const char* FreeSaveMe = "_Free_SaveMe";
    static constexpr const char* BuildToUnlock = "Build_To_Unlock";
    static constexpr const char* SELECTED = "Selected";
    static constexpr const char* SELECT = "Select";
    // The trailing underscore is part of the string, as in YouUnlocked.
    static constexpr const char* Day = "Day_";
    static constexpr const char* Day7_Reward = "Day7_Reward";
    static constexpr const char* Day7_Comeback = "Day7_Comeback";
    static constexpr const char* SingleUse = "SingleUse";
    static constexpr const char* UseOnlyOnce = "Use_Only_Once";
    static constexpr const char* NotEnoughCoins = "NotEnoughCoins";
    static constexpr const char* NotEnoughGems = "NotEnoughGems";
    static constexpr const char* FreeCoins = "Free_Coins";
    static constexpr const char* FreeGems = "Free_Gems";
    static constexpr const char* StartFreeTrial = "Start_Free_Trial";
    static constexpr const char* Purchased = "Purchased";
    static constexpr const char* Restore = "Restore";
    static constexpr const char* WatchVideoForFree = "WatchVideo_For_Free";
    static constexpr const char* NetError = "Net_Error";
    static constexpr const char* DataError = "Data_Error";
    static constexpr const char* GetSuccessfully = "Get_Successfully";
    static constexpr const char* FillCompleted = "Fill_Completed";
    static constexpr const char* RemoveAdSuccess = "RemoveAd_Success";
    static constexpr const char* SubscribeToSuccess = "Subscribe_To_Success";
    static constexpr const char* HelmCoin = "Helm_Tip_Coin";
    static constexpr const char* HelmScore = "Helm_Tip_Score";
    static constexpr const char* ContinueSeconds = "For_Seconds";
    static constexpr const char* NextLevel = "Next_Level";

    /// Every key above, for the content check.
    static const std::vector<std::string_view>& KeyNames();

    /// The first instance created in the scenes (a second one destroys itself).
    static Localizations* Instance();

    /// The textures, set in the scene.
    std::vector<engine::Ref<engine::Texture>> textures;

    // Claims the instance and indexes textures, which must be filled by then.
    void Awake() override;
    void OnDestroy() override;
    /// The texture of that name, or null.
    engine::Texture* GetTexture(std::string_view name) const;

private:
    // Texture name to position in textures; positions go stale if the list is reordered after
    // Awake.
    std::unordered_map<std::string, int> texturesDict;
};
