#include "Classes/menus/common/Widgets.h"

using namespace engine;

SpriteWSel* addButton(Node& parent, ButtonFaces faces, Point centre, int z) {
    return parent.add(SpriteWSel::spriteWSelected(faces.pressed, faces.normal), {.at = centre, .z = z});
}

ActionRef pulse(float peak, float seconds) {
    return act::sequence({act::scaleTo(seconds, peak), act::scaleTo(seconds, 1)});
}

Point gridOffset(int index, int columns, Size cell) {
    const int row = index / columns;
    return {cell.width * static_cast<float>(index % columns), -cell.height * static_cast<float>(row)};
}
