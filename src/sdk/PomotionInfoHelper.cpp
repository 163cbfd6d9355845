/*
 * Shows a promotion entry once the pictures of all packs are held, with the icon of the pack that
 * PromotionInfoPopup::Index selects. Update runs CheckPacks about once a second; a pass starts the
 * picture downloads still needed, then calls Show or Hide, and refreshes the icon when the index
 * or the number of packs has changed. Downloads run on between passes, and the next pass asks
 * ImageManager again what it holds.
 */
#include "sdk/PomotionInfoHelper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "online/NetworkRequest.h"
#include "online/services/ImageDownloader.h"
#include "online/services/ImageManager.h"
#include "sdk/PromotionGameInfoManager.h"
#include "shop/PromotionInfoPopup.h"
#include "ui/framework/UIScreenController.h"

namespace {
const bool registration = [] {
    engine::ComponentRegistry::Register<PomotionInfoHelper>("PomotionInfoHelper")
        .RequireTransform("RectTransform")
        .Field("layout", &PomotionInfoHelper::layout)
        .Field("icon", &PomotionInfoHelper::icon)
        .Field("graphic", &PomotionInfoHelper::graphic)
        .Field("child", &PomotionInfoHelper::child);
    return true;
}();
}  // namespace

void PomotionInfoHelper::Awake() {
    // The hidden state is set directly, because Hide returns at once while isShow is false.
    if (child != nullptr) child->SetActive(false);
    if (graphic != nullptr) graphic->SetRaycastTarget(false);
    isShow = false;
    // No clamped index equals -1, so the first pass with all pictures held sees a change and sets
    // the icon.
    lastIndex = -1;
    lastCount = 0;
    imageDownloaders.clear();
}

void PomotionInfoHelper::Update() {
    time += engine::Time::deltaTime();
    if (time < 1.0f) return;
    time = 0.0f;
    CheckPacks();
}

void PomotionInfoHelper::CheckPacks() {
    const std::vector<PromotionGameInfoManager::Pack>* packs = PromotionGameInfoManager::Instance().Packs();
    // A null list and an empty one have the same effect: the entry is hidden and clicks do
    // nothing.
    if (packs == nullptr) {
        hasPack = false;
        Hide();
        return;
    }
    hasPack = !packs->empty();
    ImageManager& images = ImageManager::Instance();
    bool ready = true;
    for (const PromotionGameInfoManager::Pack& pack : *packs) {
        if (images.ContainsKey(pack.pic)) continue;
        ready = false;
        if (pack.pic.empty() || imageDownloaders.count(pack.pic) != 0) continue;
        // The entry in imageDownloaders keeps later passes from starting the same download twice.
        // The handler erases it whether or not the download succeeded, so a picture still not held
        // is requested again on a later pass. It goes through a Ref because this component may be
        // gone by then.
        auto downloader = std::make_shared<ImageDownloader>(
            pack.pic,
            [ref = engine::Ref<PomotionInfoHelper>(this)](bool, ImageDownloader* loader) {
                if (PomotionInfoHelper* self = ref.Get()) self->imageDownloaders.erase(loader->url());
            },
            PromotionGameInfoManager::kDownloadTimeout);
        imageDownloaders[pack.pic] = downloader;
        ImageDownloader::StartOn(Network::NetworkRequest::Instance(), downloader);
    }
    const int count = static_cast<int>(packs->size());
    if (!hasPack || !ready) {
        lastCount = count;
        Hide();
        return;
    }
    Show();
    // count is at least 1 here, which clamp needs so that its upper bound is not below 0. An Index
    // of 5 with 3 packs gives 2.
    const int index = std::clamp(PromotionInfoPopup::Index, 0, count - 1);
    if (index != lastIndex || count != lastCount) {
        const std::string url = (*packs)[static_cast<size_t>(index)].icon;
        if (images.ContainsKey(url)) {
            if (icon != nullptr) icon->SetTexture(images.GetTexture(url).get());
            lastIndex = index;
        } else if (!imageDownloader && !url.empty()) {
            imageDownloader = std::make_shared<ImageDownloader>(
                url,
                [ref = engine::Ref<PomotionInfoHelper>(this), index](bool success, ImageDownloader* loader) {
                    PomotionInfoHelper* self = ref.Get();
                    // A failed icon stays pending: no other icon download starts while this lives.
                    if (self == nullptr || !success) return;
                    if (self->icon != nullptr) self->icon->SetTexture(loader->image().get());
                    self->imageDownloader.reset();
                    // This is the index the download began with: if Index went from 0 to 1
                    // meanwhile, the next pass compares 1 with 0 and turns to the new icon.
                    self->lastIndex = index;
                },
                PromotionGameInfoManager::kDownloadTimeout);
            ImageDownloader::StartOn(Network::NetworkRequest::Instance(), imageDownloader);
        }
    }
    lastCount = count;
}

void PomotionInfoHelper::Relayout() {
    if (layout == nullptr) return;
    // A transform that is not a RectTransform gives null here and nothing is marked.
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(layout->transform()))
        engine::ui::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void PomotionInfoHelper::Show() {
    // CheckPacks calls this on every pass that finds all pictures held; the test limits the layout
    // rebuild and the switching to real changes.
    if (isShow) return;
    isShow = true;
    Relayout();
    if (child != nullptr) child->SetActive(true);
    if (graphic != nullptr) graphic->SetRaycastTarget(true);
}

void PomotionInfoHelper::Hide() {
    if (!isShow) return;
    isShow = false;
    Relayout();
    if (child != nullptr) child->SetActive(false);
    if (graphic != nullptr) graphic->SetRaycastTarget(false);
}

bool PomotionInfoHelper::Active() const {
    // Also false when child itself is switched on but one of its parents is off.
    return child != nullptr && child->activeInHierarchy();
}

engine::Transform* PomotionInfoHelper::Trans() const {
    return child != nullptr ? child->transform() : nullptr;
}

void PomotionInfoHelper::OnPointerClick(engine::ui::PointerEventData&) {
    // hasPack is already true while pictures are still loading; during that time it is the
    // graphic's disabled raycast target that holds clicks back.
    if (!hasPack) return;
    if (UIScreenController* ui = UIScreenController::Instance()) ui->PushPopup(PromotionInfoPopup::kName);
}
