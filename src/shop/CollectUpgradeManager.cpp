/*
 * Holds the fixed table of role-collect campaigns and works out which one runs, from a campaign
 * reply that comes either from the settings store or from the server. The constructor hands the
 * cached text to Analysis and RequestCampaignInfo later hands it the server's, so both take the
 * same path into packs. Restart then copies the running pack into rolePack, and PerformSelection
 * reads that copy to choose the track item. The campaign title is the link throughout: it matches
 * packs to table rows and is also the settings key of the item count.
 */
#include "shop/CollectUpgradeManager.h"

#include <memory>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/lang/Parse.h"
#include "engine/render/Camera.h"
#include "meta/UIGuildNotify.h"
#include "online/ScoreRankRequest.h"
#include "track/CollectUpgrade.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

// The holder is a function-local static, so Instance and the reset callback reach the same
// pointer, and it exists from the first call on.
std::unique_ptr<CollectUpgradeManager>& Slot() {
    static std::unique_ptr<CollectUpgradeManager> instance;
    return instance;
}

using T = Characters::CharacterType;
using B = CollectUpgradeManager::BuyType;

// Arguments run slot 1, slot 2, then the pictures. In the table a slot has either a bill id with
// price 0 or bill id -1 with a price in its currency.
CollectUpgradeManager::Collect Row(const char* title, const char* key, T c1, B b1, int bill1, int price1,
                                   T c2, B b2, int bill2, int price2, const char* image1, const char* image2,
                                   const char* icon, const char* item) {
    CollectUpgradeManager::Collect c;
    c.title = title;
    c.key = key;
    c.characterType1 = c1;
    c.buyType1 = b1;
    c.character1BillId = bill1;
    c.buyPrice1 = price1;
    c.characterType2 = c2;
    c.buyType2 = b2;
    c.character2BillId = bill2;
    c.buyPrice2 = price2;
    c.roleImage1 = image1;
    c.roleImage2 = image2;
    // The icon argument is only the number, kept as text for its leading zero: "01" gives
    // "small_collect_icon01", "buy_large_collect_icon01" and "buy_small_collect_icon01".
    c.icon = std::string("small_collect_icon") + icon;
    c.bigicon = std::string("buy_large_collect_icon") + icon;
    c.smallicon = std::string("buy_small_collect_icon") + icon;
    c.itemName = item;
    return c;
}

}  // namespace

CollectUpgradeManager& CollectUpgradeManager::Instance() {
    std::unique_ptr<CollectUpgradeManager>& slot = Slot();
    if (!slot) {
        // The constructor is private, so std::make_unique could not call it; hence the plain new.
        slot.reset(new CollectUpgradeManager());
        Singletons::Register([] {
            Slot().reset();
            // This time is static and would outlive the manager, so it is cleared together with
            // the slot. The next Instance call then builds a new manager, which reads the cache
            // again.
            lastLocalTime = DateTime();
        });
    }
    return *slot;
}

