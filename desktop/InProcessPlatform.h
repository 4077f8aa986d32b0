#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/Calls.h"
#include "platform/PurchaseService.h"

/// The platform's side for a host without a Java runtime: the motor effect on the engine's audio, a list of reminders,
/// and a market that charges nothing. It is installed while it lives: make it before the game and let it go after.
class InProcessPlatform : private platform::Side, private platform::Market {
public:
    struct Reminder {
        std::string message;
        int delaySeconds = 0;
    };

    InProcessPlatform();
    InProcessPlatform(const InProcessPlatform&) = delete;
    InProcessPlatform& operator=(const InProcessPlatform&) = delete;
    ~InProcessPlatform() override;

    /// Call it before each frame. The call-backs below come from here, never from the middle of a frame.
    void update();

    /// Answers the oldest purchase that waits; the game hears of it in update(). False when none waits.
    bool answerPurchase(platform::PurchaseOutcome outcome);
    /// By id.
    const std::map<int, Reminder>& pendingReminders() const { return reminders; }

    std::function<void()> onExitAsked;
    std::function<void(const platform::PurchasableItem&)> onPurchaseStarted;
    std::string deviceModel = "Desktop";

private:
    using Implementation = std::function<platform::Value(platform::Arguments)>;

    std::optional<platform::Value> call(const platform::Method& method, platform::Arguments arguments) override;
    void startPurchase(platform::PurchaseTicket ticket, const platform::PurchasableItem& item) override;

    /// The signature is that of the method's descriptor.
    template <class Result, class... Parameters>
    void offer(const platform::Method& method, std::function<Result(Parameters...)> body);
    void offerMotorEffect();
    void offerReminders();

    std::map<std::string, Implementation> methods;
    std::map<int, Reminder> reminders;
    std::deque<platform::PurchaseTicket> waitingPurchases;
    std::vector<std::function<void()>> dueCallBacks;
};
