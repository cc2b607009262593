/*
 * Turns an aircraft object into the player's by adding one concern at a time: weapons, input, HUD,
 * then damage and death. The order carries meaning, because the fire hint goes on a launcher that
 * arming creates, and the HUD takes a cockpit camera that is built just before it. The aircraft
 * must already carry its MeshRenderer, since the wreck is made from that mesh.
 */
#include "content/level/LevelPilot.h"

#include "actors/DamageManager.h"
#include "actors/FireHint.h"
#include "actors/FlightOnHit.h"
#include "actors/FlightView.h"
#include "actors/Indicator.h"
#include "actors/PlayerController.h"
#include "actors/PlayerDead.h"
#include "actors/PlayerManager.h"
#include "actors/Plane_Player.h"
#include "actors/healthManager.h"
#include "content/AircraftCatalogue.h"
#include "content/art/Pictures.h"
#include "content/level/LevelWeapons.h"
#include "content/level/LevelWrecks.h"
#include "platform/combat/WeaponController.h"
#include "platform/combat/WeaponLauncher.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Slider.h"

#include <cmath>

using namespace engine;

namespace {

// Just above and behind the nose, looking ahead over it.
constexpr Vector3 cockpitSeat{0.f, 1.1f, 0.8f};

// The seat is a child of the aircraft and placed in its local space, so the view banks and climbs
// with the plane.
Camera& cockpitCamera(GameObject& aircraft) {
    auto& seat = GameObject::create("CockpitCamera", &aircraft.transform());
    seat.tag = "MainCamera";
    seat.transform().setLocalPosition(cockpitSeat);
    auto& camera = seat.addComponent<Camera>();
    camera.nearClipPlane = 0.2f;
    camera.farClipPlane = 6000.f;
    camera.setEnabled(false);  // the chase camera is on first; the camera key switches
    return camera;
}

void hud(GameObject& aircraft, Camera& cockpit) {
    auto& hud = aircraft.addComponent<Indicator>();
    hud.TargetTag = {"Enemy", "Target"};
    const TexturePtr mark = Pictures::targetMark()->texture;
    hud.NavTexture = {mark, mark};
    hud.Crosshair = Pictures::crosshair()->texture;
    hud.Crosshair_in = hud.Crosshair;
    hud.CockpitCamera = {cockpit};
}

// The hit damage is the catalogue's highest hit points rounded up, so a top value of 120.5 gives
// 121 and not 120, which would leave half a point.
void hitPoints(GameObject& aircraft, Slider* health) {
    auto& damage = aircraft.addComponent<DamageManager>();
    damage.Effect = LevelWrecks::aircraftWreck(aircraft.getComponent<MeshRenderer>()->mesh);
    damage.OnFireParticle = LevelWrecks::fireEffect(aircraft);
    aircraft.addComponent<healthManager>().healthSlider = health;
    // One touch of the scenery ends the flight, whatever the hangar's upgrades.
    aircraft.addComponent<FlightOnHit>().Damage = int(std::ceil(highestHitPoints()));
    aircraft.addComponent<PlayerDead>();
}

} // namespace

namespace LevelPilot {

void equip(GameObject& aircraft, const Cockpit& cockpit) {
    LevelWeapons::Loadout loadout;
    loadout.targetTags = {"Enemy", "Target"};
    loadout.fireButtonIcon = cockpit.fireIcon;
    // The gun comes first in the returned weaponLists, which the front() below relies on.
    WeaponController& weapons = LevelWeapons::arm(aircraft, loadout);
    // On the gun, the weapon a new player fires first.
    weapons.weaponLists.front()->gameObject().addComponent<FireHint>();
    aircraft.addComponent<PlayerController>().View = cockpit.view;
    aircraft.addComponent<Plane_Player>();
    // The camera is made while the argument is evaluated, so it exists before the HUD stores it.
    hud(aircraft, cockpitCamera(aircraft));
    aircraft.addComponent<PlayerManager>();
    hitPoints(aircraft, cockpit.health);
}

} // namespace LevelPilot
