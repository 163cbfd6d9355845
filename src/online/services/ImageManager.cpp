/*
 * Keeps pictures by their web address, in memory and as numbered files in one folder. Add puts a
 * new picture in loaderDict and has Save write it; Load reads the folder back into the same map. A
 * file holds the address, the PNG's length and the PNG's bytes, in that order, so Save and Load
 * must change together. Load skips a file it can't use with a warning and goes on with the rest.
 */
#include "online/services/ImageManager.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/lang/BinaryReader.h"
#include "engine/lang/BinaryWriter.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture.h"

namespace {

std::unique_ptr<ImageManager> instance;

// Save builds file names with this prefix and FileNumber looks for it, so a new prefix would hide
// the files already kept from Load.
constexpr const char* kPrefix = "texture2D.";

// The number of a picture file's name, or -1 for any other name (a temporary file left by a crash).
int64_t FileNumber(const std::string& name) {
    const std::string_view prefix(kPrefix);
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    int64_t number = -1;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    // The digit test is needed because from_chars would accept a minus sign. "texture2D.12" gives
    // 12, while "texture2D.12.tmp" and "texture2D.-5" give -1.
    if (!std::all_of(first, last, [](char c) { return c >= '0' && c <= '9'; })) return -1;
    const auto [end, ec] = std::from_chars(first, last, number);
    // A number too large for int64_t sets ec and also counts as a foreign name.
    return ec == std::errc() && end == last ? number : -1;
}

std::string Folder() {
    return engine::FileSystem::Join(engine::Application::persistentDataPath(), ImageManager::kFolder);
}

}  // namespace

ImageManager& ImageManager::Instance() {
    if (!instance) {
        instance = std::make_unique<ImageManager>();
        engine::Singletons::Register([] { instance.reset(); });
    }
    return *instance;
}

bool ImageManager::ContainsKey(const std::string& url) const {
    return !url.empty() && loaderDict.count(url) != 0;
}

std::shared_ptr<engine::Texture2D> ImageManager::GetTexture(const std::string& url) const {
    auto it = loaderDict.find(url);
    return it == loaderDict.end() ? nullptr : it->second;
}

void ImageManager::Add(const std::string& url, std::shared_ptr<engine::Texture2D> image) {
    // The first picture of an address stays: a later one changes neither the map nor the disk.
    if (url.empty() || loaderDict.count(url) != 0 || !image) return;
    loaderDict.emplace(url, image);
    // The picture is in the map by now, so it can be used in this session even if Save gives up.
    Save(url, *image, Count());
}

void ImageManager::Save(const std::string& url, const engine::Texture2D& image, int number) {
    const std::string folder = Folder();
    if (!engine::FileSystem::IsDirectory(folder) && !engine::FileSystem::CreateDirectories(folder)) {
        engine::Debug::LogWarning("the picture folder " + folder +
                                  " cannot be made; the picture is not kept");
        return;
    }
    // A file that could not be read at start still holds its number: never write over it.
    std::string path = engine::FileSystem::Join(folder, kPrefix + std::to_string(number));
    // If 3 is asked for while files 3 and 4 exist, the picture goes to file 5.
    while (engine::FileSystem::Exists(path))
        path = engine::FileSystem::Join(folder, kPrefix + std::to_string(++number));
    const std::vector<uint8_t> png = engine::ImageConversion::EncodeToPNG(image);
    // The limit is checked on the encoded bytes, because a PNG can be larger than the body the
    // picture was downloaded as.
    if (png.empty() || png.size() > kMaxPictureBytes) {
        engine::Debug::LogWarning("the picture of " + url + " is not kept: its PNG has " +
                                  std::to_string(png.size()) + " bytes");
        return;
    }
    engine::BinaryWriter writer;
    writer.WriteString(url);
    // The length lets Load check that the whole PNG is there. The cast can't overflow, since the
    // size was held to kMaxPictureBytes above.
    writer.WriteInt32(static_cast<int32_t>(png.size()));
    std::vector<uint8_t> bytes = writer.TakeBytes();
    bytes.insert(bytes.end(), png.begin(), png.end());
    if (!engine::FileSystem::WriteAtomic(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
        engine::Debug::LogWarning("the picture file " + path + " cannot be written");
}

void ImageManager::Load() {
    const std::string folder = Folder();
    if (!engine::FileSystem::IsDirectory(folder)) return;
    // In the order the pictures were kept: file 10 comes after file 9.
    std::vector<std::pair<int64_t, std::string>> files;
    for (std::string& name : engine::FileSystem::List(folder)) {
        // The number must be read before the name is moved into the list.
        const int64_t number = FileNumber(name);
        if (number >= 0) files.emplace_back(number, std::move(name));
    }
    // Pairs compare by number first; by name alone "texture2D.10" would sort before "texture2D.9".
    // The order also decides which of two files with the same address is used.
    std::sort(files.begin(), files.end());
    for (const auto& [number, name] : files) {
        const std::string path = engine::FileSystem::Join(folder, name);
        // A file past the largest picture plus its address is not ours to read whole.
        const int64_t size = engine::FileSystem::Size(path);
        // The size is tested before reading, so an oversized file is not brought into memory.
        if (size < 0 || size > static_cast<int64_t>(kMaxPictureBytes + kMaxUrlBytes)) {
            engine::Debug::LogWarning("the picture file " + path + " is damaged (" + std::to_string(size) +
                                      " bytes); skipped");
            continue;
        }
        const auto bytes = engine::FileSystem::ReadBytes(path);
        if (!bytes) {
            engine::Debug::LogWarning("the picture file " + path + " cannot be read; skipped");
            continue;
        }
        engine::BinaryReader reader{std::span<const uint8_t>(*bytes)};
        const std::string url = reader.ReadString();
        const int32_t count = reader.ReadInt32();
        // The length comes from the file, so it is checked against what is left: a count of 500
        // with 400 bytes remaining is refused, and LoadImage is not sent past the end of the
        // buffer.
        if (reader.Failed() || url.empty() || count <= 0 || static_cast<size_t>(count) > reader.Remaining()) {
            engine::Debug::LogWarning("the picture file " + path + " is damaged; skipped");
            continue;
        }
        // The file with the lowest number wins. Testing here, before decoding, spares the work for
        // a repeat.
        if (loaderDict.count(url) != 0) {
            engine::Debug::LogWarning("the picture file " + path + " repeats the picture of " + url +
                                      "; skipped");
            continue;
        }
        auto texture = std::make_shared<engine::Texture2D>();
        // After the two reads the reader stands at the first byte of the PNG, so its position is
        // the offset of the picture.
        if (!engine::ImageConversion::LoadImage(*texture, bytes->data() + reader.Position(),
                                                static_cast<size_t>(count), kMaxPictureSide)) {
            engine::Debug::LogWarning("the picture file " + path + " holds no picture; skipped");
            continue;
        }
        // Goes straight into the map, because Add would write the picture to disk a second time.
        loaderDict.emplace(url, std::move(texture));
    }
}
