#pragma once

#include <string>

#include "engine/json/Json.h"

namespace pawlora {

/// Where the settings and rate-us windows send the player.
struct LinkSettings {
    std::string TermsOfService;
    std::string SupportEmail;
    std::string Store;
};

struct SecureStoreSettings {
    std::string Password;
    std::string Salt;
};

struct AttributionSettings {
    std::string DeveloperKey;
};

struct SecondAnalyticsSettings {
    std::string AndroidAppId;
    std::string AndroidAppSecret;
    std::string IOSAppId;
    std::string IOSAppSecret;
};

struct AdMediationSettings {
    std::string AppKey;
};

/// What differs from one build to the next: addresses, keys and secrets. None of it may be logged.
struct AppSettings {
    static constexpr const char* Resource = "Config/Settings.json";

    /// Throws a ResourceError that names the file unless the text is a JSON object.
    static engine::Json Parse(std::string_view text, std::string_view file);
    /// The built-in settings with `overlay` laid over it. Throws if either is malformed.
    static AppSettings Load(const engine::Json& overlay = {});

    std::string BuildType;
    LinkSettings Links;
    SecureStoreSettings SecureStore;
    AttributionSettings Attribution;
    SecondAnalyticsSettings SecondAnalytics;
    AdMediationSettings AdMediation;

    /// All of the settings, for the blocks that higher layers read for themselves.
    engine::Json Document;
};

}  // namespace pawlora
