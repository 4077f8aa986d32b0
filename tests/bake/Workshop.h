/*
 * Gives each bake test a scratch folder: sources are written to its art part, a manifest is run
 * against them, and the results are read from its data part.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include "bake/Manifest.h"
#include "bake/Text.h"

namespace bake {

/// Bakes sources written by the test, in a folder of its own.
class Workshop : public testing::Test {
protected:
    ~Workshop() override { std::filesystem::remove_all(folder_); }

    void write(const std::string& source, const std::string& text) const { writeFile(options_.art / source, text); }

    Outcome bake(const std::string& manifest) const { return runJobs(parseManifest(manifest), options_); }

    std::filesystem::path output(const std::string& name) const { return options_.out / name; }

private:
    // Has to be declared before options_, which is built from it. The process id keeps tests
    // running in parallel apart.
    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / fmt::format("bake-test-{}", getpid());
    const Options options_{folder_ / "art", folder_ / "data", {}, {}, {}};
};

}  // namespace bake
