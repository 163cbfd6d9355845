#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/collections/OrderedDictionary.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class WebRequest;
}

/// Runs the analytics endpoint's requests as routines on the scene object "HttpHelper", which lives
/// from first use to the end of the process. Nothing is queued, repeated or stored: a request that
/// fails hands its callback null and is forgotten.
class OlmoHttpHelper : public engine::Behaviour {
public:
    /// Query or form parameters, sent in insertion order.
    using Params = OrderedDictionary<std::string, std::string>;
    /// Receives the reply text, or null after any failure.
    using Callback = std::function<void(const std::string* reply)>;

    /// One request's inputs.
    struct PostRequestData {
        std::string url;
        Params post;
        /// Kept with the request; no request sends it.
        std::vector<uint8_t> fileBytes;
        Callback callback;
    };

    /// The helper in the loaded scenes, else a new object "HttpHelper" with one (kept across loads).
    static OlmoHttpHelper* Instance();

    /// Becomes the helper when none is set, and survives scene loads.
    void Awake() override;
    /// Forgets the helper when it is the one going away.
    void OnDestroy() override;

    /// Starts "PostRequest" (a GET with `param` in its query); a null handle when it cannot start.
    engine::RoutineHandle MakeRequest(const std::string& url, Callback callback, const Params& param,
                                      const std::vector<uint8_t>* fileBytes);
    /// Starts "PostRequestByTopRun" (a multipart POST of `param`, a GET without parameters).
    engine::RoutineHandle MakeRequestByTopRun(const std::string& url, Callback callback, const Params& param,
                                              const std::vector<uint8_t>* fileBytes);
    /// A GET of `url` with `get` in its query, each key and value escaped.
    engine::RoutineHandle GetRequest(const std::string& url, const Params& get, Callback callback);
    /// Asks the geolocation service about `ipStr`; the listener hears only of a success.
    engine::RoutineHandle RequestCountryCode(const std::string& ipStr,
                                             std::function<void(const std::string& reply)> listener);
    /// 0 without a request, 1 when it ended well, 0.9 when it ended with an error, else its progress.
    static float GetProgress(const engine::WebRequest* request);

    /// `url` followed by "?" and the escaped pairs whose key is not empty, joined by "&"; `url`
    /// itself when there are no parameters.
    static std::string QueryAddress(const std::string& url, const Params& params);

    /// The GET routine behind MakeRequest.
    engine::Routine PostRequest(PostRequestData data);
    /// The POST routine behind MakeRequestByTopRun.
    engine::Routine PostRequestByTopRun(PostRequestData data);

private:
    static PostRequestData Data(const std::string& url, Callback callback, const Params& param,
                                const std::vector<uint8_t>* fileBytes);
};
