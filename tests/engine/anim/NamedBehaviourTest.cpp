/*
 * Checks that a controller read from JSON attaches behaviours by registered type name, with
 * settings taken from their entries, and that each animator works on its own copy. A factory
 * registered at start-up links the name to the Counting class. The last test covers the record of
 * opened web pages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Counting : public StateMachineBehaviour {
public:
    int entered = 0;
    float speed = 1.0f;
    void OnStateEnter(Animator*, const AnimatorStateInfo&, int) override { ++entered; }
};

// The initialiser runs as a side effect before main, so the name is known before any controller
// here is parsed.
const bool registered = [] {
    AnimatorController::RegisterBehaviour("Counting", [](const nlohmann::ordered_json& s) {
        auto b = std::make_unique<Counting>();
        // The factory receives the behaviour's own JSON entry, and without a "speed" the default
        // of 1 stays.
        if (s.contains("speed")) b->speed = s["speed"].get<float>();
        return std::unique_ptr<StateMachineBehaviour>(std::move(b));
    });
    return true;
}();

using NamedBehaviourTest = testsupport::EngineTest;

TEST_F(NamedBehaviourTest, ControllerFilesAttachRegisteredBehavioursWithTheirSettings) {
    const auto controller = AnimatorController::Parse(nlohmann::ordered_json::parse(R"({
        "states": [{"name": "a", "length": 1}],
        "behaviours": [{"state": "a", "type": "Counting", "speed": 3},
                       {"state": "a", "type": "Unknown"}, {"state": "b", "type": "Counting"}]})"),
                                                      "machine.json");
    ASSERT_NE(controller, nullptr);
    // Of three entries one is kept: the second has an unregistered type and the third names a
    // state that does not exist.
    EXPECT_EQ(controller->behaviours().size(), 1u);
    EXPECT_TRUE(Logged("unknown behaviour type"));
    EXPECT_TRUE(Logged("a behaviour needs a known \"state\""));
    // Each animator gets its own behaviour.
    Animator* first = GameObject::Create("A")->AddComponent<Animator>();
    Animator* second = GameObject::Create("B")->AddComponent<Animator>();
    first->SetRuntimeAnimatorController(controller);
    second->SetRuntimeAnimatorController(controller);
    Frames(1);
    ASSERT_NE(first->GetBehaviour<Counting>(), second->GetBehaviour<Counting>());
    // A count of 1 on the first animator, with two animators running, shows that the counters are
    // not shared.
    EXPECT_EQ(first->GetBehaviour<Counting>()->entered, 1);
    EXPECT_FLOAT_EQ(second->GetBehaviour<Counting>()->speed, 3.0f);
}

TEST_F(NamedBehaviourTest, OpeningAWebPageIsRecordedUntilTheNextReset) {
    Application::OpenURL("https://example.org/help");
    EXPECT_EQ(Application::openedURLs(), std::vector<std::string>{"https://example.org/help"});
    // The list is cleared by Reset, so recorded pages do not carry over into what follows.
    Application::Reset();
    EXPECT_TRUE(Application::openedURLs().empty());
}

}  // namespace
