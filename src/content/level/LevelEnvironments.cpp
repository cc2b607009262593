/*
 * A table of three weathers drives everything here. Each row becomes an inactive object holding
 * its look, its sun and its cloud deck, all under one root and returned in table order. A scene
 * with a single sky skips those objects: the first row's look is applied to the render settings at
 * once, with a sun of its own and no cloud deck.
 */
#include "content/level/LevelEnvironments.h"

#include "actors/MOVE_TEXTURE.h"
#include "content/LevelDesign.h"
#include "content/WorldLayout.h"
#include "content/art/CloudTexture.h"
#include "platform/core/GameObject.h"
#include "platform/render/EnvironmentLook.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

#include <memory>
#include <string>

using namespace engine;

namespace {

// The table fills these fields by position, so adding or moving one means changing every row.
struct Weather {
    std::string name;
    RenderEnvironment look;
    Vector3 sunAngles;
    Color sunColor;
    float sunIntensity;
    Color cloudTint;  // lit from below only by the ambient, hence brighter than white
    float cloudHeight;
};

// In the order of LevelDesign::Environment.
const Weather weathers[] = {
    {"ClearDay",
     {Color::rgb8(196, 214, 232), 0.00018f, true, Color::rgb8(58, 112, 196), Color::rgb8(190, 214, 236),
      Color::rgb8(120, 130, 150)},
     {48.f, -35.f, 0.f}, Color::rgb8(255, 246, 226), 1.1f, {1.9f, 1.9f, 1.9f, 0.5f}, 900.f},
    {"Evening",
     {Color::rgb8(222, 170, 140), 0.00024f, true, Color::rgb8(46, 58, 120), Color::rgb8(246, 164, 110),
      Color::rgb8(150, 126, 124)},
     {16.f, -70.f, 0.f}, Color::rgb8(255, 182, 128), 1.05f, {2.2f, 1.6f, 1.5f, 0.7f}, 800.f},
    {"Overcast",
     {Color::rgb8(150, 158, 168), 0.00042f, true, Color::rgb8(112, 120, 134), Color::rgb8(168, 174, 182),
      Color::rgb8(140, 144, 152)},
     {62.f, -20.f, 0.f}, Color::rgb8(200, 206, 214), 0.55f, {1.3f, 1.32f, 1.38f, 0.95f}, 520.f},
};

// One repeat of the cloud texture covers this distance; a span of 8000 m would give 8 repeats each
// way.
constexpr float cloudTileMetres = 1000.f;

// The parent may be null, as for the clear-day scene, where the sun belongs to no environment
// object.
GameObject& sun(const Weather& weather, Transform* parent) {
    auto& object = GameObject::create("Sun", parent);
    object.transform().setEulerAngles(weather.sunAngles);
    auto& light = object.addComponent<Light>();
    light.color = weather.sunColor;
    light.intensity = weather.sunIntensity;
    return object;
}

// A deck over the whole world, facing down, its clouds drifting along it.
void cloudDeck(const Weather& weather, Transform& parent) {
    // The texture is built once and shared by the decks, while each deck gets its own material, so
    // tint and scrolling stay separate.
    static const TexturePtr clouds = CloudTexture::build();
    constexpr float span = WorldLayout::worldHalfSize * 2.f;
    auto& deck = GameObject::create("CloudDeck", &parent);
    // Half a turn about z flips the plane's upper face downwards, where the aircraft below can see
    // it.
    deck.transform().setPositionAndRotation({0.f, weather.cloudHeight, 0.f}, Quaternion::euler(0.f, 0.f, 180.f));
    auto look = std::make_shared<Material>();
    look->name = "clouds";
    look->color = weather.cloudTint;
    look->mainTexture = clouds;
    look->mainTextureScale = Vector2::one() * (span / cloudTileMetres);
    look->transparent = true;
    auto& renderer = deck.addComponent<MeshRenderer>();
    renderer.mesh = Mesh::plane(span, span);
    // The pointer is moved away here, so the material has to be fully set up before this line.
    renderer.material = std::move(look);
    // A deck as wide as the world would otherwise put all the ground in shadow.
    renderer.castShadows = false;
    deck.addComponent<MOVE_TEXTURE>();
}

GameObject& environment(const Weather& weather, Transform& parent) {
    auto& object = GameObject::create(weather.name, &parent);
    object.addComponent<EnvironmentLook>().look = weather.look;
    sun(weather, &object.transform());
    cloudDeck(weather, object.transform());
    // Switching off the parent also keeps its sun and deck out of the scene, so the suns of
    // unpicked weathers add no light.
    object.setActive(false);
    return object;
}

} // namespace

namespace LevelEnvironments {

std::vector<Ref<GameObject>> build() {
    auto& root = GameObject::create("Environments");
    std::vector<Ref<GameObject>> variants;
    for (const Weather& weather : weathers) variants.emplace_back(environment(weather, root.transform()));
    return variants;
}

void clearDay() {
    // Relies on ClearDay staying the first row of the table.
    RenderSettings::restore(weathers[0].look);
    sun(weathers[0], nullptr);
}

} // namespace LevelEnvironments
