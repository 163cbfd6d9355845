#include "online/services/ImageManager.h"

#include "engine/core/Singletons.h"
#include "engine/render/Texture.h"

namespace {
std::unique_ptr<ImageManager> instance;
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
    if (url.empty() || loaderDict.count(url) != 0) return;
    loaderDict.emplace(url, std::move(image));
}
