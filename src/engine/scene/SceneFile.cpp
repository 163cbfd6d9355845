/*
 * Turns JSON documents into trees of game objects, for scenes, templates and documents passed in
 * directly. The public functions load or take a document and hand it to ReadDocument, which reads
 * the top-level entries with the recursive ReadObject and resolves references at the end.
 * ReadObject makes a new object or instantiates a template, then applies the entry's own keys, its
 * overrides and its children in that order. The LoadContext passed along carries the current path
 * for messages, the ids and the queued references. A bad key or component entry is reported and
 * passed over, so the rest of the entry is still read.
 */
#include "engine/scene/SceneFile.h"

#include <initializer_list>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/io/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/TemplateCache.h"

namespace engine {

namespace {

bool IsOneOf(const std::string& key, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

// The transform class an entry asks for: "transform"."type", else "RectTransform" for a "rect" block,
// else the class a listed component needs; "" for a plain transform.
std::string TransformTypeOf(const SceneJson& entry) {
    // An explicit type wins over everything below: {"transform": {"type": "Transform"}, "rect":
    // {}} asks for a plain transform in spite of the "rect" block. A "transform" that is not an
    // object is passed over here and reported later by ReadTransform.
    if (auto t = entry.find("transform"); t != entry.end() && t->is_object()) {
        if (auto type = t->find("type"); type != t->end() && type->is_string())
            return type->get<std::string>();
    }
    if (entry.contains("rect")) return "RectTransform";
    if (auto comps = entry.find("components"); comps != entry.end() && comps->is_array()) {
        // The first listed component that needs a special transform decides. Malformed entries are
        // skipped without a message, because ReadComponents reports them when it reads the same
        // list.
        for (const auto& c : *comps) {
            if (!c.is_object() || c.size() != 1) continue;
            const ComponentInfo* info = ComponentRegistry::Find(c.begin().key());
            if (info != nullptr && !info->requiredTransform.empty()) return info->requiredTransform;
        }
    }
    return {};
}

// The transform for a new object of an entry, or null for a plain one.
Transform* MakeTransform(const std::string& typeName, LoadContext& ctx, const ComponentType*& type) {
    // On a null result `type` is left untouched; ReadObject then makes the object with
    // GameObject::Create and does not use it.
    if (typeName.empty() || typeName == "Transform") return nullptr;
    const ComponentInfo* info = ComponentRegistry::Find(typeName);
    if (info == nullptr || !info->isTransform || !info->create) {
        ctx.Error("unknown transform type '" + typeName + "'; a plain transform is used");
        return nullptr;
    }
    type = info->engineType;
    // The cast relies on the isTransform check above, since create() returns a Component pointer.
    return static_cast<Transform*>(info->create());
}

// Gives a plain transform the class the entry needs (an instance of a template made for 3D, say).
void EnsureTransformType(GameObject* go, const std::string& typeName, LoadContext& ctx) {
    // Asking for a plain transform changes nothing, so an instance whose template has a
    // RectTransform keeps it when the entry names no other class.
    if (typeName.empty() || typeName == "Transform") return;
    const ComponentInfo* info = ComponentRegistry::Find(typeName);
    if (info == nullptr || !info->isTransform || !info->create) {
        ctx.Error("unknown transform type '" + typeName + "'");
        return;
    }
    // A transform that already is of the wanted class stays, together with the values the template
    // gave it.
    if (info->isInstance(*go->transform())) return;
    go->ReplaceTransform(static_cast<Transform*>(info->create()), info->engineType);
}

// Reads the fields in file order. The result of read() is not checked, since a failing reader has
// reported the value itself, and the loop goes on with the next field.
void ReadFields(Component& c, const SceneJson& fields, LoadContext& ctx,
                std::initializer_list<const char*> skip) {
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (IsOneOf(it.key(), skip)) continue;
        ctx.SetField(it.key());
        const FieldInfo* f = ComponentRegistry::FindField(c, it.key());
        if (f == nullptr) {
            // The field is cleared first so that the message does not name the unknown key twice.
            ctx.SetField("");
            ctx.Error("unknown field '" + it.key() + "'");
            continue;
        }
        f->read(c, it.value(), ctx);
    }
    ctx.SetField("");
}

// Serves both the "transform" and the "rect" block; `what` is just the key to show in the message.
// Both blocks write to the object's one transform.
void ReadTransform(GameObject* go, const SceneJson& block, LoadContext& ctx, const char* what) {
    if (!block.is_object()) {
        ctx.Error(std::string("\"") + what + "\" must be an object");
        return;
    }
    Transform* t = go->transform();
    ctx.SetComponent(ComponentRegistry::NameOf(*t));
    for (auto it = block.begin(); it != block.end(); ++it) {
        const std::string& key = it.key();
        ctx.SetField(key);
        // The type was used before this call, by TransformTypeOf, to choose the class of the
        // transform, so there is nothing left to set.
        if (key == "type") continue;
        // These three keys are handled ahead of the registry, so a registered transform field of
        // the same name would not be reached. The setter runs only when the value could be read;
        // otherwise the transform keeps what it had.
        if (key == "position") {
            Vector3 v = t->localPosition();
            if (FieldCodec<Vector3>::Read(it.value(), v, ctx)) t->SetLocalPosition(v);
        } else if (key == "rotation") {
            Quaternion q = t->localRotation();
            if (FieldCodec<Quaternion>::Read(it.value(), q, ctx)) t->SetLocalRotation(q);
        } else if (key == "scale") {
            Vector3 v = t->localScale();
            if (FieldCodec<Vector3>::Read(it.value(), v, ctx)) t->SetLocalScale(v);
        } else if (const FieldInfo* f = ComponentRegistry::FindField(*t, key)) {
            f->read(*t, it.value(), ctx);
        } else {
            ctx.SetField("");
            ctx.Error("unknown field '" + key + "'");
        }
    }
    ctx.SetField("");
    ctx.SetComponent("");
}

// Adds the entry's components to `go`; on a template instance a listed class patches the instance's
// component of that class when it has one.
void ReadComponents(GameObject* go, const SceneJson& list, LoadContext& ctx, bool patch) {
    if (!list.is_array()) {
        ctx.Error("\"components\" must be an array of {\"ComponentName\": {fields}}");
        return;
    }
    for (const auto& entry : list) {
        // The single key is the class name. Using a list of such objects keeps the order of the
        // components and lets a class appear twice: without `patch`, two entries of one class
        // create two components.
        if (!entry.is_object() || entry.size() != 1) {
            ctx.Error("a component entry is {\"ComponentName\": {fields}}, found " + entry.dump());
            continue;
        }
        const std::string& typeName = entry.begin().key();
        const SceneJson& fields = entry.begin().value();
        const ComponentInfo* info = ComponentRegistry::Find(typeName);
        if (info == nullptr) {
            ctx.Error("unknown component '" + typeName + "'");
            continue;
        }
        if (info->isTransform) {
            ctx.Error("'" + typeName + "' is a transform: give it in \"transform\" or \"rect\"");
            continue;
        }
        // Null is accepted as "no fields": {"Name": null} adds a component with its defaults, or
        // leaves a patched one as it was.
        if (!fields.is_object() && !fields.is_null()) {
            ctx.Error("the fields of '" + typeName + "' must be an object");
            continue;
        }
        // When patching, the component found keeps the fields the entry does not list. When the
        // instance has none of this class, the code falls through and adds one, just as for a new
        // object.
        Component* c = patch ? ComponentRegistry::FindComponent(go, typeName) : nullptr;
        if (c == nullptr) {
            // A class without a create function can still be patched, because this test is reached
            // only when no component was found.
            if (!info->create) {
                ctx.Error("component '" + typeName + "' cannot be made (it is abstract)");
                continue;
            }
            c = info->create();
            // Attaching comes before the fields are read, so a component with a bad field is still
            // on the object, with its other fields set.
            go->AttachComponent(c, info->engineType);
        }
        if (fields.is_null()) continue;
        ctx.SetComponent(typeName);
        if (auto en = fields.find("enabled");
            en != fields.end() && !ComponentRegistry::FindField(*c, "enabled")) {
            ctx.SetField("enabled");
            bool enabled = true;
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                if (FieldCodec<bool>::Read(*en, enabled, ctx)) b->SetEnabled(enabled);
            } else {
                ctx.Error("only behaviours can be disabled");
            }
            ctx.SetField("");
        }
        ReadFields(*c, fields, ctx, {"enabled"});
        ctx.SetComponent("");
    }
}

// The keys an entry and an override share: what can be set on an object that already exists.
void ReadObjectKeys(GameObject* go, const SceneJson& entry, LoadContext& ctx, bool patch) {
    // Keys that are absent leave the object as it is, which lets the same code fill a new object
    // and patch an instance. The order is fixed by this function and not by the file.
    if (auto it = entry.find("name"); it != entry.end()) {
        if (it->is_string()) {
            go->SetName(it->get<std::string>());
        } else {
            ctx.Error("\"name\" must be a text");
        }
    }
    if (auto it = entry.find("tag"); it != entry.end()) {
        if (it->is_string()) {
            go->SetTag(it->get<std::string>());
        } else {
            ctx.Error("\"tag\" must be a text");
        }
    }
    if (auto it = entry.find("layer"); it != entry.end()) {
        // -1 stands for "nothing to set". For 32, the range check reports the value and puts -1
        // back, so SetLayer is not called and the object keeps its layer.
        int layer = -1;
        if (it->is_string()) {
            layer = LayerMask::NameToLayer(it->get<std::string>());
            if (layer < 0) ctx.Error("unknown layer name " + it->dump());
        } else if (FieldCodec<int>::Read(*it, layer, ctx) && (layer < 0 || layer > 31)) {
            ctx.Error("layers are 0..31, found " + it->dump());
            layer = -1;
        }
        if (layer >= 0) go->SetLayer(layer);
    }
    // The "transform" block is read first, so a key given in both blocks ends with the value from
    // "rect". Components follow, when the transform already has its values.
    if (auto it = entry.find("transform"); it != entry.end()) ReadTransform(go, *it, ctx, "transform");
    if (auto it = entry.find("rect"); it != entry.end()) ReadTransform(go, *it, ctx, "rect");
    if (auto it = entry.find("components"); it != entry.end()) ReadComponents(go, *it, ctx, patch);
    // The active flag comes after the transform and components of this entry, but before the
    // overrides and children, which ReadObject handles later.
    if (auto it = entry.find("active"); it != entry.end()) {
        bool active = true;
        if (FieldCodec<bool>::Read(*it, active, ctx)) go->SetActive(active);
    }
}

// An empty parent adds no slash, so a root gives "Canvas" and its child "Canvas/Panel", the same
// form that references use.
std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

GameObject* ReadObject(const SceneJson& entry, Transform* parent, const std::string& parentPath,
                       LoadContext& ctx);

// Applies changes to objects inside an instance, one by one in list order. A path is looked up
// when its turn comes, so after an override has renamed an object, later ones must use the new
// name.
void ReadOverrides(GameObject* instance, const SceneJson& list, const std::string& path, LoadContext& ctx) {
    if (!list.is_array()) {
        ctx.Error("\"overrides\" must be an array of {\"path\": \"Child/Name\", ...}");
        return;
    }
    for (const auto& o : list) {
        if (!o.is_object() || !o.contains("path") || !o["path"].is_string()) {
            ctx.Error("an override needs a \"path\" inside the instance");
            continue;
        }
        const std::string sub = o["path"].get<std::string>();
        GameObject* target = instance;
        // An empty path or "." means the root of the instance itself.
        if (!sub.empty() && sub != ".") {
            Transform* t = instance->transform()->Find(sub);
            target = t != nullptr ? t->gameObject() : nullptr;
        }
        if (target == nullptr) {
            ctx.Error("the instance has no object '" + sub + "' to override");
            continue;
        }
        // The old path is put back at the end of the round, so that an error in the next override
        // is not reported under this object.
        const std::string savedPath = ctx.objectPath();
        ctx.SetObjectPath(JoinPath(path, sub));
        // Unknown keys are reported but the known ones still apply. "children", "template" and
        // "overrides" count as unknown here: an override cannot add objects.
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!IsOneOf(it.key(),
                         {"path", "id", "name", "tag", "layer", "active", "transform", "rect", "components"}))
                ctx.Error("unknown key '" + it.key() + "' in an override");
        }
        // This must come before ReadObjectKeys, which writes the block into the transform the
        // object has at that moment.
        EnsureTransformType(target, TransformTypeOf(o), ctx);
        ReadObjectKeys(target, o, ctx, true);
        // An id given here lets references in this file reach an object inside the instance. Ids
        // written in the template file do not help, as BuildTemplate reads that file with a
        // context of its own.
        if (auto id = o.find("id"); id != o.end()) {
            if (id->is_string()) {
                ctx.AddId(id->get<std::string>(), target);
            } else {
                ctx.Error("\"id\" must be a text");
            }
        }
        ctx.SetObjectPath(savedPath);
    }
}

