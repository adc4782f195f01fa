#include "app/config/BuildTypeHelper.h"
#include "app/debug/DebugOptions.h"
#include "contracts/WindowSignals.h"
#include "drive/Command.h"
#include "net/backend/BackendManager.h"
#include "net/social/FacebookManager.h"
#include "net/social/SocialDialogs.h"

namespace pawlora::drive {
namespace {

/// "debug LABEL" runs an option or flips a flag; "debug LABEL=VALUE" types into an editable one.
void RunOption(Driver& driver, Arguments& arguments) {
    auto* options = driver.GetWorld().ProjectScope().TryResolve<DebugOptions>();
    // A game that simulates production still has the options, but no way to them.
    if (!options || BuildTypeHelper::IsProduction())
        throw std::runtime_error("a production build has no debug options");

    const std::string_view request = arguments.Rest();
    const size_t equals = request.find('=');
    const std::string_view label = Trim(request.substr(0, equals));
    DebugOption* option = options->Find(label);
    if (!option) throw std::invalid_argument(fmt::format("no debug option is labelled \"{}\"", label));

    if (equals == std::string_view::npos) {
        option->Run();
    } else {
        option->SetValue(std::string(Trim(request.substr(equals + 1))));
    }
    driver.Step();
}

/// For the windows that no button leads to, or none without a server.
void OpenWindow(Driver& driver, Arguments& arguments) {
    const std::string_view name = arguments.Rest();
    if (const std::optional<WindowType> type = ParseEnum<WindowType>(name)) {
        Service<SignalBus>().Fire(ShowWindowSignal{*type});
    } else if (name == "LoginSuccessful") {
        CommonWindowManager::Show<LoginSuccessfulWindow>();
    } else if (name == "Logout") {
        CommonWindowManager::Show<LogoutWindow>();
    } else if (name == "LogoutSuccessful") {
        CommonWindowManager::Show<LogoutSuccessfulWindow>();
    } else {
        throw std::invalid_argument(fmt::format("there is no window {}", name));
    }
    driver.Step();
}

const Command debug{"debug", RunOption};
const Command window{"window", OpenWindow};

}  // namespace
}  // namespace pawlora::drive
