/*
 * Logs the build type and date when the component starts, then sets the label on the same node to
 * two lines, the app version above the build date.
 */
#include "app/screens/BuildDate.h"

#include "app/config/BuildTypeHelper.h"
#include "app/config/PawloraAppDataUtility.h"
#include "engine/text/Label.h"

namespace pawlora {

static const RegisterComponent<BuildDate> registerBuildDate{"BuildDate"};

void BuildDate::Start() {
    using namespace BuildTypeHelper;
    Log::Info("Current build type: {} and build date: {}", BUILD_TYPE(), BUILD_DATE());
    GetNode().Get<Label>()->SetText(
        fmt::format("Ver: {}\nTime: {}", PawloraAppDataUtility::GetAppVersion(), BUILD_DATE()));
}

}  // namespace pawlora
