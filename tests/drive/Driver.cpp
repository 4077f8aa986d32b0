/*
 * Carries out one parsed command at a time. `execute` finds the verb in a table, checks how many
 * values came with it and runs its lambda, which converts and checks the values itself.
 * Comparisons go through `check`, which asks the host to run until they hold or the time is up.
 * The autopilot hangs on the host's frame callback, so it plays during whichever command lets
 * frames pass.
 */
#include "tests/drive/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ostream>

#include "tests/drive/Values.h"

namespace {

constexpr double kDefaultPatience = 120;
// Converting a double to an integer type that cannot hold it is undefined, so arguments are
// clamped to a size that both float and 64-bit integers can take.
constexpr double kLargestArgument = 1e12;
// The autopilot's own fingers start at 100, so a script cannot lift or move them.
constexpr int kLastFinger = 99;

// `arguments` is the least number of values, without the verb itself; up to `optionalArguments`
// more may follow.
struct Verb {
    std::string_view name;
    std::size_t arguments;
    std::function<void()> perform;
    std::size_t optionalArguments = 0;
};

// Callers must name Choice, because it cannot be deduced from a braced list.
template <class Choice>
Choice choose(const std::string& word, const std::map<std::string, Choice>& choices) {
    const auto found = choices.find(word);
    if (found == choices.end()) throw BadScript(fmt::format("\"{}\" is not one of the choices", word));
    return found->second;
}

}  // namespace

Driver::Driver(TestHost& game, std::ostream& output) : host(game), out(output) {
    // The callback holds `this`, which is why the driver cannot be copied and why the destructor
    // clears the callback. The host must outlive the driver.
    host.beforeFrame = [this] { autopilot.play(); };
}

Driver::~Driver() {
    host.beforeFrame = nullptr;
}

void Driver::execute(const Command& command) {
    const auto& words = command.words;
    // Index 0 is the verb, so the values start at 1.
    const auto number = [&](std::size_t at) {
        return std::clamp(command.number(at), -kLargestArgument, kLargestArgument);
    };
    const auto seconds = [&](std::size_t at) {
        if (number(at) < 0) throw BadScript("a time cannot be negative");
        return number(at);
    };
    const auto finger = [&] {
        if (number(1) < 0 || number(1) > kLastFinger || number(1) != std::floor(number(1))) {
            throw BadScript(fmt::format("a finger is a whole number from 0 to {}", kLastFinger));
        }
        return static_cast<int>(number(1));
    };
    const auto point = [&](std::size_t at) {
        return engine::Point{static_cast<float>(number(at)), static_cast<float>(number(at + 1))};
    };

    // Building the table reads no values. A lambda runs only after the count has been checked, so
    // its indexes into `words` are in range.
    const std::array verbs{
        Verb{"wait", 1, [&] { host.wait(seconds(1)); }},
        Verb{"until", 3, [&] { check(command, words.size() > 4 ? seconds(4) : kDefaultPatience); }, 1},
        Verb{"expect", 3, [&] { check(command, 0); }},
        Verb{"print", 1, [&] { out << words[1] + '=' + readValue(host, words[1]) << std::endl; }},
        Verb{"set", 2, [&] { writeValue(words[1], words[2]); }},
        Verb{"down", 3, [&] { host.down(finger(), point(2)); }},
        Verb{"move", 3, [&] { host.move(finger(), point(2)); }},
        Verb{"up", 1, [&] { host.up(finger()); }},
        Verb{"tap", 2, [&] { host.tap(point(1)); }},
        Verb{"tilt", 1, [&] { host.tilt(number(1)); }},
        Verb{"back", 0, [&] { host.back(); }},
        Verb{"background", 0, [&] { host.enterBackground(); }},
        Verb{"foreground", 0, [&] { host.enterForeground(); }},
        Verb{"clock", 1, [&] { host.advanceCalendar(static_cast<std::int64_t>(number(1))); }},
        Verb{"market", 1, [&] { answerMarket(command); }},
        Verb{"autopilot", 1, [&] { switchAutopilot(command); }},
        Verb{"shot", 1, [&] { host.screenshot().savePng(words[1]); }},
        Verb{"kill", 0, [&] { onKill(); }},
    };

    const auto* verb = std::ranges::find(verbs, words.front(), &Verb::name);
    if (verb == verbs.end()) throw BadScript("there is no such command");
    const std::size_t given = words.size() - 1;
    // `until` thus takes three or four values, and a verb without optional ones takes exactly its
    // number.
    if (given < verb->arguments || given > verb->arguments + verb->optionalArguments) {
        throw BadScript(fmt::format("the command takes {} values", verb->arguments));
    }
    verb->perform();
}

void Driver::check(const Command& command, double seconds) {
    const std::string& name = command.words[1];
    const auto holds = [&] { return compare(readValue(host, name), command.words[2], command.words[3]); };
    // The value is read again for the message, so it tells the state in which the check gave up.
    if (!host.until(holds, seconds)) throw FailedCheck(fmt::format("found \"{}\"", readValue(host, name)));
}

void Driver::answerMarket(const Command& command) {
    using platform::PurchaseOutcome;
    const auto outcome = choose<PurchaseOutcome>(
        command.words[1],
        {{"approve", PurchaseOutcome::approve}, {"cancel", PurchaseOutcome::cancel}, {"fail", PurchaseOutcome::fail}});
    if (!host.answerMarket(outcome)) throw FailedCheck("no purchase is pending");
}

void Driver::switchAutopilot(const Command& command) {
    using Mode = Autopilot::Mode;
    autopilot.setMode(
        choose<Mode>(command.words[1], {{"off", Mode::off}, {"on", Mode::on}, {"endless", Mode::endless}}));
}
