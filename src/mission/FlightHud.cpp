/*
 * Rebuilds the pilot's readings in update and draws them in onGui. update clears the texts and the
 * marker first and refills them only while an aircraft is flying, so the drawing side takes empty
 * text to mean there is nothing to show. read also feeds the pass count that starts the flash, and
 * placeMarker turns the objective's world position into the screen position that drawMarker uses
 * as it stands.
 */
#include "mission/FlightHud.h"

#include "mission/HOW_MANY_OBJECT_HERE.h"
#include "mission/Objective.h"
#include "mission/RaceCheckPoint.h"
#include "mission/TimeManager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/flight/AeroplaneController.h"
#include "platform/flight/LandingGear.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Gui.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float metresPerSecondToKmh = 3.6f;
constexpr float edgeMargin = 70.f;   // reference pixels between a held marker and the screen's edge
constexpr float markerSize = 46.f;
constexpr int readingFont = 24;

// Race gates take precedence: with a RaceCheckPoint in the scene, both arguments are ignored and
// the race's own counters are shown.
std::string countLabel(int passed, int total) {
    // A race counts as one objective; its gates are what the pilot flies through.
    if (!findObjectsOfType<RaceCheckPoint>().empty())
        return "Gates " + std::to_string(RaceCheckPoint::playerPickPoint) + "/" +
               std::to_string(findObjectsOfType<RaceCheckPoint>().front()->maxRacePoint);
    const auto objective = Objective::current();
    const bool rings = objective && objective->kind == Objective::Kind::FlyThrough;
    return std::string(rings ? "Rings " : "Objectives ") + std::to_string(passed) + "/" + std::to_string(total);
}

// The arrow that points from the screen's centre towards a direction (top-left origin, y down).
std::string arrowFor(Vector2 direction) {
    static const char* const arrows[8] = {"→", "↘", "↓", "↙", "←", "↖", "↑", "↗"};
    const float angle = std::atan2(direction.y, direction.x);
    // A sector spans 45 degrees, and adding 8 before the remainder removes negatives: straight up
    // is -90 degrees, sector -2, which becomes 6, the up arrow.
    const int sector = (int(std::lround(angle / (Mathf::PI / 4.f))) + 8) % 8;
    return arrows[sector];
}

} // namespace

// The paused countdown counts as not flying too, so the readings stay off during the briefing,
// when time itself still runs.
bool FlightHud::flying() const { return !TimeManager::isTimerPaused && Time::timeScale() != 0.f; }

void FlightHud::update() {
    marker_.reset();
    airspeedText_.clear();
    altitudeText_.clear();
    gearText_.clear();
    countText_.clear();
    // Unscaled time, counted down before the early return, lets a flash fade out even while the
    // game is paused.
    flashLeft_ = std::max(0.f, flashLeft_ - Time::unscaledDeltaTime());
    const auto* aircraft = findObjectOfType<AeroplaneController>();
    if (!aircraft || !flying()) return;
    read(*aircraft);
    if (const auto objective = Objective::current()) placeMarker(objective->point, aircraft->transform().position());
}

void FlightHud::read(const AeroplaneController& aircraft) {
    airspeedText_ = "AIRSPEED " + std::to_string(int(std::lround(aircraft.forwardSpeed() * metresPerSecondToKmh))) + " km/h";
    altitudeText_ = "ALTITUDE " + std::to_string(int(std::lround(aircraft.altitude()))) + " m";
    if (const auto* gear = aircraft.getComponent<LandingGear>())
        gearText_ = gear->isLowered() ? "GEAR DOWN" : "GEAR UP";
    const HOW_MANY_OBJECT_HERE* counter = HOW_MANY_OBJECT_HERE::instance.get();
    if (!counter) return;
    countText_ = countLabel(counter->remainingObjective, counter->maxObjective);
    // Summing both counters lets one comparison notice a ring, a target or a race gate.
    countPasses(counter->remainingObjective + RaceCheckPoint::playerPickPoint);
}

