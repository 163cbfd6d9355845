/*
 * Keeps a bounded set of files on disk, with a linked list for their order of use and a map for
 * lookup by name. DownloadFile sends a URL to LoadLocal when its file exists and to Download
 * otherwise; on success both go through Put, which moves the entry to the front, evicts from the
 * back and schedules the index write. At start a routine reads the index and appends its records
 * behind whatever Put has added by then. The routines run on VellSdkListener, so they can outlive
 * the cache and check alive_ after waiting, before they touch it.
 */
#include "sdk/FileLRUCache.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/net/WebRequest.h"
#include "sdk/VellSdkListener.h"

using engine::Debug;
using engine::FileSystem;

namespace {

std::string FileUrl(const std::string& path) {
    // Absolute paths already carry the root slash of "file:///".
    return !path.empty() && path.front() == '/' ? "file://" + path : "file:///" + path;
}

// The data folder as an absolute path: one given relative to the working folder must not read as a
// folder below the root in a file URL, and the index's records name their files the same way whatever
// the working folder.
std::string DataFolder() {
    const std::string& data = engine::Application::persistentDataPath();
    std::error_code ec;
    // generic_string gives forward slashes on every platform. If the path cannot be made absolute,
    // the folder is returned as the engine gave it.
    const std::string full = data.empty() ? data : std::filesystem::absolute(data, ec).generic_string();
    return ec || full.empty() ? data : full;
}

// Gives at least one part: an empty text yields one empty part, which ReadIndexText skips, so an
// empty index adds no entries. The separator must not be empty, or the loop would never advance.
std::vector<std::string> SplitBy(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

// Whether a record reads back from the index text as it is written: the separators are plain text,
// so a name or path holding one, or ending in the start of one, would split into other records.
bool ReadsBack(const std::string& key, const std::string& value) {
    using Cache = VellSdk::FileLRUCache;
    const std::string kv = Cache::KEY_VALUE_SPLIT_FLAG;
    const std::string record = key + kv + value;
    // For key "a" and value "/x@^" the record has 8 characters, but with the separator appended
    // the first "@^@" starts at 6, so the record is refused. Likewise key "a^_" puts the first
    // "^_^" at 1 instead of 3.
    return record.find(Cache::SPLIT_FLAG) == std::string::npos &&
           (record + Cache::SPLIT_FLAG).find(Cache::SPLIT_FLAG) == record.size() &&
           record.find(kv) == key.size() && value.find(kv) == std::string::npos;
}

// Without a listener the routine is not started and the handle is empty, so a download or read
// that needs a routine does not call back.
engine::RoutineHandle Host(engine::Routine routine) {
    VellSdkListener* listener = VellSdkListener::Instance();
    return listener != nullptr ? listener->StartRoutine(std::move(routine)) : engine::RoutineHandle{};
}

}  // namespace

std::string VellSdk::FileLRUCache::defFilePath() {
    return DataFolder() + "/filecache/";
}

VellSdk::FileLRUCache::FileLRUCache(int capacity) : maxCapacity(capacity) {
    // An empty list is head and tail pointing at each other. Nodes hold the addresses of these two
    // members, so the cache must stay where it was built; this is why it cannot be copied.
    head.next = &tail;
    tail.prev = &head;
    folder_ = defFilePath();
    if (!FileSystem::CreateDirectories(folder_)) {
        Debug::LogError("FileLRUCache init error\ncannot make the folder " + folder_);
        folder_ = DataFolder() + "/filecache/files/";
    }
    if (!FileSystem::IsDirectory(folder_)) FileSystem::CreateDirectories(folder_);
    // Comes before the index load, which reads through a file URL below this folder just as
    // LoadLocal does.
    engine::WebRequest::AllowFileReadsBelow(folder_);
    const std::string index = folder_ + CACHE_FILE;
    if (FileSystem::Exists(index)) {
        LoadIndex();
    } else {
        if (!FileSystem::WriteAtomic(index, "")) Debug::LogError("FileLRUCache: cannot create " + index);
        Host(LoadIndexLater());
    }
}

// The routines hold only a weak_ptr to alive_. Once the cache is gone they end after their current
// wait, without calling the callback they were given.
VellSdk::FileLRUCache::~FileLRUCache() {
    *alive_ = false;
}

// Links and ".." steps are resolved before the comparison: with the folder "/d/filecache", the
// path "/d/filecache/../x" becomes "/d/x", whose relative form starts with ".." and fails. The
// folder itself gives "." and fails too, as does a path that cannot be resolved.
bool VellSdk::FileLRUCache::InFolder(const std::string& path) const {
    std::error_code ec;
    const auto root = std::filesystem::weakly_canonical(folder_, ec);
    if (ec) return false;
    const auto file = std::filesystem::weakly_canonical(path, ec);
    if (ec) return false;
    const auto rel = file.lexically_relative(root);
    return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

// ---- The recency list -----------------------------------------------------------------------------

void VellSdk::FileLRUCache::Unlink(LinkedNode* node) {
    // The sentinels give a linked node two neighbours at all times, so no null check is needed.
    // The node keeps its old pointers until LinkFront sets them or it is erased.
    node->prev->next = node->next;
    node->next->prev = node->prev;
}

void VellSdk::FileLRUCache::LinkFront(LinkedNode* node) {
    node->prev = &head;
    node->next = head.next;
    head.next->prev = node;
    // Set last, because the two lines above still need the old first node.
    head.next = node;
}

// Adds at the back because the index lists the most recent first. The key must be new: replacing a
// map entry would free a node that the list still points to.
void VellSdk::FileLRUCache::Append(const std::string& key, const std::string& value) {
    auto node = std::make_unique<LinkedNode>();
    node->key = key;
    node->value = value;
    node->next = &tail;
    node->prev = tail.prev;
    tail.prev->next = node.get();
    tail.prev = node.get();
    cache[key] = std::move(node);
    ++size;
}

void VellSdk::FileLRUCache::Put(const std::string& key, const std::string& value) {
    if (key.empty() || value.empty()) return;
    if (!InFolder(value)) {
        Debug::LogWarning("FileLRUCache: " + value + " lies outside the cache folder and is not kept");
        return;
    }
    if (!ReadsBack(key, value)) {
        Debug::LogWarning("FileLRUCache: " + key + " at " + value +
                          " holds the index's separators and is not kept");
        return;
    }
    auto known = cache.find(key);
    if (known != cache.end()) {
        // A known key only changes its place in the list, so neither the map nor size grows.
        Unlink(known->second.get());
        LinkFront(known->second.get());
    } else {
        auto node = std::make_unique<LinkedNode>();
        node->key = key;
        node->value = value;
        // The list takes the raw pointer before the map takes ownership; moving the unique_ptr
        // does not move the node itself.
        LinkFront(node.get());
        cache[key] = std::move(node);
        ++size;
    }
    // With a capacity of 10, an eleventh entry raises size to 11 and the one at the back goes.
    // Loading the index does not evict, so after an index of 15 records the first new key removes
    // 6. The second test ends the loop when the list is empty.
    while (size > maxCapacity && tail.prev != &head) {
        LinkedNode* last = tail.prev;
        Unlink(last);
        // Copied because the erase frees the node, while the path is still needed to delete the
        // file.
        const std::string path = last->value;
        cache.erase(last->key);
        --size;
        if (InFolder(path) && FileSystem::Exists(path) && !FileSystem::Remove(path))
            Debug::LogWarning("FileLRUCache: cannot delete " + path);
    }
    ScheduleWrite();
}

std::vector<std::string> VellSdk::FileLRUCache::Keys() const {
    std::vector<std::string> keys;
    for (const LinkedNode* n = head.next; n != &tail; n = n->next)
        keys.push_back(n->key);
    return keys;
}

std::string VellSdk::FileLRUCache::IndexText() const {
    std::string text;
    for (const LinkedNode* n = head.next; n != &tail; n = n->next) {
        if (!text.empty()) text += SPLIT_FLAG;
        text += n->key;
        text += KEY_VALUE_SPLIT_FLAG;
        text += n->value;
    }
    return text;
}

// ---- The index ------------------------------------------------------------------------------------

void VellSdk::FileLRUCache::ReadIndexText(const std::string& text) {
    for (const std::string& record : SplitBy(text, SPLIT_FLAG)) {
        const std::vector<std::string> parts = SplitBy(record, KEY_VALUE_SPLIT_FLAG);
        if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) continue;
        // Entries put before the index arrived win over its records, and a name repeated in the
        // index keeps its first, more recent place.
        if (cache.count(parts[0]) != 0) continue;
        // The index is a file anyone can edit: it may name only files of the cache folder, since
        // eviction deletes what it names.
        if (!InFolder(parts[1])) {
            Debug::LogWarning("FileLRUCache: the index names " + parts[1] +
                              " outside the cache folder; skipped");
            continue;
        }
        if (!ReadsBack(parts[0], parts[1])) {
            Debug::LogWarning("FileLRUCache: the index record " + parts[0] + " at " + parts[1] +
                              " would not read back as written; skipped");
            continue;
        }
        Append(parts[0], parts[1]);
    }
}

void VellSdk::FileLRUCache::LoadIndex() {
    Host(ReadIndex());
}

engine::Routine VellSdk::FileLRUCache::ReadIndex() {
    std::weak_ptr<bool> alive = alive_;
    auto request = engine::WebRequest::Get(FileUrl(folder_ + CACHE_FILE));
    request->SendWebRequest();
    while (!request->isDone())
        co_await engine::NextFrame();
    if (alive.expired() || !*alive.lock()) co_return;
    // An index of any length is read: a short one still names the files of a small cache.
    if (request->result() != engine::WebRequest::Result::Success) {
        Debug::LogWarning("FileLRUCache: cannot read the index: " + request->error());
        co_return;
    }
    ReadIndexText(request->text());
}

engine::Routine VellSdk::FileLRUCache::LoadIndexLater() {
    std::weak_ptr<bool> alive = alive_;
    co_await engine::WaitForSecondsRealtime(1.0f);
    if (alive.expired() || !*alive.lock()) co_return;
    LoadIndex();
}

void VellSdk::FileLRUCache::ScheduleWrite() {
    // Stopping the pending routine restarts the one-second wait, so a burst of Put calls ends in
    // one write.
    if (VellSdkListener* listener = VellSdkListener::Instance()) listener->StopRoutine(writting);
    writting = Host(WriteIndexLater());
}

engine::Routine VellSdk::FileLRUCache::WriteIndexLater() {
    std::weak_ptr<bool> alive = alive_;
    co_await engine::WaitForSecondsRealtime(1.0f);
    if (alive.expired() || !*alive.lock()) co_return;
    const std::string path = folder_ + CACHE_FILE;
    // The text is built after the wait, so it holds the entries as they are now and not as they
    // were when the write was scheduled.
    if (!FileSystem::WriteAtomic(path, IndexText())) Debug::LogError("FileLRUCache: cannot write " + path);
}

// ---- Downloads and local reads --------------------------------------------------------------------

bool VellSdk::FileLRUCache::FileDownloaded(const std::string& url) const {
    // Asks the disk and not the list, so a file that the index does not name is still found;
    // LoadLocal then enters it through Put.
    return FileSystem::Exists(folder_ + VellSdk::CalculateMD5Hash(url));
}

void VellSdk::FileLRUCache::DownloadFile(const std::string& url, FileCallback callback) {
    const std::string name = VellSdk::CalculateMD5Hash(url);
    if (url.empty()) {
        Debug::LogWarning("Download File error, url: " + url + ", saveName: " + name);
        if (callback) callback(folder_ + name, nullptr);
        return;
    }
    if (FileDownloaded(url)) {
        LoadLocalFile(folder_, name, std::move(callback));
        return;
    }
    Host(Download(url, name, std::move(callback)));
}

// The strings are taken by value because the coroutine runs on after the call that started it.
// Failures answer with a null request and leave the list alone.
engine::Routine VellSdk::FileLRUCache::Download(std::string url, std::string name, FileCallback callback) {
    std::weak_ptr<bool> alive = alive_;
    const std::string path = folder_ + name;
    auto request = engine::WebRequest::Get(url);
    request->SendWebRequest();
    while (!request->isDone())
        co_await engine::NextFrame();
    if (alive.expired() || !*alive.lock()) co_return;
    if (request->result() != engine::WebRequest::Result::Success) {
        Debug::LogError("Download File error, url: " + url + ", saveName: " + name +
                        ", www.error: " + request->error());
        if (callback) callback(path, nullptr);
        co_return;
    }
    // A short or empty body is an error page, not the file: neither written nor indexed.
    if (request->data().size() < kMinFileBytes) {
        // A body of 1000 bytes stops here; one of 1001 goes on.
        if (callback) callback(path, nullptr);
        co_return;
    }
    const std::string_view body(reinterpret_cast<const char*>(request->data().data()),
                                request->data().size());
    if (!FileSystem::WriteAtomic(path, body)) {
        Debug::LogError("Download File error, url: " + url + ", saveName: " + name +
                        ", cannot write the file");
        if (callback) callback(path, nullptr);
        co_return;
    }
    // The entry is made once the file is on disk, so a failed write leaves no record behind.
    Put(name, path);
    if (callback) callback(path, request);
}

void VellSdk::FileLRUCache::LoadLocalFile(const std::string& filePath, FileCallback callback) {
    if (filePath.empty() || !FileSystem::Exists(filePath) || FileSystem::IsDirectory(filePath)) {
        if (callback) callback(filePath, nullptr);
        return;
    }
    // "/d/filecache/ab" splits into the folder "/d/filecache/" and the name "ab", which becomes
    // the entry's key.
    const std::filesystem::path p(filePath);
    LoadLocalFile(p.parent_path().string() + "/", p.filename().string(), std::move(callback));
}

void VellSdk::FileLRUCache::LoadLocalFile(const std::string& filePath, const std::string& name,
                                          FileCallback callback) {
    Host(LoadLocal(filePath.empty() ? folder_ : filePath, name, std::move(callback)));
}

engine::Routine VellSdk::FileLRUCache::LoadLocal(std::string path, std::string name, FileCallback callback) {
    std::weak_ptr<bool> alive = alive_;
    const std::string full = path + name;
    auto request = engine::WebRequest::Get(FileUrl(full));
    request->SendWebRequest();
    while (!request->isDone())
        co_await engine::NextFrame();
    if (alive.expired() || !*alive.lock()) co_return;
    if (request->result() != engine::WebRequest::Result::Success) {
        Debug::LogError("LoadLocal File error, filePath: " + path + ", saveName: " + name +
                        ", www.error: " + request->error());
        if (callback) callback(full, nullptr);
        co_return;
    }
    if (request->data().size() < kMinFileBytes) {
        if (callback) callback(full, nullptr);
        co_return;
    }
    // Reading counts as use, so the entry moves to the front. For a file outside the cache folder
    // Put only warns, and the callback still gets the data.
    Put(name, full);
    if (callback) callback(full, request);
}
