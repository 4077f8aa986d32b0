#pragma once

// Small things that most pages and dialogs are built from.

#include <string_view>

#include "Classes/core/Buttons.h"
#include "engine/action/Action.h"

/// The two frames of a button.
struct ButtonFaces {
    std::string_view pressed;
    std::string_view normal;
};

SpriteWSel* addButton(engine::Node& parent, ButtonFaces faces, engine::Point centre, int z = 0);

/// Scales the node to `peak` and back to 1, each way in `seconds`.
engine::ActionRef pulse(float peak, float seconds = 0.1f);

/// From the first tile of a grid to the one at `index`; rows fill from the left and follow each other downwards.
engine::Point gridOffset(int index, int columns, engine::Size cell);

/// The touch rectangle of a tile that is half the window wide.
constexpr engine::Rect wideTileRect(engine::Point centre) {
    return {centre.x - 117.5f, centre.y - 39, 224.5f, 78};
}
