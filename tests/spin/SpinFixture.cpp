/*
 * Turns wheel angles into finger moves and waits for what follows from them. spinTo works out the
 * coast beforehand and places the wheel to suit, so that a real fling ends at a chosen angle.
 */
#include "tests/spin/SpinFixture.h"

#include <cmath>

#include "engine/base/Environment.h"

using namespace engine;

namespace {

/// How far the wheel coasts from its top speed.
float longestCoast() {
    // These steps must match the wheel's own slowing and stopping speed, or spinTo misses its
    // angle. They add up to about 3940 degrees.
    float angle = 0;
    float speed = 40 * 0.99f;
    while (speed >= 0.2f) {
        angle += speed;
        speed *= 0.99f;
    }
    return angle;
}

}  // namespace

Point SpinFixture::rim(float angle) {
    // The minus fits clockwise angles to a y that grows upwards: rim(90) is {325, 80}, below the
    // axle.
    return kAxle + Point{std::cos(angle * kRadiansPerDegree), -std::sin(angle * kRadiansPerDegree)} * 100;
}

void SpinFixture::openWheelWith(int freeSpins, int boughtSpins) {
    settings().setInt(stored::spinsLeft, freeSpins);
    settings().setInt(stored::boughtSpins, boughtSpins);
    settings().setInt(stored::lastDailySpin, calendarTime());
    openPage(pageDailySpin);
}

void SpinFixture::flick(float angle) {
    drag(rim(0), rim(angle), 1);
}

void SpinFixture::spinTo(float angle) {
    // Any turn of more than 40 degrees launches at the top speed, so the last one can be chosen to suit.
    constexpr float kLaunch = 60;
    // From rotation 0 to angle 37.5: -37.5 - 3940.2 - 60 leaves an aim of about -77.7. Adding the
    // launch and the coast gives 3922.5, which is -37.5 after eleven turns.
    const float aim = std::remainder(-angle - longestCoast() - kLaunch - wheel().rotation(), 360.f);
    host->down(0, rim(0));
    for (int step = 1; step <= 20; ++step) host->move(0, rim(aim * static_cast<float>(step) / 20));
    host->move(0, rim(aim + kLaunch));
    host->up(0);
    waitForPayout();
}

void SpinFixture::waitForPayout() {
    // The balance is read on entry, so this has to be called before the prize is paid.
    const int before = storedInt(stored::totalCoins);
    ASSERT_TRUE(host->until([before] { return storedInt(stored::totalCoins) != before; }, 12));
}

void SpinFixture::collectPrize() {
    ASSERT_TRUE(host->until([] { return screenName() == "YouWonPanel"; }, 4));
    press("ok_win.png");
    ASSERT_EQ(screenName(), "DailySpin");
}
