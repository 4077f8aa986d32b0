/*
 * Runs jobs in parallel and skips those whose results are still current. Each good run leaves a
 * stamp that lists the sources read, with their fingerprints, and the outputs written; the next
 * run compares it with the files on disk. Stamps that no longer belong to a job are cleared first,
 * together with their outputs. JobFiles gathers the record while a job runs, and refresh stores it
 * once the job has succeeded.
 */
#include "bake/Job.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "bake/Parallel.h"
#include "bake/Text.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// What a job's last good run read and wrote, kept in a folder beside the output folder.
class Stamp {
public:
    // Appending "" first makes "build/out" and "build/out/" both lead to "build/out.stamps".
    static fs::path folder(const Options& options) { return (options.out / "").parent_path() += ".stamps"; }
    // Hashing the name gives a flat file name even if the job's name contains folders.
    static fs::path path(const Job& job, const Options& options) { return folder(options) / fingerprint(job.name); }

    static std::string heading(const Job& job, const Options& options) {
        return fmt::format("recipe\t{}\n", fingerprint(options.toolVersion + job.recipe));
    }

    // A missing stamp reads as empty text, which fails the heading check in isFresh and lists no
    // outputs to delete.
    Stamp(fs::path path, const Options& options)
        : path_(std::move(path)), options_(options), text_(fs::exists(path_) ? readFile(path_) : "") {}

    // The heading is essential, because all_of is true for an empty list. Outputs need only exist;
    // their content isn't compared.
    bool isFresh(const Job& job) const {
        const auto unchanged = [&](const auto& fields) {
            const fs::path source = options_.art / fields[0];
            return fs::exists(source) && fingerprint(readFile(source)) == fields.back();
        };
        const auto present = [&](const auto& fields) { return fs::exists(options_.out / fields[0]); };
        return text_.starts_with(heading(job, options_)) && std::ranges::all_of(entries("read"), unchanged) &&
               std::ranges::all_of(entries("wrote"), present);
    }

    // The stamp goes last, so an interruption leaves the list of outputs still to be removed.
    void deleteWithOutputs() const {
        for (const auto& fields : entries("wrote")) fs::remove(options_.out / fields[0]);
        fs::remove(path_);
    }

private:
    std::vector<std::vector<std::string>> entries(std::string_view kind) const {
        std::vector<std::vector<std::string>> found;
        for (const auto& line : split(text_, "\n")) {
            const auto fields = split(line, "\t");
            if (fields.size() > 1 && fields[0] == kind) found.emplace_back(fields.begin() + 1, fields.end());
        }
        return found;
    }

    fs::path path_;
    const Options& options_;
    std::string text_;
};

// Takes the full list of jobs, not the chosen ones, or a partial run would delete the outputs of
// the rest. It runs before baking, since an orphan's output may have the same name as one that a
// current job is about to write.
void deleteOrphans(const std::vector<Job>& jobs, const Options& options) {
    std::set<fs::path> orphans;
    fs::create_directories(Stamp::folder(options));
    for (const auto& entry : fs::directory_iterator(Stamp::folder(options))) orphans.insert(entry.path());
    for (const Job& job : jobs) orphans.erase(Stamp::path(job, options));
    for (const auto& path : orphans) Stamp(path, options).deleteWithOutputs();
}

std::vector<Job> chosenJobs(const std::vector<Job>& jobs, const Options& options) {
    if (options.only.empty()) return jobs;
    std::vector<Job> chosen;
    // The set drops repeated names, which would otherwise let two threads write the same outputs.
    for (const auto& name : std::set(options.only.begin(), options.only.end())) {
        const auto job = std::ranges::find(jobs, name, &Job::name);
        if (job == jobs.end()) throw Fault("nothing is called \"{}\"", name);
        chosen.push_back(*job);
    }
    return chosen;
}

/// Returns whether the job had to run.
bool refresh(const Job& job, const Options& options) {
    const fs::path stampPath = Stamp::path(job, options);
    const Stamp stamp(stampPath, options);
    // Asking for contact sheets makes the job run even if its stamp is fresh.
    if (options.contact.empty() && stamp.isFresh(job)) return false;
    // The new run may write fewer files than the last, so the old ones go first. The new stamp is
    // written only after job.run returns; a job that throws has none and runs again next time.
    stamp.deleteWithOutputs();
    JobFiles files(options);
    job.run(files);
    writeFile(stampPath, Stamp::heading(job, options) + files.record());
    return true;
}

}  // namespace

std::string JobFiles::read(const std::string& source) {
    std::string bytes = readFile(options_.art / source);
    const std::scoped_lock lock(mutex_);
    // The first fingerprint stays if a source is read again. The lock covers just the bookkeeping,
    // so threads can read files side by side.
    fingerprints_.try_emplace(source, fingerprint(bytes));
    return bytes;
}

void JobFiles::write(const std::string& output, std::string_view bytes) {
    writeFile(options_.out / output, bytes);
    const std::scoped_lock lock(mutex_);
    outputs_.insert(output);
}

std::string JobFiles::record() const {
    const std::scoped_lock lock(mutex_);
    std::string text;
    for (const auto& [source, print] : fingerprints_) text += fmt::format("read\t{}\t{}\n", source, print);
    for (const auto& output : outputs_) text += fmt::format("wrote\t{}\n", output);
    return text;
}

Outcome runJobs(const std::vector<Job>& jobs, const Options& options) {
    deleteOrphans(jobs, options);
    const std::vector<Job> chosen = chosenJobs(jobs, options);
    Outcome outcome;
    std::mutex mutex;
    parallelFor(chosen.size(), [&](size_t index) {
        const Job& job = chosen[index];
        // Faults are caught per job, so one failure doesn't stop the others. An unknown name in
        // options.only is different: chosenJobs throws before any job starts.
        try {
            if (!refresh(job, options)) return;
            const std::scoped_lock lock(mutex);
            outcome.baked.push_back(job.name);
        } catch (const std::exception& error) {
            const std::scoped_lock lock(mutex);
            outcome.faults.push_back(fmt::format("{}: {}", job.name, error.what()));
        }
    });
    // Threads finish in no fixed order; sorting makes the report repeatable.
    std::ranges::sort(outcome.baked);
    std::ranges::sort(outcome.faults);
    return outcome;
}

std::string readFile(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw Fault("cannot read {}", path.string());
    std::ostringstream bytes;
    // An empty file sets the fail bit of bytes, not of file, and correctly yields an empty string.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // Writing beside the target and renaming at the end keeps a half-written file from appearing
    // under the final name.
    const fs::path draft = fs::path(path) += ".draft";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closed before the check, because buffered bytes may fail to reach the disk only at this
    // point.
    file.close();
    if (!file) throw Fault("cannot write {}", path.string());
    fs::rename(draft, path);
}

std::string fingerprint(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>{}(bytes));
}

}  // namespace bake
