#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"

/// The four character attributes: the index of attribute tiers and attribute tokens.
enum class AttributeType {
    CM = 0,
    DM = 1,
    DC = 2,
    FP = 3,
    NOTSET = 4,
};

/// Names of the attributes, as the save file writes them.
template <>
struct engine::EnumTable<AttributeType> {
    /// Member names.
    static constexpr std::pair<AttributeType, const char*> entries[] = {
        {AttributeType::CM, "CM"}, {AttributeType::DM, "DM"},         {AttributeType::DC, "DC"},
        {AttributeType::FP, "FP"}, {AttributeType::NOTSET, "NOTSET"},
    };
};
