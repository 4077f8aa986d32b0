#pragma once

#include <string_view>

namespace platform {

/// Full-screen advertisements, shown at named locations. This class has nothing to show; a host that has overrides it.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void setAppId(std::string_view /*id*/) {}
    virtual void setAppSignature(std::string_view /*signature*/) {}
    virtual void startSession() {}

    virtual void cacheInterstitial(std::string_view /*location*/) {}
    virtual bool hasCachedInterstitial(std::string_view /*location*/) { return false; }
    virtual void showInterstitial(std::string_view /*location*/) {}
};

AdService& adService();
/// The service is not owned; null brings back the one with nothing to show.
void installAdService(AdService* service);

}  // namespace platform
