#pragma once

#include <deque>
#include <memory>

#include "engine/core/Object.h"
#include "net/rest/CallbackPackage.h"
#include "net/rest/RequestCache.h"
#include "net/rest/RestSettings.h"

namespace engine {
class Http;
class SaveWriter;
class SecureSettings;
struct HttpRequest;
struct HttpResponse;
}  // namespace engine

namespace pawlora {

/// Talks to one REST service. Requests go out in runs, one a frame; a run begins with a new request, or with the resend
/// timer, and takes along whatever is waiting to be tried again.
class RestClient : public engine::Object {
public:
    RestClient(const RestClientConfiguration& configuration, engine::Http& http, engine::SaveWriter& writer,
               engine::SecureSettings& secrets);

    /// Attach the callbacks at once: the package goes when the request does, and one that is still empty goes after
    /// the first attempt.
    CallbackPackage& MakeRequest(RestRequest request);

private:
    /// A cached request that waits to be tried again is kept in its file alone, and a package without callbacks is
    /// not kept at all, so that a long time offline costs memory only for the names of the files.
    struct RequestWrapper {
        /// Null while the cache file holds the request.
        std::unique_ptr<RestRequest> Request;
        int RetryCount = 0;
        std::string CacheFile;
        std::shared_ptr<CallbackPackage> Callbacks;
    };

    struct Flight;

    void SendQueuedRequests();
    engine::Routine SendRun();
    engine::Routine Send(RequestWrapper wrapper);
    engine::HttpRequest ToHttp(const RestRequest& request) const;
    void HandleResponse(RequestWrapper wrapper, const engine::HttpResponse& response);
    void Requeue(RequestWrapper wrapper);
    void HandleSuccess(const CallbackPackage& callbacks, const RequestWrapper& wrapper, const std::string& response);
    bool IsUsable(const std::string& response) const;
    void OnQuit();

    RestClientConfiguration _configuration;
    engine::Http& _http;
    RequestCache _cache;
    const CallbackPackage _noCallbacks;
    std::deque<RequestWrapper> _queue;
    std::deque<RequestWrapper> _run;
    /// The frame in which the current run began, while there is one.
    std::optional<std::int64_t> _runStart;
    std::vector<std::weak_ptr<Flight>> _flights;
    bool _isQuitting = false;
};

/// The client of one of the two services, as a type that can be asked for.
template <RestClientType Type>
class RestClientOf final : public RestClient {
public:
    RestClientOf(RestSettings& settings, engine::Http& http, engine::SaveWriter& writer,
                 engine::SecureSettings& secrets)
        : RestClient(settings.ConfigurationOf(Type), http, writer, secrets) {}
};

using GameApiClient = RestClientOf<RestClientType::GameApi>;
using AnalyticsClient = RestClientOf<RestClientType::Analytics>;

}  // namespace pawlora
