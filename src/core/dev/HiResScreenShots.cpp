/*
 * Writes a PNG of the configured size when the key or TakeHiResShot asks for one. LateUpdate
 * handles the request from start to end: it checks the size, encodes a texture, makes the folder
 * and writes the file, logging the path or the error.
 */
#include "core/dev/HiResScreenShots.h"

#include <filesystem>

#include "core/store/FileUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/lang/Format.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<HiResScreenShots>("HiResScreenShots")
        .Field("resWidth", &HiResScreenShots::resWidth)
        .Field("resHeight", &HiResScreenShots::resHeight);
    return true;
}();
}  // namespace

std::string HiResScreenShots::ScreenShotName(int width, int height) {
    // Under the persistent folder: a developer tool writes nowhere else.
    return Format("{0}/screenshots/screen_{1}x{2}_{3}.png", Application::persistentDataPath(), width, height,
                  Clock::Now().ToString("yyyy-MM-dd_HH-mm-ss"));
}

void HiResScreenShots::LateUpdate() {
    // Or-ed in, so a request made earlier through TakeHiResShot survives a frame without the key.
    takeHiResShot |= Input::GetKeyDown(KeyCode::K);
    if (!takeHiResShot) return;
    // Cleared before the checks, so a refused or failed shot is not tried again each frame.
    takeHiResShot = false;
    // Checked before the texture is made, so a bad size allocates nothing.
    if (resWidth <= 0 || resHeight <= 0 || resWidth > ImageConversion::kMaxSide ||
        resHeight > ImageConversion::kMaxSide) {
        Debug::LogError(Format("Screenshot size {0}x{1} refused", resWidth, resHeight));
        return;
    }
    // The headless renderer draws nothing: the off-screen target reads back cleared to black.
    Texture2D shot(resWidth, resHeight);
    const std::vector<uint8_t> png = ImageConversion::EncodeToPNG(shot);
    const std::string path = ScreenShotName(resWidth, resHeight);
    std::error_code ec;
    // With the error_code overload a failure does not throw, and a folder that already exists is
    // no error. Success is judged by the result of the write.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const Brantle::Common::FileError error = Brantle::Common::FileUtil::WriteAllBytes(path, png);
    if (!error.ok()) {
        Debug::LogError("Screenshot not written: " + error.message);
        return;
    }
    Debug::Log(Format("Took screenshot to: {0}", path));
}
