/*
 * Checks the settings store through real files in the fixture's folder: what a flush keeps, and
 * what a reopened store finds after damage, a full disk, a missing folder or a kill. Tests usually
 * write with one store, let it close and read with another, since a value read from the store that
 * set it says nothing about the disk. A second store on an open folder is refused, so the scopes
 * matter.
 */
#include "engine/storage/SettingsStore.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <random>

#include "tests/support/BareEngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public BareEngineTest {
protected:
    void saveCoins(int coins) {
        SettingsStore store(folder);
        store.setInt("coins", coins);
        store.flush();
    }

    // The temporary store closes at the end of the statement, which frees the folder for the next
    // one.
    int savedCoins() { return SettingsStore(folder).getInt("coins"); }
};

/// Lets no file grow while it lives.
class FullDisk {
public:
    // A write past the size limit raises SIGXFSZ, which would end the test program by default;
    // ignored, the write fails with an error instead.
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit);
        // Just the soft limit drops to zero, because an unprivileged process could not raise a
        // lowered hard limit again.
        const rlimit none{0, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit limit{};
};

TEST_F(SettingsStoreTest, FlushedValuesComeBackWithTheirTypesAndOthersDoNot) {
    const std::string awkward = "Zoë'); DROP TABLE settings; --";
    {
        SettingsStore store(folder);
        store.setBool("flag", true);
        // Too large for 32 bits: `getInt` is to clamp it to 2147483647, while `getInt64` gives it
        // whole.
        store.setInt("time", 5'000'000'000);
        store.setFloat("volume", 0.1f);
        // A whole number must stay a float on disk, as `getFloat` does not read integers.
        store.setFloat("whole", 1);
        store.setString(awkward, awkward);
        store.flush();
        // Set after the last flush, so it lives in memory and is gone after reopening: closing
        // does not save.
        store.setInt("late", 1);
        EXPECT_EQ(store.getInt("late"), 1);
    }
    const SettingsStore store(folder);
    EXPECT_TRUE(store.getBool("flag"));
    EXPECT_EQ(store.getInt64("time"), 5'000'000'000);
    EXPECT_EQ(store.getInt("time"), INT_MAX);
    EXPECT_EQ(store.getFloat("volume"), 0.1f);
    EXPECT_EQ(store.getFloat("whole"), 1);
    EXPECT_EQ(store.getString(awkward), awkward);
    EXPECT_EQ(store.describe("late"), "");

    EXPECT_EQ(store.getInt("flag"), 0);
    EXPECT_EQ(store.getFloat("time", -1), -1);
    EXPECT_EQ(store.getString("volume"), "");
    EXPECT_THAT(warnings, ElementsAre());
}

TEST_F(SettingsStoreTest, AFlushWithNothingChangedLeavesTheDiskAlone) {
    saveCoins(7);
    const std::string before = readFile("settings.db");
    saveCoins(7);
    EXPECT_EQ(readFile("settings.db"), before);
}

TEST_F(SettingsStoreTest, ASecondStoreOnTheFolderIsRefusedUntilTheFirstCloses) {
    {
        const SettingsStore first(folder);
        EXPECT_THROW(SettingsStore{folder}, std::runtime_error);
    }
    EXPECT_NO_THROW(SettingsStore{folder});
}

TEST_F(SettingsStoreTest, ADamagedSaveIsKeptAndTheLastGoodCopyTakesOver) {
    saveCoins(1);
    saveCoins(2);
    const std::string good = readFile("settings.db");
    const std::string half = good.substr(0, good.size() / 2);
    int number = 0;
    for (const std::string& damaged : {std::string("rubbish"), half, half + std::string(half.size(), 'x'), {}}) {
        SCOPED_TRACE(++number);
        warnings.clear();
        writeFile("settings.db", damaged);
        EXPECT_EQ(savedCoins(), 2);
        // The second read shows that the first repaired the file: the warning must not come again.
        EXPECT_EQ(savedCoins(), 2);
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("last good copy")));
        EXPECT_EQ(readFile(fmt::format("settings.db.damaged-{}", number)), damaged);
    }
}

