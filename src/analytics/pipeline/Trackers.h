#pragma once

#include "analytics/pipeline/AnalyticsTrackerBase.h"
#include "net/rest/RestClient.h"

namespace pawlora {

class AppAnalyticsSdk;
class AttributionSdk;
class FirebaseInitializer;
class SecondAnalyticsSdk;
class SocialSdk;

/// Our own endpoint. It gets everything but the marketing events, however long that takes.
class QuorvaneTracker final : public AnalyticsTrackerBase {
public:
    explicit QuorvaneTracker(AnalyticsClient& client) : _client(client) {}

private:
    void SendEvent(const QuorvaneAnalyticsEvent& event) override;
    Names GetIgnoredEvents() const override;

    RestClient& _client;
};

/// The log.
class DebugAnalyticTracker final : public AnalyticsTrackerBase {
    void SendEvent(const QuorvaneAnalyticsEvent& event) override;
};

/// The outside services describe the device themselves: of the common keys they get "Tests" and "Installation_ID".
class OutsideTracker : public AnalyticsTrackerBase {
    Names GetIgnoredProperties() const final;
};

class FacebookTracker final : public OutsideTracker {
public:
    explicit FacebookTracker(SocialSdk& sdk) : _sdk(sdk) {}

private:
    void SendEvent(const QuorvaneAnalyticsEvent& event) override;
    Names GetSupportedEvents() const override;

    SocialSdk& _sdk;
};

class AppsFlyerTracker final : public OutsideTracker {
public:
    explicit AppsFlyerTracker(AttributionSdk& sdk) : _sdk(sdk) {}

private:
    void SendEvent(const QuorvaneAnalyticsEvent& event) override;
    Names GetSupportedEvents() const override;

    AttributionSdk& _sdk;
};

class DevToDevTracker final : public OutsideTracker {
public:
    explicit DevToDevTracker(SecondAnalyticsSdk& sdk) : _sdk(sdk) {}

private:
    void SendEvent(const QuorvaneAnalyticsEvent& event) override;

    SecondAnalyticsSdk& _sdk;
};

/// Events from before its service is ready are lost.
class FirebaseTracker final : public OutsideTracker {
public:
    FirebaseTracker(AppAnalyticsSdk& sdk, FirebaseInitializer& initializer);

private:
    void SendEvent(const QuorvaneAnalyticsEvent& event) override;

    AppAnalyticsSdk& _sdk;
    /// Once collection is on.
    bool _isInitialised = false;
};

}  // namespace pawlora
