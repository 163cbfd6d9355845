// The player profile's data bytes, in a copy whose digest holds (what a damaged or edited copy that
// still verifies gives): loaded as the game loads it at start, saved, and loaded again, which must
// save the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/profile/GameDataInfo.h"
#include "core/store/FileUtil.h"
#include "core/store/SaveSecret.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/crypto/Digest.h"
#include "engine/io/Application.h"
#include "engine/lang/BinaryWriter.h"
#include "support/FuzzSupport.h"
#include "support/ShippedCatalogues.h"

namespace {

// A fresh engine over the harness's folder, with the shipped catalogues. The clock stands after any
// file time, so no copy looks written in the future.
void Start() {
    engine::Engine::Reset();
    engine::Application::SetPersistentDataPath(fuzzsupport::Folder());
    engine::Clock::SetFixedUtc(engine::DateTime(2040, 3, 7, 23, 30, 15, engine::DateTimeKind::Utc));
    engine::Clock::SetTimeZoneOffsetMinutes(120);
    fuzzsupport::RestoreShippedCatalogues();
}

// The slot file of `bytes` as the store writes it: digest length, digest, data length, data.
void WriteCopy(const std::string& secret, const uint8_t* data, size_t size) {
    std::vector<uint8_t> hashed(secret.begin(), secret.end());
    hashed.insert(hashed.end(), data, data + size);
    const auto digest = engine::Digest::Sha1(hashed.data(), hashed.size());
    engine::BinaryWriter w;
    w.WriteInt32(static_cast<int32_t>(digest.size()));
    std::vector<uint8_t> file = w.TakeBytes();
    file.insert(file.end(), digest.begin(), digest.end());
    w.WriteInt32(static_cast<int32_t>(size));
    const std::vector<uint8_t> length = w.TakeBytes();
    file.insert(file.end(), length.begin(), length.end());
    file.insert(file.end(), data, data + size);
    fuzzsupport::WriteFile(GameDataInfo::GetSavePath() + ".0", file.data(), file.size());
}

// Loads the profile from the folder and saves it; the saved data bytes come back.
std::vector<uint8_t> LoadAndSave(const std::string& secret) {
    Start();
    GameDataInfo::Instance().Save();
    auto saved = Brantle::Common::FileUtil::Load(GameDataInfo::GetSavePath(), secret);
    fuzzsupport::Require(saved.ok(), "a saved profile loads: " + saved.error.ToString());
    return saved.value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string secret = SaveSecret::Load().value_or(std::string());
    fuzzsupport::Folder();
    fuzzsupport::ClearFolder();
    WriteCopy(secret, data, size);
    const std::vector<uint8_t> first = LoadAndSave(secret);
    fuzzsupport::ClearFolder();
    WriteCopy(secret, first.data(), first.size());
    const std::vector<uint8_t> second = LoadAndSave(secret);
    fuzzsupport::Require(first == second, "a profile reads back as it was saved");
    engine::Engine::Reset();
    return 0;
}
