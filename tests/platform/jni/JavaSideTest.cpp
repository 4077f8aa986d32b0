/*
 * Starts a real Java machine inside the test process and calls the game's platform functions
 * against Java classes built for the test. The Recorder class keeps a text of the last call it
 * received, which the tests read back and compare. Calls that fail must leave a note in the log
 * and a machine that still works.
 */
#include <gmock/gmock.h>
#include <jni.h>

#include <array>
#include <thread>

#include "Classes/core/Device.h"
#include "Classes/core/LocalNotification.h"
#include "Classes/core/MotorEffectAudio.h"
#include "platform/Calls.h"
#include "tests/support/BareEngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* kRecorder = "com/zandovix/dreadhauler/Recorder";

std::string lastCall() {
    // Throws if the call brought back no string, which fails the test at once.
    return std::get<std::string>(platform::callStatic({kRecorder, "lastCall", "()Ljava/lang/String;"}));
}

/// This thread never returns to Java, so the runtime frees no local reference for it.
class JavaSideTest : public BareEngineTest {
protected:
    // Runs once for the suite, because JNI allows one machine to be created in a process.
    static void SetUpTestSuite() {
        // The options point into these strings, so they must stay alive and unmoved until the
        // machine is created. The check option has the machine report misuse of JNI.
        std::array<std::string, 3> texts{"-Xcheck:jni", "-Xmx64m", "-Djava.class.path=" JAVA_CLASSES};
        std::vector<JavaVMOption> options;
        options.reserve(texts.size());
        for (std::string& text : texts) options.push_back({.optionString = text.data()});
        JavaVMInitArgs arguments{
            .version = JNI_VERSION_1_8, .nOptions = static_cast<jint>(options.size()), .options = options.data()};
        JavaVM* machine = nullptr;
        void* environment = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&machine, &environment, &arguments), JNI_OK);
        // Java calls this when it loads a library. Here the code is linked into the test, so it is
        // called by hand.
        ASSERT_EQ(JNI_OnLoad(machine, nullptr), JNI_VERSION_1_6);
    }
};

TEST_F(JavaSideTest, EachMethodReceivesItsArgumentsUnchanged) {
    MotorEffectAudio::preloadMotorEffect("effects/a.ogg");
    EXPECT_EQ(lastCall(), "preload[effects/a.ogg]");
    MotorEffectAudio::unloadMotorEffect("effects/b.ogg");
    EXPECT_EQ(lastCall(), "unload[effects/b.ogg]");
    MotorEffectAudio::playMotorEffect("c.ogg", false);
    EXPECT_EQ(lastCall(), "play[c.ogg, false]");
    const auto id = MotorEffectAudio::playMotorEffect("c.ogg", true);
    EXPECT_EQ(lastCall(), "play[c.ogg, true]");
    // Java returns -2 as a signed int, which is 2^32 - 2 when read as unsigned. Passing it back
    // must give Java -2 again.
    EXPECT_EQ(id, 0xfffffffe);
    MotorEffectAudio::pauseMotorEffect(id);
    EXPECT_EQ(lastCall(), "pause[-2]");
    MotorEffectAudio::resumeMotorEffect(3);
    EXPECT_EQ(lastCall(), "resume[3]");
    MotorEffectAudio::stopMotorEffect(4);
    EXPECT_EQ(lastCall(), "stop[4]");
    MotorEffectAudio::setMotorEffectOptions(5, 1.25f, -0.5f, 1.5f);
    EXPECT_EQ(lastCall(), "options[5, 1.25, -0.5, 1.5]");

    // The zombie lies outside the first 65536 characters, so Java stores it as two units. The 3
    // recorded is the count of characters, where the units would come to 4.
    LocalNotification::show("é \U0001F9DF", 86400, 6);
    EXPECT_EQ(lastCall(), "show[é \U0001F9DF, 3, 86400, 6]");
    LocalNotification::show("", 1, 2);
    EXPECT_EQ(lastCall(), "show[, 0, 1, 2]");
    LocalNotification::cancel(7);
    EXPECT_EQ(lastCall(), "cancel[7]");
    EXPECT_EQ(getDeviceModel(), "Modèle 7");
    // An empty log shows that none of the calls above failed on the way.
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(JavaSideTest, TenThousandCallsLeaveNoReferenceBehind) {
    for (int i = 0; i < 10000; ++i) {
        LocalNotification::show("spin", i, 1);
        getDeviceModel();
    }
    // Counts on the Java side the texts that are still held. One reference left over per call
    // would keep them alive.
    EXPECT_EQ(std::get<int>(platform::callStatic({kRecorder, "survivingTexts", "()I"})), 0);
}

TEST_F(JavaSideTest, ACallThatCannotBeMadeIsLoggedAndTheNextOneWorks) {
    showExitMessageBox();
    platform::callStatic({"no/such/Class", "method", "()V"});
    // Java throws on this id. The exception has to be cleared here, because JNI allows few calls
    // while one is pending.
    LocalNotification::cancel(-1);
    // This thread is unknown to the Java machine, so the call returns 0 and leaves the last two
    // notes. Joining it first makes the log complete before it is read.
    std::thread([] { EXPECT_EQ(MotorEffectAudio::playMotorEffect("a.ogg", true), 0u); }).join();
    EXPECT_THAT(notes, ElementsAre(HasSubstr("showExitMessageBox"), HasSubstr("no/such/Class"), HasSubstr("exception"),
                                   HasSubstr("no Java environment"), HasSubstr("playMotorEffect")));

    LocalNotification::cancel(8);
    EXPECT_EQ(lastCall(), "cancel[8]");
}

}  // namespace
