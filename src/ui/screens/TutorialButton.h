#pragma once

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/lang/EnumTable.h"
#include "engine/ui/IPointerClickHandler.h"

/// A button inside a guide popup: "Ok" acts by the popup's kind, then (like "Cancel") closes the popup.
class TutorialButton : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    /// What the button answers.
    enum class ButtonAction { Ok = 0, Cancel = 1 };
    /// The guide popup it sits in.
    enum class TutorialPopupType {
        _notSet = 0,
        Tasks1 = 1,
        Tasks2 = 2,
        Facebook = 3,
        CollectFromFriends = 4,
        Helmets = 5,
        ChangeLog = 6,
        ChangeLogEndGame = 7
    };

    ButtonAction buttonAction = ButtonAction::Ok;
    TutorialPopupType tutorialType = TutorialPopupType::_notSet;

    /// Acts, then closes the current popup.
    void OnClick();
    void OnPointerClick(engine::ui::PointerEventData&) override { OnClick(); }
};

/// Names of the button actions.
template <>
struct engine::EnumTable<TutorialButton::ButtonAction> {
    /// Member names.
    static constexpr std::pair<TutorialButton::ButtonAction, const char*> entries[] = {
        {TutorialButton::ButtonAction::Ok, "Ok"}, {TutorialButton::ButtonAction::Cancel, "Cancel"}};
};

/// Names of the guide popup kinds.
template <>
struct engine::EnumTable<TutorialButton::TutorialPopupType> {
    /// Member names.
    static constexpr std::pair<TutorialButton::TutorialPopupType, const char*> entries[] = {
        {TutorialButton::TutorialPopupType::_notSet, "_notSet"},
        {TutorialButton::TutorialPopupType::Tasks1, "Tasks1"},
        {TutorialButton::TutorialPopupType::Tasks2, "Tasks2"},
        {TutorialButton::TutorialPopupType::Facebook, "Facebook"},
        {TutorialButton::TutorialPopupType::CollectFromFriends, "CollectFromFriends"},
        {TutorialButton::TutorialPopupType::Helmets, "Helmets"},
        {TutorialButton::TutorialPopupType::ChangeLog, "ChangeLog"},
        {TutorialButton::TutorialPopupType::ChangeLogEndGame, "ChangeLogEndGame"}};
};
