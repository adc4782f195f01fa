#pragma once

#include "engine/platform/http/Http.h"

namespace engine {

/// HTTP and HTTPS over libcurl, on the caller's thread. Certificates are verified and connections reused.
class CurlHttp final : public Http {
public:
    CurlHttp();
    std::unique_ptr<HttpCall> Send(const HttpRequest& request) override;

private:
    class Session;
    class Call;

    /// Shared with the calls, which may outlive this object.
    std::shared_ptr<Session> _session;
};

}  // namespace engine
