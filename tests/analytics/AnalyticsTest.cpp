/*
 * Gathers what the running game sends: a stubbed web answer fills Records with posts to the
 * analytics endpoint, while calls to outside services are read back from the journal file. Launch
 * must come first, because it installs the stub before the first frames run.
 */
#include "analytics/AnalyticsTest.h"

#include "engine/core/Strings.h"
#include "net/backend/outside/ServiceJournal.h"

namespace pawlora {
namespace {

// TakeEvents cuts this many members off the front of a record, so it must match the list in
// PipelineTest that runs from Game_ID to Installation_ID. A new common key changes both.
constexpr std::size_t CommonKeyCount = 22;

}  // namespace

void AnalyticsTest::Launch(std::string_view buildType) {
    Options.Game.Settings.Set("BuildType", buildType);
    Game().Platform().Web.Answer = [this](const HttpRequest& request) -> HttpResponse {
        if (!IsEndpointUp || !request.Url.ends_with("analytics")) return {};
        Records.push_back(Json::Parse(request.Body.value()));
        return {200};
    };
    Game().Step(5);
}

std::vector<std::string> AnalyticsTest::TakeEvents() {
    Wait(0.5);
    std::vector<std::string> events;
    // The exchange empties Records, so the next call sees later arrivals alone.
    for (const Json& record : std::exchange(Records, {})) {
        Json own = Json::Object();
        for (const auto& [key, value] : std::span(record.Members()).subspan(CommonKeyCount)) own.Set(key, value);
        events.push_back(
            fmt::format("{}/{} {}", record["Event_category"].AsString(), record["Event_name"].AsString(), own.Dump()));
    }
    return events;
}

std::vector<Json> AnalyticsTest::CallsTo(std::string_view service) {
    const std::string journal = Game().Platform().Files->Read(ServiceJournal::FileName).value_or("");
    std::vector<Json> calls;
    for (std::string_view line : Split(journal, '\n')) {
        const std::optional<Json> call = Json::TryParse(line);
        if (call && (*call)["service"].AsString() == service) calls.push_back(*call);
    }
    return calls;
}

}  // namespace pawlora
