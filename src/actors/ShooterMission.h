#pragma once

// What the shooter's actors report to its mission screens, which register the handlers:
// the level won, a task hint due, the level failed.
class ShooterMission {
public:
    struct Handlers {
        void (*levelWon)() = nullptr;
        void (*showTaskHint)() = nullptr;
        void (*levelFailed)() = nullptr;
    };

    static void levelWon();
    static void showTaskHint();
    static void levelFailed();
    static Handlers& handlers();
};
