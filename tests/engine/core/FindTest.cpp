/*
 * Holds the name, path and type lookups to the answers of a plain walk over the scenes. `Walk` is
 * that reference and keeps no state, so it cannot go stale. Two table tests build a small scene
 * per case and compare the lookup with an object picked by hand, and with the walk where it
 * applies. Another test looks from inside a scene's builder. The last applies a seeded run of
 * random changes and compares lookup and walk as it goes, so a stale entry or a wrong order shows
 * up as a mismatch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The base of `Box` and `Ball`, so a search for `Shape` has to return both kinds merged in walk
// order, not one kind after the other.
class Shape : public Behaviour {};
class Box : public Shape {};
class Ball : public Shape {};
// Has no tie to Component. Being polymorphic through its virtual destructor, it allows the
// `dynamic_cast` from an `ITagged*` back to the component that implements it.
struct ITagged {
    virtual ~ITagged() = default;
};
class Marked : public Behaviour, public ITagged {};

// The answers of a walk of the scenes, as the finds gave them before they had an index: roots of
// each scene in order (the keep-alive scene first), depth first, components in order.
struct Walk {
    // Tests the object before its children, so a parent wins over a child of the same name. An
    // inactive object ends the descent at once: nothing below it can be active in the hierarchy,
    // so the whole subtree is left out.
    static GameObject* First(GameObject* go, std::string_view name) {
        if (!go->activeInHierarchy()) return nullptr;
        if (go->name() == name) return go;
        for (Transform* child : go->transform()->children())
            if (GameObject* hit = First(child->gameObject(), name)) return hit;
        return nullptr;
    }
    static GameObject* Find(std::string_view nameOrPath) {
        // Without a slash the query is a plain name and may match at any depth. With one, the part
        // before the first slash must be the name of a root.
        const size_t slash = nameOrPath.find('/');
        for (const auto& scene : SceneManager::AllScenes()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                // Roots waiting for destruction still exist until the frame ends, so they are
                // skipped by hand. `First` makes no such check on the objects below a root.
                if (root->IsDestroyPending()) continue;
                if (slash != std::string_view::npos) {
                    // For "A/B/C" the slash is at 1, so the root must be called "A" and "B/C" is
                    // looked up below it.
                    if (root->activeInHierarchy() && root->name() == nameOrPath.substr(0, slash)) {
                        Transform* t = root->transform()->Find(nameOrPath.substr(slash + 1));
                        // A matching root whose path leads nowhere, or to an inactive object, does
                        // not end the search; a later root of the same name may still answer.
                        if (t != nullptr && t->gameObject()->activeInHierarchy()) return t->gameObject();
                    }
                    // Keeps a path from falling through to the depth-first search, which would
                    // compare the whole string, slash included, with object names.
                    continue;
                }
                if (GameObject* hit = First(root, nameOrPath)) return hit;
            }
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> All(bool includeInactive) {
        // Filled in walk order. The tests compare whole vectors and take `front()` as the answer
        // of the single find, so the order matters as much as the content.
        std::vector<T*> out;
        for (const auto& scene : SceneManager::AllScenes()) {
            // `Find` has no such test: a scene still being built is open to lookups by name but
            // closed to lookups by type.
            if (!scene->isLoaded()) continue;
            for (GameObject* root : scene->GetRootGameObjects()) {
                if (root->IsDestroyPending()) continue;
                for (T* t : root->GetComponentsInChildren<T>(includeInactive))
                    out.push_back(t);
            }
        }
        return out;
    }
};

struct FindTest : testsupport::EngineTest {};

TEST_F(FindTest, FindByNameAnswersTheObjectAWalkOfTheScenesMeetsFirst) {
    // `build` is a function because the expected pointer exists only once the engine has been
    // reset and the case's objects have been made.
    struct Case {
        const char* what;
        const char* query;
        // Builds the scene and names the object the find must answer (null: none).
        std::function<GameObject*()> build;
    };
    const std::vector<Case> cases = {
        {"the first of two roots of that name", "X",
         [] {
             GameObject* a = GameObject::Create("X");
             GameObject::Create("X");
             return a;
         }},
        {"depth first: a child of an earlier root before a later root", "X",
         [] {
             GameObject* r = GameObject::Create("r");
             GameObject* c = GameObject::Create("X", r->transform());
             GameObject::Create("X");
             return c;
         }},
        {"a parent before its child", "X",
         [] {
             GameObject* p = GameObject::Create("X");
             GameObject::Create("X", p->transform());
             return p;
         }},
        {"siblings in their order once one is moved last", "X",
         [] {
             GameObject* r = GameObject::Create("r");
             GameObject* first = GameObject::Create("X", r->transform());
             GameObject* second = GameObject::Create("X", r->transform());
             // The children now run `second`, `first`, so an index that kept to creation order
             // would answer with the wrong one.
             first->transform()->SetAsLastSibling();
             return second;
         }},
        {"roots in their order once one is moved last", "X",
         [] {
             GameObject* a = GameObject::Create("X");
             GameObject* b = GameObject::Create("X");
             a->transform()->SetAsLastSibling();
             return b;
         }},
        {"an inactive object is passed over", "X",
         [] {
             GameObject::Create("X")->SetActive(false);
             return GameObject::Create("X");
         }},
        {"so is one below an inactive parent", "X",
         [] {
             GameObject* p = GameObject::Create("p");
             GameObject::Create("X", p->transform());
             p->SetActive(false);
             return GameObject::Create("X");
         }},
        {"an object activated again is found again", "X",
         [] {
             GameObject* a = GameObject::Create("X");
             GameObject::Create("X");
             a->SetActive(false);
             // The object has to regain its old place ahead of the other root. Being put back
             // behind it, as the latest to become active, would change the answer.
             a->SetActive(true);
             return a;
         }},
        {"a root waiting for destruction is passed over", "X",
         [] {
             // No frame runs before the find, so this object still exists and is merely marked as
             // pending when the lookup meets it.
             Object::Destroy(GameObject::Create("X"));
             return GameObject::Create("X");
         }},
        {"a destroyed object is gone", "X",
         [] {
             Object::DestroyImmediate(GameObject::Create("X"));
             return nullptr;
         }},
        {"a renamed object answers to its new name", "Y",
         [] {
             GameObject* a = GameObject::Create("X");
             a->SetName("Y");
             return a;
         }},
        {"and no longer to its old one", "X",
         [] {
             GameObject::Create("X")->SetName("Y");
             return GameObject::Create("X");
         }},
        {"re-parented behind another child of that name", "X",
         [] {
             GameObject* r1 = GameObject::Create("r1");
             GameObject* r2 = GameObject::Create("r2");
             GameObject* stays = GameObject::Create("X", r2->transform());
             GameObject* moves = GameObject::Create("X", r1->transform());
             // Before this call the walk met `moves` first, under r1. The new child goes behind
             // those r2 already has, which leaves `stays` in front.
             moves->transform()->SetParent(r2->transform());
             return stays;
         }},
        {"the keep-alive scene comes first", "X",
         [] {
             GameObject::Create("X");
             GameObject* kept = GameObject::Create("X");
             // `kept` was the second root of its scene. The move puts it in the scene that is
             // walked first, ahead of the older "X".
             Object::DontDestroyOnLoad(kept);
             return kept;
         }},
        {"a path names a root, then children by name", "r/c",
         [] {
             GameObject::Create("r");
             // The first "r" has no children, so the lookup must go on to this second root and not
             // give up at the first matching name.
             GameObject* r2 = GameObject::Create("r");
             return GameObject::Create("c", r2->transform());
         }},
        {"a path's first part must be a root", "r/c",
         [] {
             GameObject* p = GameObject::Create("p");
             GameObject* r = GameObject::Create("r", p->transform());
             // The object can be reached as "p/r/c", but "r" is no root, so the query "r/c" has to
             // come back empty.
             GameObject::Create("c", r->transform());
             return nullptr;
         }},
        {"a path's end must be active", "r/c",
         [] {
             GameObject* r = GameObject::Create("r");
             GameObject::Create("c", r->transform())->SetActive(false);
             return nullptr;
         }},
        {"no object of that name", "ThiefAim", [] { return nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a fresh engine the objects of earlier cases would still stand in front, and an
        // old "X" would be met before the expected one.
        Engine::Reset();
        GameObject* expected = c.build();
        EXPECT_EQ(GameObject::Find(c.query), expected);
        EXPECT_EQ(Walk::Find(c.query), expected);  // the table holds what the walk answers
    }
}

TEST_F(FindTest, FindByTypeAnswersTheComponentAWalkOfTheScenesMeetsFirst) {
    struct Case {
        const char* what;
        bool includeInactive;
        std::function<Component*()> build;
        std::function<Component*()> find;
    };
    // Captures the flag by value, because the returned closure is kept in the table and runs long
    // after this call has ended.
    const auto shape = [](bool inactive) {
        return [inactive] { return Object::FindObjectOfType<Shape>(inactive); };
    };
    const std::vector<Case> cases = {
        {"the first of two roots", false,
         [] {
             Box* a = GameObject::Create("a")->AddComponent<Box>();
             GameObject::Create("b")->AddComponent<Box>();
             return a;
         },
         shape(false)},
        {"a base type finds its subclasses in walk order", false,
         [] {
             Ball* a = GameObject::Create("a")->AddComponent<Ball>();
             // The query is for `Shape`. A lookup that went through the concrete types one by one
             // could answer with this Box, although the Ball's object comes first in the walk.
             GameObject::Create("b")->AddComponent<Box>();
             return a;
         },
         shape(false)},
        {"two on one object in the order added", false,
         [] {
             GameObject* go = GameObject::Create("a");
             Box* first = go->AddComponent<Box>();
             go->AddComponent<Ball>();
             return first;
         },
         shape(false)},
        {"an earlier object given its component later still comes first", false,
         [] {
             GameObject* a = GameObject::Create("a");
             GameObject::Create("b")->AddComponent<Box>();
             // The place of the object in the scene decides, not the moment its component was
             // added: b's Box is older, yet a's comes first.
             return a->AddComponent<Box>();
         },
         shape(false)},
        {"an interface the component also is", false,
         [] {
             // A decoy that is no `ITagged`: a find that ignored the requested type would return
             // it, as its object comes first.
             GameObject::Create("a")->AddComponent<Box>();
             return GameObject::Create("b")->AddComponent<Marked>();
         },
         [] { return dynamic_cast<Component*>(Object::FindObjectOfType<ITagged>()); }},
        {"an inactive object is passed over", false,
         [] {
             GameObject* a = GameObject::Create("a");
             a->AddComponent<Box>();
             a->SetActive(false);
             return GameObject::Create("b")->AddComponent<Box>();
         },
         shape(false)},
        {"unless inactive ones are asked for", true,
         [] {
             GameObject* a = GameObject::Create("a");
             Box* box = a->AddComponent<Box>();
             a->SetActive(false);
             GameObject::Create("b")->AddComponent<Box>();
             return box;
         },
         shape(true)},
        {"a disabled behaviour is still found", false,
         [] {
             Box* box = GameObject::Create("a")->AddComponent<Box>();
             // Disabling touches the behaviour alone. Its object stays active, and the object's
             // state is what the search without inactive ones goes by.
             box->SetEnabled(false);
             return box;
         },
         shape(false)},
        {"a component waiting for destruction is passed over", false,
         [] {
             Object::Destroy(GameObject::Create("a")->AddComponent<Box>());
             return GameObject::Create("b")->AddComponent<Box>();
         },
         shape(false)},
        {"a child moved under a later root comes after that root's own", false,
         [] {
             GameObject* a = GameObject::Create("a");
             GameObject* b = GameObject::Create("b");
             GameObject* child = GameObject::Create("c", a->transform());
             child->AddComponent<Box>();
             Box* own = b->AddComponent<Box>();
             // The walk now runs a, b, c. Until this call c hung under a and its Box was the first
             // one met.
             child->transform()->SetParent(b->transform());
             return own;
         },
         shape(false)},
        {"the keep-alive scene comes first", false,
         [] {
             GameObject::Create("a")->AddComponent<Box>();
             GameObject* kept = GameObject::Create("b");
             Object::DontDestroyOnLoad(kept);
             // Added after the move, so the component has to be filed under the scene its object
             // is in now.
             return kept->AddComponent<Box>();
         },
         shape(false)},
        {"none alive", false, [] { return nullptr; }, shape(true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Reset();
        Component* expected = c.build();
        EXPECT_EQ(c.find(), expected);
        const std::vector<Shape*> walked = Walk::All<Shape>(c.includeInactive);
        // The cast fails for the `Marked` case, where the walk of shapes leads with the decoy Box,
        // and for the case that expects null. The latter has an empty list, on which `front()`
        // would be undefined.
        if (dynamic_cast<Shape*>(expected) != nullptr) EXPECT_EQ(walked.front(), expected);
    }
}

TEST_F(FindTest, ObjectsOfASceneStillBeingBuiltAreFoundByNameButNotByType) {
    SceneManager::RegisterScene("Building", [](Scene&) {
        GameObject::Create("Half")->AddComponent<Box>();
        EXPECT_NE(GameObject::Find("Half"), nullptr);
        // Inactive objects are asked for here, so a null answer can only come from the scene not
        // being loaded yet.
        EXPECT_EQ(Object::FindObjectOfType<Box>(true), nullptr);
    });
    ASSERT_NE(SceneManager::LoadScene("Building", LoadSceneMode::Additive), nullptr);
    // The same Box turns up once `LoadScene` has returned, without any frame having run in
    // between.
    EXPECT_NE(Object::FindObjectOfType<Box>(), nullptr);
}

// Seeded changes of every kind the index and the registry follow, each followed by the finds of
// every name, path and type, compared with a walk of the scenes.
TEST_F(FindTest, FindsAnswerAsAWalkOfTheScenesThroughEveryChange) {
    // Its "A" with a child "B" matches the names and the path "A/B" used below, so loading and
    // unloading this scene can change their answers.
    SceneManager::RegisterScene("Extra", [](Scene&) {
        GameObject* root = GameObject::Create("A");
        GameObject::Create("B", root->transform())->AddComponent<Ball>();
    });
    // The fixed seed makes a failing step repeatable. The standard fixes the numbers of `mt19937`
    // but not how the distribution maps them, so another standard library may take a different
    // course.
    std::mt19937 random(42);
    // Gives 0 to n - 1 and needs n to be at least 1, so a pick from `objects` has to come after
    // `alive()` has returned true.
    const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const char* names[] = {"A", "B", "C"};
    const char* paths[] = {"A/B", "B/C", "A/B/C", "C/A"};
    // Refs, not plain pointers: an object can vanish with its parent or at the end of a frame, and
    // its Ref then reads as null. Objects of "Extra" are never entered, so no step picks one of
    // them.
    std::vector<Ref<GameObject>> objects;
    const auto alive = [&objects] {
        // Drops the refs that have gone null, so the picks that follow hit living objects only.
        std::erase_if(objects, [](const Ref<GameObject>& r) { return !r; });
        return !objects.empty();
    };
    for (int step = 0; step < 600; ++step) {
        // 0 and 1 create, 2 to 10 each have a case below, and 11 falls to the default, which runs
        // a frame.
        const int op = pick(12);
        if (op <= 1 || !alive()) {
            // Op 0 makes a root and op 1 a child of a random object. A later op that found nothing
            // alive lands here too and makes a root, since `op == 1` fails for it.
            GameObject* parent =
                op == 1 && alive() ? objects[pick(static_cast<int>(objects.size()))].Get() : nullptr;
            GameObject* go = parent != nullptr ? GameObject::Create(names[pick(3)], parent->transform())
                                               : GameObject::Create(names[pick(3)]);
            switch (pick(4)) {
                case 0:
                    go->AddComponent<Box>();
                    break;
                case 1:
                    go->AddComponent<Ball>();
                    break;
                case 2:
                    go->AddComponent<Marked>();
                    break;
                default:
                    break;
            }
            objects.push_back(go);
            // A creating step ends here; what it made is compared in the next step that does
            // something else.
            continue;
        }
        GameObject* go = objects[pick(static_cast<int>(objects.size()))].Get();
        // May be the same object as `go`.
        GameObject* other = objects[pick(static_cast<int>(objects.size()))].Get();
        switch (op) {
            case 2:
                go->SetName(names[pick(3)]);
                break;
            case 3:
                // Skipped when `other` lies below `go`, as that move would close a loop in the
                // hierarchy. One move in four makes `go` a root instead.
                if (!other->transform()->IsChildOf(go->transform()))
                    go->transform()->SetParent(pick(4) == 0 ? nullptr : other->transform());
                break;
            case 4:
                go->SetActive(!go->activeSelf());
                break;
            case 5:
                // Picks 0 to 3 whatever the number of siblings, so the index can lie past the last
                // one.
                go->transform()->SetSiblingIndex(pick(4));
                break;
            case 6:
                // The cast gives both arms of the conditional a common type. An object without a
                // Shape makes this a call with null. Destruction takes effect in a later step that
                // runs a frame, so the comparisons until then see the pending state.
                Object::Destroy(pick(2) == 0 ? static_cast<Object*>(go) : go->GetComponent<Shape>());
                break;
            case 7:
                if (pick(3) == 0) Object::DestroyImmediate(go);
                break;
            case 8:
                // The Box is added even if the object has a Shape already, so some objects come to
                // hold several.
                if (pick(2) == 0)
                    go->AddComponent<Box>();
                else if (Shape* s = go->GetComponent<Shape>())
                    Object::DestroyImmediate(s);
                break;
            case 9:
                if (go->transform()->parent() == nullptr && pick(4) == 0) Object::DontDestroyOnLoad(go);
                break;
            case 10:
                // Loads the scene if it is absent and unloads it if present, so this op switches
                // between the two.
                if (SceneManager::GetSceneByName("Extra") == nullptr)
                    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
                else
                    SceneManager::UnloadScene("Extra");
                break;
            default:
                // Completes the destructions that earlier steps left pending.
                Frames(1);
                break;
        }
        SCOPED_TRACE("step " + std::to_string(step));
        // ASSERT stops at the first mismatch, since the steps after it would only repeat the same
        // difference.
        for (const char* name : names)
            ASSERT_EQ(GameObject::Find(name), Walk::Find(name)) << name;
        for (const char* path : paths)
            ASSERT_EQ(GameObject::Find(path), Walk::Find(path)) << path;
        for (bool inactive : {false, true}) {
            ASSERT_EQ(Object::FindObjectsOfType<Shape>(inactive), Walk::All<Shape>(inactive));
            ASSERT_EQ(Object::FindObjectsOfType<Box>(inactive), Walk::All<Box>(inactive));
            ASSERT_EQ(Object::FindObjectsOfType<ITagged>(inactive), Walk::All<ITagged>(inactive));
            // The single find must agree with the front of the list, or be null when there is
            // none.
            const std::vector<Ball*> balls = Walk::All<Ball>(inactive);
            ASSERT_EQ(Object::FindObjectOfType<Ball>(inactive), balls.empty() ? nullptr : balls.front());
        }
    }
}

}  // namespace
