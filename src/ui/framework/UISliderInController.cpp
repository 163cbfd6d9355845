/*
 * Runs two independent queues, one for slide-in notices and one for label texts. QueueSlideIn
 * appends a notice and, when no banner holds the turn, ShowSlideIn takes the oldest one, plays its
 * sound and starts the banner of its kind. After one second that banner clears slideInActive and
 * calls ReadyForNextSlide, which starts the next notice. The label queue works alike through
 * messageIsShowing, but SetStop does not hold it back.
 */
#include "ui/framework/UISliderInController.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/text/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "meta/TasksManager.h"
#include "ui/framework/UIMessageHelper.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISlideInErrorMessage.h"
#include "ui/framework/UISlideInInfo.h"
#include "ui/framework/UISlideInTaskHelper.h"
#include "ui/framework/UISlideInTopRunTip.h"
#include "ui/framework/UISlideInUnlock.h"

namespace {

engine::Ref<UISliderInController> current;

}  // namespace

UISliderInController* UISliderInController::Instance() {
    return current.Get();
}

void UISliderInController::Awake() {
    current = this;
}

void UISliderInController::OnDestroy() {
    // A newer controller may already have taken the slot in its own Awake; clearing only a
    // matching entry keeps that one reachable.
    if (current.Get() == this) current = nullptr;
    TasksManager::Instance().onTaskComplete.Remove(this, &UISliderInController::OnTaskCompleted);
}

void UISliderInController::Start() {
    TasksManager& tasks = TasksManager::Instance();
    // Removing first keeps a single subscription if Start runs again, so a finished task is queued
    // once.
    tasks.onTaskComplete.Remove(this, &UISliderInController::OnTaskCompleted);
    tasks.onTaskComplete.Add(this, &UISliderInController::OnTaskCompleted);
    if (hasPreloadAllSlide) return;
    hasPreloadAllSlide = true;
    engine::Behaviour* banners[] = {taskHelperSlide, unlockSlide, errorMessageSlide, infoSlide,
                                    topRunTipSlide};
    for (engine::Behaviour* banner : banners) {
        // The first activation places each banner off screen and hides it again.
        if (banner != nullptr && !banner->gameObject()->activeSelf()) banner->gameObject()->SetActive(true);
    }
}

void UISliderInController::QueueSlideIn(const SlideIn& slideIn) {
    // Tasks, task sets and unlocks skip the duplicate test, so two with the same text both stay
    // queued. For the other kinds only the last entry is compared: with tips A and B waiting,
    // another B is dropped but another A is kept.
    const bool dedup = slideIn._type == SlideInType::TopRunTip ||
                       slideIn._type == SlideInType::ErrorMessage || slideIn._type == SlideInType::Info;
    if (dedup) {
        // The notice on show counts as the last one while nothing waits behind it, so a repeat that
        // arrives while its twin shows is dropped too.
        const SlideIn* last =
            !queueSliderIn.empty() ? &queueSliderIn.back() : (slideInActive ? &_showing : nullptr);
        if (last != nullptr && last->_type == slideIn._type && last->_payload == slideIn._payload) return;
    }
    queueSliderIn.push_back(slideIn);
    if (!stopping && !slideInActive) ShowSlideIn();
}

void UISliderInController::QueueSlideInTopRunTip(const std::string& tip) {
    QueueSlideIn({tip, 0, SlideInType::TopRunTip});
}

void UISliderInController::QueueSlideInInfo(const std::string& text) {
    QueueSlideIn({text, 0, SlideInType::Info});
}

void UISliderInController::OnErrorMessage(const std::string& message) {
    QueueSlideIn({message, 0, SlideInType::ErrorMessage});
}

void UISliderInController::QueueErrorUnlessGameOver(const char* textKey) {
    UIScreenController* screens = UIScreenController::Instance();
    // Over the game-over screen the notice is dropped, not postponed. Without a screen controller
    // the test is passed over and the notice is queued.
    if (screens != nullptr && screens->GetTopScreenName() == "EndlessGameoverUI") return;
    OnErrorMessage(Localization::Get(textKey));
}

void UISliderInController::OnNetErrorPickedUp() {
    QueueErrorUnlessGameOver("Net_Error");
}

void UISliderInController::OnDataErrorPickedUp() {
    QueueErrorUnlessGameOver("Data_Error");
}

void UISliderInController::OnGetSuccessPickedUp() {
    // Takes the error path too, so it shows on the error banner with the plain sound and is
    // subject to the duplicate test.
    QueueErrorUnlessGameOver("Get_Successfully");
}

void UISliderInController::OnTaskCompleted(const std::string& taskDescription) {
    QueueSlideIn({taskDescription, 0, SlideInType::Task});
}

