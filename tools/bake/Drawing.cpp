/*
 * Turns an SVG source into one self-contained document and renders that at several pixel
 * densities. The linker copies the wanted picture, rewrites its ids and references, and queues
 * each element referred to; the queue is then worked off into a defs element, where a copied part
 * may queue more. The constructor finishes by making sure of a viewBox, without which the picture
 * could not be stretched to another size. Changes made through root() or freezeAt must come before
 * render, which serialises the document as it then stands.
 */
#include "bake/Drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <sstream>

#include "bake/Animation.h"
#include "bake/Text.h"

namespace bake {
namespace {

/// What a nested picture does not take from the elements around it.
constexpr std::array<std::string_view, 9> kNotInherited{"id",      "x",         "y",       "width",    "height",
                                                        "viewBox", "transform", "display", "clip-path"};

template <typename Visit>
void forEachElement(pugi::xml_node node, const Visit& visit) {
    visit(node);
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) forEachElement(child, visit);
    }
}

/// Copies one picture, and only the parts that it refers to, from the source files into a document of its own.
/// The ids of each further file get a prefix, so files never clash.
class Linker {
public:
    Linker(pugi::xml_document& document, JobFiles& files) : document_(document), files_(files) {}

    // The first file opened is the picture's own, so its ids get no prefix and stay as written.
    // Opening a file also queues its style sheets, so the queue can hold work even if the picture
    // refers to nothing.
    void link(const std::string& source) {
        const auto [file, id] = locate(source, nullptr);
        const pugi::xml_node original = file.find(id);
        if (original.name() != std::string_view("svg")) throw Fault("#{} is not an <svg> element", id);

        pugi::xml_node root = document_.append_copy(original);
        root.remove_attribute("x");
        root.remove_attribute("y");
        // This comes before adopt, because an inherited attribute may hold a url(...) that must be
        // followed like the picture's own.
        inheritAttributes(root, original);
        setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
        setAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
        adopt(root, file);

        pugi::xml_node borrowed = root.append_child("defs");
        while (!wanted_.empty()) {
            const Wanted part = wanted_.back();
            wanted_.pop_back();
            // An element may be queued many times, or have come along inside a larger part.
            // Skipping ids that are already present avoids duplicates and also ends the loop when
            // parts refer to each other in a circle.
            if (!part.id.empty() && present_.contains(part.id)) continue;
            const pugi::xml_node copy = borrowed.append_copy(part.element);
            adopt(copy, *part.file);
            if (part.id.empty()) continue;
            // Set after adopt, which would otherwise prefix the id a second time. It also names a
            // whole file's outermost element, which may have no id of its own.
            setAttribute(copy, "id", part.id);
            present_.insert(part.id);
        }
    }

private:
    struct File {
        std::string path;
        std::string prefix;
        pugi::xml_document xml;
        std::map<std::string, pugi::xml_node> elements;  ///< By id; the empty id is the whole file.

        pugi::xml_node find(const std::string& id) const {
            const auto element = elements.find(id);
            if (element == elements.end()) throw Fault("{} has no #{}", path, id);
            return element->second;
        }
    };

    struct Wanted {
        // Points into open_. A std::map doesn't move its elements, so the pointer stays good while
        // further files are opened.
        File* file;
        pugi::xml_node element;
        std::string id;  ///< In the linked document; empty for a style sheet.
    };

    // Cut out of its file, a nested picture would lose what it takes from the elements around it.
    // The walk goes outwards and skips attributes that the copy already has, so the nearest value
    // wins.
    static void inheritAttributes(pugi::xml_node copy, pugi::xml_node original) {
        for (pugi::xml_node outer = original.parent(); outer; outer = outer.parent()) {
            for (const pugi::xml_attribute attribute : outer.attributes()) {
                if (std::ranges::count(kNotInherited, attribute.name()) == 0 && !copy.attribute(attribute.name())) {
                    copy.append_copy(attribute);
                }
            }
        }
    }

    File& open(const std::string& path) {
        if (const auto known = open_.find(path); known != open_.end()) return known->second;
        // Counted before the file is added: the first gets no prefix, the second "file1-", so its
        // id "glow" becomes "file1-glow".
        const std::string prefix = open_.empty() ? "" : fmt::format("file{}-", open_.size());
        File& file = open_[path] = File{path, prefix, parseXml(path, files_.read(path)), {}};
        file.elements[""] = file.xml.document_element();
        forEachElement(file.xml.document_element(), [&](pugi::xml_node element) {
            // Nothing refers to a style sheet by id, so it is queued as soon as its file is
            // opened.
            if (element.name() == std::string_view("style")) wanted_.push_back({&file, element, ""});
            // If an id occurs twice, the first element in the file keeps it. An empty id cannot
            // displace the entry for the whole file.
            if (const auto id = element.attribute("id")) file.elements.try_emplace(id.value(), element);
        });
        return file;
    }

