/*
 * Builds the map in one pass: it sets the daytime environment, creates a World root with the
 * ground, then adds one area per mission under it. An area is a yard, split walls, houses, crates
 * and a row of trees, all placed from the mission's centre. Walls, houses, roofs and crates go
 * through block, so they are solid, while the yard and trees are only drawn.
 */
#include "content/shooter/ShooterWorld.h"

#include "content/art/TreeMesh.h"
#include "content/level/LevelEnvironments.h"
#include "content/shooter/ShooterMissions.h"
#include "platform/core/GameObject.h"
#include "platform/core/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

using namespace engine;

namespace ShooterWorld {

namespace {

constexpr float halfSide = 50.f;   // each mission's walled square
constexpr float gate = 12.f;       // the opening in the middle of every wall
constexpr float wallHeight = 3.f;
constexpr float wallThickness = 0.6f;

MaterialPtr paint(const std::string& name, Color color) {
    auto made = std::make_shared<Material>();
    made->name = name;
    made->color = color;
    return made;
}

// A solid box: drawn and collided alike.
void block(Transform& parent, const std::string& name, Vector3 centre, Vector3 size, const MaterialPtr& look,
           float heading = 0.f) {
    auto& object = GameObject::create(name, &parent);
    object.transform().setPositionAndRotation(centre, Quaternion::euler(0.f, heading, 0.f));
    auto& renderer = object.addComponent<MeshRenderer>();
    renderer.mesh = Mesh::box(size);
    renderer.material = look;
    // The collider takes the same size as the mesh, so what is seen and what is hit stay equal.
    object.addComponent<BoxCollider>().setSize(size);
}

void ground(Transform& world) {
    auto& object = GameObject::create("Ground", &world);
    object.addComponent<GroundCollider>();
    auto& renderer = object.addComponent<MeshRenderer>();
    renderer.mesh = Mesh::plane(1600.f, 900.f, 100.f);  // cells carry the sun's highlight across it
    renderer.material = paint("dirt", Color::rgb8(150, 136, 100));
    renderer.castShadows = false;
}

// Four walls, each split by its gate.
void walls(Transform& area, Vector3 centre, const MaterialPtr& look) {
    // Each wall is two pieces with the gate between them: piece = 50 - 6 = 44 and offset = 6 + 22
    // = 28, so a piece runs from 6 to 50 and the gap is 12 wide.
    const float piece = halfSide - gate / 2.f;
    const float offset = gate / 2.f + piece / 2.f;
    // Side picks one of two opposite walls and half the piece left or right of its gate, giving
    // eight blocks. Each centre is raised by half the wall's height so that the base rests at the
    // centre's level.
    for (float side : {-1.f, 1.f})
        for (float half : {-1.f, 1.f}) {
            block(area, "WallNS", centre + Vector3{half * offset, wallHeight / 2.f, side * halfSide},
                  {piece, wallHeight, wallThickness}, look);
            block(area, "WallEW", centre + Vector3{side * halfSide, wallHeight / 2.f, half * offset},
                  {wallThickness, wallHeight, piece}, look);
        }
}

void area(Transform& world, const ShooterMissions::Mission& mission) {
    // Statics, so all the areas share these five materials.
    static const MaterialPtr wall = paint("wall", Color::rgb8(176, 164, 140));
    static const MaterialPtr house = paint("house", Color::rgb8(196, 180, 150));
    static const MaterialPtr roof = paint("roof", Color::rgb8(130, 70, 50));
    static const MaterialPtr crate = paint("crate", Color::rgb8(120, 92, 56));
    static const MaterialPtr floor = paint("yard", Color::rgb8(168, 156, 124));
    // The group is not moved to the mission's centre, so each position below has to add c itself.
    auto& group = GameObject::create(mission.place, &world);
    const Vector3 c = mission.centre;
    auto& yard = GameObject::create("Yard", &group.transform());
    // Lifted slightly because two planes at the same height would flicker against the ground.
    yard.transform().setPosition(c + Vector3{0.f, 0.01f, 0.f});
    auto& yardLook = yard.addComponent<MeshRenderer>();
    yardLook.mesh = Mesh::plane(2.f * halfSide, 2.f * halfSide);
    yardLook.material = floor;
    yardLook.castShadows = false;
    walls(group.transform(), c, wall);
    for (Vector3 at : mission.buildings) {
        // Block takes a centre, so a house 5 high is raised by 2.5 to stand on the ground. The
        // roof, 0.6 thick and centred at 5.3, starts exactly at 5; change the two together.
        block(group.transform(), "House", c + at + Vector3{0.f, 2.5f, 0.f}, {9.f, 5.f, 8.f}, house);
        block(group.transform(), "Roof", c + at + Vector3{0.f, 5.3f, 0.f}, {9.6f, 0.6f, 8.6f}, roof);
    }
    for (Vector3 at : mission.cover) block(group.transform(), "Crate", c + at + Vector3{0.f, 0.6f, 0.f}, {2.4f, 1.2f, 1.2f}, crate);
    std::vector<Vector3> feet;
    std::vector<float> heights;
    // Eight trees in a staggered row outside the +z wall. For i = 4, along is -40 + 44 = 4, z is
    // 50 + 8 + 3 = 61 and the height is 7.
    for (int i = 0; i < 8; ++i) {
        const float along = -40.f + 11.f * float(i);
        feet.push_back(c + Vector3{along, 0.f, halfSide + 8.f + float(i % 3) * 3.f});
        heights.push_back(7.f + float(i % 4));
    }
    auto& grove = GameObject::create("Trees", &group.transform());
    auto& trees = grove.addComponent<MeshRenderer>();
    // The whole row is one mesh on one renderer, with the centre already in the feet positions.
    trees.mesh = TreeMesh::grove(feet, heights);
    trees.material = paint("trees", Color::white());
}

} // namespace

void build() {
    LevelEnvironments::clearDay();
    auto& world = GameObject::create("World");
    ground(world.transform());
    for (const ShooterMissions::Mission& mission : ShooterMissions::all()) area(world.transform(), mission);
}

} // namespace ShooterWorld
