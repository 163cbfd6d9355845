#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/sound/AudioClipInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/lang/EnumTable.h"

class UIMessageHelper;
class UISlideInTaskHelper;
class UISlideInUnlock;
class UISlideInErrorMessage;
class UISlideInInfo;
class UISlideInTopRunTip;
class Task;

/// Owns one slide-in banner of each kind, queues the notices and shows them one at a time; beside it,
/// queues the texts of the message label.
class UISliderInController : public engine::Behaviour {
public:
    /// The kinds of notice.
    enum class SlideInType { TopRunTip = 0, Task = 1, TaskSet = 2, Unlock = 3, ErrorMessage = 4, Info = 5 };
    /// One pending notice.
    struct SlideIn {
        std::string _payload;
        int _payloadInt = 0;
        SlideInType _type = SlideInType::Info;
    };

    /// The message label.
    UIMessageHelper* messageHelper = nullptr;
    /// The banners.
    UISlideInTaskHelper* taskHelperSlide = nullptr;
    UISlideInUnlock* unlockSlide = nullptr;
    UISlideInErrorMessage* errorMessageSlide = nullptr;
    UISlideInInfo* infoSlide = nullptr;
    UISlideInTopRunTip* topRunTipSlide = nullptr;
    /// The plain sound and the fanfare of a banner.
    AudioClipInfo slideInSound;
    AudioClipInfo slideInFanfare;
    /// A banner is on show.
    bool slideInActive = false;
    /// The message label is on show.
    bool messageIsShowing = false;
    /// Queued task-set notices.
    int numOfTaskSetSlide = 0;
    /// Pending notices.
    std::vector<SlideIn> queueSliderIn;
    /// Pending label texts.
    std::deque<std::string> queueMessage;
    /// The banners have been preloaded.
    bool hasPreloadAllSlide = false;

    /// The controller, set when it is created.
    static UISliderInController* Instance();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// No new banner starts while stopped.
    bool Stop() const { return stopping; }
    void SetStop(bool value) { stopping = value; }

    /// Appends a notice; a top-run tip, error or info equal to the last queued one is dropped.
    void QueueSlideIn(const SlideIn& slideIn);
    /// Queues a top-run tip.
    void QueueSlideInTopRunTip(const std::string& tip);
    /// Queues an info notice.
    void QueueSlideInInfo(const std::string& text);
    /// Queues an error notice.
    void OnErrorMessage(const std::string& message);
    /// Queue the network error, data error and success notices, except over the game-over screen.
    void OnNetErrorPickedUp();
    void OnDataErrorPickedUp();
    void OnGetSuccessPickedUp();
    /// Queues a completed task.
    void OnTaskCompleted(const std::string& taskDescription);
    /// Queues a completed task set.
    void OnTaskSetCompleted();
    /// Queues a text for the message label and shows it when the label is free.
    void QueueMessage(const std::string& text);
    /// Shows the next banner.
    void ReadyForNextSlide();
    /// Shows the next label text.
    void ReadyForNextMessage();
    /// The number of queued task-set notices.
    int NumberOfTaskSetSlideIns() const;

private:
    void ShowSlideIn();
    void QueueErrorUnlessGameOver(const char* textKey);
    bool stopping = false;
    SlideIn _showing;
};

/// Names of the notice kinds.
template <>
struct engine::EnumTable<UISliderInController::SlideInType> {
    /// Member names.
    static constexpr std::pair<UISliderInController::SlideInType, const char*> entries[] = {
        {UISliderInController::SlideInType::TopRunTip, "TopRunTip"},
        {UISliderInController::SlideInType::Task, "Task"},
        {UISliderInController::SlideInType::TaskSet, "TaskSet"},
        {UISliderInController::SlideInType::Unlock, "Unlock"},
        {UISliderInController::SlideInType::ErrorMessage, "ErrorMessage"},
        {UISliderInController::SlideInType::Info, "Info"}};
};