// Row order matters: GetCollect and GetRoleCollect search from the end, so a later row overrides
// an earlier one with the same title or character. Changing a title also changes the settings key
// of its count, which would then start from 0.
CollectUpgradeManager::CollectUpgradeManager()
    : campaignInfoList{
          Row("Collect_Activite_Sky", "ACHIEVEMENT_BTN_PROGRESS_TEXT", T::astronaut, B::Key, 19, 0, T::mecha,
              B::Key, 20, 0, "collect_role01", "collect_role02", "01", "Bracelet"),
          Row("Collect_Activite_Music", "ACHIEVEMENT_BTN_PROGRESS_TEXT", T::mouse, B::Key, 22, 0, T::frog,
              B::Key, 21, 0, "collect_role03", "collect_role04", "02", "Headset"),
          Row("Collect_Activite_Ocean_s", "BATHTUB", T::elephant, B::Key, 23, 0, T::cow, B::Key, 24, 0,
              "collect_role05", "collect_role06", "03", "Lollipop"),
          Row("Collect_Activite_NewYear", "BATHTUB", T::newYearDog, B::Key, 25, 0, T::newYearFox, B::Key, 26,
              0, "collect_role07", "collect_role08", "04", "NewYear"),
          Row("Collect_Activite_Lovely", "BATHTUB", T::stellaRabbit, B::Key, 27, 0, T::cupidElephant, B::Key,
              28, 0, "collect_role09", "collect_role10", "05", "Lovely"),
          Row("Collect_Activite_Clover", "BATHTUB", T::croakFox, B::Key, -1, 300, T::patrickMouse, B::Key, -1,
              400, "collect_role11", "collect_role12", "06", "Clover"),
          Row("Collect_Activite_Easter", "BATHTUB", T::PupEgg, B::Key, -1, 300, T::PinkBunny, B::Key, -1, 400,
              "collect_role13", "collect_role14", "07", "Easter"),
          Row("Collect_Activite_Sport", "BATHTUB", T::bee, B::Key, -1, 140, T::football, B::Key, -1, 200,
              "collect_role15", "collect_role16", "08", "Sport"),
          Row("Collect_Activite_Jungle", "BATHTUB", T::swimsuit, B::Key, -1, 80, T::kongfu, B::Key, -1, 400,
              "collect_role17", "collect_role18", "09", "jungle"),
          Row("Collect_Activite_Hero", "BATHTUB", T::SpiderBee, B::Key, -1, 300, T::hero, B::Coin, -1, 300000,
              "collect_role19", "collect_role20", "10", "Hero"),
          Row("Collect_Activite_Party", "BATHTUB", T::SharkCat, B::Coin, -1, 60000, T::PenguinFox, B::Coin,
              -1, 80000, "collect_role21", "collect_role22", "11", "Party"),
          Row("Collect_Activite_Halloween", "BATHTUB", T::DraculaMouse, B::Coin, -1, 60000, T::MummyCow,
              B::Coin, -1, 80000, "collect_role23", "collect_role24", "12", "Candy"),
          Row("Collect_Activite_Thanksgiving_s", "BATHTUB", T::BugbyCow, B::Coin, -1, 60000, T::ElephantChef,
              B::Coin, -1, 80000, "collect_role25", "collect_role26", "13", "Drumsticks"),
          Row("Collect_Activite_Christmas", "BATHTUB", T::santa, B::Key, -1, 300, T::SnowPanda, B::Coin, -1,
              80000, "collect_role28", "collect_role27", "14", "ChristmasTree"),
          Row("Collect_Activite_EarthDay", "BATHTUB", T::GrowerCat, B::Coin, -1, 80000, T::GrowerDog, B::Key,
              -1, 300, "collect_role29", "collect_role30", "15", "EarthHeart"),
          Row("Collect_Activite_HotSpring", "BATHTUB", T::BathingPanda, B::Coin, -1, 80000, T::BarbecueCow,
              B::Key, -1, 300, "collect_role31", "collect_role32", "16", "Duck"),
          Row("Collect_Activite_Toy", "BATHTUB", T::CowboyFox, B::Coin, -1, 80000, T::StrawberryPanda, B::Key,
              -1, 300, "collect_role33", "collect_role34", "17", "Strawberry"),
          Row("Collect_Activite_Paw", "BATHTUB", T::ElephantChef, B::Coin, -1, 80000, T::Firefighter, B::Key,
              -1, 300, "collect_role26", "collect_role35", "18", "Badge"),
          Row("Collect_Activite_School", "BATHTUB", T::BugbyCow, B::Coin, -1, 80000, T::PigStudent, B::Key,
              -1, 300, "collect_role25", "collect_role36", "19", "Clock"),
          Row("Collect_Activite_Lotus", "BATHTUB", T::DancerRabbit, B::Coin, -1, 80000, T::LittleGanesh,
              B::Key, -1, 300, "collect_role37", "collect_role38", "20", "Lotus"),
          Row("Collect_Activite_Halloween", "BATHTUB", T::Vampire, B::Coin, -1, 60000, T::Witch, B::Coin, -1,
              80000, "collect_role39", "collect_role40", "12", "Candy"),
          Row("Collect_Activite_Ocean", "BATHTUB", T::Lobster, B::Coin, -1, 60000, T::Crab, B::Coin, -1,
              80000, "collect_role41", "collect_role42", "21", "Shell"),
          Row("Collect_Activite_Thanksgiving", "BATHTUB", T::ElephantChef, B::Coin, -1, 60000, T::FarmerCow,
              B::Coin, -1, 80000, "collect_role26", "collect_role43", "13", "Drumsticks")} {
    // The slot is still empty while this runs, so nothing called from here may go through
    // Instance(), which would start building another manager. An empty cached text is rejected and
    // leaves packs empty.
    const std::string cached = PlayerPrefs::GetString(CampaignKey);
    Analysis(&cached, false);
}

