/*
 * Checks ad-revenue records and appends them to a report log. The count rises only after the
 * append, so a record that throws is not counted.
 */
#include "engine/services/attribution_client.h"

#include <cmath>

namespace engine::services {

namespace {
AttributionClient* g_current = nullptr;
}

AttributionClient& AttributionClient::Current() {
    static ReportLog memoryOnly;
    static AttributionClient standIn(memoryOnly);
    return g_current ? *g_current : standIn;
}
void AttributionClient::SetCurrent(AttributionClient* client) { g_current = client; }

void AttributionClient::TrackAdRevenue(const AdRevenueRecord& r) {
    // With failNextRecords at 2, the next two calls throw whatever they carry, and the third is
    // judged on its own revenue.
    if (failNextRecords > 0) {
        --failNextRecords;
        throw AttributionError("attribution transport failed");
    }
    // The isfinite test is needed for NaN, which would pass the comparison with zero. Zero itself
    // is accepted.
    if (!std::isfinite(r.revenue) || r.revenue < 0) throw AttributionError("ad revenue must be a finite amount >= 0");
    log_.Append({{"kind", "ad_revenue"},
                 {"source", r.source},
                 {"revenue", r.revenue},
                 {"currency", r.currency},
                 {"network", r.network},
                 {"ad_unit", r.adUnit},
                 {"placement", r.placement}});
    ++tracked_;
}

}  // namespace engine::services
