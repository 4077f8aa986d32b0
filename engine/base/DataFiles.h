#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// The data folder. Whatever is missing from it or damaged is reported once, however often it is asked for.
class DataFiles {
public:
    explicit DataFiles(std::filesystem::path folder);

    /// The whole file, or nothing when it is missing or its name leads out of the folder.
    std::optional<std::string> read(std::string_view name);

    void reportMissing(std::string_view name);
    void reportFault(std::string_view name, std::string_view fault);

    /// How many different files and frames were asked for and not found.
    int missingCount() const { return missing; }

private:
    bool reportOnce(std::string_view name, std::string_view fault);

    std::filesystem::path root;
    std::set<std::string, std::less<>> reported;
    int missing = 0;
};

DataFiles& dataFiles();

}  // namespace engine
