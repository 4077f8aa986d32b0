#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The saved settings. Reads come from memory; a flush makes all writes so far permanent, as one transaction.
/// A key that is missing, or holds another type, reads as false, 0 or empty.
/// Each flush also refreshes a copy, which takes over when the save is found damaged; the damaged file is kept.
class SettingsStore {
public:
    /// Throws std::runtime_error when another process has the folder's settings open.
    explicit SettingsStore(const std::filesystem::path& folder);
    /// Does not flush.
    ~SettingsStore();

    bool getBool(std::string_view key) const;
    /// Clamped to the range of an int.
    int getInt(std::string_view key) const;
    std::int64_t getInt64(std::string_view key) const;
    float getFloat(std::string_view key, float missing = 0) const;
    std::string getString(std::string_view key) const;
    /// The value as text, whatever its type; empty when missing.
    std::string describe(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, std::int64_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    /// Free when nothing has changed. A failure is reported once, and the next flush tries again.
    void flush();

private:
    struct State;
    std::unique_ptr<State> state;
};

SettingsStore& settings();

}  // namespace engine
