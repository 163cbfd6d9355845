#include "shop/CollectUpgradeManager.h"

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Singletons.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

std::unique_ptr<CollectUpgradeManager>& Slot() {
    static std::unique_ptr<CollectUpgradeManager> instance;
    return instance;
}

using T = Characters::CharacterType;
using B = CollectUpgradeManager::BuyType;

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
        slot.reset(new CollectUpgradeManager());
        Singletons::Register([] {
            Slot().reset();
            lastLocalTime = DateTime();
        });
    }
    return *slot;
}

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
              B::Coin, -1, 80000, "collect_role26", "collect_role43", "13", "Drumsticks")} {}

bool CollectUpgradeManager::Pack::Check() const {
    const DateTime now = Clock::UtcNow();
    return lastLocalTime < now && startPackTime < now && now < endPackTime;
}

bool CollectUpgradeManager::IsRole(std::string_view title) const {
    for (const Collect& c : campaignInfoList)
        if (c.title == title) return true;
    return false;
}

const CollectUpgradeManager::Pack* CollectUpgradeManager::GetRolePack() const {
    for (const Pack& p : packs)
        if (IsRole(p.title)) return &p;
    return nullptr;
}

const CollectUpgradeManager::Pack* CollectUpgradeManager::GetPack(std::string_view title) const {
    for (const Pack& p : packs)
        if (p.title == title) return &p;
    return nullptr;
}

const CollectUpgradeManager::Collect* CollectUpgradeManager::GetCollect(std::string_view title) const {
    for (auto it = campaignInfoList.rbegin(); it != campaignInfoList.rend(); ++it)
        if (it->title == title) return &*it;
    return nullptr;
}

void CollectUpgradeManager::FlyStart(const Transform* trans) {
    const Camera* camera = Camera::main();
    if (trans == nullptr || camera == nullptr) return;
    const Vector3 screen = camera->WorldToScreenPoint(trans->position());
    const UIScreenController* ui = UIScreenController::Instance();
    const float scale = ui != nullptr ? ui->PixelSizeAdjustment() : 1.0f;
    flyStart = Vector3((screen.x - static_cast<float>(camera->pixelWidth()) * 0.5f) * scale,
                       (screen.y - static_cast<float>(camera->pixelHeight()) * 0.5f) * scale, 0.0f);
}
