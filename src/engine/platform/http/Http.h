#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::optional<std::string> Body;
    float TimeLimitSeconds = 20;
};

struct HttpResponse {
    /// 0 when no answer came: no connection, an unknown name, a certificate that does not hold, the time limit.
    int Status = 0;
    std::string Body;

    bool IsNetworkError() const { return Status == 0; }
};

/// A request under way. Letting go of it abandons the request.
class HttpCall {
public:
    virtual ~HttpCall() = default;
    /// Moves the request on without blocking. Ask every frame until there is a response.
    virtual std::optional<HttpResponse> Poll() = 0;
};

class Http {
public:
    virtual ~Http() = default;
    /// Redirects are followed; one that names no new address is the response.
    virtual std::unique_ptr<HttpCall> Send(const HttpRequest& request) = 0;
};

}  // namespace engine
