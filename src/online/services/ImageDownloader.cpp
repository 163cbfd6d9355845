#include "online/services/ImageDownloader.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture.h"
#include "online/services/ImageManager.h"

ImageDownloader::ImageDownloader(std::string url, Completed onCompleteAction, float timeout, std::any cookie)
    : url_(std::move(url)),
      timeout_(timeout),
      cookie_(std::move(cookie)),
      onComplete_(std::move(onCompleteAction)) {}

void ImageDownloader::DownloadComplete(bool success) {
    if (onComplete_) onComplete_(success, this);
    onDownloadComplete.Invoke(success, this);
}

engine::Routine ImageDownloader::Download() {
    const float start = engine::Time::realtimeSinceStartup();
    if (url_.empty()) co_return;
    auto request = engine::WebRequest::GetTexture(url_);
    request->SendWebRequest();
    for (;;) {
        if (request->isDone()) {
            const std::shared_ptr<engine::Texture2D> texture = request->texture();
            // An 8 x 8 picture is the stand-in of a body that was no picture.
            const bool good = request->result() == engine::WebRequest::Result::Success &&
                              texture != nullptr && !(texture->width() == 8 && texture->height() == 8);
            if (good) {
                image_ = texture;
                ImageManager::Instance().Add(url_, image_);
            }
            DownloadComplete(good);
            co_return;
        }
        if (timeout_ > 0.0f && engine::Time::realtimeSinceStartup() - start >= timeout_) {
            DownloadComplete(false);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

namespace {
engine::Routine Keep(std::shared_ptr<ImageDownloader> downloader) {
    co_await downloader->Download();
}
}  // namespace

void ImageDownloader::StartOn(engine::Behaviour* host, std::shared_ptr<ImageDownloader> downloader) {
    if (host == nullptr || !downloader) return;
    host->StartRoutine(Keep(std::move(downloader)));
}
