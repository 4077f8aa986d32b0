#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

namespace engine {

using SettingValue = std::variant<bool, std::int64_t, float, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

struct SettingsFileError : std::runtime_error {
    SettingsFileError(const std::string& reason, bool isDamage) : std::runtime_error(reason), damaged(isDamage) {}

    /// The fault is in the file's content, not in the disk or the folder.
    bool damaged;
};

enum class Durability { survivesKill, survivesPowerCut };

/// Reads an SQLite file of settings, without the values that are not of their stated type. Throws SettingsFileError.
SettingValues readSettingsFile(const std::filesystem::path& file);

/// Replaces the file's settings in one transaction, creating it if need be. Throws SettingsFileError.
void writeSettingsFile(const std::filesystem::path& file, const SettingValues& values, Durability durability);

}  // namespace engine
