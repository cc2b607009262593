/*
 * Picks the hint that fits the saved level number and the enemy counter's two counts, writes it on
 * the label, sets the mission timer as that hint asks, and fades the panel in. The hints sit in a
 * constant table, so a call keeps no state of its own beyond the label's text and the animator's
 * flags. The object publishes itself in awake, and start takes the animator from the label; the
 * fades do nothing while there is no animator.
 */
#include "mission/GamePlayNotificationController.h"

#include "actors/EnemyCounter.h"
#include "game/Seam.h"
#include "game/StoredKeys.h"
#include "mission/Timer.h"
#include "platform/anim/Animator.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

#include <array>

using namespace engine;

Static<Ref<GamePlayNotificationController>> GamePlayNotificationController::_instace;

namespace {

// Marks a count that a row leaves open; matches tests for it before comparing numbers.
constexpr int any = -1;

// What a hint does with the mission timer.
enum class TimerRule { None, Hidden, Start };

// One row of the table: the first three fields select it, the rest say what to show. The seconds
// are read only under TimerRule::Start, which is why the other rows carry 0.
struct Hint {
    int level;
    int enemiesLeft;  // `any`, or the count the hint needs
    int tasksLeft;
    const char* text;
    TimerRule timer;
    float seconds;
};

// Rows are tried from the top and the first fit wins, so a row with open counts would hide any
// later row of the same level. Levels 1 to 3 leave both counts open and fit on every call; the
// later levels wait until no enemies are left, then go by tasks.
constexpr std::array<Hint, 17> hints = {{
    {1, any, any, "Hi, Look in Radar & Find SMG_ GUN Before TimeOut !", TimerRule::Start, 60.f},
    {2, any, any, "Follow the Radar and  Secret Docs before time up", TimerRule::Start, 60.f},
    {3, any, any, "Follow the Raddar To Get Exact Location of Hastage!", TimerRule::Start, 30.f},
    {4, 0, 2, "FIND RPG ROCKET LAUNCHER TO DESTROY ENEMY TANK", TimerRule::Hidden, 0.f},
    {4, 0, 1, "FIND ARMY TANK & DESTROY IT WITH ROCKET LAUNCHER WITHIN TIME", TimerRule::Start, 60.f},
    {5, 0, 2, "FOLLOW THE RADAR AND FIND REMOTE CONTROLE BOMB", TimerRule::Hidden, 0.f},
    {5, 0, 1, "LOCAT ARMY TANK ON RADAR, PLANT BOMB ON IT & DESTROY IT WITHIN TIME", TimerRule::Start, 60.f},
    {6, 0, 2, "LOCAT HOSTAGE & HELP HIM TO ESCAPE OUT", TimerRule::Hidden, 0.f},
    {6, 0, 1, "Lead THIS HOSTAGE TO HELICOPTER Before Time Out", TimerRule::Start, 60.f},
    {7, 0, 2, "Find Secret Documnets in Radar", TimerRule::None, 0.f},
    {7, 0, 1, "Follow the Radar and escape on helicopter !", TimerRule::Start, 60.f},
    {8, 0, 2, "Hi, change Weapon To Remote Control Bomb & Plant it on Enemy Tank", TimerRule::None, 0.f},
    {8, 0, 1, "Follow the Radar and escape on helicopter , Some Enemies are Still there becarefull !", TimerRule::Start,
     60.f},
    {9, 0, 2, "Hi, Change Your Weapon To Rocket Launcher and Fire Amunation Room Showing In Radar !", TimerRule::None,
     0.f},
    {9, 0, 1, "Hi, Good Job escape out on The Helicopter Before Time Out !", TimerRule::Start, 60.f},
    {10, 0, 2, "Follow the Radar and Explode Tank !", TimerRule::None, 0.f},
    {10, 0, 1, "Follow the Radar and escape on helicopter !", TimerRule::Start, 60.f},
}};

bool matches(int wanted, int actual) { return wanted == any || wanted == actual; }

// Level 4 with 0 enemies and 2 tasks left gives the rocket launcher row, and with 1 task left the
// 60 second tank row. With 3 enemies left no level 4 row fits and the result is null.
const Hint* hintFor(int level, int enemiesLeft, int tasksLeft) {
    for (const Hint& hint : hints)
        if (hint.level == level && matches(hint.enemiesLeft, enemiesLeft) && matches(hint.tasksLeft, tasksLeft))
            return &hint;
    return nullptr;
}

// None leaves both panel and countdown as they are, while Hidden switches off the panel alone.
void applyTimer(const Hint& hint) {
    Timer* timer = Timer::_instance.get();
    if (!timer || hint.timer == TimerRule::None) return;
    if (timer->TimerPanel) timer->TimerPanel->setActive(hint.timer == TimerRule::Start);
    if (hint.timer == TimerRule::Start) timer->startTimer(hint.seconds);
}

} // namespace

void GamePlayNotificationController::awake() {
    _instace = this;
    Seam<TaskHints>::connect(*this);
}

void GamePlayNotificationController::start() {
    _instace = this;
    if (_notificationText) AnimatorComponent = _notificationText->getComponent<Animator>();
}

// Without a counter or a fitting row, the label and timer stay as they were and the panel still
// comes up.
void GamePlayNotificationController::ShowGamePlayNotification() {
    const EnemyCounter* counter = EnemyCounter::_instance.get();
    const int level = PlayerPrefs::getInt(StoredKeys::LevelNumber, 0);
    if (const Hint* hint = counter ? hintFor(level, counter->EnemiesLeft, counter->TaskLeft) : nullptr) {
        if (_notificationText) _notificationText->text = hint->text;
        applyTimer(*hint);
    }
    ShowRunTimeNotification();
}

void GamePlayNotificationController::HideGamePlayNotification() {
    FadOut();
    if (notificationPanel) notificationPanel->setActive(false);
}

void GamePlayNotificationController::ShowRunTimeNotification() {
    FadIn();
    if (notificationPanel) notificationPanel->setActive(true);
}

// FadeIN and Fadeout are always set as opposites, here and in FadOut; Play is raised here and not
// lowered there.
void GamePlayNotificationController::FadIn() {
    if (!AnimatorComponent) return;
    AnimatorComponent->setBool("Play", true);
    AnimatorComponent->setBool("FadeIN", true);
    AnimatorComponent->setBool("Fadeout", false);
}

void GamePlayNotificationController::FadOut() {
    if (!AnimatorComponent) return;
    AnimatorComponent->setBool("FadeIN", false);
    AnimatorComponent->setBool("Fadeout", true);
}
