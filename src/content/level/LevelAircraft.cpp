/*
 * Turns each catalogue design into an inactive aircraft and returns one switch-manager entry for
 * it, in catalogue order. The end camera is attached first, then the physics and flight parts,
 * then the mesh and paint. All the aircraft are wired to the same chase camera and throttle
 * slider, so those two must exist before this runs.
 */
#include "content/level/LevelAircraft.h"

#include "actors/ActionCamera.h"
#include "content/AircraftCatalogue.h"
#include "content/art/AircraftMesh.h"
#include "content/art/Pictures.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/flight/AeroplaneAudio.h"
#include "platform/flight/AeroplaneController.h"
#include "platform/flight/LandingGear.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Slider.h"

#include <memory>

using namespace engine;

namespace {

// Beside the spawn and ahead of it, so the won aircraft flies past the lens.
constexpr Vector3 endCameraOffset{-28.f, 9.f, 70.f};

void endOfLevelCamera(GameObject& aircraft, GameObject& chaseCamera) {
    auto& object = GameObject::create("ActionCamera", &aircraft.transform());
    object.tag = "MainCamera";
    // The offset is local to the aircraft, so it turns with the aircraft's heading.
    object.transform().setLocalPosition(endCameraOffset);
    object.addComponent<Camera>().fieldOfView = 50.f;
    auto& camera = object.addComponent<ActionCamera>();
    camera.target = aircraft.transform();
    camera.flighTCamea = chaseCamera;
    object.setActive(false);
}

void flightModel(GameObject& aircraft, const AircraftDesign& design, Slider& throttle) {
    aircraft.addComponent<Rigidbody>();
    // The box covers 70% of the fuselage length, so a 10 m fuselage gets a 7 m box.
    aircraft.addComponent<BoxCollider>().setSize({2.f, 1.f, design.shape.fuselageLength * 0.7f});
    aircraft.addComponent<LandingGear>();
    auto& controller = aircraft.addComponent<AeroplaneController>();
    // Scene values; the switch manager replaces them with the hangar's stats.
    controller.maxEnginePower = design.power;
    // The design's speed is what goes into autoTurnPitch, whatever the field's name suggests.
    controller.autoTurnPitch = design.speed;
    controller.speedSlider = throttle;
    auto& engineSound = aircraft.addComponent<AudioSource>();
    // Activating the aircraft does not start the sound by itself; once played, it repeats.
    engineSound.playOnAwake = false;
    engineSound.loop = true;
    aircraft.addComponent<AeroplaneAudio>();
}

TruckSwitchManager::properties paintedBody(GameObject& aircraft, const AircraftDesign& design) {
    TruckSwitchManager::properties entry;
    entry.player = aircraft;
    for (const auto& paint : design.paints) entry.planeTextures.push_back(Pictures::paint(paint));
    // Each aircraft gets a material of its own, held by both the entry and the renderer. Changing
    // the texture through the entry therefore repaints this aircraft and no other.
    entry.playerMaterial = std::make_shared<Material>();
    entry.playerMaterial->name = design.name + "Paint";
    // A design needs at least one paint, since front() has no meaning on an empty list. The first
    // paint is the starting look.
    entry.playerMaterial->mainTexture = entry.planeTextures.front();
    auto& renderer = aircraft.addComponent<MeshRenderer>();
    renderer.mesh = AircraftMesh::build(design.shape);
    renderer.material = entry.playerMaterial;
    return entry;
}

} // namespace

namespace LevelAircraft {

std::vector<TruckSwitchManager::properties> build(GameObject& chaseCamera, Slider& throttle) {
    std::vector<TruckSwitchManager::properties> entries;
    for (const auto& design : aircraftCatalogue()) {
        auto& aircraft = GameObject::create(design.name);
        aircraft.tag = "Player";
        endOfLevelCamera(aircraft, chaseCamera);
        flightModel(aircraft, design, throttle);
        entries.push_back(paintedBody(aircraft, design));
        aircraft.setActive(false);
    }
    return entries;
}

} // namespace LevelAircraft
