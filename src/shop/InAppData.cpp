/*
 * Keeps the store's products in one static map, filled from built-in entries and then overlaid
 * with the prices the payment data supplies. The first call of inAppData runs Reset, and Find goes
 * through inAppData, so both see refreshed prices. Reset reaches the map through Table, because
 * inAppData would call Reset again while hasReset is still false. A product absent from the
 * payment data keeps its built-in price.
 */
#include "shop/InAppData.h"

#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "sdk/VellJson.h"
#include "sdk/VellSdk.h"

namespace {

// Fields without a parameter keep the InAppProfile defaults, except that the product is marked
// consumable. The price text and priceAmount are separate inputs; neither is derived from the
// other.
InAppProfile Product(const char* title, InAppDataType type, int coins, int keys, int headstarts,
                     const char* icon, const char* price, float priceAmount = 0.0f) {
    InAppProfile p;
    p.title = title;
    p.type = type;
    p.amountOfCoins = coins;
    p.amountOfKeys = keys;
    p.amountOfHeadstarts = headstarts;
    p.iconName = icon;
    p.price = price;
    p.priceAmount = priceAmount;
    p.isConsumable = true;
    return p;
}

std::map<int, InAppProfile> MakeTable() {
    using T = InAppDataType;
    std::map<int, InAppProfile> t;
    t[1] = Product("Stack of Coins", T::Coin, 18000, 0, 0, "Shop_icon_coin1", "$1.99");
    t[2] = Product("Stack of Coins", T::Coin, 30000, 0, 0, "Shop_icon_coin2", "$2.99");
    t[3] = Product("Stack of Coins", T::Coin, 45000, 0, 0, "Shop_icon_coin2", "$4.99");
    t[4] = Product("Stack of Coins", T::Coin, 100000, 0, 0, "Shop_icon_coin3", "$9.99");
    t[5] = Product("Sack of Gems", T::Key, 0, 10, 0, "Shop_icon_diamond1", "$0.99");
    t[6] = Product("Sack of Gems", T::Key, 0, 25, 0, "Shop_icon_diamond1", "$1.99");
    t[7] = Product("Sack of Gems", T::Key, 0, 80, 0, "Shop_icon_diamond2", "$5.99");
    t[8] = Product("Sack of Gems", T::Key, 0, 300, 0, "Shop_icon_diamond2", "$19.99");
    t[9] = Product("Sack of Coins", T::Coin, 110000, 0, 0, "Shop_icon_coin3", "$9.99");
    t[10] = Product("Sack of Gems", T::Key, 0, 90, 0, "Shop_icon_diamond2", "$5.99");
    t[11] = Product("Sack of Coins", T::Coin, 110000, 0, 0, "Shop_icon_coin3", "$9.99");
    t[12] = Product("Sack of Gems", T::Key, 0, 90, 0, "Shop_icon_diamond2", "$5.99");
    t[13] = Product("Sack of Gems", T::None, 0, 0, 0, "Shop_icon_diamond2", "$1.99");
    // Bills 14 and 15 mix their grants: 14 holds 10000 coins, 20 keys and 5 head starts under the
    // type Key, so the type alone does not tell what they give.
    t[14] = Product("Sack of Gems", T::Key, 10000, 20, 5, "Shop_icon_diamond2", "$0.99", 0.99f);
    t[15] = Product("Sack of Gems", T::Key, 100000, 100, 20, "Shop_icon_diamond2", "$4.99", 4.99f);
    t[16] = Product("Stack of Coins", T::Coin, 7500, 0, 0, "Shop_icon_coin1", "$0.99");
    t[17] = Product("Sack of Gems", T::Key, 0, 180, 0, "Shop_icon_diamond2", "$9.99");
    t[18] = Product("Sack of Gems", T::Key, 0, 180, 0, "Shop_icon_diamond2", "$3.99", 3.99f);
    // The character packs of the collection campaign.
    static constexpr float kPackPrices[] = {3.99f, 2.99f, 2.99f, 3.99f, 3.99f,
                                            2.99f, 3.99f, 2.99f, 3.99f, 2.99f};
    // Bill 19 takes kPackPrices[0] and bill 28 takes kPackPrices[9], so the loop bounds and the
    // ten prices must change together.
    for (int bill = 19; bill <= 28; ++bill) {
        const float amount = kPackPrices[bill - 19];
        // The limit of 3.0 tells the two pack prices apart: 3.99 gets "$3.99" and 2.99 gets
        // "$2.99". A third price would need a text of its own here.
        t[bill] = Product("Character", T::Pack, 0, 0, 0, "Shop_icon_diamond2",
                          amount > 3.0f ? "$3.99" : "$2.99", amount);
    }
    return t;
}

// The map is built on the first call, so the order of static initialisation does not matter. The
// reference is mutable for Reset.
std::map<int, InAppProfile>& Table() {
    static std::map<int, InAppProfile> table = MakeTable();
    return table;
}

}  // namespace

const std::map<int, InAppProfile>& InAppData::inAppData() {
    if (!hasReset) Reset();
    return Table();
}

// Can be called again: it changes products in place, so pointers from Find stay valid while the
// prices behind them change.
void InAppData::Reset() {
    const std::string text = VellSdk::Instance().GetPaymentDatas();
    engine::Debug::Log("GetPaymentDatas: " + text);
    const VellJson::Value data = VellJson::Deserialize(text);
    std::map<int, InAppProfile>& table = Table();
    // Overlays one bill. A missing entry or a field of the wrong kind leaves the current value,
    // and without withAmount the number is not read.
    auto apply = [&](int bill, bool withAmount) {
        if (!data.is_object()) return;
        auto entry = data.find(std::to_string(bill));
        if (entry == data.end() || !entry->is_object()) return;
        // The index operator would insert a blank product for an unknown id; the ids passed below,
        // 1 to 28, are all in the built-in table.
        InAppProfile& product = table[bill];
        auto price = entry->find("price");
        if (price != entry->end() && price->is_string()) product.price = price->get<std::string>();
        if (!withAmount) return;
        auto amount = entry->find("price_amount");
        // Whole prices may arrive as JSON integers, so both number kinds are accepted: 4 becomes
        // 4.0f.
        if (amount != entry->end() && amount->is_number())
            product.priceAmount = amount->is_number_integer() ? static_cast<float>(amount->get<int64_t>())
                                                              : static_cast<float>(amount->get<double>());
        if (bill >= 18) engine::Debug::Log("GetPaymentDatas: " + std::to_string(bill));
    };
    // Bills 1 to 13 and 16 take the text alone and keep an amount of 0; 14, 15 and 17 to 28 take
    // the number too.
    apply(16, false);
    for (int bill = 1; bill <= 13; ++bill)
        apply(bill, false);
    apply(14, true);
    apply(15, true);
    for (int bill = 17; bill <= 28; ++bill)
        apply(bill, true);
    // Set even when the payment data was no object, so later reads do not ask the store again.
    hasReset = true;
}

const InAppProfile* InAppData::Find(int billId) {
    const auto& table = inAppData();
    auto it = table.find(billId);
    return it != table.end() ? &it->second : nullptr;
}
