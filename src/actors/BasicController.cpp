#include "actors/BasicController.h"

#include "platform/input/Input.h"

#include <array>
#include <utility>

using namespace engine;

void BasicController::update() {
    // A goes toward +X and D toward -X, as the aircraft were set up.
    static constexpr std::array<std::pair<KeyCode, Vector3>, 6> moves{{
        {KeyCode::W, {0.f, 0.f, 1.f}},
        {KeyCode::A, {1.f, 0.f, 0.f}},
        {KeyCode::S, {0.f, 0.f, -1.f}},
        {KeyCode::D, {-1.f, 0.f, 0.f}},
        {KeyCode::Q, {0.f, 1.f, 0.f}},
        {KeyCode::E, {0.f, -1.f, 0.f}},
    }};
    Vector3 step;
    for (const auto& [key, move] : moves)
        if (Input::getKey(key)) step += move;
    transform().setPosition(transform().position() + step);
}