TEST_F(SettingsStoreTest, WithTheCopyDamagedTooTheGameStartsAfresh) {
    writeFile("settings.db", "rubbish");
    writeFile("settings.backup.db", "rubbish");
    EXPECT_EQ(savedCoins(), 0);
    saveCoins(3);
    EXPECT_EQ(savedCoins(), 3);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("afresh")));

    writeFile("settings.db", "rubbish");
    EXPECT_EQ(savedCoins(), 3);
}

TEST_F(SettingsStoreTest, ASaveDamagedDuringPlayIsKeptAndWrittenAnew) {
    {
        SettingsStore store(folder);
        writeFile("settings.db", "rubbish");
        store.setInt("coins", 4);
        store.flush();
    }
    EXPECT_EQ(readFile("settings.db.damaged-1"), "rubbish");
    EXPECT_EQ(savedCoins(), 4);
}

TEST_F(SettingsStoreTest, AFullDiskIsReportedOnceAndTheNextFlushTriesAgain) {
    saveCoins(1);
    {
        SettingsStore store(folder);
        store.setInt("coins", 2);
        {
            const FullDisk full;
            store.flush();
            store.flush();
        }
        EXPECT_EQ(store.getInt("coins"), 2);
        // Nothing is set again here; the change that failed to save is still pending and goes out
        // now.
        store.flush();
    }
    EXPECT_EQ(savedCoins(), 2);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(SettingsStoreTest, AFolderThatCannotBeMadeIsReportedOnceAndUsedWhenItCan) {
    const fs::path blocked = folder / "blocker" / "save";
    writeFile("blocker", "a file where a folder should be");
    {
        SettingsStore store(blocked);
        store.setInt("coins", 5);
        store.flush();
        fs::remove(folder / "blocker");
        store.flush();
    }
    EXPECT_EQ(SettingsStore(blocked).getInt("coins"), 5);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be saved")));
}

constexpr int kKeys = 40;

// The number at the end lets a save mixed from two flushes show up as a key that disagrees with
// "flush".
std::string valueOfFlush(int number) {
    // Long enough for a flush to span many pages.
    return std::string(500, '-') + std::to_string(number);
}

/// Writes each finished flush's number to the pipe.
[[noreturn]] void flushUntilKilled(const fs::path& folder, int pipe) {
    SettingsStore store(folder);
    for (int number = store.getInt("flush") + 1;; ++number) {
        store.setInt("flush", number);
        for (int key = 0; key < kKeys; ++key) store.setString(std::to_string(key), valueOfFlush(number));
        store.flush();
        // Reported after the flush, so a number in the pipe stands for a save that is complete.
        if (write(pipe, &number, sizeof number) < 0) _exit(1);
    }
}

TEST_F(SettingsStoreTest, TwoHundredKillsAlwaysLeaveOneWholeFlush) {
    std::mt19937 random(1);
    int cutShort = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) flushUntilKilled(folder, ends[1]);
        // With the parent's write end open, the draining loop below would never see the end of the
        // pipe.
        close(ends[1]);

        int finished = 0;
        ASSERT_GT(read(ends[0], &finished, sizeof finished), 0);
        usleep(random() % 8000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &finished, sizeof finished) > 0) continue;
        close(ends[0]);
        // A journal left behind means the kill fell inside a transaction. Looked for before the
        // store opens, as SQLite rolls such a journal back and removes it.
        cutShort += fs::exists(folder / "settings.db-journal");

        const SettingsStore store(folder);
        const int number = store.getInt("flush");
        // A kill can fall between a flush and its report: with 12 as the last number read, the
        // save holds 12 or 13.
        ASSERT_THAT(number, testing::AnyOf(finished, finished + 1));
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(store.getString(std::to_string(key)), valueOfFlush(number));
    }
    EXPECT_THAT(warnings, ElementsAre());
    EXPECT_GT(cutShort, 0) << "no kill met a transaction";
}

}  // namespace