// Returns null only for an entry that is not a JSON object. The entry's own children are read by
// calling this function again with the new object as parent.
GameObject* ReadObject(const SceneJson& entry, Transform* parent, const std::string& parentPath,
                       LoadContext& ctx) {
    if (!entry.is_object()) {
        ctx.SetObjectPath(parentPath);
        ctx.Error("an object entry must be a JSON object, found " + entry.dump());
        return nullptr;
    }
    const bool instance = entry.contains("template");
    std::string name = "GameObject";
    if (auto it = entry.find("name"); it != entry.end() && it->is_string()) {
        name = it->get<std::string>();
    } else if (instance && entry["template"].is_string()) {
        // Until the template is read, its file name names the instance in messages.
        const std::string t = entry["template"].get<std::string>();
        // "Templates/Ui/Button" gives "Button". Without a slash, find_last_of returns npos, and
        // npos + 1 wraps to 0, so the whole text is kept.
        name = t.substr(t.find_last_of('/') + 1);
    }
    GameObject* go = nullptr;
    if (instance) {
        const auto& t = entry["template"];
        GameObject* original = nullptr;
        // The path is set before loading, so that a message about a missing template names the
        // entry that asked for it.
        ctx.SetObjectPath(JoinPath(parentPath, name));
        if (t.is_string()) {
            original = TemplateCache::Load(t.get<std::string>(), &ctx);
        } else {
            ctx.Error("\"template\" must be a resource path");
        }
        if (original != nullptr) {
            go = Object::Instantiate(original, parent, false);
            // An instance without a "name" key goes by the name it really has, and the path below
            // is built again from it.
            if (!entry.contains("name")) name = go->name();
        }
    }
    const std::string path = JoinPath(parentPath, name);
    ctx.SetObjectPath(path);
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (!IsOneOf(it.key(), {"id", "name", "tag", "layer", "active", "transform", "rect", "components",
                                "children", "template", "overrides"}))
            ctx.Error("unknown key '" + it.key() + "'");
    }
    const std::string transformType = TransformTypeOf(entry);
    if (go == nullptr) {
        // A missing template leaves an empty object, so the rest of the file still finds it.
        const ComponentType* type = nullptr;
        Transform* t = MakeTransform(transformType, ctx, type);
        go = t != nullptr ? GameObject::CreateWithTransform(name, t, type, parent)
                          : GameObject::Create(name, parent);
    } else {
        EnsureTransformType(go, transformType, ctx);
    }
    // The id is added before those of the overrides and children. Since AddId keeps the first use,
    // the outer object wins when an id is repeated further down.
    if (auto it = entry.find("id"); it != entry.end()) {
        if (it->is_string()) {
            ctx.AddId(it->get<std::string>(), go);
        } else {
            ctx.Error("\"id\" must be a text");
        }
    }
    // `instance` is also true when the template failed to load. The empty object made in its place
    // then gets its listed components through the creating branch of ReadComponents.
    ReadObjectKeys(go, entry, ctx, instance);
    // Overrides run after the entry's own keys, so one with the path "." has the last word. They
    // run before "children", so they cannot reach the children this entry adds.
    if (auto it = entry.find("overrides"); it != entry.end()) {
        if (instance) {
            ReadOverrides(go, *it, path, ctx);
        } else {
            ctx.Error("\"overrides\" only applies to template instances");
        }
    }
    if (auto it = entry.find("children"); it != entry.end()) {
        if (it->is_array()) {
            // A malformed child is reported by its own call and its null result ignored, so its
            // siblings are still read.
            for (const auto& child : *it)
                ReadObject(child, go->transform(), path, ctx);
        } else {
            ctx.Error("\"children\" must be an array");
        }
        // Reading children leaves the path of the last one in the context, so this object's path
        // is set again.
        ctx.SetObjectPath(path);
    }
    return go;
}

