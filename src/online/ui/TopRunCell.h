#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/ILoopScrollCell.h"

class TopRun;
class TopRunInfo;

namespace engine {
class GameObject;
class Texture2D;
namespace ui {
class Image;
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

/// One leaderboard row: place (a medal image for the first three), score, name, subscriber badge,
/// flag and picture. Names and countries come from other players, so the name shows as plain text
/// and a country without a flag shows the unknown flag.
class TopRunCell : public engine::Behaviour, public engine::ui::ILoopScrollCell {
public:
    /// The unknown country's flag.
    static constexpr const char* kUnknownFlag = "NOTSET@3x";

    engine::ui::Image* rankImage = nullptr;
    engine::ui::Text* rankLabel = nullptr;
    engine::ui::Text* scoreLabel = nullptr;
    engine::ui::Text* nameLabel = nullptr;
    engine::GameObject* vipBadge = nullptr;
    engine::ui::Image* flagImage = nullptr;
    engine::ui::RawImage* headImage = nullptr;

    /// The entry shown, and what is known of its user.
    std::shared_ptr<TopRun> topRun;
    std::shared_ptr<TopRunInfo> topRunInfo;

    void Awake() override;
    /// Shows the entry a list hands over (a std::shared_ptr<TopRun>); without one the cell goes
    /// after 0.1 seconds.
    void ScrollCellContent(const std::any& entry) override;
    /// Shows an entry.
    void Show(std::shared_ptr<TopRun> entry);
    /// Shows the picture of the entry's URL from the picture cache, or hides it.
    void RefreshHead();

    /// The flag sprite of a country code: its own when there is one, else the unknown flag.
    static std::string FlagSprite(const std::string& countryCode);
    /// Puts the country's flag on an image.
    static void SetFlag(engine::ui::Image* image, const std::string& countryCode);

private:
    std::shared_ptr<engine::Texture2D> head_;
};
