#pragma once
#include <memory>

namespace huefall {

class LocalUserReport;

// Creates the three network adapters as long-lived objects (those not there yet), each with
// its local kit from the settings groups "ads.admob", "ads.facebook" and "ads.unity". Error
// reports of the Audience Network go to `reports` when given (else they are kept in memory).
// Call once with the start scene, next to GameAdManager; loading begins with LoadAds().
void CreateAdNetworks(std::shared_ptr<LocalUserReport> reports = nullptr);

}  // namespace huefall