// All three comparisons are strict. A pack whose start and end are equal, such as a default-made
// one, therefore never runs.
bool CollectUpgradeManager::Pack::Check() const {
    const DateTime now = Clock::UtcNow();
    return lastLocalTime < now && startPackTime < now && now < endPackTime;
}

bool CollectUpgradeManager::IsRole(std::string_view title) const {
    for (const Collect& c : campaignInfoList)
        if (c.title == title) return true;
    return false;
}

// The pointer leads into packs and is good only until the next accepted reply refills that vector.
const CollectUpgradeManager::Pack* CollectUpgradeManager::GetRolePack() const {
    for (const Pack& p : packs)
        if (IsRole(p.title)) return &p;
    return nullptr;
}

const CollectUpgradeManager::Pack* CollectUpgradeManager::GetActiveRolePack() const {
    for (const Pack& pack : packs)
        if (IsRole(pack.title) && pack.Check()) return &pack;
    return nullptr;
}

void CollectUpgradeManager::RequestCampaignInfo() {
    if (campaignInfoFromServer) return;
    const float now = engine::Time::time();
    // A request at engine time 100 sets packTime to 130; calls before 130 return here and the one
    // at 130 asks again. The wait starts with the request, whether or not a reply comes.
    if (packTime > now) return;
    packTime = now + 30.0f;
    // The callback looks the manager up again instead of capturing this, so it does not depend on
    // the asking object still being alive.
    Network::ScoreRankRequest::Instance().RequestGetCampaignInfo_Server(
        [](const std::string* reply) { Instance().Analysis(reply, true); });
}

namespace {

// Lets a field arrive as a number or as a string: 5 and "5" both give 5 as text. Strings are taken
// directly because dump() would keep their quotes.
std::string Text(const VellJson::Value& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

// Milliseconds since 1970-01-01 00:00 UTC, as a number or as its text.
DateTime Millis(const VellJson::Value& value) {
    double ms = 0.0;
    // Text that is no number counts as 0, which is the start of 1970; 86400000 would be one day
    // later. An unreadable end time thus gives a pack that has long ended.
    if (!TryParseDouble(Text(value), ms)) ms = 0.0;
    return DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc).AddMilliseconds(ms);
}

}  // namespace

// Returns true for an accepted reply even when it holds no role-collect pack. Steps that can
// reject come first, so a rejected text changes neither the cache nor the flags.
bool CollectUpgradeManager::Analysis(const std::string* data, bool server) {
    Debug::Log("Campaign reply: " + (data != nullptr ? *data : std::string("(none)")));
    if (data == nullptr || data->empty()) return false;
    const VellJson::Value reply = VellJson::Deserialize(*data);
    if (!reply.is_object()) return false;
    auto status = reply.find("status");
    if (status != reply.end()) {
        int code = 1;
        // Only a status that reads as the number 0 rejects the reply; a missing or non-numeric
        // status lets it through.
        if (TryParseInt(Text(*status), code) && code == 0) return false;
    }
    // The inner overload returns false before it clears packs, so the packs of an earlier reply
    // stay in use after a rejection.
    if (!reply.contains("data") || !Analysis(reply)) return false;
    if (server) {
        // The raw text is cached, so that the constructor can parse it at the next start exactly
        // as it was parsed here.
        PlayerPrefs::SetString(CampaignKey, *data);
        campaignInfoFromServer = true;
    }
    campaignInfo = true;

    // A clock set back before the last accepted reply runs no campaign.
    const DateTime now = Clock::UtcNow();
    // Without a stored time, yesterday stands in, so the clock test in Check() passes on a first
    // start.
    const std::string stored = PlayerPrefs::GetString("Collect_LocalDateTime", now.AddDays(-1).ToString());
    DateTime parsed;
    const bool known = DateTime::TryParse(stored, parsed);
    // Must be set before pack->Check() below, which compares the clock with it.
    if (known) lastLocalTime = parsed;
    // The stored time only moves forward, unless its text is unreadable and gets replaced. With 10
    // May stored and the clock set to 8 May, nothing is written and Check() stays false until the
    // clock is past 10 May.
    if (!known || now > parsed) PlayerPrefs::SetString("Collect_LocalDateTime", now.ToString());

    const Pack* pack = GetRolePack();
    if (pack == nullptr) return true;
    lastCollectTitle = PlayerPrefs::GetString(std::string(LastCollectKey) + "_Title");
    lastCollectEnd =
        PlayerPrefs::GetString(std::string(LastCollectKey) + "_End", DateTime::MinValue().ToString());
    const std::string end = pack->endPackTime.ToString();
    // Title and end time together identify a campaign. The same title with another end is a new
    // campaign, so a repeated event does not inherit the old count.
    if (pack->title == lastCollectTitle && end == lastCollectEnd) return true;
    // A new campaign: the old and the new counts start again.
    if (IsRole(lastCollectTitle)) SetItem(lastCollectTitle, 0);
    SetItem(pack->title, 0);
    // The campaign is recorded only while it runs. Until then, each accepted reply with this pack
    // comes through here again and sets the counts to 0 again.
    if (pack->Check()) {
        lastCollectTitle = pack->title;
        lastCollectEnd = end;
        PlayerPrefs::SetString(std::string(LastCollectKey) + "_Title", lastCollectTitle);
        PlayerPrefs::SetString(std::string(LastCollectKey) + "_End", lastCollectEnd);
        // Set once for each recorded campaign, because later replies with the same title and end
        // return above.
        PlayerPrefs::SetInt("AutoShowCollect", 1);
    }
    return true;
}

