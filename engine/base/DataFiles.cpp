/*
 * Reads whole files from one folder and warns once about each name that fails. Both kinds of
 * report go through reportOnce(), which remembers the names.
 */
#include "engine/base/DataFiles.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

bool staysInside(const std::filesystem::path& relative) {
    // An absolute name would replace the root when joined to it. A ".." is refused anywhere, even
    // in "a/../b".
    return relative.is_relative() && std::find(relative.begin(), relative.end(), "..") == relative.end();
}

}  // namespace

DataFiles::DataFiles(std::filesystem::path folder) : root(std::move(folder)) {}

std::optional<std::string> DataFiles::read(std::string_view name) {
    const std::filesystem::path path = root / name;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || !staysInside(name)) {
        reportMissing(name);
        return std::nullopt;
    }

    std::string bytes(size, '\0');
    // Also fails when the file cannot be opened or has become shorter than `size`.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        reportFault(name, "cannot be read");
        return std::nullopt;
    }
    return bytes;
}

void DataFiles::reportMissing(std::string_view name) {
    // Counts a name only if this is its first report of either kind.
    if (reportOnce(name, "not found")) ++missing;
}

void DataFiles::reportFault(std::string_view name, std::string_view fault) {
    reportOnce(name, fault);
}

bool DataFiles::reportOnce(std::string_view name, std::string_view fault) {
    const bool isNew = reported.emplace(name).second;
    if (isNew) warn("{}: {}", name, fault);
    return isNew;
}

}  // namespace engine
