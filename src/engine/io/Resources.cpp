/*
 * Finds read-only game data by a path without extension or case, and reads it as text, bytes or
 * JSON. One walk of the root folder fills an index from normalised path to files, and lookups go
 * through that index instead of searching the disk. The index is built on the first lookup and
 * again after the root changes or Reset is called, so files added in between are not seen.
 * LoadTemplate alone bypasses it here and hands its path to TemplateCache.
 */
#include "engine/io/Resources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/TemplateCache.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The order is the precedence: when files differ only by extension, the earliest listed wins.
// ExtensionRank loops over exactly five entries, so its bound must change with this list.
constexpr const char* kExtensions[] = {"json", "txt", "xml", "csv", "bytes"};

struct ResourceState {
    std::string root;  // empty: default
    bool indexed = false;
    // The root the index was built from; Indexed compares it with Root(), which catches a changed
    // data folder even when SetRoot was not called.
    std::string indexedRoot;
    // lower-case "path/without/ext" -> files (one per extension, in extension order)
    std::map<std::string, std::vector<std::string>, std::less<>> index;
    int unloadRequests = 0;
};

ResourceState& S() {
    static ResourceState state;
    return state;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // Taking unsigned char matters: std::tolower is undefined for negative values, which bytes
    // above 0x7F are where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

int ExtensionRank(const std::string& ext) {
    for (int i = 0; i < 5; ++i)
        if (ext == kExtensions[i]) return i;
    return -1;
}

void BuildIndex(ResourceState& s) {
    s.index.clear();
    s.indexedRoot = Resources::Root();
    // Set before the folder check, so a missing folder is logged once and leaves an empty index,
    // not a new attempt at each lookup.
    s.indexed = true;
    std::error_code ec;
    if (!fs::is_directory(s.indexedRoot, ec)) {
        Debug::LogError("Resources folder not found: " + s.indexedRoot);
        return;
    }
    for (fs::recursive_directory_iterator it(s.indexedRoot, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path& p = it->path();
        std::string ext = Lower(p.extension().string());
        if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
        if (ExtensionRank(ext) < 0) continue;
        // The walk names every file below the root as given, so the relative name is lexical: resolving
        // each path on disk cost a system call per folder of it, on every index build.
        fs::path rel = p.lexically_relative(s.indexedRoot);
        // Only the last extension goes: "Text/Data.v2.JSON" is filed under "text/data.v2".
        rel.replace_extension();
        auto& files = s.index[Lower(rel.generic_string())];
        files.push_back(p.string());
    }
    // The walk's order is unspecified, so the files under one key are sorted by rank; ResolvePath
    // then takes the front one, data.json before data.txt.
    for (auto& [key, files] : s.index) {
        std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
            auto rank = [](const std::string& f) {
                std::string ext = Lower(fs::path(f).extension().string());
                return ExtensionRank(ext.empty() ? ext : ext.substr(1));
            };
            return rank(a) < rank(b);
        });
    }
}

const ResourceState& Indexed() {
    ResourceState& s = S();
    if (!s.indexed || s.indexedRoot != Resources::Root()) BuildIndex(s);
    return s;
}

// Brings a caller's path to the form of the index keys: "\Text\Data.JSON" becomes "text/data".
std::string Normalise(std::string_view path) {
    std::string p = Lower(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    while (!p.empty() && p.front() == '/')
        p.erase(0, 1);
    // A caller may name the extension; the index keys have none.
    const size_t dot = p.rfind('.');
    const size_t slash = p.rfind('/');
    // The dot must follow the last slash, or a dotted folder name would be cut; an unlisted ending
    // such as ".v2" stays part of the name.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
        ExtensionRank(p.substr(dot + 1)) >= 0)
        p.erase(dot);
    return p;
}

}  // namespace

std::string Resources::Root() {
    const ResourceState& s = S();
    return s.root.empty() ? FileSystem::Join(Application::dataPath(), "Resources") : s.root;
}

void Resources::SetRoot(std::string root) {
    S().root = std::move(root);
    S().indexed = false;
}

// Keeps the root set by SetRoot.
void Resources::Reset() {
    S().indexed = false;
    S().index.clear();
    S().unloadRequests = 0;
}

void Resources::UnloadUnusedAssets() {
    ++S().unloadRequests;
}

int Resources::unloadUnusedAssetsCount() {
    return S().unloadRequests;
}

std::string Resources::ResolvePath(std::string_view path) {
    const ResourceState& s = Indexed();
    auto it = s.index.find(Normalise(path));
    if (it == s.index.end() || it->second.empty()) return std::string();
    return it->second.front();
}

bool Resources::Exists(std::string_view path) {
    return !ResolvePath(path).empty();
}

GameObject* Resources::LoadTemplate(std::string_view path) {
    return TemplateCache::Load(path);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::string file = ResolvePath(path);
    if (file.empty()) return std::nullopt;
    return FileSystem::ReadText(file);
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
    const std::string file = ResolvePath(path);
    if (file.empty()) return std::nullopt;
    return FileSystem::ReadBytes(file);
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(std::string_view path) {
    auto text = LoadText(path);
    if (!text) return std::nullopt;
    // With exceptions turned off, a parse error comes back as a discarded value.
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (doc.is_discarded()) {
        Debug::LogError("Resource '" + std::string(path) + "' is not valid JSON");
        return std::nullopt;
    }
    return doc;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    const ResourceState& s = Indexed();
    std::string prefix = Normalise(folder);
    // The closing slash keeps "text" from matching "textures/a"; an empty folder leaves the prefix
    // empty and lists every key.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> out;
    // Keys sharing a prefix are adjacent in the sorted map, so the first mismatch ends the scan.
    for (auto it = s.index.lower_bound(prefix); it != s.index.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        out.push_back(it->first);
    }
    return out;
}

}  // namespace engine
