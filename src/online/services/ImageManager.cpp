#include "online/services/ImageManager.h"

#include <span>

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

constexpr const char* kPrefix = "texture2D.";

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
    if (url.empty() || loaderDict.count(url) != 0 || !image) return;
    loaderDict.emplace(url, image);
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
    while (engine::FileSystem::Exists(path))
        path = engine::FileSystem::Join(folder, kPrefix + std::to_string(++number));
    const std::vector<uint8_t> png = engine::ImageConversion::EncodeToPNG(image);
    engine::BinaryWriter writer;
    writer.WriteString(url);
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
    for (const std::string& name : engine::FileSystem::List(folder)) {
        const std::string path = engine::FileSystem::Join(folder, name);
        const auto bytes = engine::FileSystem::ReadBytes(path);
        if (!bytes) continue;
        engine::BinaryReader reader{std::span<const uint8_t>(*bytes)};
        const std::string url = reader.ReadString();
        const int32_t count = reader.ReadInt32();
        if (reader.Failed() || url.empty() || count < 0 || static_cast<size_t>(count) > reader.Remaining()) {
            engine::Debug::LogWarning("the picture file " + path + " is damaged; skipped");
            continue;
        }
        if (loaderDict.count(url) != 0) continue;
        auto texture = std::make_shared<engine::Texture2D>();
        if (!engine::ImageConversion::LoadImage(*texture, bytes->data() + reader.Position(),
                                                static_cast<size_t>(count))) {
            engine::Debug::LogWarning("the picture file " + path + " holds no picture; skipped");
            continue;
        }
        loaderDict.emplace(url, std::move(texture));
    }
}
