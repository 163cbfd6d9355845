/*
 * Drives web requests through one libcurl multi handle, on the thread that calls Poll. Start puts
 * a request in active_, whose shared pointer keeps it alive while curl holds raw pointers to it.
 * Poll then advances the transfers, hands finished ones to Complete or Fail, reads files, applies
 * timeouts and drops what is done. OnBody runs inside Poll's curl_multi_perform and fills the
 * request's data_. A transfer's curl objects live from BeginTransfer to EndTransfer, which runs
 * before the request is completed or failed.
 */
#include "engine/net/WebRequestSystem.h"

#include <curl/curl.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/net/WebRequest.h"

namespace engine {

namespace {

CURLM* Multi(void* handle) {
    return static_cast<CURLM*>(handle);
}

// Joins curl's general message with the detail from the error buffer, if curl wrote one. A curl
// timeout gets the same words as the one Poll detects, so both look alike to the caller.
std::string Describe(CURLcode code, const std::string& detail) {
    if (code == CURLE_OPERATION_TIMEDOUT) return "Request timeout";
    std::string text = curl_easy_strerror(code);
    const char* extra = detail.c_str();  // the error buffer is NUL-terminated inside the string
    if (*extra != '\0') text += std::string(": ") + extra;
    return text;
}

/// Loopback never goes through a proxy; the user's own exceptions still hold.
std::string NoProxyList() {
    std::string list = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        if (const char* env = std::getenv(name); env != nullptr && *env != '\0') {
            list += ",";
            list += env;
            break;
        }
    }
    return list;
}

}  // namespace

WebRequestSystem& WebRequestSystem::Instance() {
    static WebRequestSystem system;
    return system;
}

WebRequestSystem::WebRequestSystem() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    if (multi_ == nullptr) Debug::LogError("WebRequest: libcurl could not be initialised");
}

// The easy handles must leave the multi handle before it is cleaned up, and global cleanup has to
// be the last curl call.
WebRequestSystem::~WebRequestSystem() {
    OnReset();
    if (multi_ != nullptr) curl_multi_cleanup(Multi(multi_));
    curl_global_cleanup();
}

// A file request skips curl and waits in active_ for the next Poll to read it. A transfer that
// cannot begin has already been failed by BeginTransfer and never enters active_.
void WebRequestSystem::Start(const std::shared_ptr<WebRequest>& request) {
    Engine::AddSystem(this);  // does nothing once registered
    if (!request->isFile_ && !BeginTransfer(*request)) return;
    active_.push_back(request);
}

size_t WebRequestSystem::OnBody(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<WebRequest*>(user);
    const size_t n = size * count;
    // The check comes before the copy, so data_ never grows past the limit. With a limit of 100
    // and 90 bytes held, a chunk of 10 is taken and one of 11 is refused.
    if (request->data_.size() + n > request->maxBodyBytes_) {
        request->tooLarge_ = true;
        return 0;  // makes curl stop with a write error
    }
    // The length is asked for here because the response headers have arrived by the first body
    // chunk. Curl reports -1 when the server declared none, so the field then stays negative.
    if (request->expectedBytes_ < 0) {
        curl_off_t length = -1;
        if (curl_easy_getinfo(static_cast<CURL*>(request->easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T,
                              &length) == CURLE_OK)
            request->expectedBytes_ = length;
    }
    request->data_.insert(request->data_.end(), data, data + n);
    return n;
}

// Sets up one easy handle and adds it to the multi handle; no data moves until Poll. The timeout
// is rounded up to whole milliseconds because 0 means no limit to curl: 0.0004 seconds becomes 1
// ms, not 0.
bool WebRequestSystem::BeginTransfer(WebRequest& request) {
    CURL* easy = multi_ != nullptr ? curl_easy_init() : nullptr;
    if (easy == nullptr) {
        request.Fail("Cannot start the request: libcurl is unavailable");
        return false;
    }
    request.easy_ = easy;
    // Curl writes into this string's memory, so it must not be resized while the easy handle
    // exists.
    request.curlError_.assign(CURL_ERROR_SIZE + 1, '\0');
    curl_easy_setopt(easy, CURLOPT_URL, request.target_.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequestSystem::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.curlError_.data());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // The wall-clock limit keeps a stuck server from holding a run that ticks slower than real time.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.timeout_ * 1000.0)));
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // This refuses a body whose declared length is over the limit; OnBody catches one that comes
    // without a declared length.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes_));
    // Built once, at the first transfer, so later changes to the environment have no effect.
    static const std::string noProxy = NoProxyList();
    curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxy.c_str());
    static const std::string userAgent = "Tubrail/" + Application::version();
    curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
    // Without this curl waits up to a second for "100 Continue" before sending a large form.
    request.headers_ = curl_slist_append(nullptr, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, request.headers_);

    if (request.method_ == "POST") {
        request.mime_ = curl_mime_init(easy);
        for (const WebForm::Field& field : request.fields_) {
            curl_mimepart* part = curl_mime_addpart(request.mime_);
            curl_mime_name(part, field.name.c_str());
            // Passing the size lets a value contain zero bytes.
            curl_mime_data(part, field.value.data(), field.value.size());
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, request.mime_);
    }

    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        EndTransfer(request);
        request.Fail("Cannot start the request to " + request.url_);
        return false;
    }
    return true;
}

