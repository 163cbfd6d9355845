#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LoopbackServer.h"

namespace testsupport {

/// A game server for tests, on 127.0.0.1: the ranking server, the time server, the campaign and
/// promotion server, the geolocation service and the analytics endpoint at one address. Ranking
/// replies are {status, msg, data}. It checks every token and that a user id is sent from a device
/// it was issued to; keeps text values, JSON records and week boards (best score per tag, period and
/// date) per user, so that a second client sees the first one's writes; fills rank-list entries from
/// the users' "AURun" records; and on demand fails, refuses, delays, drops or answers malformed.
class GameServer {
public:
    /// What a path does instead of answering well.
    enum class Trouble {
        Fail,       ///< HTTP 500
        Refuse,     ///< {"status":0,"msg":...}
        Delay,      ///< the right answer, late
        Drop,       ///< the connection closes mid-body
        Malformed,  ///< a body that is no reply
    };
    /// One request as received, with its form fields (or, for a GET, its query pairs decoded) in wire
    /// order.
    struct Call {
        std::string method;
        std::string path;
        std::vector<std::pair<std::string, std::string>> fields;
        /// The path and query as sent, still escaped.
        std::string target;
        /// The value of a field ("" when absent).
        std::string Field(const std::string& name) const;
        /// The field names in order.
        std::vector<std::string> Names() const;
    };

    /// `salt` is the token salt the game is built with.
    explicit GameServer(std::string salt);
    ~GameServer();

    /// Whether it listens.
    bool ok() const { return http_.ok(); }
    /// The base address of every service.
    std::string Url() const { return http_.Url(""); }

    /// What the time server answers, in seconds since 1970 (no answer but HTTP 503 before it is set).
    void SetTime(int64_t seconds);
    /// The country the geolocation service reports.
    void SetCountry(const std::string& code);
    /// The raw text a promotion or campaign path answers.
    void SetRaw(const std::string& path, const std::string& body);
    /// Makes `path` ("*": every path) misbehave for the next `times` requests (-1: until Behave).
    void Misbehave(const std::string& path, Trouble trouble, int times = -1, int delayMs = 0);
    /// Ends all misbehaviour.
    void Behave();

    /// The requests received so far, in arrival order.
    std::vector<Call> Calls() const;
    /// Those to one path.
    std::vector<Call> Calls(const std::string& path) const;
    /// The number received for one path.
    int Count(const std::string& path) const;

    /// The user id issued to a device for guest play ("" when none).
    std::string GuestId(const std::string& uuid) const;
    /// A user's stored text value.
    std::optional<std::string> Value(const std::string& userId, const std::string& key) const;
    /// A user's stored JSON record.
    std::optional<nlohmann::ordered_json> Record(const std::string& userId, const std::string& key) const;
    /// A user's best score on a board ("1" for "allrank", "week", a week string).
    std::optional<int64_t> Best(const std::string& tag, const std::string& period, const std::string& date,
                                const std::string& userId) const;
    /// Puts a score on a board as if a player had sent it.
    void SetBest(const std::string& tag, const std::string& period, const std::string& date,
                 const std::string& userId, int64_t score);
    /// Stores a user's text value as if its player had sent it.
    void SetValue(const std::string& userId, const std::string& key, const std::string& value);
    /// Stores a user's JSON record as if its player had sent it.
    void SetRecord(const std::string& userId, const std::string& key, const nlohmann::ordered_json& record);

private:
    struct Board {
        /// Best score per user.
        std::map<std::string, int64_t> best;
    };
    struct Mischief {
        Trouble trouble;
        int times;
        int delayMs;
    };

    LoopbackServer::Reply Answer(const LoopbackServer::Request& request);
    LoopbackServer::Reply Ranking(const Call& call);
    std::optional<std::string> Refusal(const Call& call, bool severalUsers) const;
    std::vector<std::pair<std::string, int64_t>> Ranked(const std::string& board) const;
    static std::string BoardKey(const Call& call);

    std::string salt_;
    mutable std::mutex mutex_;
    int64_t time_ = -1;
    std::string country_ = "DE";
    int nextUser_ = 70001;
    std::map<std::string, std::string> raw_;
    std::map<std::string, Mischief> mischief_;
    std::vector<Call> calls_;
    std::map<std::string, std::string> guests_;             // uuid -> user id
    std::map<std::string, std::string> facebook_;           // account id -> user id
    std::map<std::string, std::set<std::string>> devices_;  // user id -> uuids it was issued to
    std::map<std::string, std::map<std::string, std::string>> values_;
    std::map<std::string, std::map<std::string, nlohmann::ordered_json>> records_;
    std::map<std::string, Board> boards_;
    // Last, so that it stops (and no answer runs) before the state above goes away.
    LoopbackServer http_;
};

}  // namespace testsupport