// Every new pass, a ring, a gate or a target, flashes and chimes once.
void FlightHud::countPasses(int passed) {
    // The first reading only sets the baseline, so nothing chimes on entry. A count that falls
    // just replaces the baseline.
    if (passed_ && passed > *passed_) {
        flashLeft_ = flashSeconds;
        if (passSound) passSound->play();
    }
    passed_ = passed;
}

void FlightHud::placeMarker(Vector3 objective, Vector3 from) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const float width = float(Screen::width()), height = float(Screen::height());
    const Vector3 projected = camera->worldToScreenPoint(objective);
    Marker mark;
    mark.distance = Vector3::distance(objective, from);
    // Screen points come bottom-left first; the HUD draws from the top left.
    Vector2 point{projected.x, height - projected.y};
    // Scaled from a 720-pixel-high reference: 70 becomes 105 on a screen 1080 pixels high.
    const float margin = edgeMargin * height / 720.f;
    mark.onScreen = projected.z > 0.f && point.x > margin && point.x < width - margin && point.y > margin &&
                    point.y < height - margin;
    if (!mark.onScreen) {
        // Behind the camera the projection mirrors: point the other way.
        Vector2 centre{width * 0.5f, height * 0.5f};
        Vector2 direction = (point - centre) * (projected.z > 0.f ? 1.f : -1.f);
        // An objective directly behind projects onto the centre and gives no direction, so the
        // marker goes to the bottom edge.
        if (direction.sqrMagnitude() < 1e-6f) direction = {0.f, 1.f};
        // The smaller ratio is the side met first; the floor of 1e-3 avoids dividing by zero. On
        // 1280x720 the half extents inside the margin are 570 and 290, so a direction of (1140,
        // 290) gives min(0.5, 1) = 0.5 and puts the marker at (1210, 505).
        const float reach = std::min((width * 0.5f - margin) / std::max(std::fabs(direction.x), 1e-3f),
                                     (height * 0.5f - margin) / std::max(std::fabs(direction.y), 1e-3f));
        point = centre + direction * reach;
    }
    mark.position = point;
    marker_ = mark;
}

void FlightHud::onGui(Gui& gui) {
    const float scale = float(Screen::height()) / 720.f;
    if (flashLeft_ > 0.f && flashSprite) {
        gui.color = {1.f, 0.9f, 0.5f, 0.35f * flashLeft_ / flashSeconds};
        gui.drawSprite({0.f, 0.f, float(Screen::width()), float(Screen::height())}, flashSprite);
    }
    // update leaves this empty when not flying, which hides the marker as well; the flash above is
    // drawn regardless.
    if (airspeedText_.empty()) return;
    gui.color = Color::white();
    // Under the pause and controls buttons, clear of the stick below.
    const float left = 24.f * scale, line = 34.f * scale, top = 225.f * scale;
    gui.label({left, top, 300.f * scale, line}, countText_, int(float(readingFont + 4) * scale));
    gui.label({left, top + line * 1.2f, 300.f * scale, line}, airspeedText_, int(float(readingFont) * scale));
    gui.label({left, top + line * 2.2f, 300.f * scale, line}, altitudeText_, int(float(readingFont) * scale));
    gui.label({left, top + line * 3.2f, 300.f * scale, line}, gearText_, int(float(readingFont) * scale));
    drawMarker(gui, scale);
}

void FlightHud::drawMarker(Gui& gui, float scale) const {
    if (!marker_ || !markerSprite) return;
    const float size = markerSize * scale;
    const Vector2 at = marker_->position;
    gui.color = {1.f, 0.82f, 0.25f, 0.9f};
    gui.drawSprite({at.x - size * 0.5f, at.y - size * 0.5f, size, size}, markerSprite);
    const Vector2 centre{float(Screen::width()) * 0.5f, float(Screen::height()) * 0.5f};
    std::string caption = std::to_string(int(std::lround(marker_->distance))) + " m";
    // Holding the marker at the edge keeps its direction from the centre, so the arrow can be
    // taken from the held position.
    if (!marker_->onScreen) caption = arrowFor(at - centre) + " " + caption;
    gui.color = Color::white();
    gui.label({at.x - size * 2.f, at.y + size * 0.55f, size * 4.f, 28.f * scale}, caption, int(20.f * scale));
}
