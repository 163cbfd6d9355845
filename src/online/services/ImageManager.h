#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

/// Pictures by URL for the rest of the process. So far it keeps them in memory; storing them in the
/// persistent folder "Images" comes with the online services.
class ImageManager {
public:
    /// The single instance, made on first use.
    static ImageManager& Instance();

    /// Whether the URL's picture is held (false for an empty URL).
    bool ContainsKey(const std::string& url) const;
    /// The URL's picture, or null.
    std::shared_ptr<engine::Texture2D> GetTexture(const std::string& url) const;
    /// Keeps a picture; an empty or known URL is ignored (the first picture stays).
    void Add(const std::string& url, std::shared_ptr<engine::Texture2D> image);
    /// The number of pictures held.
    int Count() const { return static_cast<int>(loaderDict.size()); }

private:
    std::map<std::string, std::shared_ptr<engine::Texture2D>> loaderDict;
};
