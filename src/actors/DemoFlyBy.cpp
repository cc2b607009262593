#include "actors/DemoFlyBy.h"

#include "game/PlayerAircraft.h"
#include "game/Seam.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/math/Mathf.h"

#include <cmath>

using namespace engine;

void DemoFlyBy::update() {
    elapsed_ += Time::deltaTime();
    auto* service = Seam<PlayerAircraft>::target();
    if (GameObject* aircraft = service ? service->flownAircraft() : nullptr) {
        const Vector3 centre = aircraft->transform().position();
        const float angle = (elapsed_ * degreesPerSecond + 200.f) * Mathf::Deg2Rad;
        transform().setPosition(centre + Vector3{std::sin(angle) * radius, height, std::cos(angle) * radius});
        transform().lookAt(centre + Vector3{0.f, 1.f, 0.f});
    }
    if (elapsed_ >= length || (briefing && !briefing->activeSelf())) finish();
}

void DemoFlyBy::finish() {
    if (finished_) return;
    finished_ = true;
    onFinished.invoke();
}
