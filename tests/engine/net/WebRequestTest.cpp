/*
 * Drives WebRequest against a loopback server and a temporary streaming folder, and checks what a
 * caller can read once the request is done. A test registers replies, sends, then pumps engine
 * frames, because answers and file reads are delivered during a frame. Requests that are refused
 * up front are the exception: they are done as soon as SendWebRequest returns. The in-flight count
 * is shared by all requests, so several tests check that it is back at 0. Other tests cover
 * timeouts, the size limit, texture decoding, awaiting from a routine and engine reset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/PumpFrames.h"

using namespace engine;
using testsupport::LoopbackServer;
using testsupport::PumpUntil;

namespace {

// Gives each test its own server and streaming folder. A test that needs outside.txt puts it next
// to that folder, one level above what requests may read.
struct WebRequestTest : testsupport::EngineTest {
    // The base set-up runs first, before its data folder is used. A failed assertion here makes
    // gtest skip the test body, so no test runs against a server that did not start.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(server.ok());
        streaming = data.File("StreamingAssets");
        FileSystem::CreateDirectories(streaming);
        Application::SetStreamingAssetsPath(streaming);
    }
    /// Pumps frames until the request is done (bounded).
    int Finish(const std::shared_ptr<WebRequest>& r, int maxFrames = 600, float dt = 1.0f / 60.0f) {
        // The lambda refers to r, which is fine because PumpUntil is finished with it before
        // Finish returns. Callers require a result of at least 1, and one test relies on it being
        // the exact number of frames.
        return PumpUntil([&] { return r->isDone(); }, maxFrames, dt);
    }
    // Listens for the length of one test, so the request log starts out empty each time.
    LoopbackServer server;
    std::string streaming;
};

TEST_F(WebRequestTest, GetReturnsStatusBodyAndReachesTheServer) {
    server.On("/hello", {.status = 200, .body = "hi there"});
    // SendWebRequest hands the request back as a shared pointer, so creating and sending can be
    // chained.
    auto r = WebRequest::Get(server.Url("/hello?x=1&y=two"))->SendWebRequest();
    EXPECT_FALSE(r->isDone());  // answers come in through the frame's poll
    ASSERT_GE(Finish(r), 1);
    EXPECT_EQ(r->result(), WebRequest::Result::Success);
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->text(), "hi there");
    EXPECT_EQ(r->data().size(), 8u);
    EXPECT_TRUE(r->error().empty());
    EXPECT_FALSE(r->isNetworkError());
    EXPECT_FALSE(r->isHttpError());
    EXPECT_FLOAT_EQ(r->progress(), 1.0f);
    auto log = server.Requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "GET");
    // The route was registered without a query, yet it matches, and the log keeps the target as it
    // was sent.
    EXPECT_EQ(log[0].target, "/hello?x=1&y=two");
    EXPECT_EQ(WebRequest::InFlightCount(), 0);
}

// Seven fields are added and six parts arrive: the one without a name is dropped with a log
// message. Repeating app_id adds a second part and does not replace the first, and an empty value
// is still sent.
TEST_F(WebRequestTest, PostSendsMultipartPartsInTheFormsOrder) {
    server.On("/commit", {.body = "{\"status\":1}"});
    WebForm form;
    form.AddField("zeta", "1");
    form.AddField("app_id", "two words");
    form.AddField("", "skipped");
    // The literal is split because a hex escape takes in every hex digit that follows, and the c
    // of "code" is one.
    form.AddField("mid",
                  "\xc3\xbcn\xc3\xaf"
                  "code");
    // The value looks like a part separator, but must arrive as plain data within a single part.
    form.AddField("tricky", "a\r\n--boundary\r\nb");
    form.AddField("app_id", 42);
    form.AddField("empty", "");
    auto r = WebRequest::Post(server.Url("/commit"), form)->SendWebRequest();
    ASSERT_GE(Finish(r), 1);
    EXPECT_EQ(r->method(), "POST");
    EXPECT_EQ(r->text(), "{\"status\":1}");
    EXPECT_TRUE(Logged("without a name"));
    auto log = server.Requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    const std::vector<std::pair<std::string, std::string>> expected = {{"zeta", "1"},
                                                                       {"app_id", "two words"},
                                                                       {"mid",
                                                                        "\xc3\xbcn\xc3\xaf"
                                                                        "code"},
                                                                       {"tricky", "a\r\n--boundary\r\nb"},
                                                                       {"app_id", "42"},
                                                                       {"empty", ""}};
    // Stops the test on a wrong count, so the loop cannot index past the end of the parts.
    ASSERT_EQ(log[0].parts.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log[0].parts[i].name, expected[i].first) << i;
        EXPECT_EQ(log[0].parts[i].value, expected[i].second) << i;
    }
}

TEST_F(WebRequestTest, AnEmptyFormIsSentAsAGet) {
    server.On("/gettime", {.body = "1700000000"});
    auto r = WebRequest::Post(server.Url("/gettime"), WebForm())->SendWebRequest();
    // The method has already changed by the time the request is sent, before any frame has run.
    EXPECT_EQ(r->method(), "GET");
    ASSERT_GE(Finish(r), 1);
    EXPECT_EQ(r->text(), "1700000000");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "GET");
}

// A 500 is still a complete answer, so the status and body stay readable and the result is
// ProtocolError. isNetworkError is kept for requests that got no usable answer.
TEST_F(WebRequestTest, HttpErrorKeepsStatusAndBody) {
    server.On("/broken", {.status = 500, .body = "server fell over"});
    auto r = WebRequest::Get(server.Url("/broken"))->SendWebRequest();
    ASSERT_GE(Finish(r), 1);
    EXPECT_EQ(r->result(), WebRequest::Result::ProtocolError);
    EXPECT_TRUE(r->isHttpError());
    EXPECT_FALSE(r->isNetworkError());
    EXPECT_EQ(r->responseCode(), 500);
    EXPECT_EQ(r->text(), "server fell over");
    EXPECT_NE(r->error().find("500"), std::string::npos);
}

TEST_F(WebRequestTest, TimeoutIsCountedInEngineRealTime) {
    // A minute's delay is far longer than the test runs, so only the timeout can end the request.
    server.On("/stuck", {.body = "late", .delayMs = 60000});
    auto r = WebRequest::Get(server.Url("/stuck"));
    r->SetTimeout(2.0f);
    r->SendWebRequest();
    // Frames of half a second: the fourth brings real time to the 2 s limit.
    EXPECT_EQ(Finish(r, 50, 0.5f), 4);
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_EQ(r->error(), "Request timeout");
    // No answer came, so there is no status to report.
    EXPECT_EQ(r->responseCode(), 0);
    EXPECT_EQ(WebRequest::InFlightCount(), 0);
}

// With frames of zero length engine time stands still, so the limit counted there would never be
// reached. The second limit must end the request with the same message, so callers need not tell
// the two apart.
TEST_F(WebRequestTest, WallClockLimitHoldsWhenFramesDoNotAdvanceTime) {
    server.On("/stuck", {.body = "late", .delayMs = 60000});
    auto r = WebRequest::Get(server.Url("/stuck"));
    r->SetTimeout(0.3f);
    r->SendWebRequest();
    ASSERT_GE(Finish(r, 400, 0.0f), 1);  // frames of zero length: only libcurl's own clock runs
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_EQ(r->error(), "Request timeout");
}

// The server breaks the connection on purpose. Nothing is asserted about the response code, so a
// drop after the status has arrived would still fit.
TEST_F(WebRequestTest, DroppedConnectionIsANetworkError) {
    server.On("/drop", {.body = std::string(200, 'z'), .drop = true});
    auto r = WebRequest::Get(server.Url("/drop"))->SendWebRequest();
    ASSERT_GE(Finish(r), 1);
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_FALSE(r->error().empty());
}

TEST_F(WebRequestTest, RefusedConnectionIsANetworkError) {
    // Relies on nothing listening on port 1 of this machine.
    auto r = WebRequest::Get("http://127.0.0.1:1/nothing")->SendWebRequest();
    ASSERT_GE(Finish(r), 1);
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_EQ(r->responseCode(), 0);
    EXPECT_FALSE(r->error().empty());
}

TEST_F(WebRequestTest, AddressesOutsideHttpAndTheStreamingFolderFailAtOnce) {
    // The files exist, so a request that got through would return data. The refusals therefore
    // come from the address check and not from a missing file.
    FileSystem::WriteAtomic(data.File("outside.txt"), "secret");
    FileSystem::WriteAtomic(streaming + "/inside.txt", "fine");
    // The link's path lies within the folder, so only following the link shows that it leads out.
    std::filesystem::create_symlink(data.File("outside.txt"), streaming + "/link.txt");
    // Covers other schemes, absolute paths elsewhere, and ways out of the folder by "..", both
    // plain and as %2e%2e. Some entries name a file that is inside and are still refused for their
    // form: a file URL with a host, one with a single slash, and a path relative to nothing known.
    const std::vector<std::string> refused = {
        "file:///etc/passwd",
        "ftp://127.0.0.1/file",
        "gopher://127.0.0.1/x",
        "javascript:alert(1)",
        "/etc/passwd",
        data.File("outside.txt"),
        streaming + "/../outside.txt",
        "file://" + streaming + "/../outside.txt",
        "file://" + streaming + "/%2e%2e/outside.txt",
        "file://otherhost" + streaming + "/inside.txt",
        "file:" + streaming + "/inside.txt",
        "StreamingAssets/inside.txt",
        streaming + "/link.txt",  // a link inside that leads outside
        "",
    };
    for (const std::string& url : refused) {
        // No frame is pumped between sending and checking, so the refusal has to happen inside
        // SendWebRequest.
        auto r = WebRequest::Get(url)->SendWebRequest();
        EXPECT_TRUE(r->isDone()) << url;
        EXPECT_TRUE(r->isNetworkError()) << url;
        EXPECT_NE(r->error().find("Unsupported URL"), std::string::npos) << url;
        EXPECT_TRUE(r->data().empty()) << url;
        // An empty form goes out as a GET, and that route must end at once as well.
        auto post = WebRequest::Post(url, WebForm())->SendWebRequest();
        EXPECT_TRUE(post->isDone()) << url;
    }
    EXPECT_EQ(WebRequest::InFlightCount(), 0);
}

TEST_F(WebRequestTest, StreamingFolderFilesReadThroughTheSameInterface) {
    FileSystem::CreateDirectories(streaming + "/Races");
    // The explicit length 4 keeps the zero byte, at which a plain string literal would be cut off.
    // The space in the name makes the path and URL spellings differ.
    FileSystem::WriteAtomic(streaming + "/Races/seed 1.bytes", std::string("\x01\x02\x00\x03", 4));
    auto byPath = WebRequest::Get(streaming + "/Races/seed 1.bytes")->SendWebRequest();
    // In a file URL %20 is decoded to a space, while the plain path above is taken as it stands.
    auto byUrl = WebRequest::Get("file://" + streaming + "/Races/seed%201.bytes")->SendWebRequest();
    auto missing = WebRequest::Get(streaming + "/Races/none.bytes")->SendWebRequest();
    EXPECT_FALSE(byPath->isDone());
    // One frame is enough for file requests, and until then they are not done.
    Frames(1);
    for (const auto& r : {byPath, byUrl}) {
        ASSERT_TRUE(r->isDone());
        EXPECT_EQ(r->result(), WebRequest::Result::Success);
        EXPECT_EQ(r->responseCode(), 200);
        EXPECT_EQ(r->data(), (std::vector<uint8_t>{1, 2, 0, 3}));
    }
    // A missing file has an acceptable address, so it fails during the frame, unlike a refused
    // one, and with a different message.
    ASSERT_TRUE(missing->isDone());
    EXPECT_TRUE(missing->isNetworkError());
    EXPECT_NE(missing->error().find("Cannot read file"), std::string::npos);

    WebForm form;
    form.AddField("a", "b");
    // A form with fields cannot be posted to a file, so this fails at once, even though a GET of
    // the same path works.
    auto post = WebRequest::Post(streaming + "/Races/seed 1.bytes", form)->SendWebRequest();
    EXPECT_TRUE(post->isDone());
    EXPECT_TRUE(post->isNetworkError());
}

TEST_F(WebRequestTest, ARelativeStreamingFolderIsReadLikeAnAbsoluteOne) {
    FileSystem::CreateDirectories(streaming + "/Races");
    FileSystem::WriteAtomic(streaming + "/Races/seed.bytes", "abc");
    FileSystem::WriteAtomic(data.File("outside.txt"), "secret");
    // Relative to the working folder, as a folder beside the executable is given.
    const std::string relative = std::filesystem::relative(streaming).string();
    // Checked first because front() on an empty string is undefined.
    ASSERT_FALSE(relative.empty());
    ASSERT_NE(relative.front(), '/');
    // Replaces the absolute path given in SetUp. The folder on disk stays the same, only its
    // spelling changes.
    Application::SetStreamingAssetsPath(relative);
    auto inside = WebRequest::Get(FileSystem::Join(relative, "Races/seed.bytes"))->SendWebRequest();
    // The text begins with the streaming folder, so comparing prefixes alone would let it through.
    auto outside = WebRequest::Get(relative + "/../outside.txt")->SendWebRequest();
    // The absolute spelling must keep working while the setting itself is relative.
    auto absolute = WebRequest::Get(streaming + "/Races/seed.bytes")->SendWebRequest();
    Frames(1);
    ASSERT_TRUE(inside->isDone());
    EXPECT_EQ(inside->result(), WebRequest::Result::Success) << inside->error();
    EXPECT_EQ(inside->text(), "abc");
    EXPECT_EQ(absolute->result(), WebRequest::Result::Success) << absolute->error();
    EXPECT_TRUE(outside->isNetworkError());
    EXPECT_TRUE(outside->data().empty());
}

TEST_F(WebRequestTest, AnAnswerOverTheLimitFailsAndKeepsNoneOfIt) {
    LoopbackServer::Reply endless;
    // 2u << 20 is 2,097,152, so the reply runs 2 MiB past the limit.
    endless.chunkedBytes = WebRequest::kMaxBodyBytes + (2u << 20);
    server.On("/endless", endless);
    auto r = WebRequest::Get(server.Url("/endless"));
    r->SetTimeout(3600.0f);  // the answer is long; only its size may end it
    r->SendWebRequest();
    // 20000 frames of 1/60 s are about 333 s of engine time, well under the 3600 s set above. The
    // default of 30 s would be used up after 1800 frames.
    ASSERT_GE(Finish(r, 20000), 1);
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_NE(r->error().find("too large"), std::string::npos) << r->error();
    // Capacity is checked and not size, because clearing a vector leaves its memory allocated.
    EXPECT_EQ(r->data().capacity(), 0u) << "the part that arrived is freed";
}

// Twelve requests wait for each other at the server. A client that sent fewer than twelve at a
// time would never see the first answer, and the pump would run out of frames.
TEST_F(WebRequestTest, ManyRequestsAreInFlightAtOnce) {
    constexpr int kHeld = 12;
    server.On("/gate", {.body = "open", .holdUntil = kHeld});  // no answer until all twelve arrived
    for (int i = 0; i < 4; ++i)
        server.On("/item/" + std::to_string(i), {.body = "item" + std::to_string(i)});
    std::vector<std::shared_ptr<WebRequest>> gated, items;
    for (int i = 0; i < kHeld; ++i)
        gated.push_back(WebRequest::Get(server.Url("/gate"))->SendWebRequest());
    for (int i = 0; i < 4; ++i)
        items.push_back(WebRequest::Get(server.Url("/item/" + std::to_string(i)))->SendWebRequest());
    // Sending alone counts a request as in flight, so all 16 are counted before any frame has run.
    EXPECT_EQ(WebRequest::InFlightCount(), kHeld + 4);
    auto allDone = [&] {
        for (const auto& r : gated)
            if (!r->isDone()) return false;
        for (const auto& r : items)
            if (!r->isDone()) return false;
        return true;
    };
    ASSERT_GE(PumpUntil(allDone, 1000), 1);
    for (const auto& r : gated)
        EXPECT_EQ(r->text(), "open");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(items[i]->text(), "item" + std::to_string(i));
    EXPECT_EQ(server.Requests().size(), static_cast<size_t>(kHeld + 4));
}

TEST_F(WebRequestTest, NetworkOffFailsHttpAtOnceButStillReadsShippedFiles) {
    FileSystem::WriteAtomic(streaming + "/a.txt", "local");
    // Affects HTTP only. The remote request is done without a frame, and the empty server log at
    // the end shows that nothing was sent.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    auto remote = WebRequest::Get(server.Url("/hello"))->SendWebRequest();
    EXPECT_TRUE(remote->isDone());
    EXPECT_TRUE(remote->isNetworkError());
    auto local = WebRequest::Get(streaming + "/a.txt")->SendWebRequest();
    Frames(1);
    EXPECT_EQ(local->text(), "local");
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebRequestTest, TextureRequestDecodesPngAndRejectsOtherBytes) {
    Texture2D source(3, 2);
    // The two marked pixels sit in opposite corners, so a flipped or mirrored image would not
    // compare equal. Alpha 128 shows that transparency survives. PNG is lossless, which allows an
    // exact comparison.
    source.SetPixel32(0, 0, Color32(255, 0, 0, 255));
    source.SetPixel32(2, 1, Color32(0, 0, 255, 128));
    const std::vector<uint8_t> png = ImageConversion::EncodeToPNG(source);
    server.On("/pic.png", {.body = std::string(png.begin(), png.end()), .contentType = "image/png"});
    // The content type claims PNG, so the request can only be rejected by looking at the bytes.
    server.On("/notpic.png", {.body = "<html>not a picture</html>", .contentType = "image/png"});

    auto good = WebRequest::GetTexture(server.Url("/pic.png"))->SendWebRequest();
    auto bad = WebRequest::GetTexture(server.Url("/notpic.png"))->SendWebRequest();
    ASSERT_GE(PumpUntil([&] { return good->isDone() && bad->isDone(); }), 1);
    ASSERT_EQ(good->result(), WebRequest::Result::Success);
    ASSERT_NE(good->texture(), nullptr);
    EXPECT_EQ(good->texture()->width(), 3);
    EXPECT_EQ(good->texture()->height(), 2);
    EXPECT_EQ(good->texture()->GetPixels32(), source.GetPixels32());

    // The transfer itself succeeded, hence status 200. The failure is in turning the body into a
    // texture.
    EXPECT_EQ(bad->result(), WebRequest::Result::DataProcessingError);
    EXPECT_EQ(bad->texture(), nullptr);
    EXPECT_EQ(bad->responseCode(), 200);
    EXPECT_FALSE(bad->error().empty());
}

// Awaits a request from a routine and stores the outcome where the test can poll it.
class Fetcher : public Behaviour {
public:
    // The address is taken by value, because the caller's string may be gone by the time the
    // routine resumes. The request is a local of the coroutine and so lives across the wait. An
    // HTTP error would store its body, as only network errors give "failed".
    Routine Fetch(std::string url) {
        auto request = WebRequest::Get(std::move(url));
        co_await request->SendWebRequest();
        reply = request->isNetworkError() ? "failed" : request->text();
    }
    // Empty means not finished yet, so a test that waits on it has to serve a body that is not
    // empty.
    std::string reply;
};

TEST_F(WebRequestTest, RoutinesAwaitRequests) {
    server.On("/data", {.body = "payload"});
    auto* fetcher = GameObject::Create("fetcher")->AddComponent<Fetcher>();
    fetcher->StartRoutine(fetcher->Fetch(server.Url("/data")));
    EXPECT_TRUE(fetcher->reply.empty());
    ASSERT_GE(PumpUntil([&] { return !fetcher->reply.empty(); }), 1);
    EXPECT_EQ(fetcher->reply, "payload");
}

TEST_F(WebRequestTest, EngineResetAbortsWhatIsInFlight) {
    server.On("/stuck", {.body = "", .delayMs = 60000});
    auto r = WebRequest::Get(server.Url("/stuck"))->SendWebRequest();
    // Runs the request for a moment, so that the reset meets one that is under way.
    Frames(2);
    EXPECT_EQ(WebRequest::InFlightCount(), 1);
    Engine::Reset();
    // The test's own pointer keeps the request readable after the reset.
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->error(), "Request aborted");
    EXPECT_EQ(WebRequest::InFlightCount(), 0);
}

TEST_F(WebRequestTest, InvalidUrlBytesAreEncodedBeforeSending) {
    server.On("/event api", {.body = "ok"});
    // Spaces, CR and LF are percent-encoded, while ?, =, & and + keep their meaning and pass
    // through. With CR LF encoded, the text after it stays part of the target and does not become
    // a header line.
    auto r = WebRequest::Get(server.Url("/event api?event2=20min +&x=a\r\nInjected: 1"))->SendWebRequest();
    ASSERT_GE(Finish(r), 1);
    EXPECT_EQ(r->text(), "ok");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].target, "/event%20api?event2=20min%20+&x=a%0D%0AInjected:%201");
}

TEST_F(WebRequestTest, TimeoutMustBePositiveAndSetBeforeSending) {
    auto r = WebRequest::Get(server.Url("/x"));
    EXPECT_FLOAT_EQ(r->timeout(), 30.0f);
    // Zero and negative limits are rejected with a log message and leave the default of 30 in
    // place.
    r->SetTimeout(0.0f);
    r->SetTimeout(-5.0f);
    EXPECT_FLOAT_EQ(r->timeout(), 30.0f);
    EXPECT_TRUE(Logged("timeout"));
    r->SetTimeout(60.0f);
    r->SendWebRequest();
    // Too late to take effect, so the request keeps the 60 it was sent with.
    r->SetTimeout(5.0f);
    EXPECT_FLOAT_EQ(r->timeout(), 60.0f);
    // A second send is only logged.
    r->SendWebRequest();
    EXPECT_TRUE(Logged("already sent"));
}

// Needs neither engine nor server, hence no fixture. EscapeURL is meant for a single value, so it
// also encodes the separators that a whole address keeps. It works byte by byte: a two-byte UTF-8
// letter gives two escapes, and a zero byte does not end the input.
TEST(WebRequestEscape, EscapeUrlEncodesAllButUnreservedBytes) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"abcXYZ019-._~", "abcXYZ019-._~"},
        {"a b+c", "a%20b%2Bc"},
        {"k=v&x/y?#", "k%3Dv%26x%2Fy%3F%23"},
        {"\xc3\xa9", "%C3%A9"},
        {std::string("\0\n", 2), "%00%0A"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(WebRequest::EscapeURL(in), out) << in;
}

}  // namespace
