/*
 * Forwards a call to the installed side, and turns an absent side or an empty answer into a log
 * line and an empty value, so callers need no check.
 */
#include "platform/Calls.h"

#include "engine/base/Log.h"

namespace platform {
namespace {

Side* installedSide = nullptr;

}  // namespace

void installSide(Side* side) {
    installedSide = side;
}

Value callStatic(const Method& method, std::initializer_list<Value> arguments) {
    if (installedSide) {
        if (std::optional<Value> result = installedSide->call(method, arguments)) return std::move(*result);
    }
    engine::logLine("The platform side has no method {}.{}{}", method.className, method.name, method.descriptor);
    return {};
}

}  // namespace platform
