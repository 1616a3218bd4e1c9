/*
 * Hands each of the six pointers to its client class, null ones included, so a second call
 * replaces the whole set instead of adding to it. The struct holds plain pointers and deletes
 * nothing, so it keeps no client alive.
 */
#include "engine/services/service_clients.h"

#include "engine/services/analytics_client.h"
#include "engine/services/attribution_client.h"
#include "engine/services/dependency_check.h"
#include "engine/services/mediation_client.h"
#include "engine/services/notification_scheduler.h"
#include "engine/services/remote_config.h"

namespace engine::services {

void ServiceClients::MakeCurrent() const {
    MediationClient::SetCurrent(mediation);
    AnalyticsClient::SetCurrent(analytics);
    AttributionClient::SetCurrent(attribution);
    RemoteConfigClient::SetCurrent(remoteConfig);
    DependencyCheck::SetCurrent(dependencies);
    NotificationScheduler::SetCurrent(notifications);
}

}  // namespace engine::services
