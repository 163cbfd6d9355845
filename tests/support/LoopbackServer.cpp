#include "support/LoopbackServer.h"

#include <httplib.h>

#include <sys/socket.h>

#include <chrono>

namespace testsupport {

namespace {

/// httplib listens with a backlog of 5: a burst of connections beyond it waits a second for the
/// SYN to be retried. Listening again on the bound socket raises the backlog.
class BurstServer : public httplib::Server {
public:
    void RaiseBacklog() { ::listen(svr_sock_, 128); }
};

}  // namespace

LoopbackServer::LoopbackServer() : server_(std::make_unique<BurstServer>()) {
    // Enough workers for every request a test holds open at once.
    server_->new_task_queue = [] { return new httplib::ThreadPool(32); };
    // One request per connection: an idle keep-alive connection would hold stop() for seconds.
    server_->set_keep_alive_max_count(1);
    server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        Handle(req.path, Request{req.method, req.path, req.target, {}, {}}, res);
    });
    server_->Post(".*", [this](const httplib::Request& req, httplib::Response& res,
                               const httplib::ContentReader& reader) {
        Request logged{req.method, req.path, req.target, {}, {}};
        if (req.is_multipart_form_data()) {
            reader(
                [&](const httplib::MultipartFormData& part) {
                    logged.parts.push_back({part.name, {}, part.filename, part.content_type});
                    return true;
                },
                [&](const char* data, size_t size) {
                    if (!logged.parts.empty()) logged.parts.back().value.append(data, size);
                    return true;
                });
        } else {
            reader([&](const char* data, size_t size) {
                logged.body.append(data, size);
                return true;
            });
        }
        Handle(req.path, std::move(logged), res);
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return;
    static_cast<BurstServer*>(server_.get())->RaiseBacklog();
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() is ignored until the accept loop runs, so a short test could otherwise hang on exit.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string LoopbackServer::Url(std::string_view pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(pathAndQuery);
}

void LoopbackServer::On(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    std::lock_guard lock(mutex_);
    return log_;
}

void LoopbackServer::OnOther(std::function<Reply(const Request&)> answer) {
    std::lock_guard lock(mutex_);
    other_ = std::move(answer);
}

void LoopbackServer::Handle(const std::string& path, Request logged, httplib::Response& res) {
    Reply reply;
    bool scripted = false;
    std::function<Reply(const Request&)> other;
    {
        std::lock_guard lock(mutex_);
        auto it = replies_.find(path);
        if (it != replies_.end()) {
            scripted = true;
            reply = it->second;
        }
        other = other_;
    }
    // The answer is worked out before the request is logged, so a test that sees the request logged
    // also sees what it did.
    if (!scripted && other) {
        reply = other(logged);
        scripted = true;
    }
    {
        std::unique_lock lock(mutex_);
        log_.push_back(std::move(logged));
        ++arrivals_[path];
        changed_.notify_all();
        if (scripted && reply.holdUntil > 0)
            changed_.wait(lock, [&] { return stopping_ || arrivals_[path] >= reply.holdUntil; });
        if (scripted && reply.delayMs > 0)
            changed_.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [&] { return stopping_; });
        if (stopping_) {
            res.status = 503;
            return;
        }
    }
    if (!scripted) {
        res.status = 404;
        res.set_content("no reply scripted for " + path, "text/plain");
        return;
    }
    res.status = reply.status;
    if (reply.drop) {
        const std::string body = reply.body.size() >= 2 ? reply.body : std::string(64, 'x');
        res.set_content_provider(body.size(), reply.contentType,
                                 [body](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset == 0) sink.write(body.data(), body.size() / 2);
                                     return false;  // the connection closes mid-body
                                 });
        return;
    }
    if (reply.chunkedBytes > 0) {
        const size_t total = reply.chunkedBytes;
        res.set_chunked_content_provider(reply.contentType, [total](size_t offset, httplib::DataSink& sink) {
            static const std::string block(1u << 20, 'x');
            if (offset >= total) {
                sink.done();
                return true;
            }
            return sink.write(block.data(), std::min(block.size(), total - offset));
        });
        return;
    }
    res.set_content(reply.body, reply.contentType);
}

}  // namespace testsupport
