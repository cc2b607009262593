#include "mission/RaceCheckPoint.h"

#include "mission/CheckSound.h"
#include "mission/GameManager.h"
#include "mission/HOW_MANY_OBJECT_HERE.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/widgets/MapMarker.h"

#include <memory>

using namespace engine;

Static<int> RaceCheckPoint::playerPickPoint = -1;
Static<int> RaceCheckPoint::enemyPickPoint = -1;

namespace {
// The gate gets a material of its own so that gates sharing one are not all recoloured.
void recolour(GameObject& body, Color color) {
    auto* renderer = body.getComponent<MeshRenderer>();
    if (!renderer || !renderer->material) return;
    renderer->material = std::make_shared<Material>(*renderer->material);
    renderer->material->color = color;
}
} // namespace

// Every race starts from zero, whatever an earlier level left behind.
void RaceCheckPoint::start() {
    playerPickPoint = 0;
    enemyPickPoint = 0;
}

void RaceCheckPoint::onTriggerEnter(Collider& other) {
    if (other.compareTag(playerTag) && !playerHits)
        playerEntered();
    else if (other.compareTag(enemyTag))
        enemyEntered();
    decideRace();
}

void RaceCheckPoint::playerEntered() {
    if (playerPickPoint != myCheckPointIndex + 1) {
        indication->setActive(true);
        return;
    }
    markPassed();
}

void RaceCheckPoint::markPassed() {
    playerHits = true;
    playerValue = ++playerPickPoint;
    if (myCubeCollider) recolour(*myCubeCollider, changeColor);
    if (auto* marker = getComponent<MapMarker>()) marker->hide();
    playCheckSound();
}

// Every entry of the opponent counts, in any order and into any gate.
void RaceCheckPoint::enemyEntered() { oppoValue = ++enemyPickPoint; }

void RaceCheckPoint::decideRace() const {
    if (playerPickPoint != maxRacePoint) return;
    if (enemyPickPoint < maxRacePoint) {
        HOW_MANY_OBJECT_HERE::report();
    } else if (enemyPickPoint == maxRacePoint) {
        my::GameManager* game = my::GameManager::instance.get();
        if (!game) return;
        // A lost race offers no revive.
        game->IsWithReviveSystem = false;
        game->levelFailed();
    }
}
