#include "content/scenes/MenuBackdrop.h"

#include "content/AircraftCatalogue.h"
#include "content/art/AircraftMesh.h"
#include "content/art/Pictures.h"
#include "content/level/LevelWorld.h"
#include "frontend/CirclingFlight.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <memory>

using namespace engine;

namespace content::MenuBackdrop {

namespace {

struct Circuit {
    Vector3 centre;
    float radius;
    float degreesPerSecond;
    float startDegrees;
};

void circlingAircraft(const AircraftDesign& design, const Circuit& circuit) {
    auto& aircraft = GameObject::create("Backdrop" + design.name);
    auto& renderer = aircraft.addComponent<MeshRenderer>();
    renderer.mesh = AircraftMesh::build(design.shape);
    renderer.material = std::make_shared<Material>();
    renderer.material->mainTexture = Pictures::paint(design.paints.front());
    auto& flight = aircraft.addComponent<CirclingFlight>();
    flight.centre = circuit.centre;
    flight.radius = circuit.radius;
    flight.degreesPerSecond = circuit.degreesPerSecond;
    flight.startDegrees = circuit.startDegrees;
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
    LevelWorld::build();
    camera();
    const auto& catalogue = aircraftCatalogue();
    circlingAircraft(catalogue.front(), {{-12.f, 36.f, -445.f}, 16.f, 22.f, 200.f});
    circlingAircraft(catalogue.back(), {{-10.f, 60.f, -330.f}, 40.f, -14.f, 120.f});
}

} // namespace content::MenuBackdrop
