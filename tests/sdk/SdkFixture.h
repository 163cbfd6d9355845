#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "platform/SimulatedDevice.h"
#include "sdk/VellSdk.h"
#include "support/UiProbe.h"
#include "ui/UiFixture.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/framework/UISliderInController.h"

namespace sdktest {

/// The UI scene with a run controller, and the SDK bridge bound to the simulated phone.
struct SdkFixture : uitest::UiFixture {
    testsupport::UiProbe probe;

    void SetUp() override {
        UiFixture::SetUp();
        VellSdk::Instance().Init();
        Frames(2);
    }
    platform::SimulatedDevice& device() { return platform::SimulatedDevice::Instance(); }
    /// The path of a popup's part, from the scene root.
    static std::string PopupPath(const std::string& popup, const std::string& part = "") {
        return "UIRoot/PopupCanvas/" + popup + (part.empty() ? "" : "/" + part);
    }
    /// The component of a popup the controller made.
    template <class T>
    T* Popup(const std::string& name) {
        UIBaseScreen* screen = ui->GetScreenFromCache(name);
        return screen != nullptr ? screen->GetComponent<T>() : nullptr;
    }
    /// Runs frames until `done`, at most `limit`; whether it held.
    template <class F>
    bool FramesUntil(F done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    /// Whether a notice (the network-error slide-in among them) is up or waiting.
    static bool NoticeUp() {
        const UISliderInController* slideIns = UISliderInController::Instance();
        return slideIns != nullptr && (slideIns->slideInActive || !slideIns->queueSliderIn.empty());
    }
};

}  // namespace sdktest
