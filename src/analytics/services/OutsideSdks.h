#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine {
class Json;
}

// The outside analytics services. Parameters are an object of texts; callbacks come on the main thread, but for the
// answer to the app-analytics dependency check.
namespace pawlora {

/// Tells which advertisement brought the player.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    virtual void SetIsDebug(bool isOn) = 0;
    virtual void SetIsSandbox(bool isOn) = 0;
    virtual void SetAppId(const std::string& packageId) = 0;
    virtual void Init(const std::string& developerKey, const std::string& callbacksObject) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void UpdateUninstallToken(const std::string& pushToken) = 0;
    virtual void TrackRichEvent(const std::string& name, const engine::Json& parameters) = 0;
    /// The service's own id of this installation; empty until it has been started.
    virtual std::string InstallationId() const = 0;
};

enum class DependencyStatus { Available, UnavailableOther };

/// App analytics, with push messaging.
class AppAnalyticsSdk {
public:
    virtual ~AppAnalyticsSdk() = default;

    /// Nothing else may be called before it has answered Available. The answer comes on a thread of the service's,
    /// which ends before the service does.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onResult) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool isOn) = 0;
    virtual void LogEvent(const std::string& name, const engine::Json& parameters) = 0;

    engine::Event<const std::string&> TokenReceived;
};

class SecondAnalyticsSdk {
public:
    virtual ~SecondAnalyticsSdk() = default;

    virtual void SetActiveLog(bool isOn) = 0;
    virtual void Initialize(const std::string& appId, const std::string& appSecret) = 0;
    virtual void LevelUp(int level) = 0;
    virtual void CustomEvent(const std::string& name, const engine::Json& parameters) = 0;
};

/// It gathers what it wants by itself.
class ThirdAnalyticsSdk {
public:
    virtual ~ThirdAnalyticsSdk() = default;

    virtual void Initialize() = 0;
};

}  // namespace pawlora