bool CollectUpgradeManager::Analysis(const VellJson::Value& dict) {
    auto data = dict.find("data");
    if (data == dict.end() || !data->is_array()) return false;
    // Cleared only after the array is known to exist. This invalidates pointers handed out by the
    // pack getters.
    packs.clear();
    for (const VellJson::Value& entry : *data) {
        Pack pack;
        if (!entry.is_object()) {
            // An entry that is no object still takes a place, as a default pack, so packs keeps
            // the positions of the reply. Its empty time span keeps it from running.
            packs.push_back(pack);
            continue;
        }
        if (auto v = entry.find("title"); v != entry.end()) pack.title = Text(*v);
        if (auto v = entry.find("position"); v != entry.end()) pack.version = Text(*v);
        if (auto v = entry.find("cgid"); v != entry.end() && !Text(*v).empty())
            TryParseInt(Text(*v), pack.cgId);
        if (auto v = entry.find("start_time"); v != entry.end()) pack.startPackTime = Millis(*v);
        if (auto v = entry.find("end_time"); v != entry.end()) pack.endPackTime = Millis(*v);
        if (auto v = entry.find("goods"); v != entry.end() && v->is_array()) {
            for (const VellJson::Value& g : *v) {
                Good good;
                if (g.is_object()) {
                    if (auto f = g.find("goods_type"); f != g.end()) TryParseInt(Text(*f), good.type);
                    if (auto f = g.find("goods_id"); f != g.end()) TryParseInt(Text(*f), good.id);
                    if (auto f = g.find("goods_num"); f != g.end()) TryParseInt(Text(*f), good.number);
                }
                // As with packs, a malformed good is kept as a zero-filled entry rather than
                // dropped.
                pack.goods.push_back(good);
            }
        }
        packs.push_back(std::move(pack));
    }
    return true;
}

void CollectUpgradeManager::Restart() {
    // Reset first, so a run started outside a campaign does not keep the previous run's pack. The
    // value is a copy, so a reply that refills packs during the run does not disturb it.
    rolePack.reset();
    if (const Pack* pack = GetActiveRolePack()) rolePack = *pack;
}

namespace {

// Maps the table's item name to the matching member by exact, case-sensitive text. Names not
// listed here, such as "Hero" or "Shell", give null.
GameObject* ItemObject(const CollectUpgrade* collect, std::string_view itemName) {
    const std::pair<const char*, GameObject*> items[] = {
        {"Bracelet", collect->Bracelet}, {"Headset", collect->Headset}, {"Lollipop", collect->Lollipop},
        {"NewYear", collect->NewYear},   {"Lovely", collect->Lovely},   {"Clover", collect->Clover},
        {"Easter", collect->Easter},     {"Sport", collect->Sport}};
    for (const auto& [name, object] : items)
        if (itemName == name) return object;
    return nullptr;
}

}  // namespace

