#pragma once

#include <memory>
#include <optional>
#include <string>

#include "online/StringKeyValue.h"

namespace engine {
class Texture2D;
}

namespace Network {

/// The address of the player's picture ("" for none; a Facebook player's is the account's). Every
/// change downloads the picture into the image cache when it is not there yet.
class PictureUrl : public StringKeyValue {
public:
    /// The download's time-out, in seconds.
    static constexpr float kTimeout = 60.0f;

    /// A guest's address, or (with `facebookPicture`) a Facebook player's.
    PictureUrl(const std::string& userId, std::optional<std::string> facebookPicture = std::nullopt);

    void Init() override;
    void NoDataInServer() override;
    /// The cached picture of the address, or null.
    std::shared_ptr<engine::Texture2D> Image() const;
    /// Downloads the picture unless the image cache holds it.
    void DownloadImage();

private:
    std::optional<std::string> _facebookPicture;
};

}  // namespace Network
