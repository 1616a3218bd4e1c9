#pragma once
// The set of service clients a run (or a test) uses, made current together.
namespace engine::services {

class MediationClient;
class AnalyticsClient;
class AttributionClient;
class RemoteConfigClient;
class DependencyCheck;
class NotificationScheduler;

struct ServiceClients {
    MediationClient* mediation = nullptr;
    AnalyticsClient* analytics = nullptr;
    AttributionClient* attribution = nullptr;
    RemoteConfigClient* remoteConfig = nullptr;
    DependencyCheck* dependencies = nullptr;
    NotificationScheduler* notifications = nullptr;

    // Makes these the clients the game reaches through each client's Current(); a client left
    // empty falls back to its plain stand-in. ServiceClients{}.MakeCurrent() clears them all.
    void MakeCurrent() const;
};

}  // namespace engine::services
