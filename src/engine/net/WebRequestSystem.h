#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class WebRequest;

/// Drives every web request: owns libcurl's multi handle, polls it once a frame before routines
/// resume, reads streaming-folder files, and fails requests whose timeout has passed in engine real
/// time. It registers itself with the frame loop on first use; Engine::Reset drops every request.
class WebRequestSystem : public EngineSystem {
public:
    /// The one system (created, and registered with the engine, on first use).
    static WebRequestSystem& Instance();

    WebRequestSystem(const WebRequestSystem&) = delete;
    WebRequestSystem& operator=(const WebRequestSystem&) = delete;
    /// Aborts what is left and releases libcurl.
    ~WebRequestSystem() override;

    /// Takes a request whose target is resolved and starts its transfer.
    void Start(const std::shared_ptr<WebRequest>& request);
    /// Advances every transfer and finishes what is done or timed out.
    void Poll();
    /// Blocks up to `maxMilliseconds` for network activity of the transfers in flight.
    void WaitForActivity(int maxMilliseconds);
    /// The number of unfinished requests.
    int InFlightCount() const { return static_cast<int>(active_.size()); }

    /// Polls the transfers (step 5 of the frame).
    void OnBeforeRoutines() override { Poll(); }
    /// Aborts and forgets every request.
    void OnReset() override;

private:
    WebRequestSystem();

    bool BeginTransfer(WebRequest& request);
    void EndTransfer(WebRequest& request);
    void ReadFile(WebRequest& request);
    static size_t OnBody(char* data, size_t size, size_t count, void* request);

    void* multi_ = nullptr;
    std::vector<std::shared_ptr<WebRequest>> active_;
};

}  // namespace engine
