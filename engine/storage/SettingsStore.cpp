/*
 * Keeps all settings in memory and writes them to a save file and then to a copy of it. The
 * constructor locks the folder, loads the save or falls back on the copy, and flushes at once if
 * the save has to be replaced. Setters only alter the map and mark it changed, and flush() does
 * the disk work. When the folder cannot be used at the start, the store runs from memory and each
 * flush with changes tries again to take the lock.
 */
#include "engine/storage/SettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/SettingsFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSaveName = "settings.db";
constexpr std::string_view kCopyName = "settings.backup.db";

/// Keeps other copies of the game out of a folder. The system lets go of it however the process ends.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // The lock belongs to the open descriptor, so closing it lets the folder go. A copied object
    // would close the same descriptor twice, which is why copying is deleted.
    ~FolderLock() {
        if (isHeld()) close(descriptor);
    }

    bool isHeld() const { return descriptor >= 0; }

    /// False when another process has it. Creates the folder, or throws std::system_error.
    bool take(const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) throw std::system_error(error);
        descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (!isHeld()) throw std::system_error(errno, std::generic_category());
        // Only EWOULDBLOCK means that another process holds the folder. After any other failure,
        // such as a file system without locks, the descriptor stays open and the folder counts as
        // held.
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
        close(std::exchange(descriptor, -1));
        return false;
    }

private:
    int descriptor = -1;
};

bool isThere(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

}  // namespace

struct SettingsStore::State {
    // The path is made absolute so that a later change of the working directory does not move the
    // save.
    explicit State(const fs::path& where) : folder(fs::absolute(where)) {}

    template <class T>
    T get(std::string_view key, T missing = {}) const {
        const auto entry = values.find(key);
        const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : missing;
    }

    void set(std::string_view key, const SettingValue& value) {
        const auto [entry, isNew] = values.try_emplace(std::string(key), value);
        // The comparison covers the type as well as the value, so replacing the integer 1 by true
        // counts as a change. Setting an equal value leaves the next flush with nothing to do.
        if (!isNew && entry->second == value) return;
        entry->second = value;
        changed = true;
    }

    SettingValues readCopy() const {
        try {
            return readSettingsFile(copy);
        } catch (const SettingsFileError&) {
            // A copy that is absent or unreadable counts as an empty one, which load() takes to
            // mean that there is nothing to fall back on.
            return {};
        }
    }

    void load() {
        if (!isThere(save)) return;
        try {
            values = readSettingsFile(save);
            // An empty save is what a first flush that was cut short leaves, but then there is no copy yet.
            if (values.empty() && !readCopy().empty()) throw SettingsFileError("it is empty", true);
        } catch (const SettingsFileError& error) {
            values = readCopy();
            warn("The save {} cannot be read ({}). It is set aside, and the game {}.", save.string(), error.what(),
                 values.empty() ? "starts afresh" : "goes on from the last good copy");
            // Both flags are needed: changed gets the constructor's flush past its early return,
            // and mustSetAside makes writeSave() move the bad file away before it writes.
            mustSetAside = changed = true;
        }
    }

    void setAside() {
        fs::path place;
        // Takes the first free number, so earlier damaged files are never overwritten: if
        // damaged-1 is there, the file becomes damaged-2.
        for (int number = 1; place.empty() || isThere(place); ++number) {
            place = folder / fmt::format("{}.damaged-{}", kSaveName, number);
        }
        // The journal belongs to the old file: SQLite would play it back into the new one.
        for (const std::string suffix : {"-journal", ""}) {
            // The journal goes first, so that a stop between the two renames cannot leave it
            // beside a new save. It keeps its suffix after the new name, where SQLite looks for
            // it.
            if (isThere(save.string() + suffix)) fs::rename(save.string() + suffix, place.string() + suffix);
        }
        mustSetAside = false;
    }

