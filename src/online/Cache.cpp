/*
 * Keeps two server replies as text files and hands them back through callbacks. Reads run as
 * coroutines started on the component, so they need the object that Instance finds or creates,
 * while writes finish within the call. The global list is stamped with its week on writing and
 * checked against the asked week on reading; the AURun text passes through unchanged both ways.
 */
#include "online/Cache.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/ComponentRegistration.h"
#include "sdk/VellJson.h"

namespace Network {

namespace {

// Shared by Instance, Awake and OnDestroy: the first component to claim it stays until it is
// destroyed.
engine::Ref<Cache> registered;

const bool registration = [] {
    engine::ComponentRegistry::Register<Cache>("Cache");
    return true;
}();

// The member that names a kept list's week.
constexpr const char* kWeekMember = "week";

// Whether two values are the same down to their number kinds (5 and 5.0 compare equal otherwise).
bool Same(const VellJson::Value& a, const VellJson::Value& b) {
    // Equal sizes let the loops below walk both values by the length of `a` without running past
    // the end of `b`.
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if (i.key() != j.key() || !Same(*i, *j)) return false;
        return true;
    }
    if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

std::string Folder() {
    return engine::FileSystem::Join(engine::Application::persistentDataPath(), Cache::kFolder);
}

}  // namespace

Cache* Cache::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<Cache>(true);
    if (!registered) {
        engine::GameObject* go = engine::GameObject::Create("Cache");
        registered = go->AddComponent<Cache>();
        engine::Object::DontDestroyOnLoad(go);
    }
    return registered.Get();
}

void Cache::Awake() {
    if (!registered) registered = this;
}

void Cache::OnDestroy() {
    // A duplicate that goes away must not clear the handle of the registered component.
    if (registered.Get() == this) registered = nullptr;
}

void Cache::ReadAllRank(const std::string& week, Text onComplete) {
    if (week.empty()) return;
    // The week is copied into the callback because the read can finish after the caller's string
    // is gone.
    StartRoutine(Read(allrank, [week, onComplete = std::move(onComplete)](const std::string& text) {
        // A text without a string "week" gives "" here, which cannot equal the non-empty week
        // checked above, so an unstamped seed copy is refused as well.
        if (AllRankWeek(text) != week) {
            engine::Debug::Log("the kept global list is not of week " + week + ": not used");
            return;
        }
        if (onComplete) onComplete(text);
    }));
}

std::string Cache::AllRankWeek(const std::string& text) {
    const VellJson::Value json = VellJson::Deserialize(text);
    if (!json.is_object()) return {};
    auto it = json.find(kWeekMember);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void Cache::ReadAURun(Text onComplete) {
    StartRoutine(Read(aurun, std::move(onComplete)));
}

void Cache::WriteAllRank(const std::string& week, const std::string& data) {
    if (week.empty()) return;
    VellJson::Value json = VellJson::Deserialize(data);
    if (!json.is_object()) return;
    // Overwrites a "week" the reply may already carry, so the stamp is the caller's week.
    json[kWeekMember] = week;
    const std::string text = VellJson::Serialize(json);
    // The kept list stands in for the server's: one that would read back otherwise (bytes that are no
    // UTF-8, a whole number written with a point) is not kept, so that it never shows other rows.
    if (!Same(VellJson::Deserialize(text), json)) {
        engine::Debug::LogWarning("the global list does not read back as it came: not kept");
        return;
    }
    Save(allrank, text);
}

void Cache::WriteAURun(const std::string& data) {
    Save(aurun, data);
}

std::string Cache::GetPersistentPath(const std::string& file) {
    return engine::Application::persistentDataPath() + "/" + kFolder + "/" + file;
}

std::string Cache::GetStreamingAssetsPathForWWW(const std::string& fileName) {
    return engine::FileSystem::Join(engine::Application::streamingAssetsPath(), fileName);
}

// The name and the callback are taken by value because they are used after the co_await, when
// references to the caller's arguments could dangle.
engine::Routine Cache::Read(std::string fileName, Text onComplete) {
    const std::string path = GetPersistentPath(fileName);
    if (engine::FileSystem::Exists(path)) {
        auto text = engine::FileSystem::ReadText(path);
        // A file that exists but cannot be read ends the routine: no callback, and no fetch of the
        // seed copy over it.
        if (!text) {
            engine::Debug::LogWarning("the rank cache file " + path + " cannot be read");
            co_return;
        }
        if (onComplete) onComplete(*text);
        co_return;
    }
    // Made before the request, so that the write at the end has a folder to land in.
    if (!engine::FileSystem::IsDirectory(Folder())) engine::FileSystem::CreateDirectories(Folder());
    if (engine::Application::streamingAssetsPath().empty()) co_return;
    auto request = engine::WebRequest::Get(GetStreamingAssetsPathForWWW(fileName));
    co_await request->SendWebRequest();
    // No seed copy ships: a missing one is the usual case, not a fault.
    if (request->result() != engine::WebRequest::Result::Success) co_return;
    const std::string text = request->text();
    if (onComplete) onComplete(text);
    // The callback already has the text, so a failed write only means that the next read fetches
    // the seed copy again.
    if (!engine::FileSystem::WriteAtomic(path, text))
        engine::Debug::LogWarning("the rank cache file " + path + " cannot be written");
}

// A failed write shows only in the log; callers get no result to test.
void Cache::Save(const std::string& fileName, const std::string& data) {
    if (!engine::FileSystem::IsDirectory(Folder())) engine::FileSystem::CreateDirectories(Folder());
    const std::string path = GetPersistentPath(fileName);
    if (!engine::FileSystem::WriteAtomic(path, data))
        engine::Debug::LogWarning("the rank cache file " + path + " cannot be written");
}

}  // namespace Network
