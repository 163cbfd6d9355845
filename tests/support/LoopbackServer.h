#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Response;
}  // namespace httplib

namespace testsupport {

/// An HTTP server on 127.0.0.1 at an ephemeral port, on its own thread, scripted per path. It logs
/// every request it receives (multipart parts in the order they came). Unscripted paths answer 404.
class LoopbackServer {
public:
    /// What a path answers.
    struct Reply {
        /// The HTTP status.
        int status = 200;
        /// The body.
        std::string body;
        /// The body's content type.
        std::string contentType = "text/plain";
        /// Milliseconds to wait before answering (cut short when the server stops).
        int delayMs = 0;
        /// Sends the headers and half the body, then closes the connection.
        bool drop = false;
        /// Answers only once this many requests for the path have arrived (proves them concurrent).
        int holdUntil = 0;
        /// When set, the body is this many bytes sent in chunks, without a length announced first.
        size_t chunkedBytes = 0;
    };
    /// One part of a multipart form.
    struct Part {
        /// The part's field name.
        std::string name;
        /// Its content.
        std::string value;
        /// Its file name, when it has one.
        std::string filename;
        /// Its content type, when it has one.
        std::string contentType;
    };
    /// One request as received.
    struct Request {
        /// "GET" or "POST".
        std::string method;
        /// The path, decoded, without the query.
        std::string path;
        /// The path and query as sent, still escaped.
        std::string target;
        /// The body of a POST that is not multipart.
        std::string body;
        /// The parts of a multipart POST, in the order they came.
        std::vector<Part> parts;
    };

    /// Starts listening on 127.0.0.1 at a free port.
    LoopbackServer();
    /// Stops the server, cutting short any reply that still waits.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// Whether the server is listening.
    bool ok() const { return port_ > 0; }
    /// Its port.
    int port() const { return port_; }
    /// "http://127.0.0.1:<port>" followed by `pathAndQuery`.
    std::string Url(std::string_view pathAndQuery) const;
    /// Scripts the reply of a path (for GET and POST).
    void On(const std::string& path, Reply reply);
    /// Answers every path without a scripted reply by calling `answer` (on the server's threads).
    void OnOther(std::function<Reply(const Request&)> answer);
    /// The requests received so far, in arrival order.
    std::vector<Request> Requests() const;

private:
    void Handle(const std::string& path, Request logged, httplib::Response& res);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    std::map<std::string, Reply> replies_;
    std::function<Reply(const Request&)> other_;
    std::map<std::string, int> arrivals_;
    std::vector<Request> log_;
};

}  // namespace testsupport