    void writeSave() {
        if (!lock.isHeld()) {
            if (!lock.take(folder)) throw std::runtime_error("another copy of the game is using it");
            // The folder was out of reach at the start, so a save in it was never read.
            mustSetAside = true;
        }
        if (mustSetAside) setAside();
        try {
            writeSettingsFile(save, values, Durability::survivesPowerCut);
        } catch (const SettingsFileError& error) {
            // Other faults, such as a full disk, go up to flush(), which leaves the settings
            // marked as changed. Only damage is worth a second attempt with a new file, and that
            // attempt is made once.
            if (!error.damaged) throw;
            warn("The save {} has been damaged ({}). It is set aside and written anew.", save.string(), error.what());
            setAside();
            writeSettingsFile(save, values, Durability::survivesPowerCut);
        }
    }

    /// The save itself is safe by now, so a failure only means that the next flush makes a new copy.
    void writeCopy() const {
        try {
            writeSettingsFile(copy, values, Durability::survivesKill);
        } catch (const SettingsFileError& error) {
            std::error_code ignored;
            if (error.damaged) fs::remove(copy, ignored);
        }
    }

    void reportFailure(const std::exception& error) {
        // Stays silent until a flush succeeds and clears the flag, so a lasting fault does not
        // fill the log.
        if (std::exchange(failing, true)) return;
        warn("Progress cannot be saved in {} ({}). The game goes on and will try again.", folder.string(),
             error.what());
    }

    // The folder must be declared before the two paths, whose initialisers use it.
    fs::path folder;
    fs::path save = folder / kSaveName;
    fs::path copy = folder / kCopyName;
    FolderLock lock;
    SettingValues values;
    bool changed = false;
    bool mustSetAside = false;
    bool failing = false;
};

SettingsStore::SettingsStore(const fs::path& folder) : state(std::make_unique<State>(folder)) {
    try {
        if (!state->lock.take(state->folder)) {
            throw std::runtime_error(
                fmt::format("another copy of the game is already running with the save in {}", folder.string()));
        }
    } catch (const std::system_error& error) {
        // Only system errors end up here, and the store then starts empty. The exception for a
        // folder held by another process is a plain runtime_error, so it passes on to the caller.
        state->reportFailure(error);
        return;
    }
    state->load();
    flush();
}

// Defined here because State is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
SettingsStore::~SettingsStore() = default;

bool SettingsStore::getBool(std::string_view key) const {
    return state->get<bool>(key);
}

int SettingsStore::getInt(std::string_view key) const {
    using Limits = std::numeric_limits<int>;
    // With a 32-bit int, a stored 3000000000 reads as 2147483647 instead of wrapping round to a
    // negative number.
    return static_cast<int>(std::clamp<std::int64_t>(getInt64(key), Limits::min(), Limits::max()));
}

std::int64_t SettingsStore::getInt64(std::string_view key) const {
    return state->get<std::int64_t>(key);
}

float SettingsStore::getFloat(std::string_view key, float missing) const {
    return state->get(key, missing);
}

std::string SettingsStore::getString(std::string_view key) const {
    return state->get<std::string>(key);
}

std::string SettingsStore::describe(std::string_view key) const {
    const auto entry = state->values.find(key);
    if (entry == state->values.end()) return {};
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, entry->second);
}

void SettingsStore::setBool(std::string_view key, bool value) {
    state->set(key, value);
}

void SettingsStore::setInt(std::string_view key, std::int64_t value) {
    state->set(key, value);
}

void SettingsStore::setFloat(std::string_view key, float value) {
    state->set(key, value);
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    state->set(key, std::string(value));
}

void SettingsStore::flush() {
    if (!state->changed) return;
    try {
        state->writeSave();
    } catch (const std::runtime_error& error) {
        state->reportFailure(error);
        return;
    }
    state->changed = state->failing = false;
    // The copy is touched only after the save has been committed, so a stop during either write
    // leaves the other file whole.
    state->writeCopy();
}

}  // namespace engine
