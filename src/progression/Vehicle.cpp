/*
 * Keeps an aircraft's upgradable stats in the stored settings and passes them to the level.
 * Seeding must come before the hand-over, which reads the stored values rather than the fields, so
 * that bought upgrades reach the level.
 */
#include "progression/Vehicle.h"

#include "game/StoredKeys.h"
#include "mission/TruckSwitchManager.h"
#include "platform/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;
namespace Suffix = StoredKeys::VehicleSuffix;

void Vehicle::setAllOneTime(const std::string& name) const {
    const std::string seededKey = StoredKeys::vehicleKey(name, Suffix::oneTime);
    // The marker keeps later calls from overwriting upgraded stats with base ones: a power raised
    // from 3 to 3.6 stays 3.6.
    if (PlayerPrefs::getInt(seededKey, 0) != 0) return;
    PlayerPrefs::setFloat(StoredKeys::vehicleKey(name, Suffix::speed), speed);
    PlayerPrefs::setFloat(StoredKeys::vehicleKey(name, Suffix::power), power);
    PlayerPrefs::setFloat(StoredKeys::vehicleKey(name, Suffix::damage), damage);
    PlayerPrefs::setInt(seededKey, 1);
}

void Vehicle::handToLevel(int carIndex, int paint) const {
    TruckSwitchManager::SELECTED_TRUCK = carIndex;
    TruckSwitchManager::SELECTED_TEXTURE = paint;
    TruckSwitchManager::SPEED = PlayerPrefs::getFloat(StoredKeys::vehicleKey(Name, Suffix::speed));
    TruckSwitchManager::POWER = PlayerPrefs::getFloat(StoredKeys::vehicleKey(Name, Suffix::power));
    TruckSwitchManager::DAMAGE = PlayerPrefs::getFloat(StoredKeys::vehicleKey(Name, Suffix::damage));
}
