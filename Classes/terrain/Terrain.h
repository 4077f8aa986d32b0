#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "Classes/core/Art.h"
#include "Classes/core/Boxes.h"
#include "Classes/core/Cities.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/terrain/CoinPattern.h"
#include "Classes/terrain/GroundPieces.h"
#include "Classes/terrain/WorldObjects.h"
#include "engine/graphics/Shader.h"

/// The endless ground of one run and everything that stands on it.
///
/// Ground is built piece by piece just ahead of the camera. A piece leaves fixtures on one static body and its
/// picture in the vertex buffers, four vertices a segment: start top, end top, start bottom, end bottom. A window
/// over those buffers follows the camera; it says what is drawn, places pooled objects on the marked vertices that
/// it reaches and takes back what it leaves behind. Positions are in points unless metres are named.
class Terrain : public engine::Node {
public:
    static constexpr int kMaxVertices = 4000;

    ~Terrain() override;

    /// Fills the pools and lays the opening ground. The terrain must already be a child of the layer whose camera
    /// it follows. The world is not owned, and may be destroyed first.
    void initWithWorld(b2World* physics);

    // Every frame.

    /// The camera centre's x.
    void setOffSetX(float x) { offsetX = x; }
    /// Moves the window to the camera.
    void calculateTerrainDraw();
    /// Collects the coins that the car touches and pulls those in reach of its magnet.
    void tick(float seconds);
    /// Keeps the floating rewards beside the car.
    void picukpObjects(engine::Point car);

    // Pools. Whoever hits or passes an object puts its body back.

    BoxedValues& getZombieActive() { return zombieActive; }
    BoxedValues& getZombiePool() { return zombiePool; }
    BoxedValues& getCarsPool() { return carsPool; }
    BoxedValues& getRoadblocks() { return roadblockPool; }
    /// The bolts in flight.
    const std::vector<engine::Ref<engine::Sprite>>& getLightnings() const { return lightnings; }
    /// Whether the list holds the value's body, in whatever box.
    static bool b2ContainsObject(const BoxedValues& list, const BoxedValue* value);
    /// Removes the last entry for the value's body, if there is one.
    void removeZombieFromActive(const BoxedValue* value);

    // Effects. Only backFlip() pays what it shows.

    void backFlip(engine::Point car);
    void zapperAnimation(engine::Point from, engine::Point to);
    void zombieExplode(engine::Point at);
    void carExplodeMethod(engine::Point at);
    void dynamiteBoomMethod(engine::Point at);
    void destroyRoadBlock(engine::Point at, int tag);

    // Building. Each piece leaves its end in lastTerrainEnd.

    /// Lays the next stretch, chosen by the distance driven.
    void generateTerrain();
    /// Ends the city with a bridge over a gorge. The next city begins once the car is well onto it.
    void transitionTerrain();
    /// Level ground; the length is in units of 200 points.
    void addStreightTerrain(engine::Point start, float length, const PieceCoins& coins, const PieceObjects& objects);
    /// A drop, or with a negative depth a climb; the length is in units of 600 points.
    void addTerrainType6(engine::Point start, float length, float depth, const PieceCoins& coins);
    /// A piece with one of the height profiles.
    void addTerrain(engine::Point start, terrainCustomTypes shape, int length, int height);
    void addRamp(engine::Point start, float length, float stretch, float curve);
    /// Alternating crests and troughs, each up to a quarter wider and higher than asked.
    void generateHills(int pointCount, engine::Point start, int width, int height, const PieceCoins& coins,
                       const PieceObjects& objects);
    /// Lays coins at points in metres from the origin: all of them, or none when that would empty the pool.
    void arrangeCoinsFromPattern(const BoxedValues& points, engine::Point origin);
    /// Lays a pattern high over the point, unless the last one is near.
    void placeHighCoins(engine::Point ground);

    // What can be seen.

    /// The ground's vertices within the window.
    std::span<const engine::Point> visibleGround() const;
    int getVertexCount() const { return vertexCount; }
    const engine::Texture* getGroundTexture() const { return groundTexture; }
    int idleCoinCount() const { return static_cast<int>(coinPool.size()); }
    int idleMineCount() const { return static_cast<int>(dynamitePool.size()); }

protected:
    void draw() override;

private:
    using Point = engine::Point;
    using Sprites = std::vector<engine::Ref<engine::Sprite>>;
    using Vertices = std::array<Point, kMaxVertices>;
    using GorgeVertices = std::array<Point, 50>;

