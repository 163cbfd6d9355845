#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"

/// What an in-app product mainly gives; keys are the currency the texts call gems.
enum class InAppDataType { None = 0, Coin = 1, Key = 2, Pack = 3 };

/// Names of the product kinds.
template <>
struct engine::EnumTable<InAppDataType> {
    static constexpr std::pair<InAppDataType, const char*> entries[] = {{InAppDataType::None, "None"},
                                                                        {InAppDataType::Coin, "Coin"},
                                                                        {InAppDataType::Key, "Key"},
                                                                        {InAppDataType::Pack, "Pack"}};
};
