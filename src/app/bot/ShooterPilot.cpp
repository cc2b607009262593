/*
 * Plays a shooter mission through the touch controls, deciding afresh each frame. An update lets
 * go of the held controls, looks for an end screen, gets past the briefing, then hands a living
 * soldier to play, which puts guards before tasks. Fighting and tasks share walkTo, aimAt and
 * choose, which only set axes and tap buttons, so a movement lasts one frame unless the next
 * update asks for it again. The few times kept between frames space out weapon switches and
 * sidesteps.
 */
#include "app/bot/ShooterPilot.h"

#include "actors/DamageManager.h"
#include "actors/EnemyCounter.h"
#include "actors/EnemySoldier.h"
#include "actors/Hostage.h"
#include "actors/RemoteBomb.h"
#include "actors/SoldierController.h"
#include "actors/TaskPickup.h"
#include "app/bot/BotControls.h"
#include "app/bot/ShooterControls.h"
#include "game/StoredKeys.h"
#include "mission/GamePlayUIController.h"
#include "mission/Helicopter.h"
#include "platform/combat/WeaponLauncher.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace app {

namespace {

using engine::GameObject;
using engine::TouchControls;
using engine::Vector3;

constexpr float lookDegreesPerSecond = 160.f;  // the soldier's full stick turn rate
constexpr Vector3 chest{0.f, 1.25f, 0.f};
constexpr float lowHealth = 45.f;
constexpr int rocketLauncher = 5;
constexpr int remoteBomb = 6;
constexpr float plantDistance = 4.5f;  // from the target's centre: beside a tank, not inside it
constexpr float rocketRange = 25.f;
// Measured along the ground from the planted bomb; any closer and the soldier keeps moving away
// instead of setting it off.
constexpr float safeDistance = 12.f;
constexpr float switchPause = 0.25f;

// Press and release fall within one call, so a tapped button is never left held for release() to
// clear.
void tap(std::string_view button) {
    TouchControls::setButton(button, true);
    TouchControls::setButton(button, false);
}

// Full stick while the error is more than one frame's turn, and a part of it below that, so the
// aim settles instead of swinging past. A frame of 0.02 s turns 3.2 degrees: an error of 10 gives
// 1, an error of 1.6 gives 0.5. The floor of 1 ms keeps a frame of no length from dividing by
// zero.
float turnTo(float error) {
    const float perFrame = lookDegreesPerSecond * std::max(engine::Time::unscaledDeltaTime(), 1e-3f);
    return std::clamp(error / perFrame, -1.f, 1.f);
}

Vector3 flat(Vector3 v) { return {v.x, 0.f, v.z}; }

// Inactive objects are passed over, and of two equally near the earlier stays. The result is null
// when no candidate passes `usable`.
template <class Pick>
GameObject* nearest(const std::vector<GameObject*>& candidates, Vector3 from, Pick usable) {
    GameObject* best = nullptr;
    float bestDistance = 1e9f;
    for (GameObject* candidate : candidates) {
        if (!candidate->activeInHierarchy() || !usable(*candidate)) continue;
        const float d = Vector3::distance(candidate->transform().position(), from);
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    }
    return best;
}

template <class T>
std::vector<GameObject*> objectsWith() {
    std::vector<GameObject*> found;
    for (T* component : engine::findObjectsOfType<T>()) found.push_back(&component->gameObject());
    return found;
}

// A ray from chest height to chest height, no longer than the gap between them. Hitting nothing
// means a clear view. A hit on the target or on a child of it also counts, since a collider may
// sit on a child object; a hit on anything else, another guard included, hides the target.
bool inSight(const SoldierController& soldier, const GameObject& target) {
    Vector3 from = soldier.transform().position() + chest;
    Vector3 to = target.transform().position() + chest;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(from, to - from, Vector3::distance(from, to), hit)) return true;
    const engine::Transform& struck = hit.collider->transform();
    return &struck == &target.transform() || struck.isChildOf(target.transform());
}

} // namespace

