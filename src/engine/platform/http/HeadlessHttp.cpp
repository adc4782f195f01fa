/*
 * Settles each request inside Send: the response is worked out before the call is handed back, so
 * the first Poll already has it and later ones return the same.
 */
#include "engine/platform/http/HeadlessHttp.h"

namespace engine {
namespace {

class AnsweredCall final : public HttpCall {
public:
    explicit AnsweredCall(HttpResponse response) : _response(std::move(response)) {}
    std::optional<HttpResponse> Poll() override { return _response; }

private:
    HttpResponse _response;
};

}  // namespace

std::unique_ptr<HttpCall> HeadlessHttp::Send(const HttpRequest& request) {
    return std::make_unique<AnsweredCall>(Answer ? Answer(request) : HttpResponse{});
}

}  // namespace engine
