#include "content/level/LevelWorld.h"

#include "actors/SnowManMove.h"
#include "content/Terrain.h"
#include "content/WorldLayout.h"
#include "content/art/BuildingMesh.h"
#include "content/art/RunwayMesh.h"
#include "content/art/TerrainMesh.h"
#include "content/art/TreeMesh.h"
#include "platform/core/GameObject.h"
#include "platform/core/math/Vector2.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/render/GroundCover.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr float runwayTop = 0.6f;  // metres above the flat airfield ground
constexpr float apronTop = 0.15f;  // the paved ground round a runway, just over the grass
constexpr float apronMargin = 60.f;  // metres of it beside and beyond the runway, short of the hangars
constexpr float seaLevel = -12.f;  // below the lowest farmland, so the sea shows only past the world's edge

MaterialPtr material(const std::string& name, Color color = Color::white()) {
    auto made = std::make_shared<Material>();
    made->name = name;
    made->color = color;
    return made;
}

GameObject& scenery(const std::string& name, Transform& parent, MeshPtr mesh, MaterialPtr look, Vector3 position,
                    float heading = 0.f) {
    auto& object = GameObject::create(name, &parent);
    object.transform().setPositionAndRotation(position, Quaternion::euler(0.f, heading, 0.f));
    auto& renderer = object.addComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(look);
    return object;
}


// The apron round a runway: half its size across and along.
Vector2 apronHalfSize(const WorldLayout::Runway& runway) {
    return {runway.width * 0.5f + apronMargin, runway.length * 0.5f + apronMargin};
}

// The ground an apron hides, short of its rim: the apron stands apronTop over the ground,
// and a view that low across the rim finds the ground beyond the hole's edge.
TerrainMesh::Paved underApron(const WorldLayout::Runway& runway) {
    constexpr float rimMargin = 20.f;  // apronTop / 20 m: hidden from views above half a degree
    const Vector2 half = apronHalfSize(runway) - Vector2::one() * rimMargin;
    return {runway.centre.x - half.x, runway.centre.z - half.y, runway.centre.x + half.x, runway.centre.z + half.y};
}

// Builds the ground and returns the height of its lowest sample.
float terrain(Transform& world) {
    std::vector<float> heights = TerrainMesh::heights();
    const float lowest = *std::min_element(heights.begin(), heights.end());
    const std::vector<TerrainMesh::Paved> paved{underApron(WorldLayout::homeField), underApron(WorldLayout::ridgeField)};
    auto& ground = GameObject::create("Terrain", &world);
    ground.transform().setPosition(TerrainMesh::origin());
    ground.tag = "Scene";  // flying into the ground hurts
    auto look = material("terrain");
    std::vector<MeshPtr> near = TerrainMesh::tiles(heights, paved), distant = TerrainMesh::distantTiles(heights, paved);
    for (size_t i = 0; i < near.size(); ++i) {
        auto& part = scenery("Tile" + std::to_string(i + 1), ground.transform(), std::move(near[i]), look,
                             TerrainMesh::origin());
        auto& renderer = *part.getComponent<MeshRenderer>();
        // The rolling ground shades itself by its normals; drawing it into the shadow map costs more than it shows.
        renderer.castShadows = false;
        renderer.distantMesh = std::move(distant[i]);
        renderer.distantFrom = TerrainMesh::distantFrom;
    }
    ground.addComponent<GroundCollider>().setHeightField(Terrain::gridColumns, Terrain::gridColumns, Terrain::cellSize,
                                                          std::move(heights));
    return lowest;
}

// An aircraft that rolls off the runway while taxiing is on the airport, not in the scenery.
void apron(Transform& field, const WorldLayout::Runway& runway) {
    const Vector2 half = apronHalfSize(runway);
    const float width = half.x * 2.f, length = half.y * 2.f;
    auto& paving = scenery("Apron", field, Mesh::plane(width, length, RunwayMesh::pavingCell),
                           material("apron", Color::rgb8(112, 118, 104)), runway.centre + Vector3{0.f, apronTop, 0.f});
    paving.tag = "Airport";
    paving.getComponent<MeshRenderer>()->castShadows = false;
    auto& slab = paving.addComponent<BoxCollider>();
    slab.setSize({width, 1.f, length});
    slab.setCenter({0.f, -0.5f, 0.f});
}

