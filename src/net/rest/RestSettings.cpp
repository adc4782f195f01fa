#include "net/rest/RestSettings.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/config/BuildTypeHelper.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "engine/json/Json.h"

namespace pawlora {
namespace {

using engine::Json;

template <class Enum>
void ReadName(const Json& json, std::string_view key, Enum& value) {
    std::string name;
    if (!json.Read(key, name)) return;
    const std::optional<Enum> parsed = engine::ParseEnum<Enum>(name);
    if (!parsed) throw engine::JsonError(fmt::format("{}: \"{}\" is not known", key, name));
    value = *parsed;
}

void OverrideAddress(RestClientConfiguration& client, const Json& rest) {
    const bool isGameApi = client.RestClientType == RestClientType::GameApi;
    std::string url;
    if (!rest.Read(isGameApi ? "ApiUrl" : "AnalyticsUrl", url)) return;
    // The game API's paths are appended to its address.
    if (isGameApi && !url.empty() && !url.ends_with('/')) url += '/';
    client.ProductionConfiguration.url = client.DevelopmentConfiguration.url = url;
}

}  // namespace

void BuildConfiguration::ReadJson(const Json& json) {
    json.Read("url", url);
    ReadName(json, "contentType", contentType);
}

const BuildConfiguration& RestClientConfiguration::ForThisBuild() const {
    return BuildTypeHelper::IsProduction() ? ProductionConfiguration : DevelopmentConfiguration;
}

float RestClientConfiguration::ResendSeconds() const {
    const std::vector<std::string_view> fields = engine::Split(ResendInterval, ':');
    float seconds = 0;
    for (std::string_view field : fields) {
        const std::optional<float> number = engine::ParseFloat(field);
        if (fields.size() != 3 || !number || *number < 0) {
            throw std::invalid_argument(fmt::format("ResendInterval: \"{}\" is not hh:mm:ss", ResendInterval));
        }
        seconds = seconds * 60 + *number;
    }
    return seconds;
}

void RestClientConfiguration::ReadJson(const Json& json) {
    ReadName(json, "RestClientType", RestClientType);
    json.Read("ProductionConfiguration", ProductionConfiguration);
    json.Read("DevelopmentConfiguration", DevelopmentConfiguration);
    json.Read("ResendInterval", ResendInterval);
    json.Read("IsCachedByDefault", IsCachedByDefault);
    json.Read("DoesRequireJsonResponse", DoesRequireJsonResponse);
}

RestSettings RestSettings::From(const Json& settings) {
    const Json& json = settings["Rest"];
    RestSettings rest;
    json.Read("RestClientConfigurations", rest.RestClientConfigurations);
    json.Read("HealthCheckEP", rest.HealthCheckEP);
    json.Read("AccountCreateEP", rest.AccountCreateEP);
    json.Read("AccountCreateUsernameEP", rest.AccountCreateUsernameEP);
    json.Read("AccountRemoveLoginEP", rest.AccountRemoveLoginEP);
    json.Read("AccountAttachLoginEP", rest.AccountAttachLoginEP);
    json.Read("AccountLoginFacebookEP", rest.AccountLoginFacebookEP);
    json.Read("AccountLoginWithIDEP", rest.AccountLoginWithIDEP);
    json.Read("AccountLoginWithUsernameEP", rest.AccountLoginWithUsernameEP);
    json.Read("AccountOverwriteGamestateEP", rest.AccountOverwriteGamestateEP);
    for (RestClientConfiguration& client : rest.RestClientConfigurations) OverrideAddress(client, json);
    return rest;
}

const RestClientConfiguration& RestSettings::ConfigurationOf(RestClientType type) const {
    const auto found = std::ranges::find(RestClientConfigurations, type, &RestClientConfiguration::RestClientType);
    if (found == RestClientConfigurations.end()) {
        throw std::invalid_argument(fmt::format("The settings have no REST client \"{}\"", engine::EnumName(type)));
    }
    return *found;
}

}  // namespace pawlora
