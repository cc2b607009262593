/*
 * Holds the fixed content of the ten shooter missions: where each one lies on the shared map, its
 * guards, cover, buildings, tasks and issued weapons, and the texts that go with them. all() and
 * texts() each build their table on the first call and return a reference to that one constant
 * copy. The two tables are tied together only by position, so a mission and its briefing must be
 * added, removed or moved together.
 */
#include "content/shooter/ShooterMissions.h"

namespace ShooterMissions {

namespace {
using engine::Vector3;

// Lays the missions out in two rows of five, 260 m apart in x and 300 m in z. Index 7 gives column
// 2, so x is -520 + 520 = 0, and the second row, z 150. The positions used below stay within 42 m
// of a centre, so neighbours don't overlap. Only 0 to 9 give separate places: 10 would land on the
// same spot as 5.
Vector3 region(int index) { return {-520.f + 260.f * float(index % 5), 0.f, index < 5 ? -150.f : 150.f}; }

// Weapon numbers as ShooterWeapons counts them; a pickup uses its number to look up the weapon's
// name, so these must follow any reordering there.
constexpr int rpg = 5;
constexpr int smg = 2;
constexpr int bomb = 6;
} // namespace

// Content: the guards stand between the start and the tasks, with crates near them.
const std::vector<Mission>& all() {
    // Each entry follows the field order of Mission: place, centre, guards, cover, buildings,
    // first task, second task, issued weapons. An empty second objective has Task::None and marks
    // a one-task mission. Where a tank or the ammunition room has to be destroyed, the entry also
    // supplies the means: Hill base and Depot put the weapon in the first task, while Motor pool,
    // Arsenal and Fortress issue it from the start. Keep that pairing when changing tasks.
    static const std::vector<Mission> missions = {
        {"Compound", region(0),
         {{-8.f, 0.f, -6.f}, {9.f, 0.f, 2.f}, {0.f, 0.f, 14.f}},
         {{-4.f, 0.f, -10.f}, {6.f, 0.f, -2.f}, {-3.f, 0.f, 10.f}},
         {{-28.f, 0.f, 6.f}, {28.f, 0.f, -6.f}},
         {Task::Weapon, {0.f, 0.f, 30.f}, smg}, {}, {}},
        {"Village", region(1),
         {{-10.f, 0.f, -8.f}, {10.f, 0.f, -4.f}, {-6.f, 0.f, 12.f}, {8.f, 0.f, 16.f}},
         {{-6.f, 0.f, -12.f}, {6.f, 0.f, -8.f}, {0.f, 0.f, 8.f}},
         {{-30.f, 0.f, 0.f}, {30.f, 0.f, 10.f}, {-26.f, 0.f, 30.f}},
         {Task::Documents, {4.f, 0.f, 32.f}}, {}, {}},
        {"Port", region(2),
         {{-12.f, 0.f, -10.f}, {12.f, 0.f, -6.f}, {0.f, 0.f, 4.f}, {-8.f, 0.f, 18.f}, {10.f, 0.f, 20.f}},
         {{-8.f, 0.f, -14.f}, {8.f, 0.f, -10.f}, {-4.f, 0.f, 10.f}, {6.f, 0.f, 14.f}},
         {{-32.f, 0.f, -10.f}, {32.f, 0.f, 4.f}, {28.f, 0.f, 30.f}},
         {Task::Hostage, {-2.f, 0.f, 34.f}}, {}, {}},
        {"Hill base", region(3),
         {{-10.f, 0.f, -6.f}, {10.f, 0.f, -2.f}, {-4.f, 0.f, 12.f}, {6.f, 0.f, 18.f}},
         {{-6.f, 0.f, -10.f}, {7.f, 0.f, -6.f}, {0.f, 0.f, 8.f}},
         {{-30.f, 0.f, 8.f}, {30.f, 0.f, -10.f}},
         {Task::Weapon, {-6.f, 0.f, 26.f}, rpg}, {Task::Tank, {8.f, 0.f, 38.f}}, {}},
        {"Depot", region(4),
         {{-12.f, 0.f, -8.f}, {12.f, 0.f, -8.f}, {-6.f, 0.f, 4.f}, {6.f, 0.f, 8.f}, {-10.f, 0.f, 18.f}, {10.f, 0.f, 20.f}},
         {{-8.f, 0.f, -12.f}, {8.f, 0.f, -12.f}, {0.f, 0.f, 2.f}, {-5.f, 0.f, 14.f}},
         {{-32.f, 0.f, 0.f}, {32.f, 0.f, 14.f}},
         {Task::Weapon, {0.f, 0.f, 26.f}, bomb}, {Task::Tank, {-6.f, 0.f, 38.f}}, {}},
        {"Prison camp", region(5),
         {{-12.f, 0.f, -10.f}, {12.f, 0.f, -8.f}, {-8.f, 0.f, 2.f}, {8.f, 0.f, 4.f}, {0.f, 0.f, 12.f}, {-10.f, 0.f, 22.f},
          {10.f, 0.f, 24.f}},
         {{-8.f, 0.f, -14.f}, {8.f, 0.f, -12.f}, {-4.f, 0.f, 6.f}, {5.f, 0.f, 16.f}},
         {{-32.f, 0.f, 6.f}, {32.f, 0.f, -4.f}},
         {Task::Hostage, {0.f, 0.f, 30.f}}, {Task::Helicopter, {0.f, 0.f, -30.f}}, {}},
        {"Radar station", region(6),
         {{-12.f, 0.f, -10.f}, {12.f, 0.f, -10.f}, {-8.f, 0.f, 0.f}, {8.f, 0.f, 2.f}, {-4.f, 0.f, 12.f}, {6.f, 0.f, 14.f},
          {-10.f, 0.f, 22.f}, {10.f, 0.f, 24.f}},
         {{-8.f, 0.f, -14.f}, {8.f, 0.f, -14.f}, {0.f, 0.f, 6.f}, {-6.f, 0.f, 18.f}},
         {{-32.f, 0.f, -8.f}, {32.f, 0.f, 8.f}},
         {Task::Documents, {0.f, 0.f, 34.f}}, {Task::Helicopter, {20.f, 0.f, 0.f}}, {}},
        {"Motor pool", region(7),
         {{-12.f, 0.f, -12.f}, {12.f, 0.f, -10.f}, {-6.f, 0.f, -2.f}, {6.f, 0.f, 0.f}, {-10.f, 0.f, 10.f}, {10.f, 0.f, 12.f},
          {-4.f, 0.f, 20.f}, {6.f, 0.f, 22.f}},
         {{-8.f, 0.f, -16.f}, {8.f, 0.f, -14.f}, {0.f, 0.f, 4.f}, {-6.f, 0.f, 16.f}},
         {{-32.f, 0.f, 10.f}, {32.f, 0.f, -6.f}},
         {Task::Tank, {0.f, 0.f, 32.f}}, {Task::Helicopter, {-20.f, 0.f, -4.f}}, {bomb}},
        {"Arsenal", region(8),
         {{-12.f, 0.f, -10.f}, {12.f, 0.f, -12.f}, {-6.f, 0.f, 0.f}, {6.f, 0.f, -2.f}, {-10.f, 0.f, 12.f}, {10.f, 0.f, 10.f},
          {-4.f, 0.f, 20.f}, {4.f, 0.f, 22.f}},
         {{-8.f, 0.f, -14.f}, {8.f, 0.f, -16.f}, {0.f, 0.f, 6.f}, {6.f, 0.f, 16.f}},
         {{-32.f, 0.f, -12.f}, {32.f, 0.f, 12.f}},
         {Task::AmmoRoom, {0.f, 0.f, 36.f}}, {Task::Helicopter, {20.f, 0.f, -6.f}}, {rpg}},
        {"Fortress", region(9),
         {{-14.f, 0.f, -12.f}, {14.f, 0.f, -12.f}, {-8.f, 0.f, -4.f}, {8.f, 0.f, -2.f}, {-12.f, 0.f, 6.f}, {12.f, 0.f, 8.f},
          {-6.f, 0.f, 14.f}, {6.f, 0.f, 16.f}, {-10.f, 0.f, 24.f}, {10.f, 0.f, 26.f}},
         {{-9.f, 0.f, -16.f}, {9.f, 0.f, -16.f}, {0.f, 0.f, 2.f}, {-6.f, 0.f, 18.f}, {6.f, 0.f, 20.f}},
         {{-34.f, 0.f, 4.f}, {34.f, 0.f, -8.f}},
         {Task::Tank, {0.f, 0.f, 38.f}}, {Task::Helicopter, {-20.f, 0.f, 0.f}}, {rpg}},
    };
    return missions;
}

} // namespace ShooterMissions

