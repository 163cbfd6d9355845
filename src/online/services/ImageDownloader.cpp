/*
 * Downloads one picture in a routine that looks at its web request once a frame until it is done
 * or the time is up. A good picture is handed to ImageManager first, then DownloadComplete reports
 * to the constructor's callback and after it to the event. StartOn runs the routine inside a
 * wrapper that owns the downloader.
 */
#include "online/services/ImageDownloader.h"

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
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
    // The event is a member used after the callback returns, so the callback must not destroy the
    // downloader.
    if (onComplete_) onComplete_(success, this);
    onDownloadComplete.Invoke(success, this);
}

namespace {

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool ImageDownloader::IsWebAddress(const std::string& url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

engine::Routine ImageDownloader::Download() {
    const float start = engine::Time::realtimeSinceStartup();
    if (url_.empty()) co_return;
    // Picture addresses come from other players: never a file of this device.
    if (!IsWebAddress(url_)) {
        engine::Debug::LogWarning("the picture address " + url_ + " is refused: only http and https");
        DownloadComplete(false);
        co_return;
    }
    auto request = engine::WebRequest::GetTexture(url_);
    // The limits are set before sending, so that they are in place when the body arrives.
    request->SetMaxBodyBytes(ImageManager::kMaxPictureBytes);
    request->SetMaxImageSide(ImageManager::kMaxPictureSide);
    request->SendWebRequest();
    for (;;) {
        if (request->isDone()) {
            const std::shared_ptr<engine::Texture2D> texture = request->texture();
            // An 8 x 8 picture is the stand-in of a body that was no picture.
            const bool good = request->result() == engine::WebRequest::Result::Success &&
                              texture != nullptr && !(texture->width() == 8 && texture->height() == 8);
            if (good) {
                // The image is set and shared before the report, so that listeners can already use
                // it.
                image_ = texture;
                ImageManager::Instance().Add(url_, image_);
            } else {
                engine::Debug::Log(
                    "the picture of " + url_ + " did not come: " +
                    (request->error().empty() ? std::string("an 8 x 8 placeholder") : request->error()));
            }
            DownloadComplete(good);
            co_return;
        }
        // This comes after the isDone test, so a picture that is ready in the very frame the time
        // runs out still counts. Started at 30 with a timeout of 10, the wait ends in the first
        // frame at 40 or later.
        if (timeout_ > 0.0f && engine::Time::realtimeSinceStartup() - start >= timeout_) {
            DownloadComplete(false);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

namespace {
// The pointer is taken by value and so lives in this coroutine's frame; Download uses the object's
// members across frames and would otherwise outlive them.
engine::Routine Keep(std::shared_ptr<ImageDownloader> downloader) {
    co_await downloader->Download();
}
}  // namespace

void ImageDownloader::StartOn(engine::Behaviour* host, std::shared_ptr<ImageDownloader> downloader) {
    // Without a host nothing starts, and no completion is reported.
    if (host == nullptr || !downloader) return;
    host->StartRoutine(Keep(std::move(downloader)));
}
