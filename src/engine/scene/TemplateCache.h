#pragma once

#include <string_view>

namespace engine {

class GameObject;
class LoadContext;

/// The object templates read from template files, by resource path (case ignored). A template is
/// built once and kept for the process (until Engine::Reset) under a hidden, inactive holder outside
/// every scene, so its behaviours never run and searches never find it; Object::Instantiate copies
/// it. The template's own active flag is kept as authored, so its copies start as authored.
class TemplateCache {
public:
    /// The template at `path`, built on first use; null (logged, once per path) when the file is
    /// absent, unreadable or includes itself. `from` is the file that asks (for messages).
    static GameObject* Load(std::string_view path, LoadContext* from = nullptr);
    /// Whether the template at `path` is already built.
    static bool IsLoaded(std::string_view path);
    /// The number of templates built.
    static int Count();
    /// Destroys every template (Engine::Reset does it too).
    static void Clear();
};

}  // namespace engine