#include "mission/ShooterTexts.h"

namespace ShooterMissions {

const ShooterTexts& texts() {
    // The lambda runs once, on the first call, so the texts can be filled in step by step and
    // still end up in a constant object.
    static const ShooterTexts made = [] {
        ShooterTexts t;
        // One briefing per mission, in the order of all(). Some state facts from that table, such
        // as three guards at the compound, five at the port and ten at the fortress, or which
        // weapon is to be found, so a change to guards or tasks there may need a new text here.
        t.briefings = {
            "Three guards hold the compound. Take them out, then find the SMG they keep there.",
            "Clear the village and recover the secret documents before the enemy moves them.",
            "A hostage is held at the port. Eliminate the five guards and reach him.",
            "The hill base has a tank. Clear the guards, find the RPG, then destroy the tank.",
            "Clear the depot, find the remote control bomb and blow up the tank with it.",
            "Free the prisoner from the camp and lead him to the escape helicopter.",
            "Steal the secret documents from the radar station and escape on the helicopter.",
            "Plant your bomb on the tank in the motor pool, then get out on the helicopter.",
            "Blow up the arsenal's ammunition room with your rocket launcher and escape.",
            "The fortress: ten guards and a tank. Destroy it and escape on the helicopter.",
        };
        // The closing texts are single strings shared by all missions, unlike the briefings.
        t.won = "Well done, soldier. Mission accomplished.";
        t.failed = "Mission failed. Regroup and try again.";
        return t;
    }();
    return made;
}

} // namespace ShooterMissions
