/*
 * Stands in for the device's platform within the process. The constructor files functions under
 * their full method names, and call looks them up there. Whatever needs the host is queued and run
 * by update, outside the game's call. The game's side and the purchase service hold this object's
 * address from constructor to destructor, so it must not move.
 */
#include "desktop/InProcessPlatform.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "platform/Methods.h"

using namespace platform;
using engine::audio;

namespace {

// The descriptor is part of the key, so overloads stay apart: class "A", name "b" and descriptor
// "(I)V" give "A.b(I)V".
std::string fullName(const Method& method) {
    return fmt::format("{}.{}{}", method.className, method.name, method.descriptor);
}

// Pairs each parameter with the argument at the same index. The caller must pass enough arguments,
// and std::get throws if one holds another type. Decay turns a const std::string& into the
// std::string that is stored.
template <class Result, class... Parameters, std::size_t... index>
Value callWith(const std::function<Result(Parameters...)>& body, [[maybe_unused]] Arguments arguments,
               std::index_sequence<index...>) {
    if constexpr (std::is_void_v<Result>) {
        body(std::get<std::decay_t<Parameters>>(arguments[index])...);
        return {};
    } else {
        return body(std::get<std::decay_t<Parameters>>(arguments[index])...);
    }
}

}  // namespace

// Offering the same method again replaces the earlier body.
template <class Result, class... Parameters>
void InProcessPlatform::offer(const Method& method, std::function<Result(Parameters...)> body) {
    methods[fullName(method)] = [body](Arguments arguments) {
        return callWith(body, arguments, std::index_sequence_for<Parameters...>());
    };
}

InProcessPlatform::InProcessPlatform() {
    offerMotorEffect();
    offerReminders();
    offer(method::getDeviceModel, std::function([this] { return deviceModel; }));
    // The handler is looked up when the game asks, not when this is set up, so the host can set it
    // after construction.
    offer(method::showExitMessageBox, std::function([this] {
              if (onExitAsked) dueCallBacks.push_back(onExitAsked);
          }));
    installSide(this);
    purchaseService().installMarket(this);
}

InProcessPlatform::~InProcessPlatform() {
    purchaseService().installMarket(nullptr);
    installSide(nullptr);
}

void InProcessPlatform::offerMotorEffect() {
    offer(method::preloadMotorEffect, std::function([](const std::string& path) { audio().preloadEffect(path); }));
    offer(method::unloadMotorEffect, std::function([](const std::string& path) { audio().unloadEffect(path); }));
    // The returned id is what the other loop methods take.
    offer(method::playMotorEffect,
          std::function([](const std::string& path, bool repeats) { return audio().playLoop(path, repeats); }));
    offer(method::stopMotorEffect, std::function([](int id) { audio().stopLoop(id); }));
    offer(method::pauseMotorEffect, std::function([](int id) { audio().pauseLoop(id); }));
    offer(method::resumeMotorEffect, std::function([](int id) { audio().resumeLoop(id); }));
    offer(method::setMotorEffectOptions, std::function([](int id, float pitch, float pan, float gain) {
              audio().setLoopOptions(id, pitch, pan, gain);
          }));
}

void InProcessPlatform::offerReminders() {
    // The reminder is only logged and remembered; a second with the same id replaces the first.
    offer(method::showLocalNotification, std::function([this](std::string message, int delaySeconds, int id) {
              engine::logLine("Reminder {} in {} s: {}", id, delaySeconds, message);
              reminders[id] = {std::move(message), delaySeconds};
          }));
    offer(method::cancelLocalNotification, std::function([this](int id) {
              if (reminders.erase(id)) engine::logLine("Reminder {} cancelled", id);
          }));
}

// No value means that the method is not offered; a void method gives an empty Value instead.
std::optional<Value> InProcessPlatform::call(const Method& method, Arguments arguments) {
    const auto found = methods.find(fullName(method));
    if (found == methods.end()) return std::nullopt;
    return found->second(arguments);
}

void InProcessPlatform::startPurchase(PurchaseTicket ticket, const PurchasableItem& item) {
    waitingPurchases.emplace_back(ticket);
    if (!onPurchaseStarted) return;
    // The Ref keeps the item alive until update runs the call.
    dueCallBacks.emplace_back([this, kept = engine::Ref(&item)] { onPurchaseStarted(*kept); });
}

// Answers go to the oldest purchase first, matching the order in which the handler is called. The
// outcome reaches the game when update delivers it.
bool InProcessPlatform::answerPurchase(PurchaseOutcome outcome) {
    if (waitingPurchases.empty()) return false;
    purchaseService().reportOutcome(waitingPurchases.front(), outcome);
    waitingPurchases.pop_front();
    return true;
}

void InProcessPlatform::update() {
    // The list is emptied before the calls run, so one that queues another does not disturb the
    // loop, and the new one waits for the next update. Outcomes come last, so an answer given in a
    // call is delivered in the same update.
    for (const auto& callBack : std::exchange(dueCallBacks, {})) callBack();
    purchaseService().deliverOutcomes();
}
