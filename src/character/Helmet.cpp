#include "character/Helmet.h"

#include "engine/core/GameObject.h"

namespace {

engine::Ref<Helmet> cached;

}  // namespace

Helmet* Helmet::Instance() {
    if (!cached) cached = engine::Object::FindObjectOfType<Helmet>(true);
    return cached.Get();
}
