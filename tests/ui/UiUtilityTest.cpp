/*
 * Exercises the small UI helpers and widgets against a running engine, without loading the UI
 * scene. Each test builds its own objects, changes an input, steps time with Frames where a
 * component or a time limit needs it, and then reads the result back. Expected values are worked
 * out by hand from the inputs, and several cases pin down what null, missing or out-of-range input
 * does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAtlas.h"
#include "support/EngineTest.h"
#include "support/ResourceFolder.h"
#include "ui/framework/SpriteAtlasManager.h"
#include "ui/widgets/ImageEx.h"
#include "ui/widgets/LagPosition.h"
#include "ui/widgets/NGUIMath.h"
#include "ui/widgets/NGUITools.h"
#include "ui/widgets/PlayIdleAnimations.h"
#include "ui/widgets/UISliderColors.h"

namespace {

using namespace engine;
using UiUtilityTest = testsupport::EngineTest;

TEST_F(UiUtilityTest, HexAndHierarchyHelpers) {
    // A character that is not a hex digit gives 15, the same as 'f', rather than an error.
    EXPECT_EQ(NGUIMath::HexToDecimal('g'), 15);
    EXPECT_EQ(NGUIMath::HexToDecimal('b'), 11);
    // Only the low bits that fit the width are kept: six digits here, so the leading 12 is
    // dropped, and two digits in the next check.
    EXPECT_EQ(NGUIMath::DecimalToHex24(0x12345678), "345678");
    EXPECT_EQ(NGUIMath::DecimalToHex8(0x1FF), "FF");
    // Channels are packed red first and alpha last. Green 0.5 becomes 127.5 of 255 and rounds up
    // to 128, which is 0x80. The cast is needed because the unsigned literal exceeds the positive
    // range of int.
    EXPECT_EQ(NGUIMath::ColorToInt(Color(1.0f, 0.5f, 0.0f, 1.0f)), static_cast<int>(0xFF8000FFu));
    // Repeating wraps, so -1 of 3 becomes the last index, while clamping stops 5 at that same
    // index.
    EXPECT_EQ(NGUIMath::RepeatIndex(-1, 3), 2);
    EXPECT_EQ(NGUIMath::ClampIndex(5, 3), 2);
    // 190 - 360 = -170, whereas 180 itself stays, so the upper end belongs to the range.
    EXPECT_FLOAT_EQ(NGUIMath::WrapAngle(190.0f), -170.0f);
    EXPECT_FLOAT_EQ(NGUIMath::WrapAngle(180.0f), 180.0f);

    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    GameObject* c = GameObject::Create("C", b->transform());
    EXPECT_EQ(NGUITools::GetHierarchy(c), "A\\B\\C");
    EXPECT_EQ(NGUITools::GetHierarchy(nullptr), "");
}

TEST_F(UiUtilityTest, AddChildPlacesATemplateWithOrWithoutItsRectangle) {
    GameObject* parent = ui::RectTransform::CreateObject("Parent");
    parent->SetLayer(5);
    GameObject* prefab = ui::RectTransform::CreateObject("Item");
    auto* rt = prefab->GetComponent<ui::RectTransform>();
    rt->SetAnchoredPosition(Vector2(30.0f, 40.0f));
    rt->SetSizeDelta(Vector2(100.0f, 50.0f));
    // The template's scale differs from one so that the loop can show the copy being reset to one
    // in both modes, unlike position and size, which follow the flag.
    prefab->transform()->SetLocalScale(Vector3(3.0f, 3.0f, 3.0f));
    for (bool zero : {true, false}) {
        GameObject* copy = NGUITools::AddChild(parent, prefab, zero);
        auto* c = copy->GetComponent<ui::RectTransform>();
        EXPECT_EQ(c->anchoredPosition(), zero ? Vector2::zero() : Vector2(30.0f, 40.0f));
        EXPECT_EQ(c->sizeDelta(), zero ? Vector2::zero() : Vector2(100.0f, 50.0f));
        EXPECT_EQ(copy->transform()->localScale(), Vector3::one());
        EXPECT_EQ(copy->layer(), 5);
    }
    EXPECT_EQ(NGUITools::AddChild(parent, nullptr, true), nullptr);
}

TEST_F(UiUtilityTest, TwoClicksWithinATenthOfASecondPlayTheSoundOnce) {
    GameObject::Create("Camera")->AddComponent<Camera>()->gameObject()->SetTag("MainCamera");
    const auto clip = AudioClipLibrary::Find("jingle_unlock");
    ASSERT_NE(clip, nullptr);
    // Clearing first keeps earlier starts out of the count checked at the end.
    AudioDevice::Clear();
    EXPECT_NE(NGUITools::PlaySound(clip, 1.0f, 1.0f), nullptr);
    Frames(3);  // 0.05 s
    EXPECT_EQ(NGUITools::PlaySound(clip, 1.0f, 1.0f), nullptr);
    // Thirteen frames have now passed since the accepted play, about 0.22 s, so the limit no
    // longer applies.
    Frames(10);
    EXPECT_NE(NGUITools::PlaySound(clip, 1.0f, 1.0f), nullptr);
    Frames(1);
    EXPECT_EQ(AudioDevice::StartCount("jingle_unlock"), 2);
}

TEST_F(UiUtilityTest, AtlasesAnswerByCombinedNameByAtlasAndByNameAlone) {
    testsupport::ResourceFolder resources;
    // Both atlases hold a sprite called shared, 8 wide here and 4 wide in the second, so the width
    // tells which atlas answered.
    resources.Write(
        "Atlases/First.json",
        R"({"texture": "First", "size": [64, 64], "sprites": [{"name": "btn_ok", "rect": [0, 0, 32, 16]},
                       {"name": "shared", "rect": [0, 16, 8, 8]}]})");
    resources.Write(
        "Atlases/Second.json",
        R"({"texture": "Second", "size": [64, 64], "sprites": [{"name": "shared", "rect": [0, 0, 4, 4]}]})");
    GameObject* host = GameObject::Create("Atlases");
    // The host stays inactive until its atlas list is filled, so activation finds both atlases in
    // place.
    host->SetActive(false);
    SpriteAtlasManager* atlases = host->AddComponent<SpriteAtlasManager>();
    atlases->spriteAtlas = {ui::SpriteAtlas::Load("First"), ui::SpriteAtlas::Load("Second")};
    host->SetActive(true);
    ASSERT_EQ(SpriteAtlasManager::Instance(), atlases);

    ui::Image* image = ui::RectTransform::CreateObject("Icon")->AddComponent<ui::Image>();
    ImageEx::SetSprite(image, "First_btn_ok");  // split at the first underscore only
    EXPECT_EQ(image->spriteName(), "btn_ok");
    ImageEx::SetSprite(image, "shared");  // no underscore: a sprite name alone
    EXPECT_FLOAT_EQ(image->sprite()->rect().width, 8.0f) << "the earlier atlas";
    EXPECT_EQ(atlases->spritesBuffer.count("shared"), 1u) << "cached";
    ImageEx::SetSprite(image, "Third_btn_ok");
    EXPECT_EQ(image->spriteName(), "shared") << "a missing atlas changes nothing";
    ImageEx::SetSpriteWithBuffer(image, "nothing");
    EXPECT_EQ(image->spriteName(), "shared") << "a missing sprite changes nothing";
    // The second atlas has no btn_ok. With the atlas passed directly the image loses its sprite,
    // whereas the lookups by name above leave the old one.
    ImageEx::SetSprite(image, atlases->GetSpriteAtlas("Second"), "btn_ok");
    EXPECT_EQ(image->sprite(), nullptr) << "a name the given atlas lacks clears the sprite";
    // A null image is accepted: setting does nothing, and the getters fall back to full alpha and
    // zero size.
    ImageEx::SetSprite(nullptr, "First_btn_ok");
    EXPECT_FLOAT_EQ(ImageEx::GetAlpha(nullptr), 1.0f);
    EXPECT_EQ(ImageEx::GetSize(nullptr), Vector2::zero());

    ImageEx::SetSprite(image, "First_btn_ok");
    // The sprite's rectangle is 32 by 16, so a factor of 2 gives 64 by 32.
    ImageEx::MakePixelPerfect(image, 2.0f);
    EXPECT_EQ(ImageEx::GetSize(image), Vector2(64.0f, 32.0f));
}

TEST_F(UiUtilityTest, SmallComponents) {
    // A slider's bar runs from red over yellow to green.
    GameObject* bar = ui::RectTransform::CreateObject("Bar");
    ui::Slider* slider = bar->AddComponent<ui::Slider>();
    UISliderColors* colors = bar->AddComponent<UISliderColors>();
    colors->sprite = ui::RectTransform::CreateObject("Fill")->AddComponent<ui::Image>();
    for (auto [value, expected] : {std::pair{0.5f, Color(1.0f, 0.9215686f, 0.01568628f)},
                                   std::pair{1.0f, Color::green()}, std::pair{0.0f, Color::red()}}) {
        slider->SetValue(value);
        Frames(1);
        EXPECT_EQ(colors->sprite->color(), expected) << value;
    }

    // A lagging child lands on its goal in one frame of a tenth of a second.
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->transform()->SetLocalPosition(Vector3(1.0f, 0.0f, 0.0f));
    child->AddComponent<LagPosition>();
    // This frame runs before the parent moves, so the component starts with the child at its
    // resting offset of 1. The goal afterwards is 10 + 1 = 11.
    Frames(1);
    parent->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    Frames(1, 0.1f);
    EXPECT_EQ(child->transform()->position(), Vector3(11.0f, 0.0f, 0.0f));

    // A model with only its idle clip idles and drops the break component.
    GameObject* model = GameObject::Create("Model");
    Animation* animation = model->AddComponent<Animation>();
    animation->AddClip(std::make_shared<AnimationClip>("idle", 2.0f, 30.0f, WrapMode::Loop), "idle");
    model->AddComponent<PlayIdleAnimations>();
    Frames(2);
    EXPECT_TRUE(animation->IsPlaying("idle"));
    EXPECT_EQ(model->GetComponent<PlayIdleAnimations>(), nullptr);
}

TEST_F(UiUtilityTest, ABreakNeverRepeatsThePreviousOne) {
    GameObject* model = GameObject::Create("Model");
    Animation* animation = model->AddComponent<Animation>();
    for (const char* name : {"idle", "idle_a", "idle_b", "idle_c"})
        animation->AddClip(std::make_shared<AnimationClip>(name, 0.5f, 30.0f, WrapMode::Once), name);
    PlayIdleAnimations* idle = model->AddComponent<PlayIdleAnimations>();
    Frames(1);
    // Four clips were added but only three count as breaks, because the plain idle clip is not one
    // of them.
    ASSERT_EQ(idle->mBreaks.size(), 3u);
    std::vector<int> picks;
    // At most 400 steps of 0.25 s, or 100 simulated seconds, are run, ending early at 40 picks.
    for (int i = 0; i < 400 && picks.size() < 40; ++i) {
        const int before = idle->mLastIndex;
        const float due = idle->mNextBreak;
        Frames(1, 0.25f);
        // A changed due time marks a new break. Watching the index alone could not reveal a
        // repeat, since a repeated index looks like no break at all.
        if (idle->mNextBreak != due) {
            EXPECT_NE(idle->mLastIndex, before) << "a break differs from the previous one";
            picks.push_back(idle->mLastIndex);
        }
    }
    // Without a minimum, the test would pass even if no break had ever played.
    EXPECT_GE(picks.size(), 10u);
}

}  // namespace