    /// The entries of `animations` after the zombies' walks.
    enum Animation {
        roadBlockBurst = kZombieKinds.size(),
        carWreck,
        carExplosion,
        coinSpin,
        coinSparkle,
        lightningBolt,
        electrocution,
        animationCount
    };
    enum class Row { top, bottom };
    struct GroundVertex {
        Point fill, fillTexCoord, border, borderTexCoord;
    };
    struct CityTextures {
        engine::Ref<engine::Texture> ground, border;
    };
    struct RewardStyle;

    static constexpr int kSegmentVertices = 4;
    /// How far the border stands above the ground line.
    static constexpr float kBorderLift = 4;
    /// Below any ground.
    static constexpr float kNoHeight = -10000000;

    static constexpr int textureSize = 512;  ///< points to a repeat of the ground's textures
    static constexpr float textureSizeF = textureSize;
    static constexpr int vertexScale = 1;  ///< units of the buffers to a point
    static constexpr int depthScale = 1;   ///< texture repeats from a new segment's top to its bottom

    // Terrain.cpp
    void dealloc();
    void initBatchNodes();
    void initPickUps();
    void checkUpgradesTerrain();
    void initPools();
    void fillPools();
    void initTerrainBody();

    // TerrainBuffers.cpp
    static GroundVertex groundVertex(Point ground, Row row, float borderLift);
    static std::array<GroundVertex, kSegmentVertices> segmentVertices(Point from, Point to, float borderLift);
    void checkIfVerticesExceedLimit(int limit);
    void appendVertices(std::span<const GroundVertex> vertices);
    void appendOutline(std::span<const Point> outline, float borderLift);
    void appendGorgeWall(std::span<const Point> outline);

    // TerrainWindow.cpp
    void releaseObjectsBehind(float trailingEdge);
    void removeBridgeSpriteBehind(float trailingEdge);
    void recycleCoinsBehindCar();
    void moveWindow();
    bool windowNearsTheEnd() const;

    // TerrainDrawing.cpp
    void refreshDrawArrays();
    void drawGorgeWall() const;
    void drawStrip(const engine::Texture* texture, std::span<const Point> positions, std::span<const Point> texCoords,
                   Repeat repeat) const;

    // TerrainPieces.cpp
    void initialiseTerrainPieces();
    std::vector<Point> shapeOutline(terrainCustomTypes shape, Point start, int length, float height) const;
    std::span<const Point> outline() const;
    void startOutline(Point start);
    void addKeyPoint(Point point);
    void extendOutline(Point point);
    void addEdge(Point from, Point to, b2FixtureDef fixture = {});
    void addOutlineEdges();
    void addOutlineChain();
    void layCoinGrid(Point start, const PieceCoins& coins);
    void layCoinColumns(float segmentWidth, const PieceCoins& coins);

    // TerrainCourse.cpp
    void initStartingTerrain();
    void layTutorialCourse();

    // TerrainBridges.cpp
    void initFgTextures();
    void checkIfShouldTransition();
    void finishTransitionIfCrossing();
    void addBridge(Point start, std::span<const int> layout, bool transition);
    void placeRoadBlocks(Point deckStart);
    float addGap(Point at, std::size_t index, bool offersFuel);
    float addPlank(Point at, std::span<const int> layout, std::size_t index);
    void addTruss(Point joint);
    engine::Sprite* addBridgeSprite(Node& batch, std::string_view frame, Point at, Point anchor, int z);
    void addBridgeEnd(Point deckEnd);

    // TerrainSpawning.cpp
    void spawnZombies(int count);
    void spawnExplodingCars(int count);
    void spawnCoins(int count);
    void spawnRoadblocks(int count);
    void spawnDynamite(int count);
    void markObjects(const PieceObjects& objects);
    void spawnPowerUpWithType(int first, int end);
    void spawnCars(int cars, int mines, int zombies, int first, int end);
    void spawnItem(int vertex);
    bool placeObject(SpawnCode code, const b2Vec2& ground, float slope);
    void placeZombie(const b2Vec2& ground);
    void placeMine(const b2Vec2& ground, float slope);
    static engine::Ref<BoxedValue> takeFromPool(BoxedValues& pool, int index, const b2Vec2& place, float angle);
    static void offerPickUp(PickUp& pickUp, const b2Vec2& ground, int heights);