void CollectUpgradeManager::PerformSelection(CollectUpgrade* collect,
                                             std::vector<GameObject*>& objectsToVisit) const {
    if (collect == nullptr) return;
    const UIGuildNotify* guide = UIGuildNotify::Instance();
    // Every condition must hold before an item may appear; a missing guide counts as an unfinished
    // one.
    const bool open = rolePack.has_value() && GameDataInfo::Instance().tutorialCompleted() &&
                      guide != nullptr && guide->IsFinished(UIGuildNotify::Type::Once, 1);
    for (const Collect& row : campaignInfoList) {
        GameObject* item = ItemObject(collect, row.itemName);
        // Rows without an object on this spawn point are skipped, neither offered nor switched
        // off.
        if (item == nullptr) continue;
        if (open && row.title == rolePack->title) {
            // The eight items known to ItemObject belong to rows with different titles, so at most
            // one candidate is added per call. It is not activated here.
            objectsToVisit.push_back(item);
        } else {
            item->SetActive(false);
        }
    }
}

int CollectUpgradeManager::Item(std::string_view title) const {
    // The title itself is the settings key; the IsRole test keeps other titles from reading
    // unrelated settings.
    return IsRole(title) ? PlayerPrefs::GetInt(title, 0) : 0;
}

void CollectUpgradeManager::SetItem(std::string_view title, int value) {
    if (IsRole(title)) PlayerPrefs::SetInt(title, value);
}

// ElephantChef stands in three rows. The search from the end meets "Collect_Activite_Thanksgiving"
// first, so the result is that row with bill id -1 and price 60000, not the 80000 of the earlier
// rows.
const CollectUpgradeManager::Collect* CollectUpgradeManager::GetRoleCollect(
    Characters::CharacterType characterType, int& billId, int& buyPrice) const {
    for (auto it = campaignInfoList.rbegin(); it != campaignInfoList.rend(); ++it) {
        if (it->characterType1 == characterType) {
            billId = it->character1BillId;
            buyPrice = it->buyPrice1;
            return &*it;
        }
        if (it->characterType2 == characterType) {
            billId = it->character2BillId;
            buyPrice = it->buyPrice2;
            return &*it;
        }
    }
    billId = 0;
    buyPrice = 0;
    return nullptr;
}

// A result of -1 differs from 0: the character is in the row, but its slot has no bill id.
int CollectUpgradeManager::GetBillIdInCollect(const Collect& collect,
                                              Characters::CharacterType characterType) const {
    if (collect.characterType1 == characterType) return collect.character1BillId;
    if (collect.characterType2 == characterType) return collect.character2BillId;
    return 0;
}

const CollectUpgradeManager::Pack* CollectUpgradeManager::GetPack(std::string_view title) const {
    for (const Pack& p : packs)
        if (p.title == title) return &p;
    return nullptr;
}

// "Collect_Activite_Halloween" is in the table twice; searching from the end gives the later row,
// with Vampire and Witch.
const CollectUpgradeManager::Collect* CollectUpgradeManager::GetCollect(std::string_view title) const {
    for (auto it = campaignInfoList.rbegin(); it != campaignInfoList.rend(); ++it)
        if (it->title == title) return &*it;
    return nullptr;
}

void CollectUpgradeManager::FlyStart(const Transform* trans) {
    const Camera* camera = Camera::main();
    // Without a transform or a main camera, flyStart keeps its previous value.
    if (trans == nullptr || camera == nullptr) return;
    const Vector3 screen = camera->WorldToScreenPoint(trans->position());
    const UIScreenController* ui = UIScreenController::Instance();
    const float scale = ui != nullptr ? ui->PixelSizeAdjustment() : 1.0f;
    // Moves the origin from the screen corner to the centre, then scales pixels to UI units. On a
    // 1280 x 720 camera with scale 1.5, the point (960, 360) becomes (480, 0).
    flyStart = Vector3((screen.x - static_cast<float>(camera->pixelWidth()) * 0.5f) * scale,
                       (screen.y - static_cast<float>(camera->pixelHeight()) * 0.5f) * scale, 0.0f);
}