void ShooterPilot::update() {
    if (outcome_ != Outcome::Playing) return;
    // Comes before the check for an end screen, so the controls are also let go on the frame the
    // mission is decided.
    release();
    if (decided()) return;
    if (!started_) {
        // Tried again each frame until the button takes the press. The mission clock starts only
        // then, so reading the briefing costs no mission time.
        if (!BotControls::press(ShooterControls::briefingOk)) return;
        started_ = true;
        startedAt_ = engine::Time::time();
        say("briefing read: START pressed");
        return;
    }
    GameObject* found = GameObject::findWithTag("Player");
    SoldierController* soldier = found ? found->getComponent<SoldierController>() : nullptr;
    if (!soldier || !soldier->alive() || engine::Time::timeScale() == 0.f) return;
    if (const EnemyCounter* counter = EnemyCounter::_instance.get()) {
        // -1 means no count has been read yet: going from -1 to 8 is silent, going from 8 to 7
        // reports 7 left.
        if (counter->EnemiesLeft != enemiesSeen_ && enemiesSeen_ >= 0)
            say("enemy down, " + std::to_string(counter->EnemiesLeft) + " left");
        if (counter->TaskLeft != tasksSeen_ && tasksSeen_ >= 0)
            say("task done, " + std::to_string(counter->TaskLeft) + " left");
        enemiesSeen_ = counter->EnemiesLeft;
        tasksSeen_ = counter->TaskLeft;
    }
    play(*soldier);
}

void ShooterPilot::release() {
    for (std::string_view axis : {"MoveX", "MoveY", "LookX", "LookY"}) TouchControls::setAxis(axis, 0.f);
    TouchControls::setButton("Run", false);
    TouchControls::setButton("Shoot", false);
}

bool ShooterPilot::decided() {
    // The win is read from the button on the win screen, not from its panel, so the verdict waits
    // until the button shows. Once an outcome is set, update does nothing more.
    if (BotControls::shown(ShooterControls::wonButtons)) {
        outcome_ = Outcome::Won;
        missionSeconds_ = engine::Time::time() - startedAt_;
        say("mission complete");
        return true;
    }
    if (!BotControls::shown(ShooterControls::failedPanel)) return false;
    outcome_ = Outcome::Lost;
    missionSeconds_ = engine::Time::time() - startedAt_;
    const GamePlayUIController* ui = GamePlayUIController::share.get();
    say(ui && ui->TimeOut ? "mission failed: time out" : "mission failed: the soldier fell");
    return true;
}

void ShooterPilot::play(SoldierController& soldier) {
    const auto* health = soldier.getComponent<DamageManager>();
    // Healing does not use up the frame: the soldier goes on to fight or work on a task in the
    // same update.
    if (health && float(health->HP) < lowHealth && engine::PlayerPrefs::getInt(StoredKeys::HealthBoxes, 0) > 0) {
        tap("Fire2");
        say("health box used");
    }
    if (fight(soldier)) return;
    doTasks(soldier);
}