    // TerrainEffects.cpp
    void initAnimations();
    void playZombieSound(const Zombie& zombie);
    void soundIsOver() { zombieVoiceBusy = false; }
    static void playOnce(Node& parent, std::string_view frame, const engine::ActionRef& animation,
                         const engine::Placement& placement);
    void showReward(const RewardStyle& style, int amount, float height);
    void zappFinished(Node* bolt);
    static void explodeFinished(Node* effect);
    void moveFinished(Node* reward);

    // TerrainCoins.cpp
    void loadCoinPatterns();
    int getPatternFromName(std::string_view name) const;
    const CoinPattern* pickPattern(std::span<const std::string_view> names, float x, float spacing) const;
    void placeBridgeCoins(Point deck);
    void coinCollect(Point at);
    void playCoinCollectSound();

    b2World* world = nullptr;
    b2Body* groundBody = nullptr;  ///< carries every ground fixture of the run
    float scale = 1;               ///< the layout factor; the node itself is never scaled, and this hides Node::scale()

    engine::SpriteBatch* batchIngame = nullptr;        ///< zombies, wrecks, coins and explosions
    engine::SpriteBatch* batchIngame2 = nullptr;       ///< road blocks and the bridges' front trusses
    engine::SpriteBatch* batchBehindGround = nullptr;  ///< mines, bridges and the car's ground flames

    // The ground's picture. Entry n of each buffer belongs to vertex n.
    Vertices fillVertices{}, fillTexCoords{}, borderVertices{}, borderTexCoords{};
    std::array<SpawnCode, kMaxVertices> spawnMarkers{};
    int vertexCount = 0;

    // The window and what is drawn of it: positions by vertex, texture coordinates from its first vertex on.
    float offsetX = 0;
    int firstVertex = 0;
    int lastVertex = 0;  ///< one past the end
    Vertices fillDrawVertices{}, fillDrawTexCoords{}, borderDrawVertices{}, borderDrawTexCoords{};
    engine::Ref<engine::Shader> shader;

    // The piece being built and the choice of the next.
    std::vector<BoxedValues> terrainShapes;  ///< by terrainCustomTypes
    std::array<Point, 2000> keyPoints{};     ///< the outline that collides
    int keyPointCount = 0;
    int pieceFirstVertex = 0;
    int cycleStep = 0;
    int minesPerPiece = 0;
    int fuelChance = 20;  ///< per cent, with the matching power-up
    int zapperChance = 20;
    std::array<PowerUpId, kPowerUpSlots.size()> equippedPowerUps{};

    // Cities and the bridges between them.
    std::array<CityTextures, kCityNames.size()> cityTextures;
    engine::Ref<engine::Texture> groundTexture, borderTexture;
    engine::Ref<engine::Texture> previousGroundTexture, previousBorderTexture;
    int themeStage = 0;  ///< the step of kCityCycle
    bool inTransition = false;
    Point bridgeStart;
    float gapWidth = 0;
    Sprites bridgeSprites;
    /// The near wall of the last gorge, which outlives its city's buffers.
    GorgeVertices gorgeFillVertices{}, gorgeFillTexCoords{}, gorgeBorderVertices{}, gorgeBorderTexCoords{};
    int gorgeWallCount = 0;

    // Objects on the road and in their pools.
    BoxedValues zombiePool, zombieActive, carsPool, roadblockPool;
    std::vector<engine::Ref<Dynamite>> dynamitePool, activeDynamites;
    engine::Ref<FuelCan> fuelCan;
    engine::Ref<LightninZapper> zapper;

    // Coins.
    Sprites coinPool;
    Sprites activeCoins;  ///< with those collected, until the window takes them back
    std::vector<engine::Ref<CoinPattern>> coinPatterns;
    Point lastCoinPatternPoint;
    float maxYSinceHighCoins = kNoHeight;
    float lastCoinSoundTime = 0;

    // Effects.
    std::array<engine::ActionRef, animationCount> animations;
    std::vector<engine::Ref<Node>> rewards;
    Sprites lightnings;
    bool zombieVoiceBusy = false;
};
