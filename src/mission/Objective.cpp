/*
 * Works out the pilot's next goal from what stands in the scene at the moment of the call, keeping
 * nothing between calls. Four finders each return one goal or nothing, and current takes the first
 * answer in a fixed order, so a landing zone comes up only when checkpoints, gates and targets
 * have all run out.
 */
#include "mission/Objective.h"

#include "actors/DamageManager.h"
#include "mission/RaceCheckPoint.h"
#include "mission/checkPoint.h"
#include "mission/landingCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/flight/AeroplaneController.h"
#include "platform/physics/BoxCollider.h"

#include <algorithm>

namespace {

using engine::Vector3;

// Touch down this far past the runway's near end, leaving the rest to stop on.
constexpr float touchdownPastThreshold = 150.f;

std::optional<Objective> activeCheckpoint() {
    const auto checkpoints = engine::findObjectsOfType<checkPoint>();
    if (checkpoints.empty()) return std::nullopt;
    const engine::GameObject& ring = checkpoints.front()->gameObject();
    return Objective{Objective::Kind::FlyThrough, ring.name, ring.transform().position(), {}};
}

// Gates count only in their order, the lowest index first.
std::optional<Objective> nextGate() {
    auto gates = engine::findObjectsOfType<RaceCheckPoint>();
    std::erase_if(gates, [](const RaceCheckPoint* gate) { return gate->playerHits; });
    if (gates.empty()) return std::nullopt;
    // The list is known not to be empty here, so the result can be dereferenced; of equal indexes
    // the first found wins.
    const RaceCheckPoint* next = *std::ranges::min_element(
        gates, {}, [](const RaceCheckPoint* gate) { return gate->myCheckPointIndex; });
    const engine::GameObject& gate = next->gameObject();
    // The counted opening sits above the gate's foot.
    const auto* opening = gate.getComponent<engine::Collider>();
    const Vector3 centre = opening ? opening->bounds().center : gate.transform().position();
    return Objective{Objective::Kind::FlyThrough, gate.name, centre, {}};
}

// Shot-down targets are switched off, so only the standing ones are found.
std::optional<Objective> nearestTarget() {
    const auto* aircraft = engine::findObjectOfType<engine::AeroplaneController>();
    // Nearness is measured from the aircraft, so without one there is no target to offer.
    if (!aircraft) return std::nullopt;
    const Vector3 from = aircraft->transform().position();
    const DamageManager* nearest = nullptr;
    for (const DamageManager* standing : engine::findObjectsOfType<DamageManager>()) {
        if (!standing->countAsObjective) continue;
        // The first counted target is taken as it comes, and later ones replace it only when
        // strictly closer.
        if (!nearest || Vector3::distance(standing->transform().position(), from) <
                            Vector3::distance(nearest->transform().position(), from))
            nearest = standing;
    }
    if (!nearest) return std::nullopt;
    const engine::GameObject& target = nearest->gameObject();
    return Objective{Objective::Kind::Attack, target.name, target.transform().position(), {}, &target};
}

// The zone covers the runway along its forward axis.
std::optional<Objective> landingZone() {
    for (const landingCollider* zone : engine::findObjectsOfType<landingCollider>()) {
        if (zone->ok) continue;
        const engine::GameObject& object = zone->gameObject();
        const auto* area = object.getComponent<engine::BoxCollider>();
        if (!area) continue;
        const Vector3 runway = object.transform().forward();
        const engine::Bounds bounds = area->bounds();
        // The underside of the box at its centre, taken as ground level.
        const Vector3 ground{bounds.center.x, bounds.center.y - bounds.extents.y, bounds.center.z};
        // Steps back from the centre towards the near end. For a box 1000 long that is 500 - 150 =
        // 350 back, leaving the point 150 past the near end.
        const Vector3 touchdown = ground - runway * (area->size().z * 0.5f - touchdownPastThreshold);
        return Objective{Objective::Kind::Land, object.name, touchdown, runway};
    }
    return std::nullopt;
}

} // namespace

// The order of these tries is the order of play; moving one changes which goal hides the others.
std::optional<Objective> Objective::current() {
    if (auto checkpoint = activeCheckpoint()) return checkpoint;
    if (auto gate = nextGate()) return gate;
    if (auto target = nearestTarget()) return target;
    return landingZone();
}

