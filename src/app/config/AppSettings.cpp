/*
 * Reads the built-in settings, lays an optional overlay over them and copies the blocks into typed
 * fields, while Document keeps the merged whole. Text that is not a JSON object ends in a
 * ResourceError with the file's name. A wrong build type is found only after merging and leaves
 * Load as a plain JsonError.
 */
#include "app/config/AppSettings.h"

#include "app/config/BuildTypeHelper.h"
#include "engine/core/Resources.h"

namespace pawlora {

using engine::Json;

namespace {

std::string BuildTypeIn(const Json& settings) {
    using namespace BuildTypeHelper;
    // A slip of the pen must not switch the debug tools on.
    const auto type = settings.Get<std::string>("BuildType", BUILD_TYPE_PRODUCTION);
    // The match is exact, so "Debug" with a capital is refused.
    if (type == BUILD_TYPE_PRODUCTION || type == BUILD_TYPE_RELEASE || type == BUILD_TYPE_DEBUG) return type;
    throw engine::JsonError("BuildType: expected production, release or debug");
}

}  // namespace

Json AppSettings::Parse(std::string_view text, std::string_view file) {
    try {
        const Json settings = Json::Parse(text);
        // A list or a bare number is valid JSON too, but has no named blocks. The handler below
        // adds the file's name to this error.
        if (!settings.IsObject()) throw engine::JsonError("the settings must be an object");
        return settings;
    } catch (const engine::JsonError& error) {
        throw engine::ResourceError(file, error.what());
    }
}

AppSettings AppSettings::Load(const Json& overlay) {
    Json json = Parse(engine::Resources::Read(Resource), Resource);
    // Merging comes before any field is read, so a build type from the overlay passes the same
    // check.
    if (!overlay.IsNull()) json.Overlay(overlay);

    const auto text = [&json](std::string_view block, std::string_view key) {
        return json[block].Get<std::string>(key);
    };
    return {
        .BuildType = BuildTypeIn(json),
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
