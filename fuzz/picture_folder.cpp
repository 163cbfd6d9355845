// The picture folder ("Images" in the persistent folder): damaged files read as the game reads them
// when its run controller starts. The input is a folder: "@file NAME" lines, each followed by that
// file's bytes. A file that loads is held; the next picture kept writes over no file; what loads,
// kept again by the game's writer, loads back the same.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/lang/BinaryReader.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture.h"
#include "online/services/ImageManager.h"
#include "support/FuzzSupport.h"

namespace {

constexpr std::string_view kHeader = "@file ";
constexpr size_t kMaxFiles = 16;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<engine::Color32> pixels;
};

bool SamePixels(const std::vector<engine::Color32>& a, const std::vector<engine::Color32>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b || a[i].a != b[i].a) return false;
    return true;
}

// A file name the folder can hold (no path parts); anything else takes the picture name of its place.
std::string NameOf(std::string_view name, size_t place) {
    bool fits = !name.empty() && name.size() <= 32 && name[0] != '.';
    for (char c : name)
        fits = fits && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '_' || c == '-');
    return fits ? std::string(name) : "texture2D." + std::to_string(place + 1);
}

// The folder the input describes: file names and bytes, in the input's order. Bytes before the
// first "@file" line are the first picture file.
std::vector<std::pair<std::string, std::string>> FilesOf(std::string_view text) {
    constexpr std::string_view kNext = "\n@file ";
    std::vector<std::pair<std::string, std::string>> files;
    bool named = text.substr(0, kHeader.size()) == kHeader;
    if (named) text.remove_prefix(kHeader.size());
    while (files.size() < kMaxFiles) {
        const size_t next = text.find(kNext);
        std::string_view bytes = text.substr(0, next);
        std::string_view name;
        if (named) {
            const size_t end = bytes.find('\n');
            name = bytes.substr(0, end);
            bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        }
        files.emplace_back(NameOf(name, files.size()), std::string(bytes));
        if (next == std::string_view::npos) break;
        text.remove_prefix(next + kNext.size());
        named = true;
    }
    return files;
}

std::string PicturesFolder() {
    return engine::FileSystem::Join(fuzzsupport::Folder(), ImageManager::kFolder);
}

// A fresh start of the game over an empty data folder: no picture held.
void FreshStart() {
    engine::Engine::Reset();
    fuzzsupport::ClearFolder();
    engine::Application::SetPersistentDataPath(fuzzsupport::Folder());
}

// Every file of the picture folder, by name.
std::map<std::string, std::string> FolderFiles() {
    std::map<std::string, std::string> files;
    for (const std::string& name : engine::FileSystem::List(PicturesFolder()))
        files[name] = fuzzsupport::ReadFile(engine::FileSystem::Join(PicturesFolder(), name));
    return files;
}

// The pictures held, found by the address each file starts with (in the files' order).
std::vector<std::pair<std::string, Picture>> HeldPictures(const std::map<std::string, std::string>& files) {
    std::vector<std::pair<std::string, Picture>> held;
    std::map<std::string, bool> seen;
    for (const auto& [name, bytes] : files) {
        engine::BinaryReader reader{
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())};
        const std::string url = reader.ReadString();
        if (reader.Failed() || seen[url]) continue;
        if (auto texture = ImageManager::Instance().GetTexture(url)) {
            seen[url] = true;
            held.emplace_back(url, Picture{texture->width(), texture->height(), texture->GetPixels32()});
        }
    }
    return held;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FreshStart();
    engine::FileSystem::CreateDirectories(PicturesFolder());
    for (const auto& [name, bytes] : FilesOf(std::string_view(reinterpret_cast<const char*>(data), size)))
        fuzzsupport::WriteFile(engine::FileSystem::Join(PicturesFolder(), name),
                               reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    const std::map<std::string, std::string> before = FolderFiles();

    ImageManager& images = ImageManager::Instance();
    images.Load();
    std::vector<std::pair<std::string, Picture>> held = HeldPictures(before);
    fuzzsupport::Require(static_cast<int>(held.size()) == images.Count(),
                         "every picture held is the picture of a file");

    // The next picture downloaded is kept in a file of its own.
    const std::string next = "https://pics.example/next.png";
    const bool known = images.ContainsKey(next);
    images.Add(next, std::make_shared<engine::Texture2D>(3, 2));
    fuzzsupport::Require(images.ContainsKey(next), "the next picture is held");
    // A temporary left by a write that never finished is the writer's own, never a kept picture.
    auto temporary = [](const std::string& name) { return name.ends_with(".tmp"); };
    std::map<std::string, std::string> added = FolderFiles();
    for (const auto& [name, bytes] : before) {
        if (temporary(name)) continue;
        auto it = added.find(name);
        fuzzsupport::Require(it != added.end() && it->second == bytes,
                             "the next picture leaves " + name + " whole");
        added.erase(it);
    }
    for (const auto& file : added)
        fuzzsupport::Require(!temporary(file.first) || before.count(file.first) != 0,
                             "the next picture leaves no temporary");
    std::erase_if(added, [&](const auto& file) { return temporary(file.first); });
    fuzzsupport::Require(added.size() == (known ? 0u : 1u), "the next picture is one new file");
    if (!known) held.emplace_back(next, Picture{3, 2, images.GetTexture(next)->GetPixels32()});

    // Kept again by the game's writer, in the order they loaded, they load back the same.
    FreshStart();
    for (const auto& [url, picture] : held) {
        auto texture = std::make_shared<engine::Texture2D>(picture.width, picture.height);
        texture->SetPixels32(picture.pixels);
        ImageManager::Instance().Add(url, texture);
    }
    engine::Engine::Reset();
    engine::Application::SetPersistentDataPath(fuzzsupport::Folder());
    ImageManager& again = ImageManager::Instance();
    again.Load();
    fuzzsupport::Require(again.Count() == static_cast<int>(held.size()), "every kept picture loads again");
    for (const auto& [url, picture] : held) {
        auto texture = again.GetTexture(url);
        fuzzsupport::Require(texture != nullptr && texture->width() == picture.width &&
                                 texture->height() == picture.height &&
                                 SamePixels(texture->GetPixels32(), picture.pixels),
                             "a kept picture loads back the same: " + url);
    }
    FreshStart();
    return 0;
}
