/*
 * Turns the text of a manifest into jobs, line by line. A line that isn't indented either opens
 * sheets or asks for files of its own, and an indented line adds frames to the sheets that are
 * open. Both kinds of line go through the same expansion, in which a name with braces stands for
 * several frames. File jobs are made as their lines are read, but sheets gather their frames in a
 * map until the text ends, since a later line may still add to them.
 */
#include "bake/Manifest.h"

#include <algorithm>
#include <sstream>

#include "bake/Drawing.h"
#include "bake/Font.h"
#include "bake/Sheet.h"
#include "bake/Text.h"
#include "bake/sound/Score.h"

namespace bake {
namespace {

/// "08..10" gives 08, 09 and 10; "a,b" gives a and b.
Words itemsOf(const std::string& braces) {
    // The position of the dots is also the number of characters before them, so it serves as the
    // width to pad to: "098..101" gives 098, 099, 100 and 101.
    const size_t dots = braces.find("..");
    if (dots == std::string::npos) return split(braces, ",");
    const auto first = static_cast<int>(parseNumber(braces.substr(0, dots)));
    const auto last = static_cast<int>(parseNumber(braces.substr(dots + 2)));
    if (last < first) throw Fault("{{{}}} counts backwards", braces);
    Words items;
    for (int number = first; number <= last; ++number) items.push_back(fmt::format("{:0{}}", number, dots));
    return items;
}

// An item is cut off before the first closing brace of a name, so it can't contain "{}" itself.
// Each replacement uses up one closing brace, and so the loop ends.
std::string fillIn(std::string text, const std::string& item) {
    for (size_t gap = text.find("{}"); gap != std::string::npos; gap = text.find("{}")) text.replace(gap, 2, item);
    return text;
}

// A fraction is cut off, so 2.5 counts as 2. The lower limit of 1 matters because `framesOf`
// divides by the result.
size_t countOf(const std::string& text) {
    const double number = parseNumber(text);
    if (number < 1) throw Fault("{} is no number of frames", text);
    return static_cast<size_t>(number);
}

/// The frames that "NAME SOURCE [OPTION=VALUE]..." stands for. An HD name is set only if the line gives one.
std::vector<Frame> framesOf(const Words& words) {
    if (words.size() < 2) throw Fault("expected a name and a source");
    // Holds the defaults and also defines which options exist: a name that isn't a key here is
    // refused below.
    std::map<std::string, std::string> options{{"hd", ""},    {"scale", "1"}, {"density", std::to_string(kHdDensity)},
                                               {"step", "0"}, {"time", "0"},  {"hold", "1"},
                                               {"cycle", ""}};
    for (size_t i = 2; i < words.size(); ++i) {
        const Words sides = split(words[i], "=");
        if (sides.size() != 2 || !options.contains(sides[0])) throw Fault("unknown option \"{}\"", words[i]);
        options[sides[0]] = sides[1];
    }

    std::string name = words[0];
    // A name without braces has one empty item, so the loop below still makes one frame.
    Words items{""};
    if (const size_t open = name.find('{'), close = name.find('}'); open < close && close != std::string::npos) {
        items = itemsOf(name.substr(open + 1, close - open - 1));
        // Leaves "{}" in the name, the same gap that the source and the HD name may have, so
        // `fillIn` serves all three.
        name.erase(open + 1, close - open - 1);
    }
    const size_t hold = countOf(options["hold"]);
    const size_t cycle = options["cycle"].empty() ? items.size() : countOf(options["cycle"]);
    std::vector<Frame> frames;
    for (const std::string& item : items) {
        // Integer division makes each run of `hold` frames share the index of its first. With
        // hold=2 and cycle=4, six frames get 0, 0, 2, 2, 0, 0, which step=0.1 turns into 0, 0,
        // 0.2, 0.2, 0 and 0 seconds.
        const size_t heldIndex = frames.size() % cycle / hold * hold;
        const auto index = static_cast<double>(heldIndex);
        frames.push_back({.name = fillIn(name, item),
                          .hdName = fillIn(options["hd"], item),
                          .source = fillIn(words[1], item),
                          .seconds = parseNumber(options["time"]) + index * parseNumber(options["step"]),
                          .scale = parseNumber(options["scale"]),
                          .density = parseNumber(options["density"])});
    }
    return frames;
}

// `bakePicture` renders the HD file at `kHdDensity` whatever the frame says, so any other density
// is refused. Without an HD name "ui/logo.png" gets "ui/logo-hd.png", and "none" becomes the empty
// name that stands for no HD file.
Job loosePictureJob(Frame picture) {
    if (picture.density != kHdDensity) throw Fault("only a frame of a sheet can have a density");
    if (picture.hdName.empty()) picture.hdName = std::filesystem::path(picture.name).replace_extension() += "-hd.png";
    if (picture.hdName == "none") picture.hdName.clear();
    return pictureJob(picture);
}

// Parsing is only a check that the root is a map; the text is written just as it was read.
Job mapJob(const std::string& name, const std::string& source) {
    return {name, source, [=](JobFiles& files) {
                const std::string text = files.read(source);
                if (!parseXml(source, text).child("map")) throw Fault("{} is not a tile map", source);
                files.write(name, text);
            }};
}

class Parser {
public:
    void read(const std::string& line) {
        const Words words = wordsOf(line);
        // Blank lines and comments end here, so they don't close the open sheets.
        if (words.empty()) return;
        const std::string& keyword = words[0];
        const Words rest(words.begin() + 1, words.end());
        if (line.starts_with(' ') || line.starts_with('\t')) {
            for (const Frame& frame : framesOf(words)) addToOpenSheets(frame);
        } else if (keyword == "sheet") {
            openSheets_ = rest;
            // Keeps the frames of a sheet that was named before, so a sheet can be opened again
            // and extended.
            for (const std::string& name : rest) sheets_.try_emplace(name);
        } else {
            openSheets_.clear();
            for (const Frame& frame : framesOf(rest)) add(fileJob(keyword, frame));
        }
    }

