#include "engine/base/Notifications.h"

#include <utility>

namespace engine {

void NotificationCentre::observe(Object* observer, std::string_view name, Handler handler) {
    entries.push_back(std::make_shared<Entry>(Entry{observer, std::string(name), std::move(handler)}));
}

void NotificationCentre::stopObserving(const Object* observer, std::string_view name) {
    // A post that is under way still holds the entry, so it is marked as well as dropped.
    for (const auto& entry : entries) {
        if (entry->observer == observer && entry->name == name) entry->observer = nullptr;
    }
    std::erase_if(entries, [](const auto& entry) { return entry->observer == nullptr; });
}

void NotificationCentre::post(std::string_view name, Object* payload) {
    const CallScope holdingPayload(payload);
    for (const auto& entry : std::vector(entries)) {
        if (!entry->observer || entry->name != name) continue;
        CallScope::keep(entry->observer);
        entry->handler(payload);
    }
}

}  // namespace engine
