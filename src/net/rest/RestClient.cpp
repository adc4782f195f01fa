#include "net/rest/RestClient.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/http/Http.h"
#include "engine/storage/StoredSettings.h"

namespace pawlora {

using namespace engine;

RestClient::RestClient(const RestClientConfiguration& configuration, Http& http, Storage& storage,
                       SecureSettings& secrets)
    : _configuration(configuration),
      _http(http),
      _cache(storage, secrets.FileCipher(), configuration.ForThisBuild().url) {
    for (auto& [file, request] : _cache.ReadAll()) Enqueue(std::move(request), file);
    Every(RealSeconds(configuration.ResendSeconds()), [this] { SendQueuedRequests(); });
}

CallbackPackage& RestClient::MakeRequest(RestRequest request) {
    CallbackPackage& callbacks = Enqueue(std::move(request), {});
    SendQueuedRequests();
    return callbacks;
}

CallbackPackage& RestClient::Enqueue(RestRequest request, std::string cacheFile) {
    const RequestWrapper& wrapper = _queue.emplace_back(RequestWrapper{std::move(request)});
    if (cacheFile.empty() && _configuration.IsCachedByDefault) cacheFile = _cache.Add(wrapper.Request);
    if (!cacheFile.empty()) wrapper.Callbacks->OnSuccess([this, cacheFile] { _cache.Remove(cacheFile); });
    return *wrapper.Callbacks;
}

void RestClient::SendQueuedRequests() {
    const bool isRunning = _runStart.has_value();
    if (_queue.empty() || (isRunning && _runStart != Time::Frame())) return;
    std::ranges::move(_queue, std::back_inserter(_run));
    _queue.clear();
    if (!isRunning) StartRoutine(SendRun());
}

Routine RestClient::SendRun() {
    _runStart = Time::Frame();
    while (!_run.empty()) {
        StartRoutine(Send(std::move(_run.front())));
        _run.pop_front();
        co_yield NextFrame;
    }
    _runStart.reset();
}

Routine RestClient::Send(RequestWrapper wrapper) {
    std::optional<HttpResponse> response;
    if (RestUtils::IsNetworkEnabled()) {
        const std::unique_ptr<HttpCall> call = _http.Send(ToHttp(wrapper.Request));
        while (!response) {
            co_yield NextFrame;
            response = call->Poll();
        }
        co_yield NextFrame;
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
    const std::shared_ptr<CallbackPackage> callbacks = wrapper.Callbacks;
    if (response.IsNetworkError()) {
        if (wrapper.Request.RetryCount-- > 0) _queue.push_back(std::move(wrapper));
        callbacks->OnNetworkErrorAction();
    } else if (response.Status < 300) {
        HandleSuccess(*callbacks, response.Body);
    } else if (callbacks->HasCodeAssigned(response.Status)) {
        callbacks->CallCodeCallback(response.Status, response.Body);
    } else {
        Log::Error("[GameAPI] Response code: {}", response.Status);
        callbacks->OnFailureAction(response.Body);
    }
}

// A reply that is not what it should be, such as a hotel network's login page, ends the request without a word.
void RestClient::HandleSuccess(const CallbackPackage& callbacks, const std::string& response) const {
    if (_configuration.DoesRequireJsonResponse && !Json::TryParse(response)) return;
    try {
        callbacks.OnSuccessAction(response);
    } catch (const std::exception& error) {
        Log::Debug("[GameAPI] {}", error.what());
    }
}

}  // namespace pawlora
