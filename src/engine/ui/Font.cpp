/*
 * Hands out shared fonts by name from a table that is built on first use and owns them.
 */
#include "engine/ui/Font.h"

#include <map>
#include <memory>

#include "engine/core/Singletons.h"

namespace engine::ui {

namespace {

using FontTable = std::map<std::string, std::unique_ptr<Font>, std::less<>>;

FontTable*& Table() {
    static FontTable* table = nullptr;
    return table;
}

}  // namespace

// Metrics that aren't above zero are replaced by the defaults, so an advance of -1 becomes 0.5.
Font::Font(std::string name, float advance, float lineHeight)
    : name_(std::move(name)),
      advance_(advance > 0.0f ? advance : 0.5f),
      lineHeight_(lineHeight > 0.0f ? lineHeight : 1.0f) {}

Font* Font::Get(std::string_view name) {
    FontTable*& table = Table();
    if (table == nullptr) {
        table = new FontTable();
        // The cleanup also nulls the pointer, so a later Get builds a fresh table and registers
        // again. Font pointers obtained earlier dangle after it runs.
        Singletons::Register([] {
            delete Table();
            Table() = nullptr;
        });
    }
    auto it = table->find(name);
    if (it == table->end())
        it = table->emplace(std::string(name), std::make_unique<Font>(std::string(name))).first;
    return it->second.get();
}

Font* Font::GetDefault() {
    return Get("Arial");
}

}  // namespace engine::ui
