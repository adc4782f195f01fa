#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/json/Json.h"

namespace pawlora {

using QueryParameters = std::vector<std::pair<std::string, std::string>>;

struct RestRequest {
    /// Below the client's base address. {0}, {1} and so on stand for the path parameters.
    std::string Endpoint;
    std::string Method;
    std::vector<std::string> PathParams;
    QueryParameters QueryParams;
    engine::Json Body;  ///< Null for none.
    std::string AuthToken;
    int RetryCount = 0;  ///< How many more times it is tried after a network error.

    /// The endpoint and the query, with every parameter percent-encoded.
    std::string RelativeUrl() const;

    engine::Json ToJson() const;
    void ReadJson(const engine::Json& json);
};

namespace RestUtils {

/// The debug tools clear it, and then every request fails as a network error.
bool& IsNetworkEnabled();
std::string GenerateQueryString(const QueryParameters& parameters);

}  // namespace RestUtils

namespace DateTimeUtility {

inline constexpr engine::DateTime EpochDate{engine::DateTime::UnixEpochTicks};
engine::TimeSpan GetTimeSinceEpoch();
std::int64_t GetCurrentPosixMiliseconds();

}  // namespace DateTimeUtility

}  // namespace pawlora
