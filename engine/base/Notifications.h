#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

/// Passes named messages to their observers at once, in the order in which they began to observe.
class NotificationCentre {
public:
    using Handler = std::function<void(Object* payload)>;

    /// The observer is not owned: it must stop observing before it is destroyed.
    void observe(Object* observer, std::string_view name, Handler handler);
    void stopObserving(const Object* observer, std::string_view name);
    void post(std::string_view name, Object* payload = nullptr);

private:
    struct Entry {
        Object* observer;
        std::string name;
        Handler handler;
    };

    std::vector<std::shared_ptr<Entry>> entries;
};

NotificationCentre& notifications();

}  // namespace engine
