#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class Behaviour;
class Texture2D;
}  // namespace engine

/// One picture download with a time-out; a good picture goes into ImageManager. Its routine runs on a
/// long-lived object (the online request runner). Only http and https addresses are fetched, and a
/// body over 2 MB or a side over 2048 pixels counts as no picture.
class ImageDownloader {
public:
    /// (success, loader).
    using Completed = std::function<void(bool success, ImageDownloader* loader)>;

    /// A download of `url`; `timeout` seconds of real time (0 or less: none); `cookie` is handed back.
    ImageDownloader(std::string url, Completed onCompleteAction, float timeout, std::any cookie = {});

    /// Raised once, with whether the picture came.
    engine::Event<bool, ImageDownloader*> onDownloadComplete;

    /// The routine that downloads.
    engine::Routine Download();
    /// Raises the event.
    void DownloadComplete(bool success);
    /// Whether an address is one a picture may be downloaded from (http or https).
    static bool IsWebAddress(const std::string& url);
    /// Runs the download on `host`, keeping the downloader alive until it ends.
    static void StartOn(engine::Behaviour* host, std::shared_ptr<ImageDownloader> downloader);

    const std::string& url() const { return url_; }
    const std::shared_ptr<engine::Texture2D>& image() const { return image_; }
    const std::any& cookie() const { return cookie_; }
    float timeout() const { return timeout_; }

private:
    std::string url_;
    float timeout_;
    std::any cookie_;
    std::shared_ptr<engine::Texture2D> image_;
    Completed onComplete_;
};
