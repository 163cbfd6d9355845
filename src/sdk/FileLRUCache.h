#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"
#include "sdk/VellSdk.h"

/// One entry of the file cache's recency list.
struct VellSdk::LinkedNode {
    /// The file's name.
    std::string key;
    /// Its full path.
    std::string value;
    LinkedNode* prev = nullptr;
    LinkedNode* next = nullptr;
};

/// Files downloaded by URL into the persistent folder "filecache/", named by the MD5 of their URL, with
/// least-recently-used eviction and an index file "filedirmeta" (records "key^_^path" joined by "@^@",
/// most recent first). Downloads, local reads and the index write (one second after the last change)
/// run as routines on the SDK listener's object. Only files inside the cache folder are ever indexed
/// or deleted, and every file is written atomically.
class VellSdk::FileLRUCache {
public:
    /// The kinds of cached file.
    enum class FileType { Image = 0, Text = 1 };

    static constexpr const char* CACHE_FILE = "filedirmeta";
    static constexpr const char* SPLIT_FLAG = "@^@";
    static constexpr const char* KEY_VALUE_SPLIT_FLAG = "^_^";
    /// A body shorter than this is taken for an error page, not a file.
    static constexpr size_t kMinFileBytes = 1001;

    /// The number of files kept.
    int maxCapacity = 10;
    /// The number of entries.
    int size = 0;
    /// Sentinels of the recency list (most recent after head).
    LinkedNode head;
    LinkedNode tail;
    /// The entries by key.
    std::unordered_map<std::string, std::unique_ptr<LinkedNode>> cache;
    /// The pending index write.
    engine::RoutineHandle writting;

    /// The cache folder: the persistent folder + "/filecache/".
    static std::string defFilePath();

    /// Makes the folder and loads the index (an absent index is created empty and read a second later).
    explicit FileLRUCache(int capacity = 10);
    ~FileLRUCache();
    FileLRUCache(const FileLRUCache&) = delete;
    FileLRUCache& operator=(const FileLRUCache&) = delete;

    /// The cached file of `url`, downloaded first when it is not in the folder.
    void DownloadFile(const std::string& url, FileCallback callback);
    /// Reads a file by full path; an empty path or a missing file answers at once with no download.
    void LoadLocalFile(const std::string& filePath, FileCallback callback);
    /// Reads `name` in the folder `filePath` (the cache folder when empty).
    void LoadLocalFile(const std::string& filePath, const std::string& name, FileCallback callback);
    /// Whether the URL's file is in the cache folder.
    bool FileDownloaded(const std::string& url) const;
    /// Records an entry as the most recent (evicting the least recent beyond the capacity) and
    /// schedules the index write; an empty part or a path outside the cache folder is ignored.
    void Put(const std::string& key, const std::string& value);
    /// The folder in use (the fallback folder when the usual one could not be made).
    const std::string& folder() const { return folder_; }
    /// The keys from the most to the least recent.
    std::vector<std::string> Keys() const;
    /// The index text of the current entries.
    std::string IndexText() const;

private:
    void LoadIndex();
    void ReadIndexText(const std::string& text);
    void Append(const std::string& key, const std::string& value);
    void Unlink(LinkedNode* node);
    void LinkFront(LinkedNode* node);
    void ScheduleWrite();
    bool InFolder(const std::string& path) const;
    engine::Routine Download(std::string url, std::string name, FileCallback callback);
    engine::Routine LoadLocal(std::string path, std::string name, FileCallback callback);
    engine::Routine LoadIndexLater();
    engine::Routine ReadIndex();
    engine::Routine WriteIndexLater();

    std::string folder_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
