#pragma once

// What a piece of ground can be asked to carry.

/// The height profiles that pieces and gorges are drawn from.
enum class terrainCustomTypes { gorgeDrop, farWall, bump };

/// Columns of coins over a piece.
struct PieceCoins {
    int count = 0;   ///< over a slope only a limit, which the last column may pass
    int startX = 0;  ///< metres from the start of the piece
    int lift = 0;    ///< metres above the ground
    int rows = 1;
};

/// What stands on a piece.
struct PieceObjects {
    int zombies = 0;
    int mines = 0;
    int cars = 0;
    bool pickUp = false;  ///< it has a chance of a fuel can or a lightning pick-up
};

/// What is to be placed on a vertex of the ground when it comes into view.
enum class SpawnCode {
    none,
    otherZombie,  ///< the same as `zombie`, which is the one that pieces ask for
    zombie,
    explodingCar,
    roadBlock,  ///< places nothing: road blocks come only with a bridge
    mine,
    lightning,
    fuelCan,
};
