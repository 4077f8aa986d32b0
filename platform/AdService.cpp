/*
 * Holds one process-wide pointer to the host's advertisement service and falls back to an instance
 * that does nothing while it is null.
 */
#include "platform/AdService.h"

namespace platform {
namespace {

AdService* installedService = nullptr;

}  // namespace

AdService& adService() {
    static AdService nothingToShow;
    return installedService ? *installedService : nothingToShow;
}

void installAdService(AdService* service) {
    installedService = service;
}

}  // namespace platform
