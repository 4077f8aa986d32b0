/*
 * Holds the fixed tables of what the shop sells and hands them out as read-only spans. The shop
 * makes a tile per row, in table order. A key does more than name the row: it picks the
 * accessory's picture, is stored as the selected car, and is what ownership is looked up by, so
 * changing one cuts it off from what players have saved.
 */
#include "Classes/menus/shop/ShopCatalogue.h"

#include <array>

#include "Classes/core/StoredSettings.h"

namespace {

// key, description, price, picture offset
constexpr auto kAccessories = std::to_array<ShopAccessory>({
    {accessory::fluffyDice, "The ultimate car \naccesory", 40000, {0, -2}},
    {accessory::hulaGirl, "The ultimate car \naccesory", 40000, {0, 0}},
    {accessory::autoWiper, "Automatically\nwipe screen of\nblood splats", 10000, {0, -2}},
    {accessory::scareMe, "Make your ride\nextra scary.", 20000, {0, -2}},
});

// key, title, price, body scale, {body, rear wheel, front wheel, rear scale, front scale, rotation}
constexpr auto kCars = std::to_array<ShopCar>({
    {"rustbucket", "RUST BUCKET", 3500, 0.7f, {{0, 4}, {-3, 0}, {4, 0}, 1, 1, 0}},
    {"cadillac", "PINK FLAMING GO", 8500, 0.6f, {{0, 5}, {0, 7}, {6, 7}, 0.9f, 0.9f, 0}},
    {"meanmachine", "MEAN MACHINE", 15000, 0.7f, {{0, 1}, {-6, 2}, {3, 2}, 1, 1, 0}},
    {"mcscream", "STOCK N ROLL", 18000, 0.7f, {{0, -2}, {-2, 4}, {5, 4}, 0.9f, 0.9f, 0}},
    {"ragingbull", "RAGING BULL", 24000, 0.7f, {{2, 5}, {-7, 0}, {1, 0}, 1, 1, 0}},
    {"police", "THE FUZZ", 32000, 0.7f, {{0, 6}, {-5, 3}, {3, 3}, 0.9f, 0.9f, 0}},
    {"macdaddy", "MAC DADDY", 44000, 0.7f, {{0, 6}, {-6, -6}, {2, -6}, 1, 1, 0}},
    {"cow", "MAD COW", 90000, 0.6f, {{0, 1}, {-5, -4}, {-2, -5}, 1, 0.85f, 0}},
    {"dumper", "THE DUMPER", 58000, 0.5f, {{0, 6}, {2, 2}, {2, 2}, 1, 1, 0}},
    {"excavator", "THE EXCAVATOR", 66000, 0.5f, {{6, 6}, {-6, 3}, {-6, 3}, 1, 1, 0}},
    {"icecream", "I SCREAM", 75000, 0.7f, {{0, 6}, {1, -6}, {3, -6}, 0.85f, 0.85f, 0}},
    {"interceptor", "THE LAST V8", 81000, 0.7f, {{0, 6}, {-4, 4}, {5, 4}, 0.9f, 0.9f, 0}},
    {"educator", "THE EDUCATOR", 85000, 0.6f, {{-1, 4}, {-1, 4}, {9, 4}, 1, 1, 0}},
    {"stickman", "STICKMAN ATV", 93000, 0.7f, {{0, 2}, {0, -1.5f}, {2, -1.5f}, 1, 1, 0}},
    {"smiley", "OM NOM NOM", 95000, 0.7f, {{0, 0}, {0, 0}, {4.5f, 2}, 0.9f, 0.9f, 0}},
    {"bigred", "THE ZOMBIE \n EXPRESS", 110000, 0.6f, {{0, 1}, {-1, 0}, {12, 0}, 1, 1, 0}},
    {"hotrod", "HOT ROD", 150000, 0.6f, {{0, -3}, {-7.5f, 7.75f}, {8, 5.75f}, 1.2f, 0.9f, 6}},
    {"formulaz", "FORMULA Z", 200000, 0.6f, {{2, -2}, {-4, 6.5f}, {3, 5.5f}, 1.1f, 0.9f, 3}},
    {"dragster", "DRAGSTER", 225000, 0.6f, {{0, -2}, {-9, 5.5f}, {11, 1.75f}, 1.22f, 1, 0}},
    {"shark", "CHOMPER!", 250000, 0.6f, {{0, 1}, {-4, 3}, {3, 0.5f}, 1.05f, 0.7f, 4}},
    {"f18", "FIGHTER JET", 500000, 0.5f, {{0.5f, 1}, {-1.25f, 3}, {6, 2.5f}, 0.8f, 0.8f, 2}},
});

}  // namespace

// The span points at a constant with static storage, so it stays valid for the whole run. These
// four entries fill the grid's first four places; an added one moves every car along by a place.
std::span<const ShopAccessory> shopAccessories() {
    return kAccessories;
}

// Nothing sorts the cars by price, so the table order is what the player sees: "cow" at 90000
// stands before "dumper" at 58000.
std::span<const ShopCar> shopCars() {
    return kCars;
}