// The nearest guard in sight is shot at; one out of sight is hunted down.
bool ShooterPilot::fight(SoldierController& soldier) {
    const Vector3 at = soldier.transform().position();
    const std::vector<GameObject*> guards = objectsWith<EnemySoldier>();
    if (guards.empty()) return false;
    // Guards are shot with a gun; the rocket launcher and the bomb wait for the tasks.
    if (soldier.currentWeapon() == rocketLauncher || soldier.currentWeapon() == remoteBomb) {
        // The stored choice may itself be the launcher or the bomb; weapon 0 then stands in, or
        // the switch would lead straight back to them.
        const int primary = engine::PlayerPrefs::getInt(StoredKeys::SlectedWeaponIndex, 0);
        choose(soldier, primary == rocketLauncher || primary == remoteBomb ? 0 : primary);
    }
    const engine::WeaponLauncher* gun = soldier.currentLauncher();
    // Stays a little inside the gun's lock distance: a lock of 40 gives a reach of 34, while one
    // of 100 gives 85 and is cut to engageRange, 42 by default.
    const float reach = std::min(engageRange, gun ? gun->distanceLock * 0.85f : engageRange);
    GameObject* target = nearest(guards, at, [&](const GameObject& g) {
        return Vector3::distance(g.transform().position(), at) < reach && inSight(soldier, g);
    });
    if (!target) {
        walkTo(soldier, nearest(guards, at, [](const GameObject&) { return true; })->transform().position(), true);
        return true;
    }
    const float distance = Vector3::distance(target->transform().position(), at);
    // A near target fills more of the view, so the aim may be looser: 40 m away allows 1 degree,
    // 20 m allows 2, and 10 m would allow 4 but is capped at 3.
    if (aimAt(soldier, target->transform().position() + chest, std::clamp(40.f / distance, 0.6f, 3.f))) {
        TouchControls::setButton("Shoot", true);
    }
    return true;
}

// Once the guards are down: the radar's task markers, nearest kind first.
void ShooterPilot::doTasks(SoldierController& soldier) {
    // The order of the kinds is fixed, and distance counts only within a kind: a prisoner 5 m away
    // waits while a pickup 80 m away remains. Boarding comes last.
    const Vector3 at = soldier.transform().position();
    auto any = [](const GameObject&) { return true; };
    if (GameObject* pickup = nearest(objectsWith<TaskPickup>(), at, any)) {
        walkTo(soldier, pickup->transform().position(), true);
        return;
    }
    // Freed prisoners can still be found in the scene; without this test the soldier would keep
    // returning to them.
    if (GameObject* prisoner = nearest(objectsWith<Hostage>(), at,
                                       [](const GameObject& h) { return !h.getComponent<Hostage>()->freed(); })) {
        walkTo(soldier, prisoner->transform().position(), true);
        return;
    }
    if (GameObject* target = nearest(GameObject::findGameObjectsWithTag("Tank"), at, any)) {
        destroy(soldier, *target);
        return;
    }
    if (GameObject* ride = nearest(objectsWith<Helicopter>(), at,
                                   [](const GameObject& h) { return !h.getComponent<Helicopter>()->playonce; }))
        walkTo(soldier, ride->transform().position(), true);
}

// A rocket from a distance, or the bomb planted alongside and set off from safety.
bool ShooterPilot::destroy(SoldierController& soldier, GameObject& target) {
    const Vector3 at = soldier.transform().position();
    const Vector3 aimPoint = target.transform().position() + Vector3{0.f, 2.2f, 0.f};
    const float distance = Vector3::distance(flat(target.transform().position()), flat(at));
    // The launcher is preferred when both are carried. With neither, choose is given the weapon
    // already in hand, which changes nothing, and that weapon is fired.
    if (!soldier.carries(remoteBomb) || soldier.carries(rocketLauncher)) {
        choose(soldier, soldier.carries(rocketLauncher) ? rocketLauncher : soldier.currentWeapon());
        if (distance > rocketRange || !inSight(soldier, target)) {
            walkTo(soldier, target.transform().position(), true);
            return false;
        }
        if (aimAt(soldier, aimPoint, 1.5f)) TouchControls::setButton("Shoot", true);
        return true;
    }
    choose(soldier, remoteBomb);
    // No stage is stored; the scene tells it each frame. A planted bomb means back off and then
    // set it off, no bomb means walk up and plant one. The same Shoot button does both, so this
    // test must come first.
    if (RemoteBomb* planted = RemoteBomb::plantedBy(soldier.gameObject())) {
        const Vector3 away = planted->transform().position();
        if (Vector3::distance(flat(away), flat(at)) < safeDistance) {
            // The goal is 6 m further along the line away from the bomb and moves with the
            // soldier: with the bomb at 0 and the soldier at 4, it lies at 10. The retreat ends at
            // safeDistance.
            walkTo(soldier, at + flat(at - away).normalized() * 6.f, true);
            return false;
        }
        tap("Shoot");
        say("bomb set off");
        return true;
    }
    if (distance > plantDistance) {
        walkTo(soldier, target.transform().position(), false);
        return false;
    }
    // Switching can take several presses over several frames; a tap before the bomb is in hand
    // would fire another weapon.
    if (soldier.currentWeapon() != remoteBomb) return false;
    tap("Shoot");
    say("bomb planted");
    return true;
}

