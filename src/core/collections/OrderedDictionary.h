#pragma once

#include <nlohmann/ordered_map.hpp>

/// A table that enumerates in insertion order (a removal keeps the order of the rest). The saved
/// forms of the profile's tables depend on that order, so the stores take and return this type.
/// Lookups are linear: the tables are small. Use find/count/operator[]; at() throws and is not used.
template <class K, class V>
using OrderedDictionary = nlohmann::ordered_map<K, V>;
