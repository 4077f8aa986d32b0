#pragma once

// Naming and loading of pictures, and the few ways of showing them that many screens share.

#include <span>
#include <string>
#include <string_view>

#include "engine/action/Action.h"
#include "engine/graphics/Shader.h"

namespace font {
inline constexpr std::string_view normalOutline = "normal_outline.fnt";
inline constexpr std::string_view greyGradient = "grey_gradient.fnt";
inline constexpr std::string_view yellowGradient = "yellow_gradient.fnt";
inline constexpr std::string_view grey = "grey.fnt";
inline constexpr std::string_view gold = "gold.fnt";
}  // namespace font

/// The anchors that layouts use.
namespace anchor {
inline constexpr engine::Point bottomLeft{0, 0};
inline constexpr engine::Point bottom{0.5f, 0};
inline constexpr engine::Point bottomRight{1, 0};
inline constexpr engine::Point left{0, 0.5f};
inline constexpr engine::Point centre{0.5f, 0.5f};
inline constexpr engine::Point right{1, 0.5f};
inline constexpr engine::Point topLeft{0, 1};
inline constexpr engine::Point top{0.5f, 1};
inline constexpr engine::Point topRight{1, 1};
}  // namespace anchor

/// The design resolution: every layout is in these points.
inline constexpr engine::Size kWindow{480, 320};

bool isHdArt();
/// 2 with HD art, otherwise 1. Labels are scaled by it, since one font file serves both sizes.
float contentScale();

/// The file for the art size in use: "menu.plist" becomes "menu-hd.plist" with HD art.
std::string artName(std::string_view file);

/// Registers the sheet, such as "options", for the current screen; the next screen frees it.
void registerSheet(std::string_view sheet);
/// Loads a sheet that stays until its owner unloads it.
void loadSheet(std::string_view sheet);
void unloadSheet(std::string_view sheet);

/// The name of an animation's frame: the prefix, the number in four digits, the suffix.
std::string numberedName(std::string_view prefix, int number, std::string_view suffix = "");
/// Plays the frames `first` to `last` once.
engine::ActionRef numberedAnimation(std::string_view prefix, int first, int last, float secondsPerFrame,
                                    std::string_view suffix = "");

/// With normal art there is no checker, so the menus stand on plain blue.
void clearToBlueWithoutChecker();

enum class Repeat { across, bothWays };

/// Draws a triangle strip straight through GL, from within a node's draw(), and counts the draw call.
void drawTexturedStrip(const engine::Shader& shader, const engine::Texture& texture,
                       std::span<const engine::Point> positions, std::span<const engine::Point> texCoords,
                       Repeat repeat);