// A square of water span wide with a square hole under the land: drawn under the whole
// land, the sea was shaded over most of the view before the ground covered it again.
MeshPtr waterAround(float span) {
    constexpr float underTheRim = 100.f;  // metres the hole stops short of the land's edge
    constexpr float cell = 1500.f;        // vertices close enough to carry the sun's glint
    constexpr float hole = 2.f * (WorldLayout::worldHalfSize - underTheRim);
    const float band = (span - hole) * 0.5f, middle = (span + hole) * 0.25f;
    auto water = std::make_shared<Mesh>();
    water->name = "sea";
    // South and north bands the whole span wide, west and east ones between them.
    for (float side : {-1.f, 1.f}) {
        water->append(*Mesh::plane(span, band, cell), Matrix4x4::translate({0.f, 0.f, side * middle}));
        water->append(*Mesh::plane(band, hole, cell), Matrix4x4::translate({side * middle, 0.f, 0.f}));
    }
    return water;
}

// The sea round the land: flying past the hills into it ends the flight like the ground does.
constexpr float seaSpan = WorldLayout::worldHalfSize * 8.f;

void sea(Transform& world) {
    auto& water = scenery("Sea", world, waterAround(seaSpan), material("sea", Color::rgb8(38, 84, 128)),
                          {0.f, seaLevel, 0.f});
    water.tag = "Scene";
    water.getComponent<MeshRenderer>()->castShadows = false;
    water.addComponent<GroundCollider>();
}

// A runway with its apron, a hangar row and a tower to its east.
void airfield(Transform& world, const std::string& name, const WorldLayout::Runway& runway) {
    auto& field = GameObject::create(name, &world);
    field.transform().setPosition(runway.centre);
    // The runway is a slab standing just proud of the ground, so a hard or belly landing
    // touches the airport and not the scenery.
    auto& strip = scenery("Runway", field.transform(), RunwayMesh::build(runway.length, runway.width),
                          material("runway"), runway.centre + Vector3{0.f, runwayTop, 0.f});
    strip.tag = "Airport";
    // Flat on the apron, it would shade nothing but a texel's edge and fill the shadow map.
    strip.getComponent<MeshRenderer>()->castShadows = false;
    auto& slab = strip.addComponent<BoxCollider>();
    slab.setSize({runway.width, 1.f, runway.length});
    slab.setCenter({0.f, -0.5f, 0.f});
    apron(field.transform(), runway);
    auto hangar = BuildingMesh::hangar();
    auto walls = material("building");
    for (int i = 0; i < 3; ++i) {
        Vector3 at = runway.centre + Vector3{runway.width * 0.5f + 90.f, 0.f, -120.f + float(i) * 48.f};
        auto& shed = scenery("Hangar" + std::to_string(i + 1), field.transform(), hangar, walls, at);
        shed.tag = "Scene";
        shed.addComponent<BoxCollider>().setSize({30.f, 16.f, 40.f});
        shed.getComponent<BoxCollider>()->setCenter({0.f, 8.f, 0.f});
    }
    Vector3 towerAt = runway.centre + Vector3{runway.width * 0.5f + 80.f, 0.f, 120.f};
    scenery("Tower", field.transform(), BuildingMesh::tower(), walls, towerAt);
}

