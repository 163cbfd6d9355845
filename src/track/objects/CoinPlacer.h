#pragma once

#include <string>

class SpawnPool;

/// The pool lookup every coin placer makes when it is created.
namespace CoinPlacer {
/// The pool of that name; null, with the pool warning logged, when the manager lacks it.
SpawnPool* FindPool(const std::string& poolName);
}  // namespace CoinPlacer
