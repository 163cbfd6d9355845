#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/FieldInfo.h"

namespace engine {

class GameObject;

/// The state of reading one scene or template file: where the reader is (for messages), the local
/// ids and roots of the file's objects, and the references waiting for every object to exist.
class LoadContext {
public:
    /// Points a field at the target object of a reference (or a component on it, by name when given);
    /// returns an error message, or an empty text when it succeeded.
    using Resolver = std::function<std::string(GameObject* target, const std::string& componentName)>;

    /// A context for the file at resource path `path`.
    explicit LoadContext(std::string path);

    /// The file's resource path.
    const std::string& path() const { return path_; }
    /// Logs an error that names the file, the object, the component and the field being read.
    void Error(std::string_view message);
    /// The same as a warning.
    void Warning(std::string_view message);
    /// The number of errors reported so far.
    int errorCount() const { return errors_; }
    /// "object 'a/b' component 'C' field 'f'" for the place being read (empty parts left out).
    std::string Where() const;

    /// The object path being read ("" outside objects).
    const std::string& objectPath() const { return objectPath_; }
    /// Sets the object path being read.
    void SetObjectPath(std::string path) { objectPath_ = std::move(path); }
    /// Sets the component being read ("" for none).
    void SetComponent(std::string name) { component_ = std::move(name); }
    /// Sets the field being read ("" for none).
    void SetField(std::string name) { field_ = std::move(name); }

    /// Gives `go` the local id `id` (a second use of an id is reported and ignored).
    void AddId(const std::string& id, GameObject* go);
    /// Records a root object of the file (paths in references start at a root's name).
    void AddRoot(GameObject* go) { roots_.push_back(go); }
    /// The file's root objects in order.
    const std::vector<GameObject*>& roots() const { return roots_; }
    /// The object named by a local id, else by a path of names from a root ("Canvas/Panel/Button").
    GameObject* FindTarget(std::string_view target) const;

    /// Reads a reference value ({"ref": "id or path", "component": "Name"} or null) and queues
    /// `resolve` for when every object exists. Returns false (reported) for a malformed value.
    bool AddReference(const SceneJson& value, Resolver resolve);
    /// Runs the queued references in order (unknown targets are reported and the fields left null).
    void ResolveReferences();

private:
    struct Pending {
        std::string target;
        std::string component;
        std::string where;
        Resolver resolve;
    };

    std::string path_;
    std::string objectPath_;
    std::string component_;
    std::string field_;
    int errors_ = 0;
    std::map<std::string, GameObject*, std::less<>> ids_;
    std::vector<GameObject*> roots_;
    std::vector<Pending> pending_;
};

}  // namespace engine
