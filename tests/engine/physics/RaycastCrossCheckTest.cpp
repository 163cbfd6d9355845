/*
 * Checks the scene-wide ray queries against brute force. A seeded generator scatters boxes,
 * spheres and capsules under moved, turned and scaled parents, then fires random rays. For each
 * ray, asking the active colliders one by one gives the expected hits, which Physics::RaycastAll
 * and Physics::Raycast must match in count and distance. Halfway through, part of the scene moves
 * or is switched off, so the later rays test how the queries follow changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "PhysicsTestUtil.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct RaycastCrossCheckTest : testsupport::EngineTest {};

TEST_F(RaycastCrossCheckTest, GridQueriesAgreeWithTestingEveryCollider) {
    // The fixed seed makes runs repeatable with one toolchain. Adding or removing a draw shifts
    // the values that follow, and so the scene and the rays.
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    std::vector<Collider*> all;
    for (int i = 0; i < 400; ++i) {
        GameObject* parent = GameObject::Create("p" + std::to_string(i));
        parent->transform()->SetPosition(Vector3(u(rng) * 60 - 30, u(rng) * 20 - 5, u(rng) * 2000));
        parent->transform()->SetRotation(Quaternion::Euler(0, u(rng) < 0.3f ? 180.0f : 0.0f, 0));
        parent->transform()->SetLocalScale(Vector3::one() * (0.5f + u(rng) * 2));
        GameObject* go = GameObject::Create("c" + std::to_string(i), parent->transform());
        go->transform()->SetLocalPosition(Vector3(u(rng) * 4 - 2, u(rng) * 4, u(rng) * 40 - 20));
        const float kind = u(rng);
        if (kind < 0.6f) {
            auto* b = go->AddComponent<BoxCollider>();
            // About one box in twenty is 50 times as long, 25 to 4025 units before the parent's
            // scale, so that some boxes span much of the scene.
            const float big = u(rng) < 0.05f ? 50.0f : 1.0f;
            b->SetSize(Vector3(0.5f + u(rng) * 10, 0.5f + u(rng) * 6, (0.5f + u(rng) * 80) * big));
            b->SetCenter(Vector3(u(rng) * 2 - 1, u(rng) * 3, u(rng) * 10 - 5));
            all.push_back(b);
        } else if (kind < 0.8f) {
            auto* s = go->AddComponent<SphereCollider>();
            s->SetRadius(0.2f + u(rng) * 4);
            all.push_back(s);
        } else {
            auto* c = go->AddComponent<CapsuleCollider>();
            c->SetRadius(0.2f + u(rng) * 2);
            c->SetHeight(1 + u(rng) * 10);
            // The product truncates to 0, 1 or 2; the remainder turns a 3, possible if the draw
            // rounds up to 1, into 0.
            c->SetDirection(static_cast<int>(u(rng) * 3) % 3);
            all.push_back(c);
        }
    }
    Physics::SyncTransforms();
    int mismatches = 0;
    for (int r = 0; r < 2000; ++r) {
        if (r == 1000) {
            // Half the objects move, as trains and recycled pieces do, with no explicit sync.
            for (size_t i = 0; i < all.size(); i += 2) {
                // The parent moves, not the collider's own object, so the change has to arrive
                // through the hierarchy.
                Transform* t = all[i]->transform()->parent();
                t->SetPosition(t->position() + Vector3(0, 0, u(rng) * 300 - 100));
                // Index 2 just moves, 4 moves and stays off, 8 goes off and comes back on: of 200
                // moved colliders, 50 end up inactive.
                if (i % 4 == 0) all[i]->gameObject()->SetActive(false);
                if (i % 8 == 0) all[i]->gameObject()->SetActive(true);
            }
        }
        const Vector3 origin(u(rng) * 80 - 40, u(rng) * 30 - 8, u(rng) * 2200 - 100);
        Vector3 dir = r % 2 == 0 ? Vector3(0, 0, u(rng) < 0.8f ? 1.0f : -1.0f)
                                 : Vector3(u(rng) * 2 - 1, u(rng) * 2 - 1, u(rng) * 2 - 1);
        if (dir.magnitude() < 0.1f) dir = Vector3::forward();
        const float maxDistance = u(rng) < 0.5f ? 200.0f : 5000.0f;
        const Ray ray(origin, dir);
        std::vector<std::pair<float, Collider*>> expected;
        for (Collider* c : all) {
            if (!c->gameObject()->activeInHierarchy()) continue;
            RaycastHit h;
            if (c->Raycast(ray, h, maxDistance)) expected.emplace_back(h.distance, c);
        }
        // Equal distances may come out in either order, so the comparison below uses distances,
        // not collider identities.
        std::sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<RaycastHit> got = Physics::RaycastAll(ray, maxDistance);
        RaycastHit nearest;
        const bool any = Physics::Raycast(ray, nearest, maxDistance);
        bool bad = got.size() != expected.size() || any != !expected.empty();
        // front() is reached only when both sides report a hit, so the list is not empty here.
        if (!bad && any && std::abs(nearest.distance - expected.front().first) > 1e-3f) bad = true;
        for (size_t i = 0; !bad && i < got.size(); ++i)
            if (std::abs(got[i].distance - expected[i].first) > 1e-3f) bad = true;
        // The count goes up for each bad ray, but only the first ten are printed.
        if (bad && mismatches++ < 10) {
            ADD_FAILURE() << "ray " << r << " origin " << origin.x << "," << origin.y << "," << origin.z
                          << " dir " << dir.x << "," << dir.y << "," << dir.z << " max " << maxDistance
                          << ": got " << got.size() << " hits"
                          << (any ? " nearest " + std::to_string(nearest.distance) : "") << ", expected "
                          << expected.size()
                          << (expected.empty() ? "" : " nearest " + std::to_string(expected.front().first));
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
