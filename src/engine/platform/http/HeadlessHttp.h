#pragma once

#include <functional>

#include "engine/platform/http/Http.h"

namespace engine {

/// Opens no socket: every request fails as a network error, unless a test gives the answers.
class HeadlessHttp final : public Http {
public:
    std::unique_ptr<HttpCall> Send(const HttpRequest& request) override;

    std::function<HttpResponse(const HttpRequest&)> Answer;
};

}  // namespace engine
