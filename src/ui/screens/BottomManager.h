#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

namespace engine {
class Animation;
class GameObject;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

/// The bottom bar's scene part: five tabs (chest, character, main, build, puzzle, numbered 0 to 4)
/// with their locks, badges and the selection marks that spring to the chosen tab.
class BottomManager : public engine::Behaviour {
public:
    /// The tabs' label keys.
    std::string chestKey;
    std::string characterKey;
    std::string mainKey;
    std::string buildKey;
    std::string puzzleKey;
    /// Per tab, by id: the open button (with its animation), the fill (with its animation and image)
    /// and its parent rectangle, the open sprite, the open graphic and the lock (none for the main tab).
    std::vector<engine::GameObject*> opens;
    std::vector<engine::ui::Image*> fills;
    std::vector<engine::ui::RectTransform*> fillParents;
    std::vector<engine::ui::Image*> openSprites;
    std::vector<engine::ui::RectTransform*> openGraphics;
    std::vector<engine::ui::Image*> locks;
    /// A touch shield over the bar.
    engine::GameObject* mask = nullptr;
    /// The selection marks.
    engine::ui::RectTransform* selectThumb = nullptr;
    engine::ui::RectTransform* selectThumb2 = nullptr;
    /// The label of the selected tab.
    engine::ui::Text* selectLbl = nullptr;
    /// Seconds before a selection is committed.
    float wait = 0.3f;
    float springStrength = 8.0f;
    float fillInterval = 4.0f;
    int lastID = 2;
    int currentID = 2;
    /// The chest badge with its wobble and tip images.
    engine::GameObject* canChestOpen = nullptr;
    engine::Behaviour* chestTween = nullptr;
    engine::ui::RectTransform* chestTipBg = nullptr;
    engine::ui::RectTransform* chestTip = nullptr;
    /// The build badge with its wobble and tip images.
    engine::GameObject* canBuild = nullptr;
    engine::Behaviour* buildTween = nullptr;
    engine::ui::RectTransform* buildTipBg = nullptr;
    engine::ui::RectTransform* buildTip = nullptr;

    /// The one in the loaded scenes, or null.
    static BottomManager* Instance();
    /// Registers the guide targets; hides the locks and the touch shield.
    void Awake() override;
    void OnDestroy() override;
    /// The badges.
    void Update() override;

    /// Back to the main tab with its label; the locks refreshed.
    void Init();
    /// Changes to tab `id` (nothing when it is the current one).
    void To(int id);
    /// Locks and unlocks the tabs by the guide's progress.
    void RefreshGuild();
    /// Shows or hides the touch shield.
    void ShieldTouches(bool on);
    /// The selection marks have arrived: the chosen tab's graphic grows and its label shows.
    void OnFinish();

    /// Per-tab lookups by id 0..4, null otherwise.
    const std::string* GetKey(int id) const;
    engine::GameObject* GetOpen(int id) const;
    engine::ui::Image* GetFill(int id) const;
    engine::Animation* GetOpenAnimation(int id) const;
    engine::Animation* GetFillAnimation(int id) const;
    engine::ui::RectTransform* GetFillParent(int id) const;
    engine::ui::RectTransform* GetOpenGraphic(int id) const;

private:
    engine::Routine Commit(int id);
    void SetLocked(int id, bool locked);
    bool IsLocked(int id) const;
    void Badge(engine::GameObject* badge, engine::Behaviour* tween, bool show);
    engine::RoutineHandle commit_;
    std::vector<bool> locked_ = std::vector<bool>(5, false);
};
