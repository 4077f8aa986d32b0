/*
 * Gives a test a scratch folder, catches the log in two lists and starts an engine on demand.
 * Files have to be written before startEngine if the engine is to find them as it starts. Teardown
 * ends the engine first, while the log sink and the folder still exist.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TestHost.h"

/// For tests that bring their own files and draw nothing: a scratch folder, the log, and an engine on request.
class BareEngineTest : public testing::Test {
protected:
    BareEngineTest() {
        // The sink keeps a pointer to this test, so the destructor has to remove it. Every kind
        // but a warning lands in `notes`.
        engine::setLogSink([this](engine::LogKind kind, std::string_view line) {
            (kind == engine::LogKind::warning ? warnings : notes).emplace_back(line);
        });
    }

    ~BareEngineTest() override {
        runtime.reset();
        engine::setLogSink({});
    }

    /// The scratch folder is its data folder.
    void startEngine() {
        // A second call ends the first engine before it builds the next, on the same folders.
        runtime.emplace(engine::HostSetup{.dataFolder = folder,
                                          .saveFolder = folder / "save",
                                          .framePixels = {480, 320},
                                          .audioOutput = engine::AudioOutput::loopback});
    }

    void writeFile(const std::filesystem::path& name, std::string_view content) const {
        std::ofstream(folder / name, std::ios::binary) << content;
    }

    std::string readFile(const std::filesystem::path& name) const {
        // A missing file reads as an empty string, just like an empty one.
        std::ostringstream content;
        content << std::ifstream(folder / name, std::ios::binary).rdbuf();
        return content.str();
    }

    TemporaryFolder scratch;
    // Refers into `scratch`, so it must be declared after it.
    const std::filesystem::path& folder = scratch.path();
    std::vector<std::string> warnings;
    std::vector<std::string> notes;
    std::optional<engine::Runtime> runtime;
};