// Accepts two forms: an object with an "objects" list, or a single entry. Anything else, such as a
// top-level array, also goes to ReadObject, which reports it and returns null.
std::vector<GameObject*> ReadDocument(const SceneJson& doc, Transform* parent, LoadContext& ctx) {
    std::vector<GameObject*> roots;
    if (doc.is_object() && doc.contains("objects")) {
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            if (it.key() != "objects") ctx.Error("unknown key '" + it.key() + "' in a scene file");
        }
        const auto& list = doc["objects"];
        if (!list.is_array()) {
            ctx.Error("\"objects\" must be an array");
            return roots;
        }
        for (const auto& entry : list) {
            if (GameObject* go = ReadObject(entry, parent, "", ctx)) {
                // Only top-level objects become roots, in file order, which is the order
                // FindTarget tries them in.
                ctx.AddRoot(go);
                roots.push_back(go);
            }
        }
    } else if (GameObject* go = ReadObject(doc, parent, "", ctx)) {
        ctx.AddRoot(go);
        roots.push_back(go);
    }
    ctx.SetObjectPath("");
    // References wait until here because one may point at an object further down in the file.
    // Their messages use the place saved with them, so clearing the path first loses nothing.
    ctx.ResolveReferences();
    return roots;
}

}  // namespace

