#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace Network {

/// The player's values kept in step with the ranking server. So far it holds the current user's name,
/// country and week score with their change events; fetching and uploading come with the online
/// services.
class ServerManager {
public:
    /// The current user's display name; none before login.
    std::optional<std::string> PlayerName;
    /// The current user's country code; none before login.
    std::optional<std::string> CountryCode;
    /// The current user's best score this week; none before login.
    std::optional<int> Score_Week;
    /// Names handed to `UploadPlayerName`, oldest first.
    std::vector<std::string> uploadedNames;

    /// Raised when the value changes.
    engine::Event<> onPlayerNameChange;
    engine::Event<> onScoreChange;
    engine::Event<> onCountryCodeChange;

    /// The single instance, made on first use.
    static ServerManager& Instance();

    /// True when the user has a name, the login has run and the player is not a Facebook player.
    bool CanUploadPlayerName() const;
    /// Uploads a new name for the current user.
    void UploadPlayerName(const std::string& name);

    /// Add (never twice) or remove a change callback under `key`.
    template <class F>
    void RegisterOnPlayerNameChange(const void* key, F&& f) {
        onPlayerNameChange.Remove(key);
        onPlayerNameChange.Add(key, std::forward<F>(f));
    }
    void UnregisterOnPlayerNameChange(const void* key) { onPlayerNameChange.Remove(key); }
    template <class F>
    void RegisterOnScoreChange(const void* key, F&& f) {
        onScoreChange.Remove(key);
        onScoreChange.Add(key, std::forward<F>(f));
    }
    void UnregisterOnScoreChange(const void* key) { onScoreChange.Remove(key); }
    template <class F>
    void RegisterOnCountryCodeChange(const void* key, F&& f) {
        onCountryCodeChange.Remove(key);
        onCountryCodeChange.Add(key, std::forward<F>(f));
    }
    void UnregisterOnCountryCodeChange(const void* key) { onCountryCodeChange.Remove(key); }
};

}  // namespace Network