void UISliderInController::OnTaskSetCompleted() {
    // Reported before the notice is queued, so a task notice raised during this call would stand
    // ahead of the task set.
    TasksManager::Instance().PlayerDidThis(TaskTarget::ReachTaskSet, 1, -1);
    QueueSlideIn({"", 0, SlideInType::TaskSet});
}

// Counts waiting entries only: ShowSlideIn removes an entry before handling it, so the current one
// is not included.
int UISliderInController::NumberOfTaskSetSlideIns() const {
    return static_cast<int>(std::count_if(queueSliderIn.begin(), queueSliderIn.end(),
                                          [](const SlideIn& s) { return s._type == SlideInType::TaskSet; }));
}

void UISliderInController::ReadyForNextSlide() {
    if (!stopping && !slideInActive) ShowSlideIn();
}

void UISliderInController::ShowSlideIn() {
    if (queueSliderIn.empty()) return;
    // A copy, because the erase below would invalidate a reference to the front element.
    const SlideIn next = queueSliderIn.front();
    queueSliderIn.erase(queueSliderIn.begin());
    // Set before the banner starts, so a notice queued meanwhile waits its turn. Together with
    // _showing it also feeds the duplicate test in QueueSlideIn.
    slideInActive = true;
    _showing = next;
    // Stays null for a task set, so that kind plays nothing.
    const AudioClipInfo* sound = nullptr;
    switch (next._type) {
        case SlideInType::TopRunTip:
        case SlideInType::ErrorMessage:
            sound = &slideInSound;
            break;
        case SlideInType::Task:
        case SlideInType::Unlock:
        case SlideInType::Info:
            sound = &slideInFanfare;
            break;
        case SlideInType::TaskSet:
            break;
    }
    if (SoundManager* manager = SoundManager::Instance(); manager != nullptr && sound != nullptr)
        manager->PlayAudioClip(*sound);
    switch (next._type) {
        case SlideInType::TopRunTip:
            if (topRunTipSlide != nullptr) topRunTipSlide->SetupSlideTopRunTip(next._payload);
            break;
        case SlideInType::Task:
            if (taskHelperSlide != nullptr) taskHelperSlide->SetupSlideInTask(next._payload);
            break;
        case SlideInType::TaskSet:
            break;
        case SlideInType::Unlock:
            if (unlockSlide != nullptr) unlockSlide->SetupSlideInUnlock(next._payload);
            break;
        case SlideInType::ErrorMessage:
            if (errorMessageSlide != nullptr) errorMessageSlide->SetupErrorMessage(next._payload);
            break;
        case SlideInType::Info:
            if (infoSlide != nullptr) infoSlide->SetupSlideInInfo(next._payload);
            break;
    }
    // A notice without a banner (a task set, or a kind missing from the layout) gives its turn at once.
    const bool shown = (next._type == SlideInType::TopRunTip && topRunTipSlide != nullptr) ||
                       (next._type == SlideInType::Task && taskHelperSlide != nullptr) ||
                       (next._type == SlideInType::Unlock && unlockSlide != nullptr) ||
                       (next._type == SlideInType::ErrorMessage && errorMessageSlide != nullptr) ||
                       (next._type == SlideInType::Info && infoSlide != nullptr);
    // Recurses through ReadyForNextSlide until a banner shows, the queue runs dry or the
    // controller is stopped. With TaskSet, TaskSet, Info waiting and infoSlide set, three nested
    // calls run and the last leaves slideInActive true for the info banner.
    if (!shown) {
        slideInActive = false;
        ReadyForNextSlide();
    }
}

void UISliderInController::QueueMessage(const std::string& text) {
    queueMessage.push_back(text);
    if (!messageIsShowing) ReadyForNextMessage();
}

void UISliderInController::ReadyForNextMessage() {
    // Freed first, so the label counts as idle when nothing waits. Without a messageHelper the
    // texts stay queued until a later call finds one.
    messageIsShowing = false;
    if (queueMessage.empty() || messageHelper == nullptr) return;
    const std::string text = queueMessage.front();
    queueMessage.pop_front();
    messageIsShowing = true;
    messageHelper->ShowMessage(text, false);
}

namespace {

// The constant's value is not read; its initialiser registers the class during static
// initialisation.
const bool registered = [] {
    engine::ComponentRegistry::Register<UISliderInController>("UISliderInController")
        .RequireTransform("RectTransform")
        .Field("messageHelper", &UISliderInController::messageHelper)
        .Field("taskHelperSlide", &UISliderInController::taskHelperSlide)
        .Field("unlockSlide", &UISliderInController::unlockSlide)
        .Field("errorMessageSlide", &UISliderInController::errorMessageSlide)
        .Field("infoSlide", &UISliderInController::infoSlide)
        .Field("topRunTipSlide", &UISliderInController::topRunTipSlide);
    return true;
}();

}  // namespace
