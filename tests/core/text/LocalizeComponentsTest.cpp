/*
 * Checks the components that put localized texts on screen objects: Localize for texts, input
 * fields and images, and LocalizeTexture for raw images. A key is looked up in the Localization
 * table, and for pictures the text found there is in turn the name of a sprite or texture.
 * Components are set up first and then Frames(1) lets them do their work. Localize needs its
 * OnLocalize called after a language change, while LocalizeTexture is refreshed by the change
 * itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/text/Localization.h"
#include "core/text/Localizations.h"
#include "core/text/Localize.h"
#include "core/text/LocalizeTexture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "support/ResourceFolder.h"

namespace {

using namespace engine;
using namespace engine::ui;

class LocalizeComponentsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        resources.Write("Localization.csv",
                        "KEY,English,French\nplay,Play,Jouer\nbanner,banner_en,banner_fr\nicon,coin,\n");
        // Supplies the sprite that the key "icon" leads to, since the table gives that key the
        // text "coin".
        resources.Write(
            "Atlases/Icons.json",
            R"({"texture": "UI/Icons", "size": [64, 64], "sprites": [{"name": "coin", "rect": [0, 0, 8, 8]}]})");
    }
    testsupport::ResourceFolder resources;
};

TEST_F(LocalizeComponentsTest, TextsAndImagesShowTheirKeysTexts) {
    GameObject* label = RectTransform::CreateObject("Label");
    auto* text = label->AddComponent<Text>();
    text->SetText("play");  // an empty key takes the text as the key
    label->AddComponent<Localize>();
    Frames(1);
    EXPECT_EQ(text->text(), "Play");

    // A text inside an input field goes through the field.
    GameObject* fieldObject = RectTransform::CreateObject("Field");
    auto* field = fieldObject->AddComponent<InputField>();
    GameObject* inner = RectTransform::CreateObject("Text", fieldObject->transform());
    auto* innerText = inner->AddComponent<Text>();
    // Has to be linked before the frame runs, because this link is what makes innerText the
    // field's text.
    field->textComponent = innerText;
    inner->AddComponent<Localize>()->key = "play";
    Frames(1);
    EXPECT_EQ(field->text(), "Play");

    GameObject* iconObject = RectTransform::CreateObject("Icon");
    auto* image = iconObject->AddComponent<Image>();
    // Two steps follow from this key: "icon" reads as "coin" in the table, and "coin" is then the
    // name of the sprite in the atlas.
    iconObject->AddComponent<Localize>()->key = "icon";
    Frames(1);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name(), "coin");

    // Screens refresh these themselves after a language change.
    Localization::SetLanguage("French");
    label->GetComponent<Localize>()->OnLocalize();
    EXPECT_EQ(text->text(), "Jouer");
}

TEST_F(LocalizeComponentsTest, RawImagesFollowLanguageSelections) {
    // The textures are locals that the holder refers to by pointer, and GetTexture finds them by
    // the names set here.
    Texture2D english(4, 4);
    english.SetName("banner_en");
    Texture2D french(4, 4);
    french.SetName("banner_fr");
    GameObject* holder = GameObject::Create("Localizations");
    // Kept inactive while the component is added and its list filled, so that it starts with both
    // textures in place.
    holder->SetActive(false);
    auto* textures = holder->AddComponent<Localizations>();
    textures->textures = {&english, &french};
    holder->SetActive(true);
    ASSERT_EQ(Localizations::Instance(), textures);
    EXPECT_EQ(textures->GetTexture("banner_fr"), &french);
    EXPECT_EQ(textures->GetTexture("nothing"), nullptr);

    GameObject* bannerObject = RectTransform::CreateObject("Banner");
    auto* raw = bannerObject->AddComponent<RawImage>();
    bannerObject->AddComponent<LocalizeTexture>()->key = "banner";
    Frames(1);
    // The key "banner" reads as "banner_en" in English, and that name selects the texture. After
    // the switch it reads as "banner_fr".
    EXPECT_EQ(raw->texture(), &english);
    Localization::SetLanguage("French");  // registered: refreshed by the selection
    EXPECT_EQ(raw->texture(), &french);

    Object::DestroyImmediate(bannerObject);  // a destroyed component leaves the table's list
    // This change notifies the registered listeners, so a component still listed after its
    // destruction would be called through a dangling pointer.
    Localization::SetLanguage("English");
    EXPECT_EQ(Localization::Get("banner"), "banner_en");
}

}  // namespace
