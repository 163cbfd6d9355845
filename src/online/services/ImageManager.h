#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

/// Pictures by URL for the rest of the process, each new one also written to a file "texture2D.N" of
/// the persistent folder "Images" (the URL, the PNG's size and the PNG), so that a later start loads
/// them all back.
class ImageManager {
public:
    /// The single instance, made on first use.
    static ImageManager& Instance();

    /// Whether the URL's picture is held (false for an empty URL).
    bool ContainsKey(const std::string& url) const;
    /// The URL's picture, or null.
    std::shared_ptr<engine::Texture2D> GetTexture(const std::string& url) const;
    /// Keeps a picture and writes its file; an empty or known URL is ignored (the first picture stays).
    void Add(const std::string& url, std::shared_ptr<engine::Texture2D> image);
    /// Writes the file "texture2D." + `number` (the next free number when that one is taken).
    void Save(const std::string& url, const engine::Texture2D& image, int number);
    /// Reads every file of the folder into the dictionary in the order of their numbers (nothing when
    /// the folder is missing); a file that cannot be read, is too large, holds no picture or repeats a
    /// URL is logged and skipped.
    void Load();
    /// The number of pictures held.
    int Count() const { return static_cast<int>(loaderDict.size()); }

    /// The folder below the persistent folder.
    static constexpr const char* kFolder = "Images";
    /// Pictures come from other players' addresses: a body over this many bytes, or a side over this
    /// many pixels, is no picture of ours.
    static constexpr size_t kMaxPictureBytes = 2u * 1024u * 1024u;
    static constexpr int kMaxPictureSide = 2048;
    /// The longest address a picture file may hold.
    static constexpr size_t kMaxUrlBytes = 64u * 1024u;

private:
    std::map<std::string, std::shared_ptr<engine::Texture2D>> loaderDict;
};