std::string SceneFile::ScenePath(std::string_view sceneName) {
    return "Scenes/" + std::string(sceneName);
}

bool SceneFile::SceneExists(std::string_view sceneName) {
    return Resources::Exists(ScenePath(sceneName));
}

std::optional<SceneJson> SceneFile::ReadScene(std::string_view path) {
    std::optional<SceneJson> doc = Resources::LoadJson(path);
    if (!doc) {
        Debug::LogError("Scene file '" + std::string(path) + "' is missing or unreadable");
        return std::nullopt;
    }
    if (!doc->is_object()) {
        Debug::LogError("Scene file '" + std::string(path) + "' is not a JSON object");
        return std::nullopt;
    }
    return doc;
}

// False means that the document could not be read. Errors inside it are logged while the rest is
// built, and the result is still true.
bool SceneFile::BuildScene(std::string_view path, Scene& scene) {
    std::optional<SceneJson> doc = ReadScene(path);
    if (!doc) return false;
    BuildScene(*doc, path, scene);
    return true;
}

void SceneFile::BuildScene(const SceneJson& document, std::string_view path, Scene&) {
    LoadContext ctx{std::string(path)};
    ReadDocument(document, nullptr, ctx);
}

// `from` is the context of the file that uses the template, or null. It receives just the message
// about an unreadable file; errors inside the template are logged under the template's path and do
// not raise the count in `from`.
GameObject* SceneFile::BuildTemplate(std::string_view path, Transform* parent, LoadContext* from) {
    std::optional<SceneJson> doc = Resources::LoadJson(path);
    if (!doc) {
        const std::string message = "template '" + std::string(path) + "' is missing or unreadable";
        if (from != nullptr) {
            from->Error(message);
        } else {
            Debug::LogError(message);
        }
        return nullptr;
    }
    // A separate context keeps the template's ids and roots apart, so its references resolve
    // within its own file and may reuse ids of the file that asked for it.
    LoadContext ctx{std::string(path)};
    if (doc->is_object() && doc->contains("objects")) {
        ctx.Error("a template file holds one object entry, not \"objects\"");
        return nullptr;
    }
    // With "objects" ruled out above, the result holds one root or none.
    std::vector<GameObject*> roots = ReadDocument(*doc, parent, ctx);
    return roots.empty() ? nullptr : roots.front();
}

std::vector<GameObject*> SceneFile::Build(const SceneJson& document, std::string_view path,
                                          Transform* parent) {
    detail::EngineState& es = detail::State();
    // Held back during the whole read, so that the trees are complete and their references
    // resolved before this function activates them. It is a counter so that suspensions can nest:
    // starting from 1 it goes to 2 and back to 1, and this call then activates nothing.
    ++es.suspendActivation;
    LoadContext ctx{std::string(path)};
    std::vector<GameObject*> roots = ReadDocument(document, parent, ctx);
    --es.suspendActivation;
    if (es.suspendActivation == 0) {
        for (GameObject* root : roots) {
            if (Object::Lookup(root->Slot(), root->Generation()) != nullptr)
                detail::Lifecycle::ActivateTree(root);
        }
    }
    return roots;
}

}  // namespace engine
