#pragma once

#include <vector>

#include "ui/framework/UIBaseScreen.h"

class Localize;

namespace engine {
class GameObject;
namespace ui {
class Button;
class Graphic;
class Image;
class InputField;
class Text;
}  // namespace ui
}  // namespace engine

/// The popup "SettingsPopup": the player's name, flag and week score, the name change, the language
/// choice, rating, the social page and the privacy policy.
class SettingsPopup : public UIBaseScreen {
public:
    /// The languages by index, as "InitLanguage" stores them.
    static constexpr const char* kLanguages[] = {"English",           "Indonesian", "German",
                                                 "Spanish",           "French",     "Portuguese",
                                                 "Russian",           "Turkish",    "ChineseTraditional",
                                                 "ChineseSimplified", "Arabic"};

    engine::ui::Text* scoreLbl = nullptr;
    engine::ui::Image* countryCodeSpr = nullptr;
    engine::ui::Text* playerNameLbl = nullptr;
    /// The change-name button's images.
    std::vector<engine::ui::Image*> changeNameSprs;
    engine::ui::Graphic* changeNameGraphic = nullptr;
    engine::ui::Button* changeNameButton = nullptr;
    engine::GameObject* settingPanel = nullptr;
    engine::GameObject* changeNamePanel = nullptr;
    engine::GameObject* changeLanguagePanel = nullptr;
    engine::ui::Text* languageText = nullptr;
    /// One highlight per language, by index.
    std::vector<engine::GameObject*> languageButtonsBg;
    engine::ui::InputField* inputField = nullptr;
    engine::ui::Text* inputName = nullptr;
    /// A localised text of the panel, refreshed after a language change.
    Localize* localize = nullptr;
    /// The buttons wired to the popup's actions, and one per language (by index).
    engine::ui::Button* changeNameCloseButton = nullptr;
    engine::ui::Button* submitNameButton = nullptr;
    engine::ui::Button* openLanguageButton = nullptr;
    engine::ui::Button* closeLanguageButton = nullptr;
    engine::ui::Button* urlButton = nullptr;
    engine::ui::Button* rateButton = nullptr;
    std::vector<engine::ui::Button*> languageButtons;

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show() override;
    void Hide() override;

    void OnChangeNameClick();
    void OnChangeNameCloseClick();
    void SubmitNameClick();
    void OpenLanguagePanel();
    /// Switches to language `k`; nothing when it is the stored one.
    void ChangeGameLanguage(int k);
    void CloseLanguagePanel();
    /// Opens the game's social page.
    void URL();
    /// Opens the store's rating page.
    void Rate();

private:
    void RefreshName();
    void RefreshFlag();
    void RefreshScore();
    void Highlight(int k);
    static int StoredLanguage();
};
