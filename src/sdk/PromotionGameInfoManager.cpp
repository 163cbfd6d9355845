/*
 * Asks the game server for the promoted apps, reads the JSON reply into packs and starts the
 * downloads of their pictures. RequestPromotionGameInfo spaces the requests out and its callback
 * hands the reply to ParseAnswer, which replaces the shared list only after the whole array has
 * been read. Packs then filters that list against the installed apps on each call. Until a reply
 * has been accepted it returns null, so a caller can tell "no answer yet" from "nothing to offer".
 */
#include "sdk/PromotionGameInfoManager.h"

#include <memory>

#include "core/util/CoroutineC.h"
#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
#include "engine/lang/Parse.h"
#include "online/ScoreRankRequest.h"
#include "online/services/ImageDownloader.h"
#include "online/services/ImageManager.h"
#include "sdk/VellJson.h"
#include "sdk/VellSdk.h"

namespace {

std::unique_ptr<PromotionGameInfoManager> instance;

// A string comes back without quotes and any other value as its JSON text, so a time sent as 1000
// or as "1000" reads the same.
std::string TextOf(const VellJson::Value& v) {
    return v.is_string() ? v.get<std::string>() : VellJson::Serialize(v);
}

bool IsWebAddress(const std::string& url) {
    auto starts = [&](const char* prefix) {
        const std::string p(prefix);
        if (url.size() < p.size()) return false;
        for (size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

// A time of the answer: milliseconds since 1970 as decimal text.
bool ReadTime(const VellJson::Value& v, engine::DateTime& out) {
    double ms = 0.0;
    if (!engine::TryParseDouble(TextOf(v), ms)) return false;
    // For example, 86400000 gives 2 January 1970, 00:00.
    out = engine::DateTime(1970, 1, 1, 0, 0, 0).AddMilliseconds(ms);
    return true;
}

// One pack, or false when the element cannot be read (which fails the whole answer).
bool ReadPack(const VellJson::Value& element, PromotionGameInfoManager::Pack& pack) {
    if (!element.is_object()) return false;
    auto text = [&](const char* key, std::string& field) {
        auto it = element.find(key);
        if (it == element.end()) return;
        const std::string value = TextOf(*it);
        if (!value.empty()) field = value;
    };
    if (auto it = element.find("title"); it != element.end()) pack.title = TextOf(*it);
    if (auto it = element.find("position"); it != element.end()) {
        if (!it->is_number_integer()) return false;
        // Read as 64 bits first, so that a value such as 3000000000 is refused instead of being
        // cut down to an int.
        const int64_t position = it->get<int64_t>();
        if (position < INT32_MIN || position > INT32_MAX) return false;
        pack.position = static_cast<int>(position);
    }
    text("package_name", pack.package);
    text("pic", pack.pic);
    text("icon", pack.icon);
    text("link", pack.link);
    if (auto it = element.find("start_time"); it != element.end() && !ReadTime(*it, pack.startPackTime))
        return false;
    if (auto it = element.find("end_time"); it != element.end() && !ReadTime(*it, pack.endPackTime))
        return false;
    return true;
}

// Starts a download unless the address is empty or the image manager already has it. The callback
// captures nothing and just logs, so it does not depend on the manager still being there when the
// download ends.
void Fetch(const std::string& url) {
    if (url.empty() || ImageManager::Instance().ContainsKey(url)) return;
    auto downloader = std::make_shared<ImageDownloader>(
        url,
        [](bool success, ImageDownloader* loader) {
            engine::Debug::Log(std::string(success ? "True" : "False") + "_" + loader->url());
        },
        PromotionGameInfoManager::kDownloadTimeout);
    ImageDownloader::StartOn(CoroutineC::Instance(), std::move(downloader));
}

}  // namespace

bool PromotionGameInfoManager::Pack::Check() const {
    return VellSdk::Instance().HasApp(package);
}

PromotionGameInfoManager& PromotionGameInfoManager::Instance() {
    // The registered reset destroys the manager; the next call then makes a new one, without packs
    // or spacing, and registers again.
    if (!instance) {
        instance = std::make_unique<PromotionGameInfoManager>();
        engine::Singletons::Register([] { instance.reset(); });
    }
    return *instance;
}

bool PromotionGameInfoManager::RequestPromotionGameInfo() {
    const float now = engine::Time::time();
    if (promotionGameInfo || packTime > now) return false;
    // Stamped before the outcome is known, so a failed request uses up the spacing too: after
    // asking at 100, the next request can go at 130.
    packTime = now + kRequestSpacing;
    Network::ScoreRankRequest::Instance().GetPromotionGameInfoDict([](const std::string* reply) {
        // The manager may have gone with a fresh engine while the request was out.
        if (instance) instance->ParseAnswer(reply);
    });
    return true;
}

bool PromotionGameInfoManager::ParseAnswer(const std::string* text) {
    if (text == nullptr || text->empty()) return false;
    const VellJson::Value answer = VellJson::Deserialize(*text);
    if (!answer.is_object()) return false;
    auto status = answer.find("status");
    // Only the JSON boolean true passes; 1 or "true" rejects the answer.
    if (status == answer.end() || !status->is_boolean() || !status->get<bool>()) return false;
    auto data = answer.find("data");
    if (data == answer.end() || !data->is_array()) return false;
    // Collected apart from the live list, so a return halfway leaves the earlier packs as they
    // were.
    std::vector<Pack> read;
    for (const VellJson::Value& element : *data) {
        Pack pack;
        if (!ReadPack(element, pack)) {
            engine::Debug::LogWarning("Promotion answer: a pack does not read; the earlier packs stay");
            return false;
        }
        // Its pictures are fetched and shown: only web addresses may stand there.
        if ((!pack.pic.empty() && !IsWebAddress(pack.pic)) ||
            (!pack.icon.empty() && !IsWebAddress(pack.icon))) {
            engine::Debug::LogWarning("Promotion answer: the pack \"" + pack.title +
                                      "\" has a picture that is not a web address; it is dropped");
            continue;
        }
        read.push_back(std::move(pack));
    }
    packs = std::move(read);
    answered_ = true;
    for (const Pack& pack : packs) {
        Fetch(pack.pic);
        Fetch(pack.icon);
    }
    return true;
}

const std::vector<PromotionGameInfoManager::Pack>* PromotionGameInfoManager::Packs() {
    if (!answered_) return nullptr;
    // The returned pointer leads to this member, so each call overwrites the list an earlier call
    // gave out; callers should not keep references to its elements.
    cachePacks.clear();
    for (const Pack& pack : packs)
        if (!pack.Check()) cachePacks.push_back(pack);
    return &cachePacks;
}
