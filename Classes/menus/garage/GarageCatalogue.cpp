#include "Classes/menus/garage/GarageCatalogue.h"

#include <array>

namespace {

// key, title, price, {body, rear wheel, front wheel, rear scale, front scale, rotation}
constexpr auto kCars = std::to_array<GarageCar>({
    {"rustbucket", "   RUST\n BUCKET", 3500, {{0, 3}, {-3, -4}, {6, -4}, 1, 1, 0}},
    {"cadillac", "        PINK\nFLAMING GO", 8500, {{0, -3}, {-4, 0}, {15, 0}, 0.9f, 0.9f, 0}},
    {"meanmachine", "   MEAN\nMACHINE", 15000, {{0, 0}, {-9, -2}, {4, -2}, 1, 1, 0}},
    {"mcscream", "STOCK N ROLL", 18000, {{0, -6}, {-2, 3}, {6, 3}, 0.9f, 0.9f, 0}},
    {"ragingbull", "RAGING\n   BULL", 24000, {{0, 4}, {-9, -5}, {2, -5}, 1, 1, 0}},
    {"police", "THE FUZZ", 32000, {{0, -2}, {-8, -1}, {5, -1}, 0.9f, 0.9f, 0}},
    {"macdaddy", "MAC DADDY", 32000, {{0, 10}, {-6, -9}, {2, -9}, 1, 1, 0}},
    {"dumper", "THE DUMPER", 32000, {{0, 8}, {-9, -6}, {10, -6}, 1, 1, 0}},
    {"excavator", "THE DOZER", 32000, {{12, 8}, {-24, -4}, {-6, -4}, 1, 1, 0}},
    {"icecream", "I SCREAM", 75000, {{0, 4}, {-2, -9}, {4, -9}, 0.85f, 0.85f, 0}},
    {"interceptor", "THE LAST V8", 81000, {{0, -4}, {-7, 1}, {9, 1}, 0.9f, 0.9f, 0}},
    {"educator", "      THE\nEDUCATOR", 81000, {{0, 2}, {-5, -3}, {17, -3}, 1, 1, 0}},
    {"cow", "MAD COW", 90000, {{0, 8}, {-10, -12}, {-2, -13}, 1, 0.85f, 0}},
    {"stickman", "STICKMAN\n      ATV", 90000, {{0, 1}, {0, -4}, {5, -4}, 1, 1, 0}},
    {"smiley", "OM NOM NOM", 95000, {{0, -2}, {-3, -4}, {10, -4}, 0.9f, 0.9f, 0}},
    {"bigred", "THE ZOMBIE\n  EXPRESS", 110000, {{0, 1}, {-5, -6.5f}, {21, -6.5f}, 1, 1, 0}},
    {"hotrod", "HOT ROD", 150000, {{0, -6}, {-14, 5}, {16, 1.5f}, 1.2f, 0.9f, 6}},
    {"formulaz", "FORMULA Z", 150000, {{0, -6}, {-8, 2.5f}, {9, 1.5f}, 1.1f, 0.9f, 3}},
    {"dragster", "DRAGSTER", 225000, {{0, -2}, {-12, 4.5f}, {17, -1.75f}, 1.22f, 1, 0}},
    {"shark", "CHOMPER", 250000, {{0, 1}, {-8, -1.75f}, {9, -7.5f}, 1.05f, 0.7f, 4}},
    {"f18", "FIGHTER JET", 500000, {{-1, 2.5f}, {-7, -8}, {18, -8}, 0.8f, 0.8f, 2}},
});

}  // namespace

std::span<const GarageCar> garageCatalogue() {
    return kCars;
}
