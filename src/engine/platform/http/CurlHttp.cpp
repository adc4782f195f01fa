/*
 * Runs HTTP transfers on the threads that call it. Send makes a Call, whose transfer joins the one
 * Session, and polling any call moves all of them forward. Results wait in the session under their
 * transfer until the call is destroyed. Calls share ownership of the session, so it lasts as long
 * as the last of them. Nothing is locked, so sending, polling and destroying must not overlap
 * across threads.
 */
#include "engine/platform/http/CurlHttp.h"

#include <curl/curl.h>

#include <map>

namespace engine {
namespace {

constexpr std::size_t MaxResponseSize = 16 << 20;
constexpr long MaxRedirects = 8;

}  // namespace

class CurlHttp::Session {
public:
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() {
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    void Add(CURL* transfer) {
        // A transfer that did not join would never report an end, so the failure is recorded as
        // its result and Poll can answer.
        if (curl_multi_add_handle(_multi, transfer) != CURLM_OK) _results[transfer] = CURLE_FAILED_INIT;
        Advance();
    }

    void Remove(CURL* transfer) {
        curl_multi_remove_handle(_multi, transfer);
        // The entry must go with the transfer, as a later one may get the same address and would
        // seem finished at once.
        _results.erase(transfer);
    }

    std::optional<CURLcode> ResultOf(CURL* transfer) {
        Advance();
        auto result = _results.find(transfer);
        if (result == _results.end()) return std::nullopt;
        return result->second;
    }

private:
    void Advance() {
        int remaining = 0;
        curl_multi_perform(_multi, &remaining);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
            // The message may belong to any call, so its result is filed by handle; curl's message
            // itself does not outlast the next read or the handle's removal.
            if (message->msg == CURLMSG_DONE) _results[message->easy_handle] = message->data.result;
        }
    }

    CURLM* _multi = nullptr;
    std::map<CURL*, CURLcode> _results;
};

class CurlHttp::Call final : public HttpCall {
public:
    Call(std::shared_ptr<Session> session, const HttpRequest& request)
        : _session(std::move(session)), _transfer(curl_easy_init()) {
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect must not take a secure request onto a plain connection.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.Url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.TimeLimitSeconds * 1000));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a request, or quitting, waits for a name lookup that has stalled.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Call::Receive);
        // curl keeps this address for the whole transfer, so a Call must stay where it was made.
        Set(CURLOPT_WRITEDATA, &_body);
        SetMethodAndBody(request);
        SetHeaders(request);
        // This comes last because Add already starts the transfer, with the options set so far.
        _session->Add(_transfer);
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    ~Call() override {
        // The transfer leaves the session before it is freed, and the headers go last because curl
        // uses the list without copying it.
        _session->Remove(_transfer);
        curl_easy_cleanup(_transfer);
        curl_slist_free_all(_headers);
    }

    std::optional<HttpResponse> Poll() override {
        const std::optional<CURLcode> result = _session->ResultOf(_transfer);
        if (!result) return std::nullopt;
        // A failed transfer answers with a default response. A status such as 404 is no failure to
        // curl and arrives below with its body.
        if (*result != CURLE_OK) return HttpResponse{};
        long status = 0;
        curl_easy_getinfo(_transfer, CURLINFO_RESPONSE_CODE, &status);
        return HttpResponse{static_cast<int>(status), _body};
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(_transfer, option, value); }

    void SetMethodAndBody(const HttpRequest& request) {
        if (request.Body || request.Method == "POST") {
            const std::string body = request.Body.value_or("");
            // The size is set first, since curl copies that many bytes on the next line; a body
            // may so contain zero bytes, and the local string may go.
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
        }
        // Post fields turn the request into a POST, so a PUT with a body needs its own name put
        // back.
        if (request.Method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    }

    void SetHeaders(const HttpRequest& request) {
        for (const auto& [name, value] : request.Headers) {
            // Values such as tokens come from a server, and a line break in one would start a header of its own.
            const std::string line = name + ": " + value.substr(0, value.find_first_of("\r\n"));
            _headers = curl_slist_append(_headers, line.c_str());
        }
        Set(CURLOPT_HTTPHEADER, _headers);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Taking fewer bytes than offered makes curl fail the transfer, so an oversized body is
        // reported as a failure and not cut short.
        if (body.size() + count > MaxResponseSize) return 0;
        body.append(bytes, count);
        return count;
    }

    std::shared_ptr<Session> _session;
    CURL* _transfer;
    curl_slist* _headers = nullptr;
    std::string _body;
};

CurlHttp::CurlHttp() : _session(std::make_shared<Session>()) {}

std::unique_ptr<HttpCall> CurlHttp::Send(const HttpRequest& request) {
    return std::make_unique<Call>(_session, request);
}

}  // namespace engine
