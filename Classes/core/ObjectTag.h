#pragma once

/// The numbers by which bodies, fixtures and a few nodes are recognised.
struct ObjectTag {
    enum : int {
        // Tags of the sprites that show bodies.
        carBody = 392,
        frontWheel = 901,
        rearWheel = 902,
        zapperRange = 909090,
        zombie = 432,
        explodingCar = 342,
        roadBlock = 2338,
        dynamite = 1332,
        fuelCan = 1333,
        lightning = 1335,

        // Codes of fixtures.
        chassisFixture = 911,
        roofSensor = 912,
        bodySensor = 1000,
        wheelSensor = 1001,
        zapperSensor = 1020,
        zombieHead = 431,
        bridgeGap = 2031,

        // Tags of other nodes.
        coin = 9433,
        backdrop = 92,
        gameLayer = 3129,
        hud = 3130,
        terrain = 310,
        car = 4343,
        flameBatch = 9034,
        rewardLabel = 32320,
        rewardIcon = 32321,
        flipLabel = 32322,
        flipIcon = 32323,
    };
};
