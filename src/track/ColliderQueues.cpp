/*
 * Spreads the switching of colliders over frames, with one queue for enabling and one for
 * disabling. The call that finds its queue empty starts a Drain for it, which ends once the queue
 * runs dry; Flush switches all that is waiting at once.
 */
#include "track/ColliderQueues.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<ColliderQueues>("ColliderQueues")
        .Field("dequeueBatchSize", &ColliderQueues::dequeueBatchSize);
    return true;
}();

}  // namespace

void ColliderQueues::Activate(Collider* collider) {
    // Taken before the push, after which the queue is never empty.
    const bool wasEmpty = activationQueue.empty();
    activationQueue.push_back(collider);
    ++activatedQueued;
    if (wasEmpty) StartRoutine(Drain(true));
}

void ColliderQueues::Deactivate(Collider* collider) {
    const bool wasEmpty = deactivationQueue.empty();
    deactivationQueue.push_back(collider);
    ++deactivatedQueued;
    if (wasEmpty) StartRoutine(Drain(false));
}

Routine ColliderQueues::Drain(bool enable) {
    std::deque<Collider*>& queue = enable ? activationQueue : deactivationQueue;
    // Hosted routines take their first step at once; the batches start with the next frame, so the
    // colliders queued in this one are switched together.
    co_await NextFrame{};
    while (!queue.empty()) {
        // With a batch size of 4, ten colliders take three frames: 4, 4 and 2. The size must be
        // above 0 for the queue to shrink.
        for (int i = 0; i < dequeueBatchSize && !queue.empty(); ++i) {
            Collider* c = queue.front();
            queue.pop_front();
            c->SetEnabled(enable);
            ++(enable ? activated : deactivated);
        }
        if (!queue.empty()) co_await NextFrame{};
    }
}

// Disabling comes second, so a collider waiting in both queues ends up off.
void ColliderQueues::Flush() {
    for (Collider* c : activationQueue) {
        c->SetEnabled(true);
        ++activated;
    }
    activationQueue.clear();
    for (Collider* c : deactivationQueue) {
        c->SetEnabled(false);
        ++deactivated;
    }
    deactivationQueue.clear();
}
