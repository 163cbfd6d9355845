#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/net/WebForm.h"

struct curl_mime;
struct curl_slist;

namespace engine {

class Texture2D;
class WebRequestSystem;

/// One HTTP exchange (GET, multipart POST, image download) or one read of a file in the streaming
/// folder. Requests run on the main thread: libcurl's multi interface is polled once a frame before
/// routines resume, so a routine can `co_await request->SendWebRequest()`. Only http, https and
/// files inside Application::streamingAssetsPath() (or a folder opened by AllowFileReadsBelow) are
/// accepted; anything else fails at once.
class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    /// How a finished request ended.
    enum class Result {
        InProgress = 0,           ///< not finished yet
        Success = 1,              ///< answered with a status below 400 (and a decodable image)
        ConnectionError = 2,      ///< refused, unreachable, timed out, cut off or aborted
        ProtocolError = 3,        ///< answered with a status of 400 or more
        DataProcessingError = 4,  ///< answered, but the image could not be decoded
    };

    /// The timeout a new request gets, in seconds.
    static constexpr float kDefaultTimeout = 30.0f;
    /// The largest body a request accepts; a longer one fails.
    static constexpr size_t kMaxBodyBytes = 64u * 1024u * 1024u;

    /// A GET of `url` (or a read of a streaming-folder file).
    static std::shared_ptr<WebRequest> Get(std::string url);
    /// A multipart/form-data POST of the form's fields in order; an empty form makes a GET.
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
    /// A GET whose body is decoded as a PNG image into texture().
    static std::shared_ptr<WebRequest> GetTexture(std::string url);

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    /// Frees the request (the engine keeps it alive while it is in flight).
    ~WebRequest() override;

    /// Starts the request (once; later calls only warn) and returns it, for `co_await`.
    std::shared_ptr<WebRequest> SendWebRequest();

    /// The address as given.
    const std::string& url() const { return url_; }
    /// "GET" or "POST".
    const std::string& method() const { return method_; }
    /// Seconds of engine real time (and of wall time) before the request fails; 30 by default.
    float timeout() const { return timeout_; }
    /// Sets the timeout before sending; a value that is not a positive number keeps the old one.
    void SetTimeout(float seconds);
    /// The largest body this request accepts (kMaxBodyBytes unless lowered).
    size_t maxBodyBytes() const { return maxBodyBytes_; }
    /// Lowers that limit before sending, for bodies of a known kind (a picture); a longer body fails.
    void SetMaxBodyBytes(size_t bytes);
    /// The largest width or height the image of a texture request may have; a larger one fails to
    /// decode (nothing of its size is allocated).
    void SetMaxImageSide(int side);

    /// Whether the request has finished, one way or another.
    bool isDone() const override { return done_; }
    /// Download progress from 0 to 1.
    float progress() const override;
    /// How the request ended (InProgress until done).
    Result result() const { return result_; }
    /// Whether it failed to connect, was refused, timed out or lost its connection.
    bool isNetworkError() const { return result_ == Result::ConnectionError; }
    /// Whether the server answered with a status of 400 or more.
    bool isHttpError() const { return result_ == Result::ProtocolError; }
    /// The error text; empty after a success.
    const std::string& error() const { return error_; }
    /// The HTTP status (200 for a file read), 0 when no answer came.
    long responseCode() const { return responseCode_; }
    /// The body as bytes (also kept after an HTTP error).
    const std::vector<uint8_t>& data() const { return data_; }
    /// The body as text.
    std::string text() const { return std::string(data_.begin(), data_.end()); }
    /// The decoded image of a texture request, or null.
    std::shared_ptr<Texture2D> texture() const { return texture_; }

    /// Lets file reads also reach the files below `folder` (besides the streaming folder's), for a
    /// cache the game keeps in its persistent folder; Engine::Reset forgets it.
    static void AllowFileReadsBelow(const std::string& folder);
    /// Percent-encodes every byte except letters, digits and "-._~", for query values and paths.
    static std::string EscapeURL(std::string_view text);
    /// Blocks up to `maxMilliseconds` until a request in flight sees network activity; returns at
    /// once when nothing waits on the network. For headless loops and tests with nothing else to do.
    static void WaitForActivity(int maxMilliseconds);
    /// The number of requests sent and not yet finished.
    static int InFlightCount();

private:
    friend class WebRequestSystem;

    WebRequest(std::string url, std::string method);

    void Fail(std::string error, long status = 0);
    void Complete(long status);

    std::string url_;
    std::string method_;
    std::vector<WebForm::Field> fields_;
    bool wantsTexture_ = false;
    float timeout_ = kDefaultTimeout;
    size_t maxBodyBytes_ = kMaxBodyBytes;
    int maxImageSide_ = 0;

    bool sent_ = false;
    bool done_ = false;
    Result result_ = Result::InProgress;
    std::string error_;
    long responseCode_ = 0;
    std::vector<uint8_t> data_;
    std::shared_ptr<Texture2D> texture_;

    // Transfer state, owned by WebRequestSystem while the request is in flight.
    double startTime_ = 0.0;
    std::string target_;  // the URL handed to curl, or the file to read
    bool isFile_ = false;
    void* easy_ = nullptr;
    curl_mime* mime_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::string curlError_;
    int64_t expectedBytes_ = -1;
    bool tooLarge_ = false;
};

}  // namespace engine
