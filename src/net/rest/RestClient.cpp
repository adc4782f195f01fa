#include "net/rest/RestClient.h"

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/http/Http.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredSettings.h"

namespace pawlora {

using namespace engine;
using namespace std::chrono_literals;

/// A request that has gone out and whose response has not been handled yet.
struct RestClient::Flight {
    std::unique_ptr<HttpCall> Call;
    std::string CacheFile;
    std::optional<HttpResponse> Response;

    bool HasLanded() {
        if (!Response) Response = Call->Poll();
        return Response.has_value();
    }
};

RestClient::RestClient(const RestClientConfiguration& configuration, Http& http, SaveWriter& writer,
                       SecureSettings& secrets)
    : _configuration(configuration),
      _http(http),
      _cache(writer, secrets.FileCipher(), configuration.ForThisBuild().url) {
    for (const std::string& file : _cache.Files()) {
        // Read now, so that a damaged file is set aside at once; sent, it is read again.
        if (const std::optional<RestRequest> request = _cache.Read(file)) {
            _queue.push_back({.RetryCount = request->RetryCount, .CacheFile = file});
        }
    }
    Every(RealSeconds(configuration.ResendSeconds()), [this] { SendQueuedRequests(); });
    World::Current().Quitting.Subscribe(*this, &RestClient::OnQuit);
}

CallbackPackage& RestClient::MakeRequest(RestRequest request) {
    RequestWrapper wrapper{.RetryCount = request.RetryCount, .Callbacks = std::make_shared<CallbackPackage>()};
    if (_configuration.IsCachedByDefault) wrapper.CacheFile = _cache.Add(request);
    wrapper.Request = std::make_unique<RestRequest>(std::move(request));
    CallbackPackage& callbacks = *wrapper.Callbacks;
    _queue.push_back(std::move(wrapper));
    SendQueuedRequests();
    return callbacks;
}

void RestClient::SendQueuedRequests() {
    const bool isRunning = _runStart.has_value();
    if (_isQuitting || _queue.empty() || (isRunning && _runStart != Time::Frame())) return;
    std::ranges::move(_queue, std::back_inserter(_run));
    _queue.clear();
    if (!isRunning) StartRoutine(SendRun());
}

Routine RestClient::SendRun() {
    _runStart = Time::Frame();
    while (!_run.empty()) {
        RequestWrapper wrapper = std::move(_run.front());
        _run.pop_front();
        // A request that waits in its file is read away from the frame loop, and keeps its turn meanwhile.
        if (!wrapper.Request && (!wrapper.Callbacks || wrapper.Callbacks->IsWanted())) {
            const auto fetched = std::make_shared<std::optional<std::optional<RestRequest>>>();
            _cache.Fetch(wrapper.CacheFile,
                         [fetched](std::optional<RestRequest> request) { fetched->emplace(std::move(request)); });
            while (!*fetched) co_yield NextFrame;
            if (std::optional<RestRequest>& request = **fetched) {
                wrapper.Request = std::make_unique<RestRequest>(std::move(*request));
            }
        }
        if (wrapper.Request) StartRoutine(Send(std::move(wrapper)));
        co_yield NextFrame;
    }
    _runStart.reset();
}

Routine RestClient::Send(RequestWrapper wrapper) {
    if (wrapper.Callbacks && !wrapper.Callbacks->IsWanted()) co_return;
    std::optional<HttpResponse> response;
    if (RestUtils::IsNetworkEnabled()) {
        const auto flight = std::make_shared<Flight>(_http.Send(ToHttp(*wrapper.Request)), wrapper.CacheFile);
        std::erase_if(_flights, [](const std::weak_ptr<Flight>& each) { return each.expired(); });
        _flights.push_back(flight);
        do {
            co_yield NextFrame;
        } while (!flight->HasLanded());
        co_yield NextFrame;
        response = flight->Response;
    } else {
        co_yield RealSeconds(1);
    }
    HandleResponse(std::move(wrapper), response.value_or(HttpResponse{}));
}

HttpRequest RestClient::ToHttp(const RestRequest& request) const {
    const BuildConfiguration& build = _configuration.ForThisBuild();
    HttpRequest http{.Method = request.Method, .Url = build.url + request.RelativeUrl()};
    if (!request.Body.IsNull()) {
        http.Body = (build.contentType == ContentType::Form ? "data=" : "") + request.Body.Dump();
        // The services expect this type for form bodies too.
        http.Headers.emplace_back("Content-Type", "application/json");
    }
    if (!request.AuthToken.empty()) http.Headers.emplace_back("Authorization", "Bearer " + request.AuthToken);
    return http;
}

void RestClient::HandleResponse(RequestWrapper wrapper, const HttpResponse& response) {
    const std::shared_ptr<const CallbackPackage> package = wrapper.Callbacks;
    const CallbackPackage& callbacks = package ? *package : _noCallbacks;
    if (!callbacks.IsWanted())
        return Log::Info("[GameAPI] A reply came for a request that was given up; it is not heard");
    if (response.IsNetworkError()) {
        if (wrapper.RetryCount-- > 0) Requeue(std::move(wrapper));
        callbacks.OnNetworkErrorAction();
    } else if (response.Status < 300) {
        HandleSuccess(callbacks, wrapper, response.Body);
    } else if (callbacks.HasCodeAssigned(response.Status)) {
        callbacks.CallCodeCallback(response.Status, response.Body);
    } else {
        Log::Error("[GameAPI] Response code: {}", response.Status);
        callbacks.OnFailureAction(response.Body);
    }
}

void RestClient::Requeue(RequestWrapper wrapper) {
    if (!wrapper.CacheFile.empty() && _cache.IsWritten(wrapper.CacheFile)) wrapper.Request.reset();
    if (wrapper.Callbacks && wrapper.Callbacks->IsEmpty()) wrapper.Callbacks.reset();
    _queue.push_back(std::move(wrapper));
}

// A reply that is not what it should be, such as a hotel network's login page or a document of the wrong shape, ends
// the request with one line that names it. The endpoint is named without its values, which may be credentials.
void RestClient::HandleSuccess(const CallbackPackage& callbacks, const RequestWrapper& wrapper,
                               const std::string& response) {
    const auto request = [&wrapper] {
        return fmt::format("{} {}", wrapper.Request->Method, wrapper.Request->Endpoint);
    };
    if (!IsUsable(response)) {
        Log::Warning("[GameAPI] The reply to {} cannot be read", request());
        return callbacks.OnUnusableReplyAction();
    }
    if (!wrapper.CacheFile.empty()) _cache.Remove(wrapper.CacheFile);
    try {
        callbacks.OnSuccessAction(response);
    } catch (const std::exception& error) {
        Log::Warning("[GameAPI] The reply to {} is not what was asked for: {}", request(), error.what());
        callbacks.OnUnusableReplyAction();
    }
}

bool RestClient::IsUsable(const std::string& response) const {
    return !_configuration.DoesRequireJsonResponse || Json::TryParse(response);
}

// A cached request that the server already has would go out again at the next start. So those under way get a moment
// for their answers, and those made from now on only go into the cache.
void RestClient::OnQuit() {
    _isQuitting = true;
    const auto deadline = std::chrono::steady_clock::now() + 300ms;
    for (const std::weak_ptr<Flight>& each : _flights) {
        const std::shared_ptr<Flight> flight = each.lock();
        if (!flight || flight->CacheFile.empty()) continue;
        while (!flight->HasLanded() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
        const HttpResponse response = flight->Response.value_or(HttpResponse{});
        if (response.Status / 100 == 2 && IsUsable(response.Body)) _cache.Remove(flight->CacheFile);
    }
}

}  // namespace pawlora
