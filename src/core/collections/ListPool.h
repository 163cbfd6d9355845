#pragma once

#include <vector>

#include "core/collections/ObjectPool.h"

namespace Kro {

/// Lends empty lists, so short-lived lists are not allocated anew each frame. A list must be released
/// once and not used after its release.
template <class T>
class ListPool {
public:
    /// An empty list.
    static std::vector<T>* Get() { return m_ListPool().Get(); }
    /// Empties the list (keeping its capacity) and takes it back.
    static void Release(std::vector<T>* toRelease) { m_ListPool().Release(toRelease); }

private:
    // One pool per element type, made on first use and kept for the process.
    static ObjectPool<std::vector<T>>& m_ListPool() {
        static ObjectPool<std::vector<T>> pool({}, [](std::vector<T>* list) { list->clear(); });
        return pool;
    }
};

}  // namespace Kro
