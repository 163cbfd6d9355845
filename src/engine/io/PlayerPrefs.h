#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The settings store: typed values by key in one file of the persistent folder
/// ("playerprefs.json"). Loaded on first use; written atomically at the end of a frame in which it
/// changed (see Flush), on Save, and when the application pauses or quits. A file that does not read is
/// logged and kept aside, and the store starts empty. An entry that does not read (of no known type, or an
/// integer beyond 32 bits) is logged and keeps its default, and the file is kept aside before the
/// next save drops it. A file that exists but cannot be read is logged and never written over.
class PlayerPrefs {
public:
    /// Whether a value is stored under `key`.
    static bool HasKey(std::string_view key);
    /// The integer under `key`, or `defaultValue` when absent or of another type.
    static int GetInt(std::string_view key, int defaultValue = 0);
    /// The float under `key`, or `defaultValue` when absent or of another type.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    /// The text under `key`, or `defaultValue` when absent or of another type.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    /// Stores an integer.
    static void SetInt(std::string_view key, int value);
    /// Stores a float.
    static void SetFloat(std::string_view key, float value);
    /// Stores a text.
    static void SetString(std::string_view key, std::string_view value);
    /// Removes a key.
    static void DeleteKey(std::string_view key);
    /// Removes every key.
    static void DeleteAll();
    /// Writes the store now if it changed. A failed write is logged once (again when its reason
    /// changes or after a write went through) and leaves the store dirty.
    static void Save();
    /// The end-of-frame save: Save, except that after a failed write the next try waits a few seconds
    /// of real time, so a disk that refuses writes is not asked every frame.
    static void Flush();
    /// Whether there are unsaved changes.
    static bool IsDirty();
    /// The file the store lives in.
    static std::string FilePath();
    /// Forgets the in-memory store (it is read again from the file on next use).
    static void Reset();
};

}  // namespace engine
