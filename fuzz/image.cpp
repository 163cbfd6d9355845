// Downloaded and cached pictures, decoded as a texture request and the picture cache decode them.
// The cache keeps a picture as the game encodes it: that encoding decodes to the same pixels.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/Texture.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Folder();
    engine::Texture2D texture;
    if (!engine::ImageConversion::LoadImage(texture, data, size)) return 0;
    const std::vector<uint8_t> png = engine::ImageConversion::EncodeToPNG(texture);
    engine::Texture2D again;
    fuzzsupport::Require(engine::ImageConversion::LoadImage(again, png), "an encoded picture decodes");
    fuzzsupport::Require(again.width() == texture.width() && again.height() == texture.height(),
                         "an encoded picture keeps its size");
    const auto& a = texture.GetPixels32();
    const auto& b = again.GetPixels32();
    bool same = a.size() == b.size();
    for (size_t i = 0; same && i < a.size(); ++i)
        same = a[i].r == b[i].r && a[i].g == b[i].g && a[i].b == b[i].b && a[i].a == b[i].a;
    fuzzsupport::Require(same, "an encoded picture keeps its pixels");
    return 0;
}
