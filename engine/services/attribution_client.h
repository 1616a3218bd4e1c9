#pragma once
// Stand-in for the install-attribution client: ad-revenue records, delivered as lines of the
// same report log as analytics. A record with a revenue that is not a finite amount of zero or
// more is refused with AttributionError.
#include <stdexcept>
#include <string>

#include "engine/services/report_log.h"

namespace engine::services {

struct AdRevenueRecord {
    explicit AdRevenueRecord(std::string source) : source(std::move(source)) {}
    void SetRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

struct AttributionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class AttributionClient {
public:
    explicit AttributionClient(ReportLog& log) : log_(log) {}

    void TrackAdRevenue(const AdRevenueRecord& record);
    int recordsTracked() const { return tracked_; }

    // Script: the next n records throw AttributionError, as a failing transport would.
    int failNextRecords = 0;

    static AttributionClient& Current();
    static void SetCurrent(AttributionClient* client);

private:
    ReportLog& log_;
    int tracked_ = 0;
};

}  // namespace engine::services
