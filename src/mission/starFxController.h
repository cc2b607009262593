#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"

#include <vector>

// Shows up to three star objects one after another, `delay` seconds apart.
// Every star-effect template carries one.
class starFxController : public engine::Behaviour {
public:
    static engine::Static<engine::Ref<starFxController>> myStarFxController;

    std::vector<engine::Ref<engine::GameObject>> starFX;
    int ea = 0;
    int currentEa = 0;
    float delay = 0.f;
    float currentDelay = 0.f;
    bool isEnd = false;

    void Reset();

    void awake() override;
    void start() override;
    void update() override;

private:
    void step();
    void showStar(int index);
};
