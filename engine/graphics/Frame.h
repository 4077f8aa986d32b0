#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// One picture within a texture. A frame without a texture is empty and draws nothing.
struct Frame : Object {
    Frame() = default;
    /// The part `area` of a texture, in points from its top-left corner.
    Frame(Ref<Texture> source, const Rect& area);

    std::string name;
    Ref<Texture> texture;
    Size size;             ///< the whole picture before trimming, in points
    Rect trimmed;          ///< what is left of it after trimming, in points from its lower-left corner
    Rect texels;           ///< where that lies in the texture, in texture coordinates
    bool rotated = false;  ///< stored turned a quarter clockwise
};

using Frames = std::vector<Ref<Frame>>;

/// The frames of the loaded sprite sheets, by name. Of several sheets with one name, the one loaded last wins.
class FrameCache {
public:
    /// Reads an XML property list and loads its picture. Loading a sheet again puts it on top.
    void loadSheet(std::string_view file);
    /// Forgets the sheet's frames; those of other sheets under the same names stay.
    void unloadSheet(std::string_view file);
    /// Never null: an unknown name is reported and gives an empty frame.
    Ref<Frame> find(std::string_view name) const;
    bool contains(std::string_view name) const;

private:
    struct Sheet {
        std::string file;
        std::map<std::string, Ref<Frame>, std::less<>> frames;
    };

    Frame* lookUp(std::string_view name) const;

    std::vector<Sheet> sheets;
};

FrameCache& frames();

}  // namespace engine