// Frees the form and the header list after the easy handle, which refers to them. Each pointer is
// nulled once freed, so a second call, such as from OnReset, does nothing.
void WebRequestSystem::EndTransfer(WebRequest& request) {
    if (request.easy_ != nullptr) {
        curl_multi_remove_handle(Multi(multi_), static_cast<CURL*>(request.easy_));
        curl_easy_cleanup(static_cast<CURL*>(request.easy_));
        request.easy_ = nullptr;
    }
    if (request.mime_ != nullptr) {
        curl_mime_free(request.mime_);
        request.mime_ = nullptr;
    }
    if (request.headers_ != nullptr) {
        curl_slist_free_all(request.headers_);
        request.headers_ = nullptr;
    }
}

void WebRequestSystem::ReadFile(WebRequest& request) {
    const int64_t size = FileSystem::Size(request.target_);
    if (size < 0 || FileSystem::IsDirectory(request.target_)) {
        request.Fail("Cannot read file: " + request.url_);
        return;
    }
    // Negative sizes were turned away above; cast to unsigned, -1 would become a huge number.
    // Testing the size before reading keeps an oversized file out of memory.
    if (static_cast<uint64_t>(size) > request.maxBodyBytes_) {
        request.Fail("File too large: " + request.url_);
        return;
    }
    auto bytes = FileSystem::ReadBytes(request.target_);
    if (!bytes) {
        request.Fail("Cannot read file: " + request.url_);
        return;
    }
    request.data_ = std::move(*bytes);
    request.Complete(200);
}

// Finished transfers are handled before timeouts, so an answer that arrives in the same poll as
// its deadline still counts.
void WebRequestSystem::Poll() {
    if (active_.empty()) return;
    if (multi_ != nullptr) {
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            // Read everything before the handle goes: the message dies with it.
            CURL* easy = msg->easy_handle;
            const CURLcode code = msg->data.result;
            char* owner = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            auto* request = reinterpret_cast<WebRequest*>(owner);
            if (request == nullptr) continue;
            const std::string detail = request->curlError_;
            EndTransfer(*request);
            if (code == CURLE_OK) {
                // Curl reports CURLE_OK for an answer such as 404 too, so Complete gets the status
                // to tell success from an HTTP error.
                request->Complete(status);
            } else if (request->tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
                request->Fail(
                    "Response too large (over " + std::to_string(request->maxBodyBytes_) + " bytes)", status);
                // Up to the whole limit may have arrived; a request nobody can use keeps none of it.
                std::vector<uint8_t>().swap(request->data_);
            } else {
                request->Fail(Describe(code, detail), status);
            }
        }
    }
    const double now = Time::realtimeSinceStartupAsDouble();
    for (const auto& request : active_) {
        if (request->done_) continue;
        if (request->isFile_) {
            ReadFile(*request);
            continue;
        }
        // This limit follows engine time, while the one given to curl follows wall time; whichever
        // passes first ends the request.
        if (now - request->startTime_ >= static_cast<double>(request->timeout_)) {
            EndTransfer(*request);
            request->Fail("Request timeout", 0);
        }
    }
    std::erase_if(active_, [](const std::shared_ptr<WebRequest>& r) { return r->done_; });
}

// Only waits; the data that wakes it is processed by the next Poll.
void WebRequestSystem::WaitForActivity(int maxMilliseconds) {
    if (multi_ == nullptr || maxMilliseconds <= 0) return;
    bool network = false;
    for (const auto& request : active_) {
        if (request->done_ || request->isFile_) return;  // finishes at the next poll anyway
        network = true;
    }
    if (!network) return;
    curl_multi_poll(Multi(multi_), nullptr, 0, maxMilliseconds, nullptr);
}

// Transfers are torn down before active_ is cleared, since clearing may release the last reference
// to a request curl still points at.
void WebRequestSystem::OnReset() {
    for (const auto& request : active_) {
        EndTransfer(*request);
        if (!request->done_) request->Fail("Request aborted");
    }
    active_.clear();
}

}  // namespace engine
