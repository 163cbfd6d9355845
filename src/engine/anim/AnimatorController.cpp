/*
 * Builds the state graph that Animators share, either through the Add methods or from JSON. Load
 * fetches the JSON and hands it to Parse, which reads parameters and states first, because
 * transitions and behaviours are checked against their names. A bad entry is logged and skipped
 * while the rest is kept; Parse gives null when the root is not an object or no usable state
 * remains. Behaviour types are looked up in one table for the whole process, which must be filled
 * before a controller that names them is parsed.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "engine/lang/EnumTable.h"

// A specialisation has to be declared before the first use that would instantiate the template, so
// both tables stand ahead of the parsing code.
template <>
struct engine::EnumTable<engine::AnimatorControllerParameterType> {
    using T = engine::AnimatorControllerParameterType;
    static constexpr std::pair<T, const char*> entries[] = {
        {T::Float, "Float"}, {T::Int, "Int"}, {T::Bool, "Bool"}, {T::Trigger, "Trigger"}};
};

template <>
struct engine::EnumTable<engine::AnimatorConditionMode> {
    using M = engine::AnimatorConditionMode;
    static constexpr std::pair<M, const char*> entries[] = {
        {M::If, "If"},     {M::IfNot, "IfNot"},   {M::Greater, "Greater"},
        {M::Less, "Less"}, {M::Equals, "Equals"}, {M::NotEqual, "NotEqual"}};
};

namespace engine {

namespace {

template <class E>
bool ParseEnumValue(const nlohmann::ordered_json& j, E& out) {
    if (j.is_string()) return TryParseEnum(j.get<std::string>(), out);
    // An integer goes through the same parser as text, so 3 is treated like "3". A number written
    // as 1.0 is not an integer to the JSON library and is refused.
    if (j.is_number_integer()) return TryParseEnum(std::to_string(j.get<int>()), out);
    return false;
}

float NumberOr(const nlohmann::ordered_json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    // Lets a Bool parameter write its default as true, stored as 1. Text, null and numbers that
    // are not finite give the fallback.
    if (it->is_boolean()) return it->get<bool>() ? 1.0f : 0.0f;
    if (it->is_number() && std::isfinite(it->get<double>())) return it->get<float>();
    return fallback;
}

std::map<std::string, AnimatorController::NamedBehaviourFactory, std::less<>>& NamedBehaviours() {
    // A local static is built on first use, so static initialisers elsewhere can register
    // behaviours whatever order they run in.
    static std::map<std::string, AnimatorController::NamedBehaviourFactory, std::less<>> factories;
    return factories;
}

}  // namespace

void AnimatorController::RegisterBehaviour(std::string name, NamedBehaviourFactory factory) {
    // emplace keeps the first factory when a name is registered twice. The name is copied rather
    // than moved because the message still needs it.
    if (!NamedBehaviours().emplace(name, std::move(factory)).second)
        Debug::LogError("Animator controller: the behaviour type '" + name + "' is registered already");
}

int AnimatorController::FindState(std::string_view name) const {
    // The index is how an Animator remembers its state, and states are only appended here, so an
    // index once given keeps its meaning.
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type,
                                      float defaultValue) {
    // Animator finds parameters by name and stores their values by position, so a second one of
    // the same name would make lookups ambiguous.
    for (const Parameter& p : parameters_) {
        if (p.name == name) {
            Debug::LogError("Animator controller: the parameter '" + name + "' exists already");
            return;
        }
    }
    parameters_.push_back({std::move(name), type, defaultValue});
}

void AnimatorController::AddState(std::string name, float length, bool loop, float speed) {
    if (FindState(name) >= 0) {
        Debug::LogError("Animator controller: the state '" + name + "' exists already");
        return;
    }
    // Computed before the next statement moves name away.
    const int hash = Animator::StringToHash(name);
    // A length of -2 is stored as 0 and an infinite speed as 1. A length of 0 makes the Animator
    // report the state as finished from the start.
    states_.push_back({std::move(name), hash, std::isfinite(length) ? std::max(0.0f, length) : 0.0f,
                       std::isfinite(speed) ? speed : 1.0f, loop});
    // The first state added becomes the default until SetDefaultState names another.
    if (defaultState_ < 0) defaultState_ = 0;
}

void AnimatorController::SetDefaultState(std::string_view name) {
    const int index = FindState(name);
    if (index < 0) {
        Debug::LogError("Animator controller: no state '" + std::string(name) + "' to make the default");
        return;
    }
    defaultState_ = index;
}

// Names are not checked here: Animator::Update passes over an unknown target, and an unknown
// parameter never passes. Without a trigger the caller should add conditions or an exit time
// through the returned reference, since a transition with no test fires on the next update in its
// source state. Use the reference before adding another transition, as growing the list may move
// its elements.
AnimatorController::Transition& AnimatorController::AddTransition(std::string from, std::string to,
                                                                  std::string trigger) {
    Transition t;
    t.from = std::move(from);
    t.to = std::move(to);
    if (!trigger.empty()) t.conditions.push_back({AnimatorConditionMode::If, std::move(trigger), 0.0f});
    transitions_.push_back(std::move(t));
    return transitions_.back();
}

AnimatorController::Transition& AnimatorController::AddAnyStateTransition(std::string to,
                                                                          std::string trigger) {
    // An empty source name is what Animator::Update looks for in its first pass.
    return AddTransition(std::string(), std::move(to), std::move(trigger));
}

void AnimatorController::AddStateBehaviour(std::string state, BehaviourFactory factory) {
    // The factory is stored, not run: each Animator given this controller calls it for an instance
    // of its own.
    behaviours_.emplace_back(std::move(state), std::move(factory));
}

std::shared_ptr<AnimatorController> AnimatorController::Load(std::string_view resourcePath) {
    std::optional<nlohmann::ordered_json> json = Resources::LoadJson(resourcePath);
    if (!json) {
        Debug::LogError("Animator controller not found: " + std::string(resourcePath));
        return nullptr;
    }
    return Parse(*json, resourcePath);
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(const nlohmann::ordered_json& json,
                                                              std::string_view source) {
    const std::string src(source);
    if (!json.is_object()) {
        Debug::LogError(src + ": an animator controller must be a JSON object");
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    // A missing key is fine and silent, a value of another type is logged, and both are then
    // treated as having no entries. The pointer refers into json and lives no longer than it.
    auto array = [&](const char* key) -> const nlohmann::ordered_json* {
        auto it = json.find(key);
        if (it == json.end()) return nullptr;
        if (!it->is_array()) {
            Debug::LogError(src + ": \"" + key + "\" must be an array");
            return nullptr;
        }
        return &*it;
    };
    if (const auto* params = array("parameters")) {
        for (const auto& p : *params) {
            AnimatorControllerParameterType type{};
            // contains must come before each [] lookup, because reading a missing key of a const
            // JSON object is undefined behaviour.
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("type") ||
                !ParseEnumValue(p["type"], type)) {
                Debug::LogError(
                    src +
                    ": a parameter needs a \"name\" and a \"type\" (Float, Int, Bool, Trigger): " + p.dump());
                continue;
            }
            c->AddParameter(p["name"].get<std::string>(), type, NumberOr(p, "default", 0.0f));
        }
    }
    if (const auto* states = array("states")) {
        for (const auto& s : *states) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                Debug::LogError(src + ": a state needs a \"name\": " + s.dump());
                continue;
            }
            // Only a JSON true makes the state loop; 1 or "true" counts as false.
            const bool loop = s.contains("loop") && s["loop"].is_boolean() && s["loop"].get<bool>();
            c->AddState(s["name"].get<std::string>(), NumberOr(s, "length", 1.0f), loop,
                        NumberOr(s, "speed", 1.0f));
        }
    }
    // Tested after the bad entries are dropped, so a list holding nothing but unusable states also
    // fails.
    if (c->states_.empty()) {
        Debug::LogError(src + ": an animator controller needs at least one state");
        return nullptr;
    }
    // An unknown name is logged by SetDefaultState, and the first state stays the default.
    if (auto d = json.find("defaultState"); d != json.end() && d->is_string())
        c->SetDefaultState(d->get<std::string>());
    auto knownParameter = [&](const std::string& name) {
        for (const Parameter& p : c->parameters_)
            if (p.name == name) return true;
        return false;
    };
    if (const auto* transitions = array("transitions")) {
        for (const auto& t : *transitions) {
            const std::string text = t.dump();
            if (!t.is_object() || !t.contains("to") || !t["to"].is_string() ||
                c->FindState(t["to"].get<std::string>()) < 0) {
                Debug::LogError(src + ": a transition needs a known \"to\" state, skipped: " + text);
                continue;
            }
            std::string from =
                t.contains("from") && t["from"].is_string() ? t["from"].get<std::string>() : "";
            // A missing source, one that is not text and kAnyState all end up as the empty name,
            // meaning any state. This comes before the lookup below, which would refuse kAnyState
            // unless a state had that name.
            if (from == kAnyState) from.clear();
            if (!from.empty() && c->FindState(from) < 0) {
                Debug::LogError(src + ": unknown \"from\" state, transition skipped: " + text);
                continue;
            }
            Transition tr;
            tr.from = from;
            tr.to = t["to"].get<std::string>();
            bool ok = true;
            // "trigger" is shorthand for an If condition. The parameter's type is not checked, so
            // a Bool works as well, but the Animator clears a value after use only for the Trigger
            // type.
            if (auto trig = t.find("trigger"); trig != t.end()) {
                if (!trig->is_string() || !knownParameter(trig->get<std::string>())) {
                    ok = false;
                } else {
                    tr.conditions.push_back({AnimatorConditionMode::If, trig->get<std::string>(), 0.0f});
                }
            }
            if (auto conds = t.find("conditions"); conds != t.end()) {
                // A value that is not an array marks the entry bad, and the loop then runs over an
                // empty array instead.
                if (!conds->is_array()) ok = false;
                for (const auto& cond : conds->is_array() ? *conds : nlohmann::ordered_json::array()) {
                    Condition k;
                    if (!cond.is_object() || !cond.contains("parameter") || !cond["parameter"].is_string() ||
                        !knownParameter(cond["parameter"].get<std::string>()) || !cond.contains("mode") ||
                        !ParseEnumValue(cond["mode"], k.mode)) {
                        // One bad condition drops the whole transition; leaving just the condition
                        // out would let it fire more easily than the table asks.
                        ok = false;
                        break;
                    }
                    k.parameter = cond["parameter"].get<std::string>();
                    k.threshold = NumberOr(cond, "threshold", 0.0f);
                    tr.conditions.push_back(std::move(k));
                }
            }
            // The exit time is required on top of the conditions. With exitTime 0.8 on a state of
            // length 2 at speed 1, a trigger set at 0.5 s stays set and fires the transition at
            // 1.6 s.
            if (auto exit = t.find("exitTime"); exit != t.end()) {
                if (exit->is_number()) {
                    tr.hasExitTime = true;
                    tr.exitTime = exit->get<float>();
                } else {
                    ok = false;
                }
            }
            // ok is tested first so that an entry refused above gets the message below, not this
            // one about having no test.
            if (ok && tr.conditions.empty() && !tr.hasExitTime) {
                Debug::LogError(
                    src + ": a transition needs a trigger, conditions or an exit time, skipped: " + text);
                continue;
            }
            if (!ok) {
                Debug::LogError(
                    src + ": a transition names an unknown parameter or a bad condition, skipped: " + text);
                continue;
            }
            // The order in the table is the priority: Update takes the first transition that
            // passes, after those from any state.
            c->transitions_.push_back(std::move(tr));
        }
    }
    if (const auto* behaviours = array("behaviours")) {
        for (const auto& b : *behaviours) {
            if (!b.is_object() || !b.contains("state") || !b["state"].is_string() ||
                c->FindState(b["state"].get<std::string>()) < 0 || !b.contains("type") ||
                !b["type"].is_string()) {
                Debug::LogError(src +
                                ": a behaviour needs a known \"state\" and a \"type\", skipped: " + b.dump());
                continue;
            }
            // Looked up now rather than when an Animator is set up, so registering the type later
            // does not help a controller already parsed.
            auto factory = NamedBehaviours().find(b["type"].get<std::string>());
            if (factory == NamedBehaviours().end()) {
                Debug::LogError(src + ": unknown behaviour type, skipped: " + b.dump());
                continue;
            }
            // The lambda holds copies of the factory and of the whole entry, so it stays valid
            // after json is gone. Each instance is made from the same settings, including any
            // extra keys of the entry.
            c->AddStateBehaviour(b["state"].get<std::string>(),
                                 [make = factory->second, settings = b] { return make(settings); });
        }
    }
    return c;
}

}  // namespace engine