    // Paths are relative to the referring file: "../b.svg#x" in "a/c.svg" means x in "b.svg".
    // Normalising them gives a file one key in open_, so it isn't loaded again under another
    // spelling. A bare "#x" stays within the referring file.
    std::pair<File&, std::string> locate(const std::string& reference, File* from) {
        const size_t hash = reference.find('#');
        const std::string id = hash == std::string::npos ? "" : reference.substr(hash + 1);
        if (hash == 0 && from != nullptr) return {*from, id};
        const auto folder = std::filesystem::path(from != nullptr ? from->path : "").parent_path();
        return {open((folder / reference.substr(0, hash)).lexically_normal().string()), id};
    }

    /// Orders the element that `reference` means, and returns how the linked document refers to it.
    std::string follow(const std::string& reference, File& from) {
        const auto [file, id] = locate(reference, &from);
        const std::string linkedId = file.prefix + (id.empty() ? "whole-file" : id);
        wanted_.push_back({&file, file.find(id), linkedId});
        return "#" + linkedId;
    }

    // Rewrites each reference in place, so "url(#glow)" from the second file becomes
    // "url(#file1-glow)". The search resumes at the replacement, since the text may hold several.
    std::string followUrls(std::string text, File& from) {
        constexpr std::string_view kOpening = "url(";
        for (size_t start = text.find(kOpening); start != std::string::npos; start = text.find(kOpening, start)) {
            start += kOpening.size();
            const size_t length = text.find(')', start) - start;
            text.replace(start, length, follow(text.substr(start, length), from));
        }
        return text;
    }

    // Only queues what the copy refers to and doesn't copy it here, so circular references cause
    // no endless recursion.
    void adopt(pugi::xml_node copy, File& file) {
        forEachElement(copy, [&](pugi::xml_node element) {
            if (element.name() == std::string_view("style")) {
                element.text() = followUrls(element.text().get(), file).c_str();
            }
            for (pugi::xml_attribute attribute : element.attributes()) {
                const std::string_view name = attribute.name();
                if (name == "id") {
                    attribute = present_.insert(file.prefix + attribute.value()).first->c_str();
                } else if (name == "href" || name == "xlink:href") {
                    attribute = follow(attribute.value(), file).c_str();
                } else {
                    attribute = followUrls(attribute.value(), file).c_str();
                }
            }
        });
    }

    pugi::xml_document& document_;
    JobFiles& files_;
    std::map<std::string, File> open_;
    std::set<std::string> present_;
    std::vector<Wanted> wanted_;
};

// Takes ownership of the error, which is freed only after the fault has been built from its
// message.
[[noreturn]] void throwRenderFault(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    throw Fault("{}", error->message);
}

double lengthOf(pugi::xml_node root, const char* side) {
    return blaming(side, [&] { return parseNumber(root.attribute(side).value(), "px"); });
}

}  // namespace

Drawing::Drawing(const std::string& source, JobFiles& files) {
    Linker(document_, files).link(source);
    // A width of 40 and a height of 20 give "0 0 40 20", so one unit stays one pixel at the
    // original size.
    if (!root().attribute("viewBox")) {
        setAttribute(root(), "viewBox",
                     fmt::format("0 0 {} {}", lengthOf(root(), "width"), lengthOf(root(), "height")));
    }
    // Rounding to whole pixels must not leave a clear sliver along a side.
    setAttribute(root(), "preserveAspectRatio", "none");
}

void Drawing::freezeAt(double seconds) {
    pose(root(), seconds);
}

Size Drawing::size(double scale) const {
    // A width of 33 at scale 0.5 gives 16.5, which rounds to 17.
    const auto side = [&](const char* name) { return static_cast<int>(std::lround(lengthOf(root(), name) * scale)); };
    return {side("width"), side("height")};
}

std::vector<Image> Drawing::render(double scale, const std::vector<double>& densities) const {
    std::ostringstream stream;
    document_.save(stream, "", pugi::format_raw);
    const std::string text = std::move(stream).str();
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
    if (!handle) throwRenderFault(error);

    std::vector<Image> images;
    // Points are rounded before the density applies, so each density shows the same size in
    // points: 17 points are 17 pixels at density 1 and 26 at density 1.5, from 25.5. The bounds
    // are checked before an image is allocated.
    const Size points = size(scale);
    for (const double density : densities) {
        const RsvgRectangle viewport{0, 0, std::round(points.width * density), std::round(points.height * density)};
        const auto [shorter, longer] = std::minmax(viewport.width, viewport.height);
        if (shorter < 1 || longer > kMaxTextureSide) {
            throw Fault("{} x {} pixels is no size for a texture", viewport.width, viewport.height);
        }
        images.emplace_back(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
        images.back().paint([&](cairo_t* context) {
            if (!rsvg_handle_render_document(handle.get(), context, &viewport, &error)) throwRenderFault(error);
        });
    }
    return images;
}

pugi::xml_document parseXml(const std::string& file, const std::string& text) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        // The line is one more than the newlines before the point where parsing stopped.
        const auto line = std::ranges::count(text.substr(0, static_cast<size_t>(result.offset)), '\n') + 1;
        throw Fault("{}:{}: {}", file, line, result.description());
    }
    return document;
}

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    (element.attribute(name) ? element.attribute(name) : element.append_attribute(name)).set_value(value.c_str());
}

}  // namespace bake
