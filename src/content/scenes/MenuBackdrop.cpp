/*
 * Builds the scenery behind the main menu: the level world under a clear day, a fixed camera, a
 * chain of fly-pasts and two circling aircraft. Fly-pasts and circling aircraft share one mesh and
 * paint helper and differ only in the movement components added to them.
 */
#include "content/scenes/MenuBackdrop.h"

#include "actors/whenDisableOnNext.h"
#include "content/AircraftCatalogue.h"
#include "content/art/AircraftMesh.h"
#include "content/art/Pictures.h"
#include "content/level/LevelEnvironments.h"
#include "content/level/LevelWorld.h"
#include "frontend/CirclingFlight.h"
#include "mission/MyWayPoint.h"
#include "mission/hideMeAfter.h"
#include "mission/nextPlaneActivator.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace content::MenuBackdrop {

namespace {

// A circle for one aircraft. The sign of degreesPerSecond sets the direction of turn.
struct Circuit {
    Vector3 centre;
    float radius;
    float degreesPerSecond;
    float startDegrees;
};

// Out of the view on the left, over the runway's far end; in the four seconds before it
// hides itself it crosses to beyond the right edge.
constexpr Vector3 flyPastStart{-190.f, 52.f, -340.f};
// Four seconds at this speed cover 380 metres, which takes the aircraft from x = -190 to x = 190.
// Changing the speed or the start also moves the point where it vanishes.
constexpr float flyPastSpeed = 95.f;  // metres per second

// Uses the design's first paint, so each design needs at least one. The role goes before the
// design's name to tell a circling aircraft from a passing one.
GameObject& backdropAircraft(const AircraftDesign& design, const std::string& role) {
    auto& aircraft = GameObject::create(role + design.name);
    auto& renderer = aircraft.addComponent<MeshRenderer>();
    renderer.mesh = AircraftMesh::build(design.shape);
    renderer.material = std::make_shared<Material>();
    renderer.material->mainTexture = Pictures::paint(design.paints.front());
    return aircraft;
}

void circlingAircraft(const AircraftDesign& design, const Circuit& circuit) {
    auto& aircraft = backdropAircraft(design, "Backdrop");
    auto& flight = aircraft.addComponent<CirclingFlight>();
    flight.centre = circuit.centre;
    flight.radius = circuit.radius;
    flight.degreesPerSecond = circuit.degreesPerSecond;
    flight.startDegrees = circuit.startDegrees;
}

// The catalogue's aircraft pass behind the menu one after another; each leaves the view
// and switches itself off, and the next follows a second later.
void flyPasts(const std::vector<AircraftDesign>& catalogue) {
    auto& parade = GameObject::create("FlyPasts").addComponent<nextPlaneActivator>();
    for (size_t i = 0; i < catalogue.size(); ++i) {
        auto& aircraft = backdropAircraft(catalogue[i], "FlyPast");
        // The quarter turn points the nose along +x, from left to right for the camera. The flight
        // direction below is forward in the aircraft's own frame.
        aircraft.transform().setPositionAndRotation(flyPastStart, Quaternion::euler(0.f, 90.f, 0.f));
        auto& flight = aircraft.addComponent<MyWayPoint>();
        flight.speed = flyPastSpeed;
        flight.direction = Vector3::forward();
        aircraft.addComponent<hideMeAfter>();
        aircraft.addComponent<whenDisableOnNext>();
        // Only the first aircraft starts active. The others wait in catalogue order in the
        // parade's list until their turn comes.
        aircraft.setActive(i == 0);
        parade.planes.emplace_back(aircraft);
    }
}

void camera() {
    auto& object = GameObject::create("MenuCamera");
    object.tag = "MainCamera";
    object.transform().setPosition({-30.f, 14.f, -520.f});
    object.transform().lookAt(Vector3{20.f, 40.f, -300.f});
    auto& view = object.addComponent<Camera>();
    view.fieldOfView = 50.f;
    view.farClipPlane = 6000.f;
}

} // namespace

void build() {
    LevelEnvironments::clearDay();
    LevelWorld::build();
    camera();
    const auto& catalogue = aircraftCatalogue();
    flyPasts(catalogue);
    // The catalogue must not be empty. At 22 degrees per second the first aircraft needs about 16
    // seconds for a circle; the last turns the other way and takes about 26.
    circlingAircraft(catalogue.front(), {{-12.f, 36.f, -445.f}, 16.f, 22.f, 200.f});
    circlingAircraft(catalogue.back(), {{-10.f, 60.f, -330.f}, 40.f, -14.f, 120.f});
}

} // namespace content::MenuBackdrop
