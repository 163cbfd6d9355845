/*
 * Shows pooled ripples at given positions and takes each back through its completion callback. A
 * shared reference to one manager is filled by Awake or, failing that, by a search in Instance.
 */
#include "ui/widgets/UICursorManager.h"

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<UICursorManager>("UICursorManager")
        .RequireTransform("RectTransform")
        .Field("uiTemplate", &UICursorManager::uiTemplate)
        .Field("min", &UICursorManager::min)
        .Field("max", &UICursorManager::max)
        .Field("asynchronous", &UICursorManager::asynchronous)
        .Field("isActive", &UICursorManager::isActive)
        .Field("fadeOutDuration", &UICursorManager::fadeOutDuration);
    return true;
}();
}  // namespace

UICursorManager* UICursorManager::Instance() {
    if (instance_.Get() == nullptr) instance_ = Object::FindObjectOfType<UICursorManager>(true);
    return instance_.Get();
}

void UICursorManager::Awake() {
    // The first manager to wake keeps the slot; a later one still sets up its own pool.
    if (instance_.Get() == nullptr) instance_ = this;
    Pool<UICursorClick>::Awake();
}

void UICursorManager::OnDestroy() {
    // Destroying another manager must not clear the registered one.
    if (instance_.Get() == this) instance_ = nullptr;
}

void UICursorManager::Get(const Vector3& position) {
    if (!isActive) return;
    // The qualifier is needed because this class's Get hides the pool's.
    UICursorClick* element = Pool<UICursorClick>::Get();
    if (element == nullptr) return;
    element->transform()->SetLocalPosition(position);
    // The callback captures `this`, so the manager must outlive the fade.
    element->Show(fadeOutDuration, nullptr, [this](UICursorClick* done) { Put(done); });
}
