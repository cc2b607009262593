/*
 * Keeps one global shot, overwritten by each report, and checks its age and distance for a
 * listener.
 */
#include "actors/Gunfire.h"

#include "platform/core/Static.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {
constexpr float echoSeconds = 1.f;

struct Shot {
    Vector3 where;
    // Far enough in the past that nothing is heard before the first report.
    float time = -1e9f;
};
Static<Shot> lastShot;
} // namespace

void Gunfire::report(Vector3 where) { lastShot = Shot{where, Time::time()}; }

std::optional<Vector3> Gunfire::heardFrom(Vector3 listener, float range) {
    const Shot& shot = lastShot;
    if (Time::time() - shot.time > echoSeconds) return std::nullopt;
    if (Vector3::distance(listener, shot.where) > range) return std::nullopt;
    return shot.where;
}
