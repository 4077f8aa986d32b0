#include "desktop/InProcessPlatform.h"

#include <gmock/gmock.h>

#include "Classes/core/Device.h"
#include "Classes/core/LocalNotification.h"
#include "Classes/core/MotorEffectAudio.h"
#include "tests/support/BareEngineTest.h"

namespace {

using InProcessPlatformTest = BareEngineTest;

TEST_F(InProcessPlatformTest, RemindersAreKeptByTheirIds) {
    const InProcessPlatform side;
    LocalNotification::show("first", 10, 1);
    LocalNotification::show("second", 20, 2);
    // Uses id 2 again, which replaces the second reminder, text and delay alike.
    LocalNotification::show("again", 30, 2);
    LocalNotification::cancel(1);
    // No reminder has this id, so nothing changes.
    LocalNotification::cancel(9);
    EXPECT_THAT(side.pendingReminders(), testing::ElementsAre(testing::Pair(2, testing::FieldsAre("again", 30))));
}

TEST_F(InProcessPlatformTest, TheExitDialogWaitsUntilTheFrameIsOver) {
    InProcessPlatform side;
    int asked = 0;
    side.onExitAsked = [&] { ++asked; };
    showExitMessageBox();
    EXPECT_EQ(asked, 0);
    side.update();
    // A second update must not ask again, because the request was used up by the first.
    side.update();
    EXPECT_EQ(asked, 1);
}

TEST_F(InProcessPlatformTest, OnceItIsGoneCallsAreLoggedAndDoNothing) {
    {
        const InProcessPlatform side;
        EXPECT_EQ(getDeviceModel(), side.deviceModel);
    }
    EXPECT_EQ(getDeviceModel(), std::nullopt);
    EXPECT_EQ(MotorEffectAudio::playMotorEffect("motor.ogg", true), 0u);
    EXPECT_THAT(notes,
                testing::ElementsAre(testing::HasSubstr("getDeviceModel"), testing::HasSubstr("playMotorEffect")));
}

}  // namespace
