#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Vector2.h"
#include "platform/render/Sprite.h"

#include <optional>
#include <string>

namespace engine {
class AeroplaneController;
}

// What a pilot reads off the screen while flying, besides the clock and the map: airspeed,
// altitude and whether the gear is down (the wheels look the same either way), the count
// of the objective ("Rings 1/3"), a marker on the next objective (held at the screen's
// edge, pointing, while it is off-screen or behind), and a flash with a chime each time
// the count goes up.
class FlightHud : public engine::Behaviour {
public:
    struct Marker {
        engine::Vector2 position;  // screen pixels, top-left origin
        bool onScreen = false;     // false: held at the edge in the objective's direction
        float distance = 0.f;      // metres
    };

    engine::SpritePtr markerSprite;
    engine::SpritePtr flashSprite;
    engine::Ref<engine::AudioSource> passSound;
    float flashSeconds = 0.35f;

    // The readings as drawn this frame (nothing while not flying).
    const std::string& airspeedText() const { return airspeedText_; }
    const std::string& altitudeText() const { return altitudeText_; }
    const std::string& gearText() const { return gearText_; }
    const std::string& countText() const { return countText_; }
    const std::optional<Marker>& marker() const { return marker_; }
    bool flashing() const { return flashLeft_ > 0.f; }

    void update() override;
    void onGui(engine::Gui& gui) override;

private:
    bool flying() const;
    void read(const engine::AeroplaneController& aircraft);
    void countPasses(int passed);
    void placeMarker(engine::Vector3 objective, engine::Vector3 from);
    void drawMarker(engine::Gui& gui, float scale) const;

    std::string airspeedText_, altitudeText_, gearText_, countText_;
    std::optional<Marker> marker_;
    std::optional<int> passed_;  // rings, gates and targets so far, from the first reading
    float flashLeft_ = 0.f;
};
