/*
 * Renders frames and writes them either packed into sheets or as loose pictures. The frames of a
 * sheet are rendered side by side into two editions, normal and HD, which keep the same order but
 * have their own names, trimmed pictures and sizes. Each edition is then packed into a texture and
 * described by a property list. That list gives sizes as drawn, while the pixels stored may be
 * finer or coarser, so it converts from one to the other.
 */
#include "bake/Sheet.h"

#include <algorithm>
#include <sstream>

#include "bake/Atlas.h"
#include "bake/ContactSheet.h"
#include "bake/Drawing.h"
#include "bake/Parallel.h"
#include "bake/Text.h"

namespace bake {
namespace {

constexpr int kNormalDensity = 1;

/// A sheet at one of the two art sizes.
struct Edition {
    std::string stem;
    std::vector<std::string> names;
    std::vector<Trimmed> pictures;
    std::vector<Size> sizes;  ///< Of the whole pictures as drawn, in pixels; they may be stored finer or coarser.
};

// Covers every field of the frame, since a change that doesn't show here wouldn't make the job
// stale. A new field of `Frame` must be added too.
std::string recipeOf(const Frame& frame) {
    return fmt::format("{}|{}|{}|{}|{}|{}\n", frame.name, frame.hdName, frame.source, frame.seconds, frame.scale,
                       frame.density);
}

struct Rendering {
    Size points;
    std::vector<Image> images;
};

/// The normal art has few pixels to spare, so it is never stored coarser than it is drawn.
double normalDensityOf(const Frame& frame) {
    // An HD density of 4 gives 2 here; an HD density of 1 would give 0.5 and is raised to 1.
    return std::max<double>(kNormalDensity, frame.density / kHdDensity);
}

// One drawing, frozen at the frame's moment, serves all densities, and the images come in the
// order of `densities`. Faults are reported under the name of the source.
Rendering render(const Frame& frame, const std::vector<double>& densities, JobFiles& files) {
    return blaming(frame.source, [&] {
        Drawing drawing(frame.source, files);
        drawing.freezeAt(frame.seconds);
        return Rendering{drawing.size(frame.scale), drawing.render(frame.scale, densities)};
    });
}

// A property list has no nesting for keys: a key and its value are neighbours in the dictionary,
// so they must be appended in this order. `type` is the value's tag, and an empty `text` leaves
// the tag bare, as "false" and "dict" need.
pugi::xml_node addEntry(pugi::xml_node dict, const std::string& key, const char* type, const std::string& text = "") {
    dict.append_child("key").text() = key.c_str();
    pugi::xml_node value = dict.append_child(type);
    if (!text.empty()) value.text() = text.c_str();
    return value;
}

template <typename Number>
std::string braced(const Number& first, const Number& second) {
    return fmt::format("{{{},{}}}", first, second);
}

// A place at 2,3 that is 10 wide and 20 high becomes "{{2,3},{10,20}}".
std::string braced(const Rect& rect) {
    return braced(braced(rect.x, rect.y), braced(rect.width, rect.height));
}

std::string propertyList(const Edition& edition, const Atlas& atlas) {
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const pugi::xml_node top = plist.append_child("dict");

    const pugi::xml_node frames = addEntry(top, "frames", "dict");
    for (size_t i = 0; i < edition.names.size(); ++i) {
        const Trimmed& picture = edition.pictures[i];
        const Rect& ink = picture.area;
        const int wholeWidth = picture.wholeWidth;
        const int wholeHeight = picture.wholeHeight;
        const Size drawn = edition.sizes[i];
        // Turns stored pixels into drawn ones. If a picture is stored 200 wide but drawn 100 wide,
        // ink that starts at 40 is listed at 20.
        const auto across = [&](double stored) { return static_cast<float>(stored * drawn.width / wholeWidth); };
        const auto down = [&](double stored) { return static_cast<float>(stored * drawn.height / wholeHeight); };
        // From the centre of the whole picture to the centre of its ink, with y up.
        const float offsetX = across(ink.x + (ink.width - wholeWidth) / 2.0);
        // In a picture 100 high, ink 20 high that starts 10 from the top gives 40 - 10 = 30: its
        // centre lies 30 above the picture's, before scaling.
        const float offsetY = down((wholeHeight - ink.height) / 2.0 - ink.y);
        const pugi::xml_node frame = addEntry(frames, edition.names[i], "dict");
        // The place in the texture is not converted, unlike the lengths below.
        addEntry(frame, "frame", "string", braced(atlas.places[i]));
        addEntry(frame, "offset", "string", braced(offsetX, offsetY));
        addEntry(frame, "rotated", "false");
        addEntry(frame, "sourceColorRect", "string",
                 braced(braced(across(ink.x), down(ink.y)), braced(across(ink.width), down(ink.height))));
        addEntry(frame, "sourceSize", "string", braced(drawn.width, drawn.height));
    }

    const pugi::xml_node metadata = addEntry(top, "metadata", "dict");
    addEntry(metadata, "format", "integer", "2");
    addEntry(metadata, "size", "string", braced(atlas.texture.width(), atlas.texture.height()));
    addEntry(metadata, "textureFileName", "string", edition.stem + ".png");

    std::ostringstream text;
    document.save(text);
    return std::move(text).str();
}

void bakeSheet(const std::string& name, const std::vector<Frame>& frames, JobFiles& files) {
    const size_t count = frames.size();
    // All lists get their full length first, so that each call below can fill its own index
    // without a lock and the order of the frames is kept.
    Edition normal{name, std::vector<std::string>(count), std::vector<Trimmed>(count), std::vector<Size>(count)};
    Edition hd{name + "-hd", normal.names, normal.pictures, normal.sizes};
    parallelFor(count, [&](size_t i) {
        const auto [points, pictures] = render(frames[i], {normalDensityOf(frames[i]), frames[i].density}, files);
        normal.names[i] = frames[i].name;
        normal.pictures[i] = Trimmed::from(pictures[0]);
        normal.sizes[i] = points;
        hd.names[i] = frames[i].hdName;
        hd.pictures[i] = Trimmed::from(pictures[1]);
        // Uses the fixed HD density, not the frame's own, so a frame of 50 by 30 points is listed
        // as 100 by 60 however finely it is stored.
        hd.sizes[i] = {points.width * kHdDensity, points.height * kHdDensity};
    });

    // These are written without `files`, so they aren't noted among the job's outputs.
    if (const auto& folder = files.options().contact; !folder.empty()) {
        writeContactSheets(folder / name, hd.names, hd.pictures);
    }
    for (const Edition* edition : {&hd, &normal}) {
        const Atlas atlas = Atlas::pack(edition->pictures);
        files.write(edition->stem + ".png", atlas.texture.png());
        files.write(edition->stem + ".plist", propertyList(*edition, atlas));
    }
}

void bakePicture(const Frame& picture, JobFiles& files) {
    files.write(picture.name, render(picture, {kNormalDensity}, files).images[0].png());
    if (!picture.hdName.empty()) files.write(picture.hdName, render(picture, {kHdDensity}, files).images[0].png());
}

}  // namespace

// The recipe follows the order of the frames, so moving or removing one also makes the sheet
// stale. The job holds its own copy of the frames and may outlive the caller's.
Job sheetJob(const std::string& name, const std::vector<Frame>& frames) {
    std::string recipe;
    for (const Frame& frame : frames) recipe += recipeOf(frame);
    return {name, recipe, [=](JobFiles& files) { bakeSheet(name, frames, files); }};
}

Job pictureJob(const Frame& picture) {
    return {picture.name, recipeOf(picture), [=](JobFiles& files) { bakePicture(picture, files); }};
}

}  // namespace bake
