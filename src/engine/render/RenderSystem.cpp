/*
 * Keeps lists of the enabled renderers and the tracked particle systems and serves them once a
 * frame after LateUpdate. Particle systems advance first, then renderers are tested against views
 * made from the cameras, and SetVisible passes changes on to the behaviours. Both passes fill the
 * same snapshot_, so they must run one after the other, never nested.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace engine::detail {

RenderSystem& RenderSystem::Get() {
    static RenderSystem system;
    // Get is called whenever a renderer is enabled, disabled or destroyed, so the flag keeps the
    // system from being added again each time.
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::AddSystem(&system);
    }
    return system;
}

namespace {
// Room made up front: effects start and stop all through a run, and cameras come and go.
constexpr size_t kParticleRoom = 256;
constexpr size_t kViewRoom = 8;
}  // namespace

RenderSystem::RenderSystem() {
    particles_.reserve(kParticleRoom);
    snapshot_.reserve(kParticleRoom);
    views_.reserve(kViewRoom);
}

// The frame's working copy grows with the lists, when they grow, not later in a frame of its own.
void RenderSystem::Add(Renderer* r) {
    // A second Add of the same renderer changes nothing, so each pass visits it once.
    if (std::find(renderers_.begin(), renderers_.end(), r) != renderers_.end()) return;
    renderers_.push_back(r);
    if (snapshot_.capacity() < renderers_.capacity()) snapshot_.reserve(renderers_.capacity());
}
void RenderSystem::Remove(Renderer* r) {
    std::erase(renderers_, r);
}
void RenderSystem::Add(ParticleSystem* p) {
    if (std::find(particles_.begin(), particles_.end(), p) != particles_.end()) return;
    particles_.push_back(p);
    if (snapshot_.capacity() < particles_.capacity()) snapshot_.reserve(particles_.capacity());
}
void RenderSystem::Remove(ParticleSystem* p) {
    std::erase(particles_, p);
}

void RenderSystem::SendVisibility(GameObject* go, bool visible) {
    // Every behaviour hears it, enabled or not, as with triggers.
    const auto& components = go->components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* comp = components[i].get();
        // The isBehaviour check must come before the static_cast below, which checks nothing
        // itself.
        if (comp->IsDestroyPending() || comp->Type() == nullptr || !comp->Type()->isBehaviour) continue;
        auto* b = static_cast<Behaviour*>(comp);
        if (visible) {
            b->OnBecameVisible();
        } else {
            b->OnBecameInvisible();
        }
    }
}

void RenderSystem::UpdateVisibility() {
    // Callbacks may destroy, disable or add renderers: walk a snapshot and skip the dead.
    snapshot_.clear();
    for (Renderer* r : renderers_)
        snapshot_.push_back({r, r->Slot(), r->Generation()});
    views_.clear();
    // Views are made once per pass and then tested against every renderer, instead of being
    // rebuilt for each one.
    for (const Camera* c : Camera::allCameras())
        views_.push_back(c->MakeView());
    for (const Entry& e : snapshot_) {
        // Until this lookup matches, e.object is only compared, not dereferenced, because an
        // earlier callback may have destroyed it. The generation tells the recorded object from a
        // later one in the same slot.
        if (Object::Lookup(e.slot, e.generation) != e.object) continue;
        auto* r = static_cast<Renderer*>(e.object);
        if (!r->isActiveAndEnabled()) continue;
        const Bounds b = r->bounds();
        const int layer = r->gameObject()->layer();
        bool seen = false;
        for (const Camera::View& v : views_) {
            if (v.Sees(b, layer)) {
                seen = true;
                break;
            }
        }
        // With no cameras, seen stays false and the renderer becomes invisible. SetVisible sends
        // messages only when the value differs from the last one.
        r->SetVisible(seen);
    }
}

void RenderSystem::OnAfterLateUpdate() {
    const float dt = Time::deltaTime();
    snapshot_.clear();
    for (ParticleSystem* p : particles_)
        snapshot_.push_back({p, p->Slot(), p->Generation()});
    for (const Entry& e : snapshot_) {
        if (Object::Lookup(e.slot, e.generation) != e.object) continue;
        static_cast<ParticleSystem*>(e.object)->Advance(dt);
    }
    // This must follow the loop, since it clears and refills the snapshot that the loop walks.
    UpdateVisibility();
}

void RenderSystem::OnReset() {
    renderers_.clear();
    particles_.clear();
    snapshot_.clear();
}

}  // namespace engine::detail
