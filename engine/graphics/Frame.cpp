/*
 * Reads sprite sheets, XML property lists that name rectangles of one picture, into Frame objects
 * and finds them by name. loadSheet() gets the bytes, readSheet() parses them and loads the
 * picture, and readFrame() turns an entry's pixels into points for drawing and fractions for
 * sampling. Faults thrown on the way end in loadSheet(), which reports them and adds no sheet.
 */
#include "engine/graphics/Frame.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/base/DataFiles.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// The value after a key of a property-list dictionary.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
    // A property list puts a key and its value side by side as siblings, not one inside the other.
    for (const pugi::xml_node candidate : dictionary.children("key")) {
        if (key == candidate.child_value()) return candidate.next_sibling();
    }
    // An empty node may still be queried and yields empty nodes and texts, so nested lookups need
    // no checks between them.
    return {};
}

/// The list formats 2 and 3 hold the same things under different keys.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key, std::string_view newerKey) {
    const pugi::xml_node value = valueOf(dictionary, key);
    return value ? value : valueOf(dictionary, newerKey);
}

/// The numbers of a text such as "{{1,2},{3,4}}".
template <std::size_t Count>
std::array<float, Count> numbersIn(pugi::xml_node value) {
    const std::string_view whole = value.child_value();
    std::string_view text = whole;
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
        // At the end of the text find_first_not_of() gives npos, which min() cuts to the remaining
        // length; from_chars() then fails on the empty range and too few numbers become a fault.
        text.remove_prefix(std::min(text.find_first_not_of("{}, "), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars() also accepts "inf" and "nan", hence the second test.
        if (error != std::errc() || !std::isfinite(number)) {
            throw std::runtime_error("\"" + std::string(whole) + "\" is not a frame's measure");
        }
        text.remove_prefix(end - text.data());
    }
    return numbers;
}

/// A frame is drawn as large as the part that was cut from its source, even if it is stored with fewer or more pixels.
Size drawnSizeOf(pugi::xml_node entry, Size stored) {
    const pugi::xml_node cut = valueOf(entry, "sourceColorRect");
    if (!cut) return stored;
    const auto [x, y, width, height] = numbersIn<4>(cut);
    return {width, height};
}

Ref<Frame> readFrame(pugi::xml_node entry, const Ref<Texture>& texture) {
    const auto [x, y, width, height] = numbersIn<4>(valueOf(entry, "frame", "textureRect"));
    const auto [offsetX, offsetY] = numbersIn<2>(valueOf(entry, "offset", "spriteOffset"));
    const auto [fullWidth, fullHeight] = numbersIn<2>(valueOf(entry, "sourceSize", "spriteSourceSize"));
    const float scale = director().contentScale();
    const Size sheet = texture->pixelSize();
    const Size drawn = drawnSizeOf(entry, {width, height});

    auto frame = make<Frame>();
    frame->texture = texture;
    // Property lists write a boolean as an element, <true/>, so the node's name is tested and not
    // its text.
    frame->rotated = std::string_view(valueOf(entry, "rotated", "textureRotated").name()) == "true";
    frame->size = {fullWidth / scale, fullHeight / scale};
    // The offset leads from the centre of the untrimmed picture to the centre of the trimmed part.
    // At scale 2, a source of 100 by 80 has its centre at (25, 20) points, and an offset of {4,-6}
    // moves it to (27, 17).
    frame->trimmed = Rect::around(frame->size.centre() + Point{offsetX, offsetY} / scale,
                                  {drawn.width / scale, drawn.height / scale});
    // The list gives the upright size, so a rotated frame of 30 by 10 covers 10 by 30 pixels of
    // the sheet.
    const Size stored = frame->rotated ? Size{height, width} : Size{width, height};
    frame->texels = {x / sheet.width, y / sheet.height, stored.width / sheet.width, stored.height / sheet.height};
    return frame;
}

std::string pictureFileOf(std::string_view file, pugi::xml_node root) {
    const std::string_view named = valueOf(valueOf(root, "metadata"), "textureFileName").child_value();
    std::filesystem::path path(file);
    // Both ways keep the directory: without a named picture, "ui/menu.plist" leads to
    // "ui/menu.png".
    return named.empty() ? path.replace_extension(".png") : path.replace_filename(named);
}

std::map<std::string, Ref<Frame>, std::less<>> readSheet(std::string_view file, const std::string& bytes) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(bytes.data(), bytes.size()); !parsed) {
        throw std::runtime_error(parsed.description());
    }
    const pugi::xml_node root = document.child("plist").child("dict");
    const pugi::xml_node entries = valueOf(root, "frames");
    if (!entries) throw std::runtime_error("no list of frames");

    const Ref<Texture> texture = textures().load(pictureFileOf(file, root));
    if (!texture) return {};
    std::map<std::string, Ref<Frame>, std::less<>> frames;
    for (const pugi::xml_node key : entries.children("key")) {
        const Ref<Frame> frame = readFrame(key.next_sibling(), texture);
        frame->name = key.child_value();
        // A name that occurs twice in one sheet keeps its last entry.
        frames[frame->name] = frame;
    }
    return frames;
}

}  // namespace

Frame::Frame(Ref<Texture> source, const Rect& area)
    : texture(std::move(source)), size{area.width, area.height}, trimmed{0, 0, area.width, area.height} {
    // Reads the member because the parameter has been moved from. The source must not be null.
    const Size whole = texture->size();
    texels = {area.x / whole.width, area.y / whole.height, area.width / whole.width, area.height / whole.height};
}

void FrameCache::loadSheet(std::string_view file) {
    const auto bytes = dataFiles().read(file);
    if (!bytes) return;
    // Dropped before parsing, so a sheet that fails to parse leaves none of its earlier frames,
    // while one that cannot be read keeps them.
    unloadSheet(file);
    try {
        auto loaded = readSheet(file, *bytes);
        sheets.push_back({std::string(file), std::move(loaded)});
    } catch (const std::runtime_error& fault) {
        dataFiles().reportFault(file, fault.what());
    }
}

void FrameCache::unloadSheet(std::string_view file) {
    // Frames that are held through a Ref elsewhere outlive their sheet.
    std::erase_if(sheets, [file](const Sheet& sheet) { return sheet.file == file; });
}

Ref<Frame> FrameCache::find(std::string_view name) const {
    if (Frame* frame = lookUp(name)) return frame;
    dataFiles().reportMissing(name);
    // The empty frame is not stored, so a sheet loaded later can still supply the name.
    return make<Frame>();
}

bool FrameCache::contains(std::string_view name) const {
    return lookUp(name) != nullptr;
}

Frame* FrameCache::lookUp(std::string_view name) const {
    // The sheet loaded last wins.
    for (std::size_t i = sheets.size(); i-- > 0;) {
        const auto& frames = sheets[i].frames;
        if (const auto found = frames.find(name); found != frames.end()) return found->second.get();
    }
    return nullptr;
}

}  // namespace engine
