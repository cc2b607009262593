/*
 * Supplies the star and confetti effects of the complete menu as prefabs for its controller. Each
 * style is a row of data that one builder turns into a canvas with three empty slots, three filled
 * stars over them and a controller that holds the stars in order. Nothing is built until a prefab
 * is called, and the styles go into the controller's lists by index.
 */
#include "content/level/StarEffects.h"

#include "actors/whenFxOn.h"
#include "content/art/Pictures.h"
#include "content/level/LevelUi.h"
#include "mission/starFxController.h"
#include "mission/vfxController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"

#include <string>

using namespace engine;

namespace {

struct StarStyle {
    Vector2 offsets[3];  // from the top of the complete menu's centre
    float size;
    Color tint;
    float delay;  // seconds between stars
};

// Row, rising arc, big and close, wide silver, tight and quick.
const StarStyle styles[5] = {
    {{{-110.f, 0.f}, {0.f, 0.f}, {110.f, 0.f}}, 90.f, LevelUi::gold, 0.4f},
    {{{-120.f, -20.f}, {0.f, 20.f}, {120.f, -20.f}}, 96.f, LevelUi::gold, 0.45f},
    {{{-95.f, 0.f}, {0.f, 10.f}, {95.f, 0.f}}, 120.f, Color{1.f, 0.9f, 0.45f, 1.f}, 0.5f},
    {{{-150.f, 0.f}, {0.f, 0.f}, {150.f, 0.f}}, 84.f, Color{0.86f, 0.9f, 1.f, 1.f}, 0.35f},
    {{{-80.f, 0.f}, {0.f, 0.f}, {80.f, 0.f}}, 70.f, Color{1.f, 0.7f, 0.2f, 1.f}, 0.25f},
};
constexpr float starsHeight = 150.f;  // above the screen centre, over the complete menu's title

GameObject& starRow(const StarStyle& style) {
    auto& root = LevelUi::canvas("StarFx", 30);
    root.tag = "Effects";
    // The end-of-level camera steps aside for the stars.
    root.addComponent<whenFxOn>();
    auto& stars = root.addComponent<starFxController>();
    stars.delay = style.delay;
    auto empty = Pictures::star(false), filled = Pictures::star(true);
    for (int i = 0; i < 3; ++i) {
        // For the second style's left star, {-120, -20} becomes {-120, 130} from the screen
        // centre.
        Vector2 at = style.offsets[i] + Vector2{0.f, starsHeight};
        // The slot is made before its star, at the same place and size, so the star covers it.
        LevelUi::picture(root, "Slot" + std::to_string(i + 1), empty, at, {style.size, style.size});
        auto& star = LevelUi::picture(root, "Star" + std::to_string(i + 1), filled, at, {style.size, style.size}, style.tint);
        stars.starFX.emplace_back(star.gameObject());
    }
    return root;
}

// The position is copied into the prefab, since the confetti is made after this function has
// returned.
Prefab confetti(Vector3 cameraPosition) {
    return [cameraPosition]() -> GameObject& {
        auto& object = GameObject::create("Confetti");
        object.tag = "Effects";
        // A quarter turn about x points the emitter straight down from 40 metres above the camera.
        object.transform().setPositionAndRotation(cameraPosition + Vector3{0.f, 40.f, 0.f}, Quaternion::euler(90.f, 0.f, 0.f));
        auto& particles = object.addComponent<ParticleSystem>();
        particles.startColor = LevelUi::gold;
        particles.startSize = 0.8f;
        particles.startLifetime = 3.f;
        particles.rate = 60.f;
        particles.speed = 6.f;
        particles.spreadAngle = 50.f;
        particles.gravity = {0.f, -3.f, 0.f};
        return object;
    };
}

} // namespace

namespace StarEffects {

void fill(vfxController& controller, Vector3 cameraPosition) {
    std::vector<Prefab>* lists[5] = {&controller.starFx01Prefabs, &controller.starFx02Prefabs,
                                     &controller.starFx03Prefabs, &controller.starFx04Prefabs,
                                     &controller.starFx05Prefabs};
    for (int i = 0; i < 5; ++i) {
        const StarStyle& style = styles[i];
        // Holding a reference is enough because the styles live as long as the program.
        lists[i]->push_back([&style]() -> GameObject& { return starRow(style); });
    }
    // Call this once per controller: this list is replaced, but the style lists above are appended
    // to and would hold each style twice.
    controller.bgFxPrefabs = {Prefab{}, confetti(cameraPosition)};
}

} // namespace StarEffects
