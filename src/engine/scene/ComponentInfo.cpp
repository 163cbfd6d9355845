/*
 * Finds a class's own field by exact name; the first registered match wins.
 */
#include "engine/scene/ComponentInfo.h"

namespace engine {

const FieldInfo* ComponentInfo::FindOwnField(std::string_view fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

}  // namespace engine
