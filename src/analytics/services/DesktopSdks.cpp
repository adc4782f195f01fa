/*
 * Implements the outside analytics interfaces for the desktop by writing calls to the
 * ServiceJournal under a name for each service. The shared Recorder base shapes the entries. App
 * analytics does more than record: it answers the dependency check from a thread, joins that
 * thread at the next input stage and sends out a push token a frame later. That drives the same
 * path through the initializers as a phone would. InstallDesktopSdks binds the four classes to
 * their interfaces.
 */
#include "analytics/services/DesktopSdks.h"

#include <thread>
#include <vector>

#include "analytics/services/OutsideSdks.h"
#include "engine/core/Scope.h"
#include "engine/platform/Device.h"
#include "engine/scene/World.h"
#include "net/backend/outside/ServiceJournal.h"

namespace pawlora {
namespace {

using engine::Json;

// The classes below inherit this privately, so recording stays out of the interface that the rest
// of the program sees. The three overloads write a bare call, a call with one "value", and a call
// with a "name" and its "parameters".
class Recorder {
protected:
    // The service name is kept as a view, so it has to outlive the recorder; the callers pass
    // literals.
    Recorder(ServiceJournal& journal, std::string_view service) : _journal(journal), _service(service) {}

    void Record(std::string_view call) { _journal.Record(_service, call); }
    void Record(std::string_view call, const Json& value) {
        _journal.Record(_service, call, Json::Object({{"value", value}}));
    }
    void Record(std::string_view call, const std::string& name, const Json& parameters) {
        _journal.Record(_service, call, Json::Object({{"name", name}, {"parameters", parameters}}));
    }

private:
    ServiceJournal& _journal;
    std::string_view _service;
};

class DesktopAttribution final : public AttributionSdk, Recorder {
public:
    DesktopAttribution(ServiceJournal& journal, engine::Device& device)
        : Recorder(journal, "attribution"), _device(device) {}

    void SetIsDebug(bool isOn) override { Record("SetIsDebug", isOn); }
    void SetIsSandbox(bool isOn) override { Record("SetIsSandbox", isOn); }
    void SetAppId(const std::string& packageId) override { Record("SetAppId", packageId); }
    void SetCustomerUserId(const std::string& id) override { Record("SetCustomerUserId", id); }
    // The token is left out of the journal; only the call itself is recorded.
    void UpdateUninstallToken(const std::string&) override { Record("UpdateUninstallToken"); }
    std::string InstallationId() const override { return _installationId; }

    // The developer key is unnamed and goes unrecorded. The installation id is made here and not
    // in the constructor, so it stays empty until the service has been started, as the interface
    // promises.
    void Init(const std::string&, const std::string& callbacksObject) override {
        Record("Init", callbacksObject);
        _installationId = "desktop-" + _device.UniqueId();
    }

    void TrackRichEvent(const std::string& name, const Json& parameters) override {
        Record("TrackRichEvent", name, parameters);
    }

private:
    engine::Device& _device;
    std::string _installationId;
};

/// Answers its check on a thread of its own, as the real service does, and has the answer in before the next frame
/// takes it, so that a run goes the same way every time.
class DesktopAppAnalytics final : public engine::Object, public engine::IDisposable, public AppAnalyticsSdk, Recorder {
public:
    explicit DesktopAppAnalytics(ServiceJournal& journal) : Recorder(journal, "app-analytics") {}
    // The thread may still be running onResult if no input stage has come since the check began,
    // so it is joined here as well as in Dispose.
    ~DesktopAppAnalytics() override { EndCheck(); }

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onResult) override {
        Record("CheckAndFixDependencies");
        // onResult runs on this thread, not on the main one, so it may touch only what is meant to
        // be shared between threads.
        _check = std::jthread([onResult = std::move(onResult)] { onResult(DependencyStatus::Available); });
        // The input stage comes before the one in which the answer is taken in.
        _endCheck = engine::World::Current().On(engine::Stage::Input).Subscribe(*this, [this] {
            // Cancels this very subscription, so the block runs once for a check. The join makes
            // sure that the answer is stored before the network stage of the same frame looks for
            // it.
            EndCheck();
            // By the next frame the answer has been taken in and the ready callbacks have run. A
            // token sent at once would reach AppsFlyerInitializer before it tracks uninstalls, and
            // be dropped.
            OnNextFrame([this] { TokenReceived.Invoke("desktop"); });
        });
    }

    void SetAnalyticsCollectionEnabled(bool isOn) override { Record("SetAnalyticsCollectionEnabled", isOn); }
    void LogEvent(const std::string& name, const Json& parameters) override { Record("LogEvent", name, parameters); }

    /// Before anything that the answer may reach is gone.
    void Dispose() override { EndCheck(); }

private:
    // May be called several times, by the input stage, Dispose and the destructor. Once joined, or
    // if no check was ever started, the thread is not joinable, and join would throw.
    void EndCheck() {
        _endCheck.Cancel();
        if (_check.joinable()) _check.join();
    }

    std::jthread _check;
    engine::Subscription _endCheck;
};

class DesktopSecondAnalytics final : public SecondAnalyticsSdk, Recorder {
public:
    explicit DesktopSecondAnalytics(ServiceJournal& journal) : Recorder(journal, "second-analytics") {}

    void SetActiveLog(bool isOn) override { Record("SetActiveLog", isOn); }
    // Neither the app id nor the secret is recorded, only that the call was made.
    void Initialize(const std::string&, const std::string&) override { Record("Initialize"); }
    void LevelUp(int level) override { Record("LevelUp", level); }
    void CustomEvent(const std::string& name, const Json& parameters) override {
        Record("CustomEvent", name, parameters);
    }
};

class DesktopThirdAnalytics final : public ThirdAnalyticsSdk, Recorder {
public:
    explicit DesktopThirdAnalytics(ServiceJournal& journal) : Recorder(journal, "third-analytics") {}

    void Initialize() override { Record("Initialize"); }
};

}  // namespace

// The classes are local to this file, so the trackers and initializers can reach them only through
// the interfaces bound here.
void InstallDesktopSdks(engine::Scope& scope) {
    scope.Bind<DesktopAttribution>().As<AttributionSdk>();
    scope.Bind<DesktopAppAnalytics>().As<AppAnalyticsSdk>();
    scope.Bind<DesktopSecondAnalytics>().As<SecondAnalyticsSdk>();
    scope.Bind<DesktopThirdAnalytics>().As<ThirdAnalyticsSdk>();
}

}  // namespace pawlora
