/*
 * Caches the object's transform, fetching it again when the reference tests empty.
 */
#include "core/util/KroMono.h"

#include "engine/core/Transform.h"

namespace Kro {

engine::Transform* KroMono::trans() {
    if (!m_transform) m_transform = transform();
    return m_transform.Get();
}

}  // namespace Kro
