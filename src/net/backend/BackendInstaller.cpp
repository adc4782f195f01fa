/*
 * Binds what the backend needs into one scope, from the REST settings and clients through the
 * account and the connection to the message handlers.
 */
#include "net/backend/BackendInstaller.h"

#include "app/config/GameConfigManager.h"
#include "engine/core/Scope.h"
#include "engine/platform/http/Http.h"
#include "engine/platform/storage/Storage.h"
#include "net/backend/BackendManager.h"
#include "net/backend/RestControllers.h"
#include "net/backend/messages/GameServices.h"
#include "net/backend/outside/DesktopSocialSdk.h"
#include "net/backend/outside/ServiceJournal.h"
#include "net/client/GameServerConnection.h"
#include "net/rest/AccountManager.h"
#include "state/sync/GamestateManager.h"

namespace pawlora {

void InstallBackend(engine::Scope& scope, const engine::Json& settings) {
    scope.BindValue(RestSettings::From(settings));
    scope.Bind<GameApiClient>().NonLazy();
    scope.Bind<AnalyticsClient>().NonLazy();

    // Takes only the "Social" section, while RestSettings::From above is given the whole document.
    scope.BindValue(settings.Get<SocialSettings>("Social"));
    scope.Bind<ServiceJournal>();
    scope.Bind<DesktopSocialSdk>().As<SocialSdk>();

    scope.Bind<AccountModel>();
    scope.Bind<AccountManager>();
    scope.Bind<HealthCheckController>();
    scope.Bind<AccountRestController>();
    // The check is made once, here: a connection of the caller's own has to be bound before this
    // call to take the place of GameServerConnection.
    if (!scope.TryResolve<IConnection>()) scope.Bind<GameServerConnection>().As<IConnection>();
    scope.Bind<GamestateManager>();
    scope.Bind<BackendManager>();

    scope.Bind<GamestateMsgHandler>();
    scope.Bind<ConfigMsgHandler>();
    scope.Bind<VersionMsgHandler>();
    scope.Bind<GameServices>().NonLazy();
}

}  // namespace pawlora