    std::vector<Job> finish() {
        // Sheets go through `add` too, so one can't share its name with a file job. The jobs are
        // moved out, so call this once, after the last line.
        for (const auto& [name, frames] : sheets_) add(sheetJob(name, frames));
        return std::move(jobs_);
    }

private:
    static Job fileJob(const std::string& keyword, const Frame& file) {
        if (keyword == "picture") return loosePictureJob(file);
        if (keyword == "font") return fontJob(file.name, file.source);
        if (keyword == "map") return mapJob(file.name, file.source);
        if (keyword == "effect") return effectJob(file.name, file.source);
        if (keyword == "music") return musicJob(file.name, file.source);
        throw Fault("unknown keyword \"{}\" (frames are indented)", keyword);
    }

    void add(Job job) {
        if (std::ranges::count(jobs_, job.name, &Job::name) > 0) throw Fault("\"{}\" is made twice", job.name);
        jobs_.push_back(std::move(job));
    }

    void addToOpenSheets(Frame frame) {
        if (openSheets_.empty()) throw Fault("a frame needs a sheet above it");
        // The HD art has an atlas of its own, so the same name can serve in both.
        if (frame.hdName.empty()) frame.hdName = frame.name;
        for (const std::string& sheet : openSheets_) {
            std::vector<Frame>& frames = sheets_[sheet];
            if (std::ranges::count(frames, frame.name, &Frame::name) > 0) {
                throw Fault("\"{}\" is already in {}", frame.name, sheet);
            }
            frames.push_back(frame);
        }
    }

    std::vector<Job> jobs_;
    std::map<std::string, std::vector<Frame>> sheets_;
    Words openSheets_;
};

}  // namespace

std::vector<Job> parseManifest(const std::string& text) {
    Parser parser;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        blaming(fmt::format("manifest.txt:{}", ++number), [&] { parser.read(line); });
    }
    return parser.finish();
}

}  // namespace bake