void ShooterPilot::walkTo(SoldierController& soldier, Vector3 where, bool run) {
    const Vector3 at = soldier.transform().position();
    Vector3 way = flat(where - at);
    // Yaw is 0 along +z and 90 along +x, hence x before z.
    const float wanted = std::atan2(way.x, way.z) * engine::Mathf::Rad2Deg;
    const float error = engine::Mathf::deltaAngle(soldier.yaw, wanted);
    TouchControls::setAxis("LookX", turnTo(error));
    // Eases the view to 8 degrees, slightly downward, as aimAt gives points above the camera a
    // negative pitch. The error is current minus wanted, the reverse of the yaw's.
    TouchControls::setAxis("LookY", turnTo(soldier.pitch - 8.f));
    const float now = engine::Time::time();
    if (now >= progressCheckAt_) {
        // Less than 0.6 m since the last check means the soldier is stuck, so he sidesteps for 0.9
        // s, on the other side each time. Stuck at 10 s, he dodges until 10.9; the check at 10.75
        // only notes the position, and the one at 11.5 may dodge again.
        if (Vector3::distance(flat(lastPosition_), flat(at)) < 0.6f && now > dodgeUntil_) {
            dodgeUntil_ = now + 0.9f;
            dodgeSide_ = -dodgeSide_;
        }
        lastPosition_ = at;
        progressCheckAt_ = now + 0.75f;
    }
    // Facing well away from the goal, the soldier creeps while he turns, which avoids running a
    // wide arc.
    TouchControls::setAxis("MoveY", std::fabs(error) < 45.f ? 1.f : 0.2f);
    if (now < dodgeUntil_) TouchControls::setAxis("MoveX", dodgeSide_);
    TouchControls::setButton("Run", run);
}

// Angles are taken from the camera, not the soldier's feet, and the tolerance in degrees applies
// to yaw and pitch separately. The answer describes the aim before this frame's turn takes effect.
// Without a camera no axis is set and the answer is false.
bool ShooterPilot::aimAt(SoldierController& soldier, Vector3 point, float tolerance) {
    if (!soldier.aimCamera) return false;
    const Vector3 to = point - soldier.aimCamera->position();
    const float wantedYaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
    const float wantedPitch = -std::atan2(to.y, flat(to).magnitude()) * engine::Mathf::Rad2Deg;
    const float yawError = engine::Mathf::deltaAngle(soldier.yaw, wantedYaw);
    const float pitchError = soldier.pitch - wantedPitch;
    TouchControls::setAxis("LookX", turnTo(yawError));
    TouchControls::setAxis("LookY", turnTo(pitchError));
    return std::fabs(yawError) < tolerance && std::fabs(pitchError) < tolerance;
}

// The weapon switch goes round the weapons carried; one press at a time.
void ShooterPilot::choose(SoldierController& soldier, int weapon) {
    // A weapon that is not carried would never come round, so asking for it presses nothing.
    if (soldier.currentWeapon() == weapon || !soldier.carries(weapon)) return;
    const float now = engine::Time::time();
    // Callers ask every frame; the pause holds that to one press per 0.25 s, and the wanted weapon
    // may arrive some calls later.
    if (now < switchAt_) return;
    switchAt_ = now + switchPause;
    tap("Camera");
}

void ShooterPilot::say(const std::string& line) const {
    if (!narration) return;
    *narration << std::fixed << std::setprecision(1) << "[" << engine::Time::time() - startedAt_ << " s] " << line << '\n';
}

} // namespace app
