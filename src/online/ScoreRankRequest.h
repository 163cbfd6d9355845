#pragma once

#include <functional>
#include <string>

namespace Network {

/// The score and rank requests of the game server, with the forwarded campaign and promotion
/// requests. So far it forwards the promotion request; the score and rank operations come with the
/// online services.
class ScoreRankRequest {
public:
    /// The single instance, made on first use.
    static ScoreRankRequest& Instance();

    /// Asks for the promoted apps; `handle` receives the raw reply, or null after a failure.
    void GetPromotionGameInfoDict(std::function<void(const std::string* reply)> handle);
};

}  // namespace Network
