#include "net/rest/RestRequest.h"

#include <fmt/format.h>

#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

namespace pawlora {
namespace {

using engine::Json;

/// Dots are encoded too, so that ".." cannot climb the path.
std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool isSafe = isLetter || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '~';
        encoded += isSafe ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

}  // namespace

std::string RestRequest::RelativeUrl() const {
    std::string path = Endpoint;
    for (std::size_t index = 0; index < PathParams.size(); ++index) {
        path = engine::ReplaceAll(path, fmt::format("{{{}}}", index), PercentEncode(PathParams[index]));
    }
    return path + RestUtils::GenerateQueryString(QueryParams);
}

Json RestRequest::ToJson() const {
    Json query = Json::Object();
    for (const auto& [key, value] : QueryParams) query.Set(key, value);
    return Json::Object({{"Endpoint", Endpoint},
                         {"Method", Method},
                         {"PathParams", PathParams},
                         {"QueryParams", query},
                         {"Body", Body},
                         {"AuthToken", AuthToken},
                         {"RetryCount", RetryCount}});
}

void RestRequest::ReadJson(const Json& json) {
    json.Read("Endpoint", Endpoint);
    json.Read("Method", Method);
    json.Read("PathParams", PathParams);
    for (const auto& [key, value] : json["QueryParams"].Members()) QueryParams.emplace_back(key, value.AsString());
    json.Read("Body", Body);
    json.Read("AuthToken", AuthToken);
    json.Read("RetryCount", RetryCount);
}

bool& RestUtils::IsNetworkEnabled() {
    struct NetworkSwitch {
        bool IsOn = true;
    };
    return engine::PerRun<NetworkSwitch>().IsOn;
}

std::string RestUtils::GenerateQueryString(const QueryParameters& parameters) {
    std::string query;
    for (const auto& [key, value] : parameters) {
        query += fmt::format("{}{}={}", query.empty() ? '?' : '&', PercentEncode(key), PercentEncode(value));
    }
    return query;
}

engine::TimeSpan DateTimeUtility::GetTimeSinceEpoch() {
    return engine::Time::UtcNow() - EpochDate;
}

std::int64_t DateTimeUtility::GetCurrentPosixMiliseconds() {
    return GetTimeSinceEpoch().Ticks / (engine::TimeSpan::TicksPerSecond / 1000);
}

}  // namespace pawlora
