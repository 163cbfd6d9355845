#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Texture2D;
}

/// Shows a texture downloaded from an address on the raw image of its object.
class DownloadTexture : public engine::Behaviour {
public:
    std::string url;
    /// Size the image to the texture.
    bool pixelPerfect = true;
    std::shared_ptr<engine::Texture2D> mTex;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Download();
};
