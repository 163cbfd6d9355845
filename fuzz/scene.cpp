// Scene and template files: read as Resources reads a JSON resource and built as a scene load builds
// its root objects (templates they name come from the shipped Resources).
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/scene/SceneFile.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Folder();
    engine::Engine::Reset();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!doc.is_discarded() && doc.is_object()) engine::SceneFile::Build(doc, "Scenes/Fuzz");
    engine::Engine::Reset();
    return 0;
}
