#pragma once

#include <functional>
#include <iosfwd>
#include <stdexcept>

#include "tests/drive/Autopilot.h"
#include "tests/drive/Script.h"
#include "tests/support/TestHost.h"

/// An `expect` or `until` that did not hold; it tells the value found.
struct FailedCheck : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Carries a script's commands out on a host whose game is launched.
class Driver {
public:
    /// `print` writes to `output`.
    Driver(TestHost& game, std::ostream& output);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Throws BadScript or FailedCheck.
    void execute(const Command& command);

    /// What `kill` does.
    std::function<void()> onKill;

private:
    void check(const Command& command, double seconds);
    void answerMarket(const Command& command);
    void switchAutopilot(const Command& command);

    TestHost& host;
    std::ostream& out;
    Autopilot autopilot;
};
