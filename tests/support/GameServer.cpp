/*
 * Answers the game's HTTP requests from state held in memory. A request reaches Answer, which
 * turns it into a Call, records it, applies trouble set for its path, and then replies itself or
 * hands it to Ranking. Ranking issues user ids at /User/myid and has Refusal check the token and
 * device for the other commands, so a client must fetch an id before it can store or read
 * anything. Tests prepare and inspect the same state through the public methods, and one mutex
 * guards it on both sides.
 */
#include "support/GameServer.h"

#include <algorithm>
#include <charconv>

#include "engine/crypto/Digest.h"

namespace testsupport {

namespace {

using Json = nlohmann::ordered_json;
using Reply = LoopbackServer::Reply;

Reply JsonReply(const Json& json) {
    return {200, json.dump(), "application/json"};
}

// A null `data` leaves the field out of the reply altogether; false and 0 are real answers and are
// sent.
Reply Ok(Json data = nullptr) {
    Json reply = {{"status", 1}, {"msg", "ok"}};
    if (!data.is_null()) reply["data"] = std::move(data);
    return JsonReply(reply);
}

// A refusal is still HTTP 200; the client sees it only by status 0 in the body.
Reply Refused(const std::string& why) {
    return JsonReply({{"status", 0}, {"msg", why}});
}

// The whole text must be one number that fits: "12x", "" and a value beyond 64 bits all give
// nullopt, and so does a leading "+".
std::optional<int64_t> Integer(const std::string& text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Empty parts are dropped, so "7,,8," gives "7" and "8", and an empty text gives an empty list.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t at = text.find(',', start);
        const std::string part = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (!part.empty()) parts.push_back(part);
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Percent-decoding; a "%" without two hex digits stays as it is.
std::string Decoded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a "%4" at the end is copied as it is. "%2C"
        // becomes 2 * 16 + 12 = 44, a comma. A "+" is not turned into a space.
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
            HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The pairs of a target's query, split at "&" and the first "=" of each, then decoded.
std::vector<std::pair<std::string, std::string>> QueryPairs(const std::string& target) {
    std::vector<std::pair<std::string, std::string>> pairs;
    const size_t mark = target.find('?');
    if (mark == std::string::npos) return pairs;
    size_t start = mark + 1;
    while (start < target.size()) {
        size_t end = target.find('&', start);
        if (end == std::string::npos) end = target.size();
        const std::string pair = target.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (equals == std::string::npos)
            pairs.emplace_back(Decoded(pair), "");
        else
            pairs.emplace_back(Decoded(pair.substr(0, equals)), Decoded(pair.substr(equals + 1)));
        start = end + 1;
    }
    return pairs;
}

// rfind from position 0 can match only at the start, which makes it a prefix test.
bool IsRaw(const std::string& path) {
    return path.rfind("/api/promotion/", 0) == 0 || path.rfind("/api/campaign/", 0) == 0;
}

}  // namespace

// The first field of that name wins if it was sent twice. An absent field and an empty one look
// the same to the caller.
std::string GameServer::Call::Field(const std::string& name) const {
    for (const auto& [key, value] : fields)
        if (key == name) return value;
    return {};
}

std::vector<std::string> GameServer::Call::Names() const {
    std::vector<std::string> names;
    for (const auto& field : fields)
        names.push_back(field.first);
    return names;
}

GameServer::GameServer(std::string salt) : salt_(std::move(salt)) {
    // Set in the body, when every member the handler reads has been built.
    http_.OnOther([this](const LoopbackServer::Request& request) { return Answer(request); });
}

GameServer::~GameServer() {
    // Stop answering before the state the answers read goes away.
    http_.OnOther(nullptr);
}

// A negative value brings the HTTP 503 back, since Answer takes time_ < 0 as not set.
void GameServer::SetTime(int64_t seconds) {
    std::lock_guard lock(mutex_);
    time_ = seconds;
}

void GameServer::SetCountry(const std::string& code) {
    std::lock_guard lock(mutex_);
    country_ = code;
}

void GameServer::SetRaw(const std::string& path, const std::string& body) {
    std::lock_guard lock(mutex_);
    raw_[path] = body;
}

// Replaces an earlier setting for the same path, along with what was left of its count.
void GameServer::Misbehave(const std::string& path, Trouble trouble, int times, int delayMs) {
    std::lock_guard lock(mutex_);
    mischief_[path] = {trouble, times, delayMs};
}

void GameServer::Behave() {
    std::lock_guard lock(mutex_);
    mischief_.clear();
}

// Returns a copy made under the lock, so a test can walk it while more requests come in.
std::vector<GameServer::Call> GameServer::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

// Takes no lock itself: Calls() does, and the mutex is not recursive, so locking here as well
// would hang. The calls moved out belong to that private copy.
std::vector<GameServer::Call> GameServer::Calls(const std::string& path) const {
    std::vector<Call> found;
    for (Call& call : Calls())
        if (call.path == path) found.push_back(std::move(call));
    return found;
}

int GameServer::Count(const std::string& path) const {
    return static_cast<int>(Calls(path).size());
}

std::string GameServer::GuestId(const std::string& uuid) const {
    std::lock_guard lock(mutex_);
    auto it = guests_.find(uuid);
    return it != guests_.end() ? it->second : std::string();
}

// An unknown user and an unknown key both give nullopt. The lookups use find, so that asking
// creates no entry.
std::optional<std::string> GameServer::Value(const std::string& userId, const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto user = values_.find(userId);
    if (user == values_.end()) return std::nullopt;
    auto it = user->second.find(key);
    if (it == user->second.end()) return std::nullopt;
    return it->second;
}

std::optional<nlohmann::ordered_json> GameServer::Record(const std::string& userId,
                                                         const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto user = records_.find(userId);
    if (user == records_.end()) return std::nullopt;
    auto it = user->second.find(key);
    if (it == user->second.end()) return std::nullopt;
    return it->second;
}

std::optional<int64_t> GameServer::Best(const std::string& tag, const std::string& period,
                                        const std::string& date, const std::string& userId) const {
    std::lock_guard lock(mutex_);
    auto board = boards_.find(tag + "|" + period + "|" + date);
    if (board == boards_.end()) return std::nullopt;
    auto it = board->second.best.find(userId);
    if (it == board->second.best.end()) return std::nullopt;
    return it->second;
}

// Overwrites the score even with a lower one, unlike /Appdata/setRankList, which keeps the higher.
void GameServer::SetBest(const std::string& tag, const std::string& period, const std::string& date,
                         const std::string& userId, int64_t score) {
    std::lock_guard lock(mutex_);
    boards_[tag + "|" + period + "|" + date].best[userId] = score;
}

void GameServer::SetValue(const std::string& userId, const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    values_[userId][key] = value;
}

void GameServer::SetRecord(const std::string& userId, const std::string& key,
                           const nlohmann::ordered_json& record) {
    std::lock_guard lock(mutex_);
    records_[userId][key] = record;
}

// Names a board the same way Best and SetBest do, as tag|period|date. A rank_key stands for all
// three: "x" gives "x||", which a test reaches with an empty period and date.
std::string GameServer::BoardKey(const Call& call) {
    const std::string rankKey = call.Field("rank_key");
    if (!rankKey.empty()) return rankKey + "||";
    return call.Field("rank_tag") + "|" + call.Field("rank_type") + "|" + call.Field("date");
}

// Best score first. The map supplies the users in id order and the sort is stable, so ties stay in
// that order: 70001 with 50, 70002 with 80 and 70003 with 50 come out as 70002, 70001, 70003.
// Takes no lock, as its caller Ranking runs with the mutex held.
std::vector<std::pair<std::string, int64_t>> GameServer::Ranked(const std::string& board) const {
    std::vector<std::pair<std::string, int64_t>> ranked;
    auto it = boards_.find(board);
    if (it == boards_.end()) return ranked;
    ranked.assign(it->second.best.begin(), it->second.best.end());
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return ranked;
}

// Returns why a call must be refused, or nullopt if it may go on. The order decides which reason a
// test sees: first a missing field, then the token, then the device.
std::optional<std::string> GameServer::Refusal(const Call& call, bool severalUsers) const {
    for (const char* name : {"app_id", "user_id", "uuid", "stamp", "token"})
        if (call.Field(name).empty()) return std::string("missing ") + name;
    const std::string userId = call.Field("user_id");
    // The token is the MD5 of user id, salt, app id, uuid and stamp joined in this order without
    // separators; the client must join them in the same way.
    const std::string expected = engine::Digest::Md5Hex(userId + salt_ + call.Field("app_id") +
                                                        call.Field("uuid") + call.Field("stamp"));
    if (call.Field("token") != expected) return std::string("bad token");
    // A list of ids is no key in devices_, so the device check can't apply to it and ends here.
    if (severalUsers) return std::nullopt;
    auto devices = devices_.find(userId);
    if (devices == devices_.end() || devices->second.count(call.Field("uuid")) == 0)
        return std::string("user not issued to this device");
    return std::nullopt;
}

// Holds the mutex from recording the call to the finished reply, so requests are handled one at a
// time. Ranking, Refusal and Ranked run under this lock and must not call the public methods that
// take it.
Reply GameServer::Answer(const LoopbackServer::Request& request) {
    Call call{request.method, request.path, {}, request.target};
    for (const LoopbackServer::Part& part : request.parts)
        call.fields.emplace_back(part.name, part.value);
    // A GET carries its fields in the target, so they replace whatever the parts gave.
    if (request.method == "GET") call.fields = QueryPairs(request.target);
    std::lock_guard lock(mutex_);
    calls_.push_back(call);
    std::optional<Mischief> trouble;
    // A setting for the exact path goes before "*". One whose count has run down to 0 is passed
    // over, so "*" can still apply.
    for (const std::string& key : {call.path, std::string("*")}) {
        auto it = mischief_.find(key);
        if (it == mischief_.end() || it->second.times == 0) continue;
        trouble = it->second;
        // Only a positive count runs down; -1 stays until Behave. With times = 2, the third
        // request is answered well again.
        if (it->second.times > 0) --it->second.times;
        break;
    }
    if (trouble) {
        // Fail, Refuse and Malformed return before any command runs, so the call is recorded but
        // changes nothing. Delay and Drop go on: the command takes effect and only its reply
        // suffers, which lets a test send a write that is stored though the client never gets the
        // full answer.
        switch (trouble->trouble) {
            case Trouble::Fail:
                return {500, "server error", "text/plain"};
            case Trouble::Refuse:
                return Refused("refused by the test server");
            case Trouble::Malformed:
                // The text breaks off inside the data object, so it does not parse as JSON.
                return {200, R"({"status":"1","msg":"ok","data":{"x")", "application/json"};
            case Trouble::Delay:
            case Trouble::Drop:
                break;
        }
    }
    Reply reply;
    if (call.path == "/index/gettime") {
        reply = time_ < 0 ? Reply{503, "no clock", "text/plain"}
                          : Reply{200, std::to_string(time_), "text/plain"};
    } else if (call.path.rfind("/json/", 0) == 0) {
        reply = JsonReply({{"status", "success"}, {"countryCode", country_}, {"query", "127.0.0.1"}});
    } else if (IsRaw(call.path)) {
        // A path without a text set by SetRaw answers with status 0, not with an HTTP error.
        auto it = raw_.find(call.path);
        reply = {200, it != raw_.end() ? it->second : R"({"status":0,"msg":"nothing running"})",
                 "application/json"};
    } else if (call.path == "/api/Dot/OnEventVer") {
        reply = Ok();
    } else {
        reply = Ranking(call);
    }
    if (trouble && trouble->trouble == Trouble::Delay) reply.delayMs = trouble->delayMs;
    if (trouble && trouble->trouble == Trouble::Drop) reply.drop = true;
    return reply;
}

// Runs one ranking command. /User/myid comes first and skips Refusal, because a client has no user
// id to sign with until it is answered.
Reply GameServer::Ranking(const Call& call) {
    const std::string& path = call.path;
    if (path == "/User/myid") {
        const std::string uuid = call.Field("uuid");
        if (uuid.empty() || call.Field("app_id").empty()) return Refused("no device");
        std::string id;
        if (call.Field("plat") == "facebook" && !call.Field("plat_id").empty()) {
            // As the real service does: the account id is taken as the device claims it.
            std::string& bound = facebook_[call.Field("plat_id")];
            // operator[] has just made an empty entry for a new account, which gets the next
            // number. The same account from a second device finds its entry filled and gets the
            // same id, which is how two clients come to share data.
            if (bound.empty()) bound = std::to_string(nextUser_++);
            id = bound;
        } else {
            std::string& guest = guests_[uuid];
            if (guest.empty()) guest = std::to_string(nextUser_++);
            id = guest;
        }
        // Refusal later accepts this id only from the uuids collected here, so a second device
        // must also ask for its id before it sends anything else.
        devices_[id].insert(uuid);
        return Ok(id);
    }
    const std::string userId = call.Field("user_id");
    const bool several = userId.find(',') != std::string::npos;
    // Checked before the token, so a list sent to any other command gets this reason even if its
    // token is wrong.
    if (several && path != "/Appdata/hgetall") return Refused("one user at a time");
    if (auto why = Refusal(call, several)) return Refused(*why);
    const std::string rk = call.Field("rk");
    if (path == "/Appdata/commit") {
        values_[userId][rk] = call.Field("rv");
        return Ok();
    }
    if (path == "/Appdata/get") {
        auto user = values_.find(userId);
        Json data = Json::object();
        // A value that is not there is answered as false under the user's id, with status 1, and
        // not as a refusal.
        data[userId] = false;
        if (user != values_.end())
            if (auto it = user->second.find(rk); it != user->second.end()) data[userId] = it->second;
        return Ok(data);
    }
    if (path == "/Appdata/hcommit") {
        // With exceptions off, a broken text gives a discarded value that is no object, so one
        // test covers bad JSON as well as a number or a list.
        Json record = Json::parse(call.Field("json"), nullptr, false);
        if (!record.is_object()) return Refused("the record is not a JSON object");
        // The new record replaces the old one whole; fields it leaves out are gone.
        records_[userId][rk] = record;
        return Ok();
    }
    if (path == "/Appdata/hget" || path == "/Appdata/hgetall") {
        Json data = Json::object();
        for (const std::string& id : Split(userId)) {
            // Every id asked for gets an entry, and false stays where the user, the record or the
            // single field is missing. /Appdata/hgetall returns the whole record, /Appdata/hget
            // one field of it.
            data[id] = false;
            auto user = records_.find(id);
            if (user == records_.end()) continue;
            auto it = user->second.find(rk);
            if (it == user->second.end()) continue;
            if (path == "/Appdata/hgetall")
                data[id] = it->second;
            else if (it->second.contains(call.Field("sk")))
                data[id] = it->second[call.Field("sk")];
        }
        return Ok(data);
    }
    const std::string board = BoardKey(call);
    if (path == "/Appdata/setRankList") {
        const auto score = Integer(call.Field("score"));
        if (!score) return Refused("the score is not an integer");
        // try_emplace stores the first score as it is, so a negative one is not lifted to 0. After
        // that the higher one stays: 50 followed by 30 leaves 50.
        int64_t& best = boards_[board].best.try_emplace(userId, *score).first->second;
        best = std::max(best, *score);
        return Ok();
    }
    const auto ranked = Ranked(board);
    if (path == "/Appdata/getScore") {
        for (const auto& [id, score] : ranked)
            if (id == userId) return Ok(score);
        // A user who is not on the board gets 0, the same answer as for a real score of 0.
        return Ok(0);
    }
    if (path == "/Appdata/getLevel") {
        for (size_t i = 0; i < ranked.size(); ++i)
            if (ranked[i].first == userId) return Ok(static_cast<int64_t>(i + 1));
        return Refused("not on the board");
    }
    if (path == "/Appdata/getRankList") {
        const auto num = Integer(call.Field("num"));
        // A missing or unreadable number means 100, and the rest is held to 1 to 1000: "0" gives 1
        // and "5000" gives 1000.
        const size_t count = static_cast<size_t>(std::clamp<int64_t>(num.value_or(100), 1, 1000));
        std::vector<std::pair<std::string, int64_t>> order = ranked;
        // Reversed before the cut to `count`, so order "2" returns the lowest scores, not the top
        // ones turned round.
        if (call.Field("order") == "2") std::reverse(order.begin(), order.end());
        // An ordered_json object keeps the order of insertion, so the entries reach the client in
        // rank order though they are keyed by id.
        Json data = Json::object();
        for (size_t i = 0; i < order.size() && i < count; ++i) {
            const auto& [id, score] = order[i];
            Json entry = Json::object();
            const Json* record = nullptr;
            // A user without this record still gets an entry, with the score alone. From a record
            // only the fields it really has are copied.
            if (auto user = records_.find(id); user != records_.end())
                if (auto it = user->second.find("AURun"); it != user->second.end()) record = &it->second;
            if (record != nullptr)
                for (const char* name : {"playerName", "country", "subscription", "picturlurl"})
                    if (record->contains(name)) entry[name] = (*record)[name];
            // A record's own "score" stands in for the board's: a damaged row.
            entry["score"] =
                record != nullptr && record->contains("score") ? (*record)["score"] : Json(score);
            data[id] = entry;
        }
        return Ok(data);
    }
    if (path == "/Appdata/getFriendsRank") {
        std::vector<std::pair<std::string, int64_t>> scored;
        std::vector<std::string> without;
        for (const std::string& account : Split(call.Field("fb_id"))) {
            auto bound = facebook_.find(account);
            // Accounts that never asked for an id are left out of the answer. Those with an id but
            // no score on this board go into `without` and are answered as false, after all scored
            // friends.
            if (bound == facebook_.end()) continue;
            auto it = std::find_if(ranked.begin(), ranked.end(),
                                   [&](const auto& e) { return e.first == bound->second; });
            if (it != ranked.end())
                scored.push_back(*it);
            else
                without.push_back(bound->second);
        }
        // The friends were gathered in the order the client sent them, so they are sorted again by
        // score; equal scores keep the order sent.
        std::stable_sort(scored.begin(), scored.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        Json data = Json::object();
        for (const auto& [id, score] : scored)
            data[id] = score;
        for (const std::string& id : without)
            data[id] = false;
        return Ok(data);
    }
    // Reached only after Refusal has passed the call, so an unknown path with a bad token is
    // answered as refused, not with 404.
    return {404, "unknown command " + path, "text/plain"};
}

}  // namespace testsupport
