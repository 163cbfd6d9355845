/*
 * Chooses the picture address from the account, the local store or the server, in that order, and
 * fetches the picture behind it. A value change leads to DownloadImage, and Image looks the
 * current address up in the cache.
 */
#include "online/PictureUrl.h"

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"
#include "online/NetworkRequest.h"
#include "online/ServerManager.h"
#include "online/services/ImageDownloader.h"
#include "online/services/ImageManager.h"

namespace Network {

// The base is initialised first, so value_or reads the argument before it is moved into the
// member.
PictureUrl::PictureUrl(const std::string& userId, std::optional<std::string> facebookPicture)
    : StringKeyValue("pictureUrl", "Network_PictureUrl_" + userId, facebookPicture.value_or("")),
      _facebookPicture(std::move(facebookPicture)) {
    // The hook captures `this`: a copied object's hook would still call the original.
    onValueChange = [this] { DownloadImage(); };
}

void PictureUrl::Init() {
    if (_facebookPicture) {
        // Compared before SetValue, so that an unchanged address is not uploaded again at each
        // start.
        if (!HasStored() || Stored() != *_facebookPicture) UploadKeyValue(*_facebookPicture);
        SetValue(*_facebookPicture);
        return;
    }
    if (HasStored())
        _value = Stored();
    else
        GetStringValue();
}

void PictureUrl::NoDataInServer() {
    if (!_value.empty()) UploadKeyValue(_value);
}

std::shared_ptr<engine::Texture2D> PictureUrl::Image() const {
    return ImageManager::Instance().GetTexture(_value);
}

void PictureUrl::DownloadImage() {
    if (ImageManager::Instance().ContainsKey(_value)) return;
    auto loader = std::make_shared<ImageDownloader>(
        _value,
        [](bool success, ImageDownloader*) {
            engine::Debug::Log(std::string("Download Result:") + (success ? "True" : "False"));
            // A failed download is only logged and raises no event.
            if (success) ServerManager::Instance().OnPictureURLChange();
        },
        kTimeout);
    ImageDownloader::StartOn(NetworkRequest::Instance(), std::move(loader));
}

}  // namespace Network
