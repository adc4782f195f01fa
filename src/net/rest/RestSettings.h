#pragma once

#include <string>
#include <vector>

namespace engine {
class Json;
}

namespace pawlora {

enum class RestClientType { GameApi, Analytics };

enum class ContentType { Json, Form };

struct BuildConfiguration {
    std::string url;
    ContentType contentType = ContentType::Json;

    void ReadJson(const engine::Json& json);
};

struct RestClientConfiguration {
    pawlora::RestClientType RestClientType{};
    BuildConfiguration ProductionConfiguration;
    BuildConfiguration DevelopmentConfiguration;  ///< For every other build type.
    std::string ResendInterval;                   ///< As "hh:mm:ss".
    bool IsCachedByDefault = false;               ///< Requests are kept on disk until they succeed.
    bool DoesRequireJsonResponse = false;

    const BuildConfiguration& ForThisBuild() const;
    /// Throws when the text is not a time span.
    float ResendSeconds() const;
    void ReadJson(const engine::Json& json);
};

/// The "Rest" block of the settings. In the paths {0}, {1} and so on stand for a request's parameters.
struct RestSettings {
    /// "ApiUrl" and "AnalyticsUrl", if the block has them, replace those clients' addresses in every build type.
    static RestSettings From(const engine::Json& settings);

    /// Throws when there is none.
    const RestClientConfiguration& ConfigurationOf(RestClientType type) const;

    std::vector<RestClientConfiguration> RestClientConfigurations;
    std::string HealthCheckEP;
    std::string AccountCreateEP;
    std::string AccountCreateUsernameEP;
    std::string AccountRemoveLoginEP;
    std::string AccountAttachLoginEP;
    std::string AccountLoginFacebookEP;
    std::string AccountLoginWithIDEP;
    std::string AccountLoginWithUsernameEP;
    std::string AccountOverwriteGamestateEP;
};

}  // namespace pawlora
