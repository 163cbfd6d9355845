// Downloaded and cached images, decoded as the game decodes a picture into a texture.
#include <cstddef>
#include <cstdint>

#include "engine/render/ImageConversion.h"
#include "engine/render/Texture.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Folder();
    engine::Texture2D texture(2, 2);
    engine::ImageConversion::LoadImage(texture, data, size);
    return 0;
}
