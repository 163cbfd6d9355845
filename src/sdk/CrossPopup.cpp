/*
 * Shows the picture file that AdStrategy names and sends a click on the button to the store link
 * that AdStrategy holds. Show takes the path, checks the file, decodes it and hands the texture to
 * the RawImage; a check that fails leaves the earlier picture in place. OnEnable and OnDisable tie
 * OpenUrl to the button, so it is hooked up just while the popup is enabled.
 */
#include "sdk/CrossPopup.h"

#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "engine/io/FileSystem.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "online/services/ImageManager.h"
#include "sdk/AdStrategy.h"
#include "sdk/VellSdk.h"
#include "ui/framework/UIScreenController.h"

namespace {
const bool registration = [] {
    engine::ComponentRegistry::Register<CrossPopup>("CrossPopup")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("bgTexture", &CrossPopup::bgTexture)
        .Field("openButton", &CrossPopup::openButton);
    return true;
}();
}  // namespace

void CrossPopup::OnEnable() {
    if (openButton == nullptr) return;
    // Removing first keeps the handler listed once, so one click cannot run OpenUrl twice.
    openButton->onClick.Remove(this, &CrossPopup::OpenUrl);
    openButton->onClick.Add(this, &CrossPopup::OpenUrl);
}

void CrossPopup::OnDisable() {
    if (openButton != nullptr) openButton->onClick.Remove(this, &CrossPopup::OpenUrl);
}

void CrossPopup::Show() {
    UIBaseScreen::Show();
    const AdStrategy* ads = AdStrategy::Instance();
    const std::string path = ads != nullptr ? ads->FilePath() : std::string();
    if (path.empty() || !engine::FileSystem::Exists(path)) return;
    // The SDK hands the path over with the click: only a file of a picture's size is read (a device or a
    // huge file would hold the frame or fill the memory).
    const int64_t size = engine::FileSystem::Size(path);
    // A file of exactly kMaxPictureBytes still passes; a negative size is refused along with the
    // oversized ones.
    if (size < 0 || size > static_cast<int64_t>(ImageManager::kMaxPictureBytes)) {
        engine::Debug::LogWarning("CrossRushPopup: " + path + " is not a picture file (" +
                                  std::to_string(size) + " bytes); no picture shown");
        return;
    }
    const auto bytes = engine::FileSystem::ReadBytes(path);
    if (!bytes) return;
    // Decoding goes into a new texture, so a file that fails to decode leaves picture_ untouched.
    auto picture = std::make_shared<engine::Texture2D>();
    if (!engine::ImageConversion::LoadImage(*picture, *bytes)) {
        engine::Debug::LogWarning("CrossRushPopup: " + path + " is not a picture");
        return;
    }
    // picture_ owns the texture while bgTexture gets a bare pointer, so it must be held for as
    // long as the picture is shown.
    picture_ = std::move(picture);
    if (bgTexture != nullptr) bgTexture->SetTexture(picture_.get());
}

void CrossPopup::OpenUrl() {
    const AdStrategy* ads = AdStrategy::Instance();
    if (ads != nullptr && !ads->StoreUrl().empty()) VellSdk::Instance().GetApp(ads->StoreUrl());
    if (UIScreenController* ui = UIScreenController::Instance()) ui->CloseActivePopup(kName);
}