// A grove drawn as square patches of its trees: a camera or the sun's shadow draws only
// the patches near what it sees, not the whole grove.
void grovePatches(Transform& world, const std::string& name, Vector3 centre, const std::vector<Vector3>& feet,
                  const std::vector<float>& heights) {
    constexpr float patchSide = 300.f;
    std::map<std::pair<int, int>, std::pair<std::vector<Vector3>, std::vector<float>>> patches;
    for (size_t i = 0; i < feet.size(); ++i) {
        auto& patch = patches[{int(std::floor((feet[i].x - centre.x) / patchSide)),
                               int(std::floor((feet[i].z - centre.z) / patchSide))}];
        patch.first.push_back(feet[i]);
        patch.second.push_back(heights[i]);
    }
    auto look = material("trees");
    int index = 0;
    for (auto& [cell, patch] : patches) {
        auto& renderer = *scenery(name + "Patch" + std::to_string(++index), world,
                                  TreeMesh::grove(patch.first, patch.second), look, {})
                              .getComponent<MeshRenderer>();
        renderer.distantMesh = TreeMesh::distantGrove(patch.first, patch.second);
        renderer.distantFrom = TreeMesh::distantFrom;
    }
}

// Trees scattered over the farmland, clear of the runways, in a few groves.
void trees(Transform& world) {
    // Its own generator: the same forest every load, whatever the game's Random does.
    std::mt19937 generator(2024);
    auto range = [&generator](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(generator); };
    constexpr int groves = 6, treesPerGrove = 120;
    for (int g = 0; g < groves; ++g) {
        std::vector<Vector3> feet;
        std::vector<float> heights;
        float centreX = range(-2500.f, 3500.f), centreZ = range(-1500.f, 4500.f);
        for (int attempt = 0; attempt < treesPerGrove * 20 && int(feet.size()) < treesPerGrove; ++attempt) {
            float x = centreX + range(-450.f, 450.f), z = centreZ + range(-450.f, 450.f);
            float ground = Terrain::heightAt(x, z);
            // Only on the rolling farmland: not on the flat airfields nor up the hills.
            if (std::abs(ground) < 0.05f || ground > 60.f) continue;
            feet.push_back({x, ground, z});
            heights.push_back(range(7.f, 15.f));
        }
        grovePatches(world, "Grove" + std::to_string(g + 1), {centreX, 0.f, centreZ}, feet, heights);
    }
}

// Hot-air balloons over the farmland beside the take-off line, each bobbing at its own pace.
void balloons(Transform& world) {
    struct Balloon {
        Vector3 at;
        Color envelope;
        float bob;  // metres per second
    };
    const Balloon flock[] = {
        {{-260.f, 90.f, 700.f}, Color::rgb8(226, 64, 52), 1.6f},
        {{320.f, 125.f, 1150.f}, Color::rgb8(250, 196, 40), 1.2f},
        {{-170.f, 165.f, 1700.f}, Color::rgb8(60, 150, 220), 1.9f},
    };
    static const MeshPtr envelope = Mesh::sphere(9.f, 16);
    static const MeshPtr basket = Mesh::box({3.f, 2.f, 3.f});
    auto wicker = material("basket", Color::rgb8(120, 84, 48));
    int index = 0;
    for (const Balloon& balloon : flock) {
        auto& object = GameObject::create("Balloon" + std::to_string(++index), &world);
        object.transform().setPosition(balloon.at);
        scenery("Envelope", object.transform(), envelope, material("balloon", balloon.envelope), balloon.at);
        scenery("Basket", object.transform(), basket, wicker, balloon.at - Vector3{0.f, 13.f, 0.f});
        auto& bob = object.addComponent<SnowManMove>();
        bob.Lowerlimit = balloon.at.y - 8.f;
        bob.Uperlimit = balloon.at.y + 8.f;
        bob.MoveSpeed = balloon.bob;
    }
}

} // namespace

namespace LevelWorld {

void build() {
    auto& world = GameObject::create("World");
    const float lowestLand = terrain(world.transform());
    sea(world.transform());
    // The land and the sea round it leave no gap: the sky need not be drawn where they are.
    auto& cover = world.addComponent<GroundCover>();
    cover.lowest = std::min(lowestLand, seaLevel);
    cover.reach = seaSpan * 0.5f;
    airfield(world.transform(), "HomeField", WorldLayout::homeField);
    airfield(world.transform(), "RidgeField", WorldLayout::ridgeField);
    trees(world.transform());
    balloons(world.transform());
}

} // namespace LevelWorld
