#include "app/config/AppSettings.h"

#include "app/config/BuildTypeHelper.h"
#include "engine/core/Resources.h"

namespace pawlora {

using engine::Json;

AppSettings AppSettings::Load(const Json& overlay) {
    Json json = Json::Parse(engine::Resources::Read("Config/Settings.json"));
    if (!overlay.IsNull()) json.Overlay(overlay);

    const auto text = [&json](std::string_view block, std::string_view key) {
        return json[block].Get<std::string>(key);
    };
    return {
        .BuildType = json.Get<std::string>("BuildType", BuildTypeHelper::BUILD_TYPE_PRODUCTION),
        .Links = {text("Links", "TermsOfService"), text("Links", "SupportEmail"), text("Links", "Store")},
        .SecureStore = {text("SecureStore", "Password"), text("SecureStore", "Salt")},
        .Attribution = {text("Attribution", "DeveloperKey")},
        .SecondAnalytics = {text("SecondAnalytics", "AndroidAppId"), text("SecondAnalytics", "AndroidAppSecret"),
                            text("SecondAnalytics", "IOSAppId"), text("SecondAnalytics", "IOSAppSecret")},
        .AdMediation = {text("AdMediation", "AppKey")},
        .Document = json,
    };
}

}  // namespace pawlora
