#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct Options {
    std::filesystem::path art = "art";
    std::filesystem::path out = "build/bake/data";
    std::filesystem::path contact;  ///< Where contact sheets go; empty for none.
    std::vector<std::string> only;  ///< Names of the jobs to run; empty for all.
    std::string toolVersion;        ///< Everything is baked again when this changes.
};

/// A job's way to its sources and outputs. It notes both, which is how the next bake knows whether the job is stale.
/// Safe to share between threads.
class JobFiles {
public:
    explicit JobFiles(const Options& options) : options_(options) {}

    /// The bytes of a source, named from the art folder.
    std::string read(const std::string& source);

    /// Writes a data file, named from the output folder.
    void write(const std::string& output, std::string_view bytes);

    const Options& options() const { return options_; }

    /// One line for each source read, with its fingerprint, and for each output written.
    std::string record() const;

private:
    const Options& options_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> fingerprints_;
    std::set<std::string> outputs_;
};

/// Makes one or a few data files. It runs again when its recipe or any source it read has changed.
struct Job {
    std::string name;    ///< Unique; what `--only` selects.
    std::string recipe;  ///< Everything besides the sources that decides the result.
    std::function<void(JobFiles&)> run;
};

struct Outcome {
    std::vector<std::string> baked;   ///< Names of the jobs that ran well.
    std::vector<std::string> faults;  ///< One message for each job that didn't.
};

/// Runs the stale jobs side by side, and deletes the outputs of jobs that no longer exist.
Outcome runJobs(const std::vector<Job>& jobs, const Options& options);

std::string readFile(const std::filesystem::path& path);

/// Creates missing folders, and replaces the file in one step so that no reader sees half of it.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

std::string fingerprint(std::string_view bytes);

}  // namespace bake
