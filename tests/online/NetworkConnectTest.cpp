/*
 * Checks how requests to the online service are put together, from the fields of each form to the
 * address, and how they are sent. The tests call the form builders on the shared NetworkConnect
 * instance and compare field names in order, then selected values. Encrypted twins are unpacked
 * first, so that their inner form can be compared the same way. Further tests cover the token, the
 * device id and the addresses, which depend on stored values, settings and the clock. The last two
 * pass forms to NetworkRequest, one with a local server and one with no address at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/store/PlayerPrefsDict.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SystemInfo.h"
#include "engine/crypto/Digest.h"
#include "engine/net/WebRequest.h"
#include "online/NetworkConnect.h"
#include "online/NetworkRequest.h"
#include "online/PlatFormType.h"
#include "online/RankOrder.h"
#include "online/RankType.h"
#include "online/ServeTimeUpdate.h"
#include "run/GlobalInit.h"
#include "sdk/VellJson.h"
#include "sdk/VellSdk.h"
#include "support/EngineTest.h"
#include "support/GameServer.h"
#include "support/PumpFrames.h"

using Network::NetworkConnect;
using Network::PlatFormType;
using Network::RankOrder;
using Network::RankType;
using Form = NetworkConnect::Form;
using Names = std::vector<std::string>;

namespace {

// The fields that open each plain form built for a user id, in sending order. The login, campaign
// and promotion forms do not start with them, so their cases spell out the full list.
const Names kCommon = {"app_id", "user_id", "uuid", "stamp", "token"};

// Works on a copy, so kCommon stays as it is for the next case. Plus({"rk", "version"}) gives
// seven names: the five common ones, then rk and version.
Names Plus(Names more) {
    Names names = kCommon;
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

// Takes the names in the form's own iteration order. Comparing the result with a list therefore
// checks the order of the fields as well as their presence.
Names NamesOf(const Form& form) {
    Names names;
    for (const auto& [name, value] : form)
        names.push_back(name);
    return names;
}

// A missing field gives a marker text instead of an empty string, so a field that was left out
// can't pass for one that was sent empty.
std::string Get(const Form& form, const std::string& name) {
    auto it = form.find(name);
    return it != form.end() ? it->second : "<absent>";
}

// The inner form of an encrypted twin, as the simulated phone's encoding carries it.
VellJson::Value Inner(const Form& outer) {
    std::vector<uint8_t> bytes;
    // A ciphertext that is missing or can't be decoded gives a default value here. The caller has
    // to check is_object before it reads any member.
    if (!engine::Base64::Decode(Get(outer, "ciphertext"), bytes)) return {};
    return VellJson::Deserialize(std::string(bytes.begin(), bytes.end()));
}

// The counterpart for the unpacked inner form. It relies on the parsed value keeping its members
// in the order they were written, because the expected lists are not alphabetical.
Names NamesOf(const VellJson::Value& json) {
    Names names;
    for (const auto& item : json.items())
        names.push_back(item.key());
    return names;
}

// The reference is bound when the fixture is constructed, before SetUp runs, and names the one
// shared instance, so the tests reach the same object as the game code does.
struct NetworkConnectTest : testsupport::EngineTest {
    NetworkConnect& connect = NetworkConnect::Instance();
    void SetUp() override {
        EngineTest::SetUp();
        VellSdk::Instance().Init();
        // The capital letter is deliberate test data: the id has to come out as phone-7, which
        // shows that it was lower-cased.
        engine::SystemInfo::SetDeviceUniqueIdentifier("Phone-7");
    }
};

// Some arguments change which fields exist, not just their values. In the string upload, expire 0
// adds the field with 25290000 and expire 1 leaves it out. The file upload keeps the field in both
// cases, and with 1 it sends the caller's 60. A reader of the server's log therefore can't take a
// missing field for an error.
TEST_F(NetworkConnectTest, EveryBuilderPutsItsFieldsInWireOrderWithItsClampsAndConditions) {
    struct Case {
        const char* what;
        Form form;
        // The complete list in order: one field too many, too few or out of place fails the case.
        Names names;
        // Only the values worth checking. The default lets a case leave them out when the names
        // alone say enough.
        std::vector<std::pair<std::string, std::string>> values = {};
    };
    const std::string u = "70001";
    // All forms are built while this table is filled, before the first comparison. A list length
    // of 0 is raised to 1, 1500 is cut to 1000, and 100 is not sent at all. For max_len, 6000 is
    // cut to 5000, while 1000 and 0 are left out. The score range drops end_score when both ends
    // are equal, as with 10 and 10. A facebook login with an empty id sends the same fields as a
    // guest login.
    const Case cases[] = {
        {"string upload, expire 0",
         connect.GetUploadStringDataDict(u, "playerName", "Ann", 0),
         Plus({"rk", "rv", "version", "expire"}),
         {{"rk", "playerName"}, {"rv", "Ann"}, {"expire", "25290000"}}},
        {"string upload, expire 1", connect.GetUploadStringDataDict(u, "k", "v", 1),
         Plus({"rk", "rv", "version"})},
        {"string read",
         connect.GetRequestStringDataDict(u, "k"),
         Plus({"rk", "version"}),
         {{"version", "1"}}},
        {"json upload", connect.GetUploadJsonDataDict(u, "AURun", "{}", 0),
         Plus({"rk", "json", "version", "expire"})},
        {"json member read", connect.GetRequestJsonDataDict(u, "AURun", "country"),
         Plus({"rk", "sk", "version"})},
        {"json read",
         connect.GetRequestAllJsonDataDict("1,2", "AURun"),
         Plus({"rk", "version"}),
         {{"user_id", "1,2"}}},
        {"fixed length 6000",
         connect.GetSubmitScoreFixedLengthDict(u, "allrank", 12.5f, 6000),
         Plus({"rank_key", "score", "max_len", "version"}),
         {{"max_len", "5000"}, {"score", "12.5"}}},
        {"fixed length 1000", connect.GetSubmitScoreFixedLengthDict(u, "allrank", 1.0f, 1000),
         Plus({"rank_key", "score", "version"})},
        {"fixed length 0", connect.GetSubmitScoreFixedLengthDict(u, "allrank", 1.0f, 0),
         Plus({"rank_key", "score", "version"})},
        {"expire score 0", connect.GetSubmitScoreExpireDict(u, "allrank", 3.0f, 0),
         Plus({"rank_key", "score", "expire", "version"})},
        {"expire score 1", connect.GetSubmitScoreExpireDict(u, "allrank", 3.0f, 1),
         Plus({"rank_key", "score", "version"})},
        {"list num 0",
         connect.GetRequestRankListDict(u, "allrank", RankOrder::Desc, 0),
         Plus({"rank_key", "order", "num", "version"}),
         {{"num", "1"}, {"order", "1"}}},
        {"list num 100",
         connect.GetRequestRankListDict(u, "allrank", RankOrder::Asc, 100),
         Plus({"rank_key", "order", "version"}),
         {{"order", "2"}}},
        {"list num 1500",
         connect.GetRequestRankListDict(u, "allrank", RankOrder::Desc, 1500),
         Plus({"rank_key", "order", "num", "version"}),
         {{"num", "1000"}}},
        {"around",
         connect.GetRequestRankListAroundUserDict(u, "allrank", 3, 4, RankOrder::Desc),
         Plus({"rank_key", "start", "end", "order", "version"}),
         {{"start", "3"}, {"end", "4"}}},
        {"friends",
         connect.GetRequestFriendRankListDict(u, "allrank", RankOrder::Desc, "1,2", PlatFormType::facebook),
         Plus({"rank_key", "order", "fb_id", "plat", "version"}),
         {{"plat", "facebook"}, {"fb_id", "1,2"}}},
        {"between equal",
         connect.GetRequestRankListBetweenScoresDict(u, "viprank", RankOrder::Desc, 10, 10, 100),
         Plus({"rank_tag", "start_score", "order", "version"}),
         {{"rank_tag", "2"}}},
        {"between",
         connect.GetRequestRankListBetweenScoresDict(u, "allrank", RankOrder::Desc, 10, 20, 5),
         Plus({"rank_tag", "num", "start_score", "end_score", "order", "version"}),
         {{"rank_tag", "1"}}},
        {"score read", connect.GetRequestUserScoreDict(u, "allrank"), Plus({"rank_key", "version"})},
        {"rank read", connect.GetRequestUserRankIdxDict(u, "allrank"), Plus({"rank_key", "version"})},
        {"delete", connect.GetDeleteDataDict(u, "allrank"), Plus({"rank_key", "version"})},
        {"file, expire 0",
         connect.GetUploadUserFileDict(u, "f", 60, 0),
         Plus({"file_name", "expire", "version"}),
         {{"expire", "25290000"}}},
        {"file, expire 1",
         connect.GetUploadUserFileDict(u, "f", 60, 1),
         Plus({"file_name", "expire", "version"}),
         {{"expire", "60"}}},
        {"file url", connect.GetRequestUserFileUrlDict(u, "f"), Plus({"file_name", "version"})},
        {"week upload",
         connect.GetSubmitScoreExpireDict_Server(u, "allrank", RankType::week, "202611", 600, 1),
         Plus({"rank_tag", "rank_type", "date", "score", "version"}),
         {{"rank_tag", "1"}, {"rank_type", "week"}, {"date", "202611"}, {"score", "600"}}},
        {"week fixed",
         connect.GetSubmitScoreFixedLengthDict_Server(u, "allrank", RankType::allrak, "d", 5, 6000),
         Plus({"rank_tag", "rank_type", "date", "score", "max_len", "version"}),
         {{"rank_type", "allrak"}}},
        {"week list",
         connect.GetRequestRankListDict_Server(u, "viprank", RankType::week, "202611", RankOrder::Desc, 50),
         Plus({"rank_tag", "rank_type", "date", "order", "num", "version"}),
         {{"rank_tag", "2"}, {"num", "50"}}},
        {"week around",
         connect.GetRequestRankListAroundUserDict_Server(u, "allrank", RankType::day, "d", 1, 2,
                                                         RankOrder::Desc),
         Plus({"rank_tag", "rank_type", "date", "start", "end", "order", "version"}),
         {{"rank_type", "day"}}},
        {"week friends",
         connect.GetRequestFriendRankListDict_Server(u, "allrank", RankType::week, "d", RankOrder::Desc, "1",
                                                     PlatFormType::facebook),
         Plus({"rank_tag", "rank_type", "date", "order", "fb_id", "plat", "version"})},
        {"week between",
         connect.GetRequestRankListBetweenScoresDict_Server(u, "allrank", RankType::month, "d",
                                                            RankOrder::Desc, 1, 2, 100),
         Plus({"rank_tag", "rank_type", "date", "start_score", "end_score", "order", "version"})},
        {"week score", connect.GetRequestUserScoreDict_Server(u, "allrank", RankType::week, "d"),
         Plus({"rank_tag", "rank_type", "date", "version"})},
        {"week rank", connect.GetRequestUserRankIdxDict_Server(u, "allrank", RankType::week, "d"),
         Plus({"rank_tag", "rank_type", "date", "version"})},
        {"week delete", connect.GetDeleteDataDict_Server(u, "allrank", RankType::week, "d"),
         Plus({"rank_tag", "rank_type", "date", "version"})},
        {"guest login",
         connect.GetUserLoginDict(PlatFormType::guest, "fb-9"),
         {"app_id", "uuid", "version"},
         {{"app_id", "10001"}, {"uuid", "phone-7"}}},
        {"facebook login",
         connect.GetUserLoginDict(PlatFormType::facebook, "fb-9"),
         {"app_id", "uuid", "plat", "plat_id", "version"},
         {{"plat", "facebook"}, {"plat_id", "fb-9"}}},
        {"facebook login without id",
         connect.GetUserLoginDict(PlatFormType::facebook, ""),
         {"app_id", "uuid", "version"}},
        {"campaign",
         connect.GetRequestGetCampaignInfoDict_Server_AES(),
         {"appid", "lid", "version"},
         {{"lid", "4"}, {"version", "1"}}},
        {"other campaign", connect.GetRequestGetCampaignInfoDict_Server(), {"appid", "lid"}, {{"lid", "9"}}},
        {"promotion", connect.GetPromotionGameInfoDict(), {"appid"}, {{"appid", "10001"}}},
    };
    // The expectations don't stop the loop, so one run reports each case that differs, with its
    // label.
    for (const Case& c : cases) {
        EXPECT_EQ(NamesOf(c.form), c.names) << c.what;
        for (const auto& [name, value] : c.values)
            EXPECT_EQ(Get(c.form, name), value) << c.what << " " << name;
    }
}

// The outer form stays readable and carries app_id, which the inner form leaves out. The user id
// is in both, except for the login, which has none yet.
TEST_F(NetworkConnectTest, EncryptedTwinsSendAnOuterFormWithTheInnerFormAsCiphertext) {
    struct Case {
        const char* what;
        Form outer;
        Names outerNames;
        Names innerNames;
        // The expected v_api as text. The builder's last argument supplies it, and 0 selects "2":
        // passing 7 gives "7", passing 3 gives "3".
        std::string vApi;
    };
    const std::string u = "70001";
    // Where expire goes depends on the command. The string upload hides it in the ciphertext,
    // while the score upload puts it in the outer form. The week score upload with 1 as its expire
    // argument has it in neither.
    const Case cases[] = {
        {"string upload",
         connect.GetUploadStringDataDict_AES(u, "k", "v", 0, 7),
         {"app_id", "debug", "version", "user_id", "ciphertext"},
         {"user_id", "uuid", "stamp", "token", "rk", "rv", "version", "expire", "v_api"},
         "7"},
        {"expire score: expire outside",
         connect.GetSubmitScoreExpireDict_AES(u, "allrank", 2.0f, 0, 0),
         {"app_id", "debug", "version", "user_id", "expire", "ciphertext"},
         {"user_id", "uuid", "stamp", "token", "rank_key", "score", "version", "v_api"},
         "2"},
        {"week expire score without expire",
         connect.GetSubmitScoreExpireDict_Server_AES(u, "allrank", RankType::week, "d", 2, 1, 0),
         {"app_id", "debug", "version", "user_id", "ciphertext"},
         {"user_id", "uuid", "stamp", "token", "rank_tag", "rank_type", "date", "score", "version", "v_api"},
         "2"},
        {"week list",
         connect.GetRequestRankListDict_Server_AES(u, "allrank", RankType::week, "d", RankOrder::Desc, 100,
                                                   3),
         {"app_id", "debug", "version", "user_id", "ciphertext"},
         {"user_id", "uuid", "stamp", "token", "rank_tag", "rank_type", "date", "order", "version", "v_api"},
         "3"},
        {"login",
         connect.GetUserLoginDict_AES(PlatFormType::facebook, "fb-9", 0),
         {"app_id", "debug", "version", "ciphertext"},
         {"uuid", "plat", "plat_id", "version", "v_api"},
         "2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NamesOf(c.outer), c.outerNames) << c.what;
        EXPECT_EQ(Get(c.outer, "debug"), "1") << c.what;
        const VellJson::Value inner = Inner(c.outer);
        // The checks below read members, so a ciphertext that is not an object ends the test here.
        ASSERT_TRUE(inner.is_object()) << c.what;
        EXPECT_EQ(NamesOf(inner), c.innerNames) << c.what;
        EXPECT_EQ(inner.value("v_api", ""), c.vApi) << c.what;
    }
    // The table compares only the names of the outer form, so the value of the expire field is
    // checked separately.
    EXPECT_EQ(Get(connect.GetSubmitScoreExpireDict_AES(u, "allrank", 2.0f, 0, 0), "expire"), "25290000");
}

// The signed text is the plain joining of user id, salt, app id, device id and stamp, without
// separators. Changing the order or any part gives a different digest.
TEST_F(NetworkConnectTest, TheTokenSignsUserSaltAppDeviceAndStampWithMinusOneBeforeTheClock) {
    const std::string salt = NetworkConnect::Setting("tokenSalt");
    // Read through Uid() rather than written out, so the expected digest uses the same device id
    // as the token.
    const std::string uuid = connect.Uid();
    EXPECT_EQ(connect.Stamp(), "-1");
    EXPECT_EQ(connect.Token("70001"), engine::Digest::Md5Hex("70001" + salt + "10001" + uuid + "-1"));
    Form form = connect.GetRequestStringDataDict("70001", "k");
    EXPECT_EQ(Get(form, "stamp"), "-1");
    // The form's token and its stamp field have to be made from the same stamp, or the two would
    // contradict each other.
    EXPECT_EQ(Get(form, "token"), connect.Token("70001"));

    // The stamp is the server time as it was received.
    engine::GameObject::Create("Clock")->AddComponent<Network::ServeTimeUpdate>()->_serverTime = 1773230400;
    EXPECT_EQ(connect.Stamp(), "1773230400");
    // An empty user id adds nothing to the signed text, which then starts with the salt.
    EXPECT_EQ(connect.Token(""), engine::Digest::Md5Hex(salt + "10001" + uuid + "1773230400"));
}

TEST_F(NetworkConnectTest, TheDeviceIdIsThePlaceholderFirstThenTheLowerCasedDeviceIdentifier) {
    const std::string placeholder = NetworkConnect::Setting("deviceUidPlaceholder");
    // The order matters: this has to be the first request for the id. Once Uid() has run, the
    // stored value is the real identifier and the placeholder no longer appears.
    EXPECT_EQ(connect.GetDeviceUid(), placeholder);
    EXPECT_EQ(PlayerPrefsDict::GetString("DeviceUid"), placeholder);
    EXPECT_EQ(connect.Uid(), "phone-7");
    EXPECT_EQ(PlayerPrefsDict::GetString("DeviceUid"), "phone-7");
    // A stored id stays, whatever the device says later.
    engine::SystemInfo::SetDeviceUniqueIdentifier("Other");
    EXPECT_EQ(connect.Uid(), "phone-7");
}

// The id has to be made without drawing from the game's random generator, otherwise a device
// without an identifier would see different random results after the same seed.
TEST_F(NetworkConnectTest, ADeviceWithoutAnIdentifierGetsAMadeUpIdWithoutMovingTheGamesRandomStream) {
    engine::SystemInfo::SetDeviceUniqueIdentifier("");
    engine::Random::InitState(3);
    const auto before = engine::Random::state();
    const std::string id = connect.Uid();
    const auto after = engine::Random::state();
    // The four state words are copied into vectors because comparing the arrays themselves would
    // compare their addresses.
    EXPECT_EQ(std::vector<uint32_t>(before.s, before.s + 4), std::vector<uint32_t>(after.s, after.s + 4));
    // At least two digits have to follow the three-letter prefix. The assertion also keeps substr
    // and the search from position 3 within the text.
    ASSERT_GT(id.size(), 4u);
    EXPECT_EQ(id.substr(0, 3), "uid");
    EXPECT_EQ(id.find_first_not_of("0123456789", 3), std::string::npos) << id;
    // The second call has to return the same id, so it can't be made up anew each time.
    EXPECT_EQ(connect.Uid(), id);
}

TEST_F(NetworkConnectTest, AddressesComeFromBothTablesWithTheTestSuffixOnlyOnThePlainCampaignPaths) {
    using C = NetworkConnect::RequestCommand;
    // Without a server the whole address is empty, not a bare path. A sender can recognise the
    // missing address by that.
    EXPECT_EQ(connect.Url(C::GetRankList), "") << "no ranking server is shipped";
    // Three different ports make it visible which setting an address was built from.
    NetworkConnect::OverrideSetting("rankingServer", "http://127.0.0.1:9");
    NetworkConnect::OverrideSetting("timeServer", "http://127.0.0.1:8");
    NetworkConnect::OverrideSetting("campaignServer", "http://127.0.0.1:7");
    EXPECT_EQ(connect.Url(C::GetUniqueUid), "http://127.0.0.1:9/User/myid");
    EXPECT_EQ(connect.Url_AES(C::GetUniqueUid), "http://127.0.0.1:9/Gameuser/myid");
    EXPECT_EQ(connect.Url(C::GetServerTime), "http://127.0.0.1:8/index/gettime");
    EXPECT_EQ(connect.Url_AES(C::GetServerTime), "http://127.0.0.1:8/index/gettime");
    EXPECT_EQ(connect.Url_AES(C::GetPromotionGameInfo),
              "http://127.0.0.1:9/Gameappdata/promotion/getPromotionGameInfo");
    // The encrypted table has no path for this command, so only the server part remains.
    EXPECT_EQ(connect.Url_AES(C::GetCampaignCommon), "http://127.0.0.1:9");
    GlobalInit* init = engine::GameObject::Create("GlobalInit")->AddComponent<GlobalInit>();
    init->IsTestNet = true;
    // The plain campaign address uses the ranking server and gets the suffix 2 on the test net.
    // The encrypted one below uses the campaign server and stays without it, although the flag is
    // still set.
    EXPECT_EQ(connect.Url(C::GetCampaignInfo), "http://127.0.0.1:9/api/campaign/getCampaignInfo2");
    EXPECT_EQ(connect.Url(C::GetCampaignCommon), "http://127.0.0.1:9/api/campaign/getCampaignCommon2");
    EXPECT_EQ(connect.Url_AES(C::GetCampaignInfo), "http://127.0.0.1:7/api/campaign/getCampaignInfo");
    init->IsTestNet = false;
    EXPECT_EQ(connect.Url(C::GetCampaignInfo), "http://127.0.0.1:9/api/campaign/getCampaignInfo");
    EXPECT_EQ(NetworkConnect::RankTag("viprank"), "2");
    EXPECT_EQ(NetworkConnect::RankTag("allrank"), "1");
    // An unknown rank name falls back to 1, the same tag as allrank.
    EXPECT_EQ(NetworkConnect::RankTag("anything"), "1");
}

TEST_F(NetworkConnectTest, AnEmptyFormIsAGetFieldsGoInOrderAndFileCommandsNeverGoOut) {
    testsupport::GameServer server(NetworkConnect::Setting("tokenSalt"));
    ASSERT_TRUE(server.ok());
    NetworkConnect::UseServer(server.Url());
    using C = NetworkConnect::RequestCommand;
    Network::NetworkRequest* runner = Network::NetworkRequest::Instance();
    int answers = 0;
    // Counts each callback whatever the reply, so a failed exchange counts as well.
    auto count = [&](const std::string*) { ++answers; };
    runner->Request(C::GetRankList, {}, count);
    Form form;
    // Adding b before a tells insertion order from sorted order, and the field with the empty name
    // must not reach the server.
    form["b"] = "2";
    form[""] = "skipped";
    form["a"] = "1";
    runner->Request(C::GetUserScore, form, count);
    // Both file commands have to be dropped without a callback. If they called back at once,
    // answers would already be past the awaited 2.
    runner->Request(C::UploadFile, form, count);
    runner->Request_AES(C::GetFileUrl, form, count);
    testsupport::PumpUntil([&] { return answers == 2; });
    EXPECT_EQ(answers, 2);
    // The two exchanges run side by side: the server may see them in either order.
    ASSERT_EQ(server.Calls().size(), 2u);
    const auto lists = server.Calls("/Appdata/getRankList");
    const auto scores = server.Calls("/Appdata/getScore");
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(lists[0].method, "GET");
    EXPECT_EQ(scores[0].method, "POST");
    EXPECT_EQ(scores[0].Names(), (Names{"b", "a"}));
}

// No frame is pumped between the request and the check, so the callback has to run inside Request.
// A null reply is how it learns of the failure.
TEST_F(NetworkConnectTest, WithoutAnAddressARequestFailsAtOnceWithoutASocket) {
    using C = NetworkConnect::RequestCommand;
    bool failed = false;
    Network::NetworkRequest::Instance()->Request(
        C::GetUniqueUid, connect.GetUserLoginDict(PlatFormType::guest, ""),
        [&](const std::string* reply) { failed = reply == nullptr; });
    EXPECT_TRUE(failed);
    EXPECT_EQ(engine::WebRequest::InFlightCount(), 0);
}

}  // namespace
