#pragma once

#include <string>
#include <vector>

#include "engine/lang/DateTime.h"

/// The publisher's other apps ("packs") as the game server lists them. Apps already installed on the
/// device are never offered. An answer replaces the packs only when the whole of it reads.
class PromotionGameInfoManager {
public:
    /// One promoted app.
    struct Pack {
        /// "title".
        std::string title;
        /// "position".
        int position = 0;
        /// "package_name".
        std::string package;
        /// "pic": the picture's URL.
        std::string pic;
        /// "icon": the icon's URL.
        std::string icon;
        /// "link".
        std::string link;
        /// "start_time" (milliseconds since 1970).
        engine::DateTime startPackTime;
        /// "end_time".
        engine::DateTime endPackTime;

        /// Whether the app is installed.
        bool Check() const;
    };

    /// Seconds of game time between two requests.
    static constexpr float kRequestSpacing = 30.0f;
    /// Seconds a picture download may take.
    static constexpr float kDownloadTimeout = 60.0f;

    /// Requests are refused while it is set (nothing sets it).
    bool promotionGameInfo = false;
    /// The game time before which a request is refused.
    float packTime = 0.0f;
    /// The packs of the last good answer, in answer order.
    std::vector<Pack> packs;
    /// The list `Packs` fills and returns.
    std::vector<Pack> cachePacks;

    /// The single manager, made on first use.
    static PromotionGameInfoManager& Instance();

    /// Asks the game server for the packs (refused within 30 seconds of game time of the last ask).
    /// Returns whether a request went out.
    bool RequestPromotionGameInfo();
    /// The packs whose app is not installed, in order; null before the first good answer.
    const std::vector<Pack>* Packs();
    /// Reads an answer of the promotion server; whether it replaced the packs.
    bool ParseAnswer(const std::string* text);

private:
    bool answered_ = false;
};
