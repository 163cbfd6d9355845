#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/IPointerClickHandler.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Graphic;
class RawImage;
class VerticalLayoutGroup;
}  // namespace ui
}  // namespace engine

class ImageDownloader;

/// The promotion icon of the main menu: once a second it checks the promoted apps, shows itself when
/// there are some and every picture is downloaded, shows the selected app's icon, and opens
/// "PromotionInfoPopup" when tapped.
class PomotionInfoHelper : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    /// The surrounding layout, laid out again when the icon shows or hides.
    engine::ui::VerticalLayoutGroup* layout = nullptr;
    /// Shows the selected app's icon.
    engine::ui::RawImage* icon = nullptr;
    /// The tap target.
    engine::ui::Graphic* graphic = nullptr;
    /// The shown object.
    engine::GameObject* child = nullptr;
    /// Whether there are packs to offer.
    bool hasPack = false;
    /// The pack whose icon shows; -1 before the first.
    int lastIndex = -1;
    /// The pack count at the last check.
    int lastCount = 0;
    /// Whether the icon shows.
    bool isShow = false;
    /// The pending icon download.
    std::shared_ptr<ImageDownloader> imageDownloader;
    /// The pending picture downloads by URL.
    std::map<std::string, std::shared_ptr<ImageDownloader>> imageDownloaders;
    /// Seconds since the last check (starts at 2, so the first frame checks).
    float time = 2.0f;

    void Awake() override;
    void Update() override;
    /// A tap opens the promotion popup while there are packs.
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

    void Show();
    void Hide();
    bool IsShowing() const { return isShow; }
    /// Whether the shown object is active in the scene.
    bool Active() const;
    /// The shown object's transform.
    engine::Transform* Trans() const;

private:
    void CheckPacks();
    void Relayout();
};
