/*
 * Loads scenes and templates from JSON and checks the objects, field values, references and log
 * messages that come out. Two behaviours are entered in the component registry under the names the
 * JSON uses, and the registered fields are what the loader fills and what copying goes by when it
 * moves references. The fixture writes one scene and two nested templates before each test; tests
 * of faulty input write further files of their own before they load. A few tests build objects in
 * code instead, to show that copying and the registry work without a file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/TemplateCache.h"
#include "support/EngineTest.h"
#include "support/ResourceFolder.h"

using namespace engine;

namespace {

// Angry is 5, not 1, so a reader that took an entry's position in the name table for its value
// would fail the test.
enum class Mood { Calm = 0, Angry = 5 };
// Has no EnumTable, so files give it as a number: "plain": 1 is read as B.
enum class Plain { A = 0, B = 1 };

}  // namespace

// This has to stand outside the unnamed namespace, since a specialization belongs in a namespace
// that encloses the template, and before the registration below, which takes the address of a Mood
// field.
template <>
struct engine::EnumTable<Mood> {
    // The names files may use. "Sleepy" is not among them, so it is reported and the field keeps
    // its default.
    static constexpr std::pair<Mood, const char*> entries[] = {{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}};
};

namespace {

// A component with a field of every kind files can hold.
class Holder : public Behaviour {
public:
    int count = 0;
    float speed = 0.0f;
    bool flag = false;
    std::string label;
    Mood mood = Mood::Calm;
    Plain plain = Plain::A;
    Vector2 v2;
    Vector3 v3;
    Vector4 v4;
    Quaternion rot = Quaternion::identity();
    Color color;
    Color32 color32;
    Rect rect;
    std::vector<int> numbers;
    std::vector<std::string> words;
    GameObject* target = nullptr;
    Transform* anchor = nullptr;
    Holder* peer = nullptr;
    // Written in files just like the raw pointers, but read through Get().
    Ref<Holder> weakPeer;
    std::vector<Holder*> peers;
    // Same type as target; the form of the JSON value decides what it gets. {"ref": ...} points at
    // an object of the scene, {"template": ...} at the kept template itself.
    GameObject* prefab = nullptr;
    // Not registered, so no file can set it: a value other than 0 comes from Awake.
    int awakeCount = 0;

    void Awake() override { ++awakeCount; }
};

// Another class, to check that a reference can name the component it wants.
class Tag : public Behaviour {
public:
    // Left out of Tag's registration below; the last test uses it to try adding a field under a
    // name that is taken.
    int level = 0;
};

// The lambda is called on the spot, so both classes are registered once, while the program's
// statics are set up, and not again for each test. The strings are the keys the JSON must use. The
// last test expects 21 fields for Holder, so a field added here needs that number raised.
const bool registered = [] {
    ComponentRegistry::Register<Holder>("Holder")
        .Field("count", &Holder::count)
        .Field("speed", &Holder::speed)
        .Field("flag", &Holder::flag)
        .Field("label", &Holder::label)
        .Field("mood", &Holder::mood)
        .Field("plain", &Holder::plain)
        .Field("v2", &Holder::v2)
        .Field("v3", &Holder::v3)
        .Field("v4", &Holder::v4)
        .Field("rot", &Holder::rot)
        .Field("color", &Holder::color)
        .Field("color32", &Holder::color32)
        .Field("rect", &Holder::rect)
        .Field("numbers", &Holder::numbers)
        .Field("words", &Holder::words)
        .Field("target", &Holder::target)
        .Field("anchor", &Holder::anchor)
        .Field("peer", &Holder::peer)
        .Field("weakPeer", &Holder::weakPeer)
        .Field("peers", &Holder::peers)
        .Field("prefab", &Holder::prefab);
    // Registered without fields, which is enough for {"Tag": {}} in a components list and for
    // "component": "Tag" in a reference.
    ComponentRegistry::Register<Tag>("Tag");
    return true;
}();

constexpr const char* kCoin =
    R"({"name": "Coin", "components": [{"Holder": {"count": 1, "label": "coin"}}]})";

// A row of two coins whose holder points at its own children.
constexpr const char* kRow = R"({
  "name": "Row",
  "components": [{"Holder": {"target": {"ref": "Row/CoinA"}, "peers": [{"ref": "Row/CoinA"}, {"ref": "Row/CoinB"}]}}],
  "children": [
    {"template": "Prefabs/Coin", "name": "CoinA", "transform": {"position": [-20, 0, 0]}},
    {"template": "Prefabs/Coin", "name": "CoinB", "transform": {"position": [20, 0, 0]},
     "components": [{"Holder": {"count": 2}}]}
  ]
})";

// World sets each registered Holder field once. Its child Row brings in Coin twice, so one load
// goes through two levels of templates. Paths differ in where they start: a "ref" begins at a root
// of the scene ("World/Row/CoinB") or gives an id ("world"), while an override's "path" begins
// below the template's root ("CoinB"). World and Other refer to each other, so one of the two
// references always points at an object further down the file.
constexpr const char* kLevel = R"({"objects": [
  {"name": "World", "id": "world", "tag": "Respawn", "layer": 3,
   "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
   "components": [{"Holder": {
       "count": 7, "speed": 2.5, "flag": true, "label": "hi", "mood": "Angry", "plain": 1,
       "v2": [1, 2], "v3": {"x": 1, "z": 3}, "v4": [1, 2, 3, 4], "rot": [0, 0, 90],
       "color": "#FF000080", "color32": [1, 2, 3, 4], "rect": [0, 5, 10, 20],
       "numbers": [1, 2, 3], "words": ["a", "b"],
       "target": {"ref": "World/Row/CoinB"}, "anchor": {"ref": "world"},
       "peer": {"ref": "Other"}, "weakPeer": {"ref": "Other", "component": "Holder"},
       "peers": [{"ref": "Other"}, null, {"ref": "World/Row/CoinA"}],
       "prefab": {"template": "Prefabs/Coin"}}}],
   "children": [
     {"template": "Prefabs/Row", "overrides": [{"path": "CoinB", "components": [{"Holder": {"count": 42}}]}]}
   ]},
  {"name": "Other", "active": false, "components": [{"Tag": {}}, {"Holder": {"peer": {"ref": "world"}}}]}
]})";

struct SceneFileTest : testsupport::EngineTest {
    // gtest makes a new fixture for each test, so what one test writes here is not shared through
    // this member.
    testsupport::ResourceFolder resources;

    // The files must be written before a test loads anything. The scene is later asked for by its
    // bare name, "Level", the templates by folder and name without the extension, "Prefabs/Coin".
    void SetUp() override {
        EngineTest::SetUp();
        resources.Write("Prefabs/Coin.json", kCoin);
        resources.Write("Prefabs/Row.json", kRow);
        resources.Write("Scenes/Level.json", kLevel);
    }

    // Finds the Holder at a path whose first part names a root of the scene. "World/Row/CoinA" is
    // split at the first slash: the root "World" is looked up by name and "Row/CoinA" goes to its
    // transform's Find. Gives null if the root, the child or the Holder is not there. Walking the
    // roots also reaches Other, which is inactive.
    static Holder* HolderAt(Scene* scene, std::string_view path) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            const size_t slash = path.find('/');
            // Without a slash, find gives npos and substr(0, npos) is the whole path, so a plain
            // root name works too.
            if (root->name() != path.substr(0, slash)) continue;
            GameObject* go = root;
            if (slash != std::string_view::npos) {
                Transform* t = root->transform()->Find(path.substr(slash + 1));
                go = t != nullptr ? t->gameObject() : nullptr;
            }
            // The first root with the right name settles the answer, even if it is null; a later
            // root of the same name is not tried.
            return go != nullptr ? go->GetComponent<Holder>() : nullptr;
        }
        return nullptr;
    }

    // Looks at captured entries of type Error alone, so a warning does not fail a test that asks
    // for a load without errors.
    static bool AnyError() {
        for (const LogEntry& e : Debug::Captured())
            if (e.type == LogType::Error) return true;
        return false;
    }
};

TEST_F(SceneFileTest, SceneWithoutBuilderIsReadFromItsFileWithEveryFieldKind) {
    Scene* scene = SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    ASSERT_NE(scene, nullptr);
    // A field that was reported and skipped shows up here with its cause, before the value checks
    // below fail one by one.
    EXPECT_FALSE(AnyError());
    ASSERT_EQ(scene->rootCount(), 2);
    GameObject* world = scene->GetRootGameObjects()[0];
    EXPECT_EQ(world->tag(), "Respawn");
    EXPECT_EQ(world->layer(), 3);
    EXPECT_EQ(world->transform()->localPosition(), Vector3(1, 2, 3));
    // The file gives rotations as angles in degrees. They come back by way of a quaternion, hence
    // the tolerance.
    EXPECT_NEAR(world->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(world->transform()->localScale(), Vector3(2, 2, 2));

    const Holder* h = world->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->count, 7);
    EXPECT_FLOAT_EQ(h->speed, 2.5f);
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->label, "hi");
    EXPECT_EQ(h->mood, Mood::Angry);
    EXPECT_EQ(h->plain, Plain::B);
    EXPECT_EQ(h->v2, Vector2(1, 2));
    // The file gives v3 as an object with x and z only; the part left out, y, stays 0.
    EXPECT_EQ(h->v3, Vector3(1, 0, 3));
    EXPECT_EQ(h->v4, Vector4(1, 2, 3, 4));
    EXPECT_NEAR(h->rot.eulerAngles().z, 90.0f, 1e-3f);
    // The last two hex digits are alpha: 80 is 128 of 255. The comparison is made in bytes because
    // 128/255 has no exact float value.
    EXPECT_EQ(Color32(h->color), Color32(255, 0, 0, 128));
    EXPECT_EQ(h->color32, Color32(1, 2, 3, 4));
    EXPECT_EQ(h->rect, Rect(0, 5, 10, 20));
    EXPECT_EQ(h->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(h->words, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(h->awakeCount, 1);
}

// Checks the three places a reference can lead: to an object of this scene, to a kept template,
// and, for references written inside a template, to the copy made for this scene.
TEST_F(SceneFileTest, ReferencesPointIntoTheLoadedSceneAndTemplatesStayTemplates) {
    Scene* scene = SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    ASSERT_NE(scene, nullptr);
    const Holder* world = HolderAt(scene, "World");
    Holder* coinA = HolderAt(scene, "World/Row/CoinA");
    Holder* coinB = HolderAt(scene, "World/Row/CoinB");
    Holder* other = HolderAt(scene, "Other");
    // Stops the test here if one is not found, since all four are dereferenced below.
    ASSERT_TRUE(world && coinA && coinB && other);

    EXPECT_EQ(world->target, coinB->gameObject());
    // The same kind of "ref" gives a GameObject, a Transform or a component, depending on the type
    // of the field it is read into.
    EXPECT_EQ(world->anchor, world->transform());
    EXPECT_EQ(world->peer, other);
    EXPECT_EQ(world->weakPeer.Get(), other);
    // The null in the list keeps its place, so CoinA stays at index 2.
    EXPECT_EQ(world->peers, (std::vector<Holder*>{other, nullptr, coinA}));
    // World's peer is Other and Other's peer is World. Whichever is built first names an object
    // that does not exist yet, so references can be settled only once both are there.
    EXPECT_EQ(other->peer, world);

    // The template field keeps the kept template, which no scene search finds.
    ASSERT_NE(world->prefab, nullptr);
    EXPECT_EQ(world->prefab, Resources::LoadTemplate("Prefabs/Coin"));
    EXPECT_FALSE(world->prefab->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("Coin"), nullptr);

    // The nested templates' own references were moved onto this scene's copies.
    const Holder* row = HolderAt(scene, "World/Row");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->target, coinA->gameObject());
    EXPECT_EQ(row->peers, (std::vector<Holder*>{coinA, coinB}));
    EXPECT_EQ(coinA->gameObject()->scene(), scene);
    EXPECT_EQ(coinA->transform()->localPosition(), Vector3(-20, 0, 0));

    // Overrides: the instance entry sets 2 over the template's 1, the scene's override sets 42.
    EXPECT_EQ(coinA->count, 1);
    EXPECT_EQ(coinA->label, "coin");
    EXPECT_EQ(coinB->count, 42);
    // The inactive object's behaviour is not awake; the active ones are, once each.
    EXPECT_EQ(other->awakeCount, 0);
    EXPECT_EQ(coinB->awakeCount, 1);
}

// Instantiate has to tell two kinds of reference apart: those into the copied tree move to the
// copy, those out of it stay.
TEST_F(SceneFileTest, InstantiatingALoadedTreeRemapsRegisteredReferences) {
    Scene* scene = SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    ASSERT_NE(scene, nullptr);
    GameObject* world = scene->GetRootGameObjects()[0];
    GameObject* copy = Object::Instantiate(world);
    const Holder* h = copy->GetComponent<Holder>();
    // The search starts at the copy, so the path leaves out "World", and finding CoinB does not
    // depend on what the copy is called.
    Transform* copyB = copy->transform()->Find("Row/CoinB");
    ASSERT_NE(copyB, nullptr);
    EXPECT_EQ(h->target, copyB->gameObject());
    EXPECT_EQ(h->anchor, copy->transform());
    // Outside the copied tree a reference stays as it was.
    EXPECT_EQ(h->peer, HolderAt(scene, "Other"));
    EXPECT_EQ(h->weakPeer.Get(), HolderAt(scene, "Other"));
    // peers holds Other, null and CoinA. Index 2 is the entry inside the tree, so within one list
    // some entries move and others do not.
    EXPECT_EQ(h->peers[2], copy->transform()->Find("Row/CoinA")->gameObject()->GetComponent<Holder>());
}

TEST_F(SceneFileTest, TemplatesAreBuiltOnceKeptAsleepAndCopiedAwake) {
    // Asked for in another case first; the next lines show that both spellings lead to one object
    // and one cache entry.
    GameObject* coin = Resources::LoadTemplate("prefabs/COIN");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Coin"), coin);
    EXPECT_EQ(TemplateCache::Count(), 1);
    // The template's own flag is on although it is inactive in the hierarchy. A copy made from it
    // can therefore be active at once, with no call to SetActive.
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_FALSE(coin->activeInHierarchy());
    EXPECT_EQ(coin->GetComponent<Holder>()->awakeCount, 0);
    EXPECT_EQ(Object::FindObjectOfType<Holder>(true), nullptr);

    GameObject* copy = Object::Instantiate(coin);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->GetComponent<Holder>()->awakeCount, 1);
    EXPECT_EQ(copy->GetComponent<Holder>()->label, "coin");
    // Waking the copy leaves the template asleep, so it can be copied again from the same state.
    EXPECT_EQ(coin->GetComponent<Holder>()->awakeCount, 0);

    // A template that can't be read gives null and a log entry, so callers have to check the
    // result.
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Missing"), nullptr);
    EXPECT_TRUE(Logged("template 'Prefabs/Missing' is missing or unreadable"));
}

TEST_F(SceneFileTest, AsyncLoadReadsTheFileAndAnUnknownSceneFails) {
    auto op = SceneManager::LoadSceneAsync("Level");
    EXPECT_FALSE(op->failed());
    // The file's scene is not expected at once: the operation has four frames to finish.
    Frames(4);
    ASSERT_TRUE(op->isDone());
    ASSERT_NE(op->scene(), nullptr);
    EXPECT_EQ(op->scene()->rootCount(), 2);

    auto missing = SceneManager::LoadSceneAsync("Nowhere");
    // An unknown name is done at once, without a frame. Code that waits for isDone() must ask
    // failed() too before it uses the scene.
    EXPECT_TRUE(missing->isDone());
    EXPECT_TRUE(missing->failed());
    EXPECT_TRUE(Logged("'Nowhere' couldn't be loaded"));
}

// Each broken part is reported with the file, the object, the component and the field; the rest of
// the file is read.
TEST_F(SceneFileTest, UnknownComponentsFieldsAndBadValuesAreReportedAndSkipped) {
    // The misspelt keys "chidren" and "spede" are the input under test and must stay as they are.
    // Good and bad parts are mixed on purpose: the first Holder has a valid count beside a bad
    // mood, and "Nope" stands between two Holders.
    resources.Write("Scenes/Broken.json", R"({"objects": [
      {"name": "A", "chidren": [],
       "components": [{"Holder": {"count": 3, "spede": 1, "mood": "Sleepy"}}, {"Nope": {"x": 1}},
                      {"Holder": {"count": "many", "label": "second"}}],
       "children": [{"name": "B", "transform": {"position": [1, 2]}}]}
    ]})");
    Scene* scene = SceneManager::LoadScene("Broken", LoadSceneMode::Additive);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(Logged("Scenes/Broken: object 'A' component 'Holder': unknown field 'spede'"));
    EXPECT_TRUE(
        Logged("Scenes/Broken: object 'A' component 'Holder' field 'mood': unknown value \"Sleepy\""));
    EXPECT_TRUE(Logged("Scenes/Broken: object 'A': unknown component 'Nope'"));
    EXPECT_TRUE(Logged("Scenes/Broken: object 'A' component 'Holder' field 'count': expected a number"));
    EXPECT_TRUE(Logged("Scenes/Broken: object 'A': unknown key 'chidren'"));
    // An object in a child list is named by its path, 'A/B', and faults in the transform block are
    // reported as if it were a component called 'Transform'.
    EXPECT_TRUE(
        Logged("Scenes/Broken: object 'A/B' component 'Transform' field 'position': expected an array of 3"));

    GameObject* a = scene->GetRootGameObjects()[0];
    const std::vector<Holder*> holders = a->GetComponents<Holder>();
    // "Nope" adds no component and does not keep the Holder after it from being read.
    ASSERT_EQ(holders.size(), 2u);
    EXPECT_EQ(holders[0]->count, 3);
    EXPECT_EQ(holders[0]->mood, Mood::Calm);
    // "many" leaves the default of 0, not the 3 of the first Holder: each entry fills a component
    // of its own.
    EXPECT_EQ(holders[1]->count, 0);
    EXPECT_EQ(holders[1]->label, "second");
    ASSERT_NE(a->transform()->Find("B"), nullptr);
    // A position of two numbers is refused whole. The result is (0, 0, 0), not (1, 2, 0).
    EXPECT_EQ(a->transform()->Find("B")->localPosition(), Vector3::zero());
}

TEST_F(SceneFileTest, BrokenReferencesAndTemplatesAreReportedAndLeftEmpty) {
    // Loop includes Loop2, which includes Loop again while it is still being built. Without a
    // check for this, loading would never end.
    resources.Write("Prefabs/Loop.json", R"({"name": "Loop", "children": [{"template": "Prefabs/Loop2"}]})");
    resources.Write("Prefabs/Loop2.json", R"({"name": "Loop2", "children": [{"template": "Prefabs/Loop"}]})");
    // A's three references fail in different ways: B exists but has no Holder, Nobody does not
    // exist, and A exists but has no Tag.
    resources.Write("Scenes/Refs.json", R"({"objects": [
      {"name": "A", "components": [{"Holder": {"peer": {"ref": "B"}, "target": {"ref": "Nobody"},
                                                "weakPeer": {"ref": "A", "component": "Tag"}}}]},
      {"name": "B"},
      {"name": "Ghost", "template": "Prefabs/NotThere", "children": [{"name": "Kept"}]},
      {"name": "Looping", "template": "Prefabs/Loop"}
    ]})");
    Scene* scene = SceneManager::LoadScene("Refs", LoadSceneMode::Additive);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(
        Logged("Scenes/Refs: object 'A' component 'Holder' field 'peer': object 'B' has no component"));
    EXPECT_TRUE(
        Logged("Scenes/Refs: object 'A' component 'Holder' field 'target': no object 'Nobody' in this file"));
    EXPECT_TRUE(Logged("field 'weakPeer': object 'A' has no component of the field's type"));
    EXPECT_TRUE(Logged("Scenes/Refs: object 'Ghost': template 'Prefabs/NotThere' is missing or unreadable"));
    EXPECT_TRUE(Logged("template 'Prefabs/Loop' includes itself"));

    const Holder* a = HolderAt(scene, "A");
    EXPECT_EQ(a->peer, nullptr);
    EXPECT_EQ(a->target, nullptr);
    // A missing template leaves an empty object with its children, so the rest of the file holds.
    ASSERT_EQ(scene->rootCount(), 4);
    // Roots keep the file's order, A, B, Ghost, Looping, so Ghost is at index 2. Its name comes
    // from its own entry, not from the template that couldn't be read.
    EXPECT_EQ(scene->GetRootGameObjects()[2]->name(), "Ghost");
    EXPECT_NE(scene->GetRootGameObjects()[2]->transform()->Find("Kept"), nullptr);
}

TEST_F(SceneFileTest, TransformsAreGivenInTheirOwnBlock) {
    // Both mistakes are about the transform: a type nobody knows, and a Transform listed among the
    // components, where that name is not accepted. The object is still made.
    resources.Write("Scenes/Transforms.json", R"({"objects": [
      {"name": "A", "transform": {"type": "Spring"}, "components": [{"Transform": {}}]}
    ]})");
    Scene* scene = SceneManager::LoadScene("Transforms", LoadSceneMode::Additive);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(Logged("unknown transform type 'Spring'"));
    EXPECT_TRUE(Logged("unknown component 'Transform'"));
    EXPECT_EQ(scene->rootCount(), 1);
}

// A class that writes no RemapReferences still has its registered references moved into a copy.
TEST_F(SceneFileTest, InstantiateRemapsRegisteredFieldsOfCodeBuiltObjects) {
    // No file is read here, so the references can be moved only by way of the registered fields.
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    auto* h = root->AddComponent<Holder>();
    h->target = child;
    h->anchor = child->transform();
    h->peer = child->AddComponent<Holder>();
    h->weakPeer = h->peer;
    // The list also holds its own owner, which must become the copy and not stay h.
    h->peers = {h->peer, h};
    GameObject* copy = Object::Instantiate(root);
    const Holder* c = copy->GetComponent<Holder>();
    GameObject* copyChild = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(c->target, copyChild);
    EXPECT_EQ(c->anchor, copyChild->transform());
    EXPECT_EQ(c->peer, copyChild->GetComponent<Holder>());
    EXPECT_EQ(c->weakPeer.Get(), copyChild->GetComponent<Holder>());
    // c points to const while the list holds plain pointers, hence the cast. The second entry is
    // the copy itself.
    EXPECT_EQ(c->peers, (std::vector<Holder*>{copyChild->GetComponent<Holder>(), const_cast<Holder*>(c)}));
}

TEST_F(SceneFileTest, RegistryKnowsNamesAndRefusesASecondClassUnderOneName) {
    ASSERT_NE(ComponentRegistry::Find("Holder"), nullptr);
    EXPECT_EQ(ComponentRegistry::Find("Holder")->fields.size(), 21u);
    GameObject* go = GameObject::Create("X");
    // NameOf goes the other way, from a component to the name its class was registered under.
    EXPECT_EQ(ComponentRegistry::NameOf(*go->AddComponent<Tag>()), "Tag");
    // The refused call still returns something Field can be called on, so the chain runs to its
    // end, but the field must not reach Holder's entry: the count below stays 21 and does not
    // become 22.
    ComponentRegistry::Register<Tag>("Holder").Field("level", &Tag::level);
    EXPECT_TRUE(Logged("the name 'Holder' is already registered"));
    EXPECT_EQ(ComponentRegistry::Find("Holder")->fields.size(), 21u);
}

}  // namespace
