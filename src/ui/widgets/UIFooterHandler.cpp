/*
 * Paints the footer's buttons with sprite names built from the shared table. InitButtonType puts
 * them at rest and hooks the red dots to the notifications; OnButtonClick then repaints just the
 * chosen one, so InitButtonType has to run again before another choice. Without a table neither
 * changes a sprite.
 */
#include "ui/widgets/UIFooterHandler.h"

#include "engine/core/Debug.h"
#include "engine/lang/Format.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/NotificationsObserver.h"
#include "ui/framework/UIScreenController.h"
#include "ui/widgets/ImageEx.h"
#include "ui/widgets/UIPosScalesAndNGUIAtlas.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<UIFooterHandler>("UIFooterHandler")
        .Field("Bgs", &UIFooterHandler::Bgs)
        .Field("Icons", &UIFooterHandler::Icons)
        .Field("rectTransform", &UIFooterHandler::rectTransform);
    return true;
}();

UIPosScalesAndNGUIAtlas* Table() {
    return UIPosScalesAndNGUIAtlas::Instance();
}

}  // namespace

void UIFooterHandler::InitButtonType() {
    UIPosScalesAndNGUIAtlas* table = Table();
    if (table == nullptr) return;
    // A format ending in 0{0} yields a name ending in 02 for a button at rest; OnButtonClick
    // passes 1 for the selected look.
    for (ui::Image* bg : Bgs)
        ImageEx::SetSpriteWithBuffer(bg, Format(table->footBgFormat, 2));
    for (size_t i = 0; i < Icons.size() && i < table->footIconFormat.size(); ++i)
        ImageEx::SetSpriteWithBuffer(Icons[i], table->footIconFormat[i]);
    UpdateTips();
    // Repeated calls must not register twice. The callback captures this, so OnDestroy has to
    // remove it.
    if (!registered_) {
        registered_ = true;
        NotificationsObserver::instance().RegisterNotificationAction(this, [this] { UpdateTips(); });
    }
    const UIScreenController* ui = UIScreenController::Instance();
    if (rectTransform != nullptr && ui != nullptr &&
        ui->curDeviceType == UIScreenController::DeviceType::iPhoneX)
        rectTransform->SetAnchoredPosition(Vector2(0.0f, 102.0f));
}

void UIFooterHandler::OnButtonClick(int selected) {
    UIPosScalesAndNGUIAtlas* table = Table();
    // The index must fit both lists, as both are indexed below.
    if (selected < 0 || selected >= static_cast<int>(Bgs.size()) ||
        selected >= static_cast<int>(Icons.size())) {
        Debug::LogWarning("No button was selected in the footer?");
        return;
    }
    if (table == nullptr) return;
    const size_t i = static_cast<size_t>(selected);
    ImageEx::SetSpriteWithBuffer(Bgs[i], Format(table->footBgFormat, 1));
    // A button without an icon name still gets its selected background. "Nsnow_icon_roles" becomes
    // "Nsnow_icon_roles_02".
    if (i < table->footIconFormat.size())
        ImageEx::SetSpriteWithBuffer(Icons[i], table->footIconFormat[i] + "_02");
}

void UIFooterHandler::UpdateTips() {
    NotificationsObserver::instance().SetNotificationShow(gameObject());
}

void UIFooterHandler::OnDestroy() {
    if (registered_) NotificationsObserver::instance().UnRegisterNotificationAction(this);
}
