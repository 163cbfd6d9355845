/*
 * Downloads one texture when the component starts and puts it on the object's raw image once the
 * request completes. The image is handed a raw pointer, so mTex holds the texture until OnDestroy
 * releases it.
 */
#include "ui/widgets/DownloadTexture.h"

#include "engine/net/WebRequest.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/RawImage.h"
#include "ui/widgets/ImageEx.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<DownloadTexture>("DownloadTexture")
        .Field("url", &DownloadTexture::url)
        .Field("pixelPerfect", &DownloadTexture::pixelPerfect);
    return true;
}();
}  // namespace

void DownloadTexture::Start() {
    StartRoutine(Download());
}

Routine DownloadTexture::Download() {
    std::shared_ptr<WebRequest> request = WebRequest::GetTexture(url);
    co_await WaitForOperation(request->SendWebRequest());
    mTex = request->texture();
    // Without a texture the image is left as it was.
    if (mTex != nullptr) {
        if (auto* raw = GetComponent<ui::RawImage>()) {
            raw->SetTexture(mTex.get());
            // The size depends on the texture, so this follows SetTexture.
            if (pixelPerfect) ImageEx::MakePixelPerfect(raw);
        }
    }
    request.reset();
}

void DownloadTexture::OnDestroy() {
    mTex.reset();
}
