/*
 * Tracks where a reader stands in one file, so that messages can name the place, and holds
 * references back until the objects they name exist. While the tree is built, AddReference checks
 * a value and queues it as text, and ids and roots are collected on the side. ResolveReferences
 * then looks up the targets through FindTarget and hands them to the queued resolvers, so it must
 * run after the last object was added.
 */
#include "engine/scene/LoadContext.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

LoadContext::LoadContext(std::string path) : path_(std::move(path)) {}

// Path "Canvas/Play" and field "text" with no component give: object 'Canvas/Play' field 'text'.
std::string LoadContext::Where() const {
    std::string out;
    auto add = [&out](const char* what, const std::string& value) {
        if (value.empty()) return;
        if (!out.empty()) out += ' ';
        out += what;
        out += " '";
        out += value;
        out += '\'';
    };
    add("object", objectPath_);
    add("component", component_);
    add("field", field_);
    return out;
}

void LoadContext::Error(std::string_view message) {
    ++errors_;
    const std::string where = Where();
    Debug::LogError(path_ + ": " + (where.empty() ? std::string() : where + ": ") + std::string(message));
}

void LoadContext::Warning(std::string_view message) {
    const std::string where = Where();
    Debug::LogWarning(path_ + ": " + (where.empty() ? std::string() : where + ": ") + std::string(message));
}

void LoadContext::AddId(const std::string& id, GameObject* go) {
    if (!ids_.emplace(id, go).second) Error("the id '" + id + "' is used twice; the first stays");
}

// Ids win over paths. For "Canvas/Panel/Button" the head "Canvas" picks roots by name and
// "Panel/Button" is searched below them; a root without that path does not end the search, so a
// later root of the same name is tried.
GameObject* LoadContext::FindTarget(std::string_view target) const {
    if (auto it = ids_.find(target); it != ids_.end()) return it->second;
    const size_t slash = target.find('/');
    const std::string_view head = target.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->name() != head) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->transform()->Find(target.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

bool LoadContext::AddReference(const SceneJson& value, Resolver resolve) {
    if (value.is_null()) return true;
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string()) {
        Error("a reference must be null or {\"ref\": \"id or path\"}");
        return false;
    }
    Pending p;
    p.target = value["ref"].get<std::string>();
    if (auto it = value.find("component"); it != value.end()) {
        if (!it->is_string()) {
            Error("\"component\" of a reference must be a component name");
            return false;
        }
        p.component = it->get<std::string>();
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it.key() != "ref" && it.key() != "component")
            Error("unknown key '" + it.key() + "' in a reference");
    }
    // The place is kept as text now, because the reader has moved on when the resolver runs.
    p.where = Where();
    p.resolve = std::move(resolve);
    pending_.push_back(std::move(p));
    return true;
}

void LoadContext::ResolveReferences() {
    // Emptying the member first keeps this loop valid when a resolver queues another reference.
    std::vector<Pending> pending;
    pending.swap(pending_);
    for (Pending& p : pending) {
        GameObject* target = FindTarget(p.target);
        std::string error =
            target == nullptr ? "no object '" + p.target + "' in this file" : p.resolve(target, p.component);
        if (error.empty()) continue;
        ++errors_;
        Debug::LogError(path_ + ": " + (p.where.empty() ? std::string() : p.where + ": ") + error);
    }
}

}  // namespace engine
