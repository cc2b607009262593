/*
 * Builds the level-selection screen: a carousel with a page per level, arrows that turn it, and
 * the ways back to the hangar and the menu. Each page adds its button, stars, name key and pulse
 * to lists in one LevelLockManager, which receives the button presses. Those lists are matched by
 * position, so pages have to be built in level order. The two loading overlays are made hidden and
 * handed to the same manager, which leaves the screen through them.
 */
#include "content/LevelDesigns.h"
#include "content/art/Pictures.h"
#include "content/scenes/LoadingOverlay.h"
#include "content/scenes/ProgressionScenes.h"
#include "content/scenes/UiKit.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/ScrollSnap.h"
#include "progression/LevelLockManager.h"
#include "content/scenes/GuidanceHands.h"
#include "mission/tutorialManager.h"

#include <cmath>

using namespace engine;

namespace content {

namespace {

// The number under which the hand service shows the hand on the first level's button. The start
// menu uses 0 for its Play button, so the two must stay different.
constexpr int firstLevelHand = 2;


// Each page reads levelDesigns() at its own index, so this must not exceed the number of designs.
constexpr int levelCount = 10;
constexpr int starSlots = 3;

// Anchors the element to the middle of its parent, so position is an offset from the parent's
// centre.
GameObject& uiElement(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    auto& object = GameObject::create(name, &parent.transform());
    object.addComponent<RectTransform>().setRect({0.5f, 0.5f}, position, size);
    return object;
}

// A gentle pulse of the level button the screen opens on.
Animator& highlight(GameObject& button) {
    auto pulse = std::make_shared<AnimationClip>();
    pulse->name = "pulse";
    pulse->length = 1.2f;
    pulse->loop = true;
    pulse->sample = [](GameObject& object, float time) {
        // One full sine wave fits the clip's 1.2 seconds: the scale is 1.06 at 0.3 s, 0.94 at 0.9
        // s and back to 1 at 1.2 s, so the loop has no jump. The divisor must stay equal to the
        // clip's length.
        const float scale = 1.f + 0.06f * std::sin(time / 1.2f * 2.f * 3.14159265f);
        object.transform().setLocalScale({scale, scale, 1.f});
    };
    auto& animator = button.addComponent<Animator>();
    animator.addState("pulse", pulse);
    // Each button gets a pulse, but it rests until the screen manager enables the one it wants.
    animator.setEnabled(false);
    return animator;
}

// The slots sit at -75, 0 and 75. Each has an empty star that always shows and, as its child, an
// earned star that starts hidden, so awarding a star only means activating the child that covers
// the empty one.
GameObject& starHolder(GameObject& page) {
    auto& holder = uiElement(page, "Stars", {0.f, -120.f}, {240.f, 70.f});
    for (int s = 0; s < starSlots; ++s) {
        auto& slot = uiElement(holder, "Slot" + std::to_string(s + 1), {-75.f + 75.f * float(s), 0.f}, {64.f, 64.f});
        auto& empty = slot.addComponent<Image>();
        empty.sprite = Pictures::star(false);
        empty.raycastTarget = false;
        auto& earned = uiElement(slot, "Star", {}, {64.f, 64.f}).addComponent<Image>();
        earned.sprite = Pictures::star(true);
        earned.raycastTarget = false;
        earned.gameObject().setActive(false);
    }
    return holder;
}

// Level is zero-based here, while object names and button labels show level + 1.
void buildLevelPage(GameObject& content, int level, LevelLockManager& screen, tutorialManager& hands) {
    const LevelDesign& design = levelDesigns()[size_t(level)];
    auto& page = GameObject::create("Level" + std::to_string(level + 1), &content.transform());
    page.addComponent<RectTransform>();
    Button& button = UiKit::button(page, "Button", std::to_string(level + 1), {0.f, 40.f},
                                   listener(screen, &LevelLockManager::startLevel, level), {260.f, 200.f});
    // The number has to be fetched now, while it is still child 0. The lock inserted below takes
    // that place, and the later lines go on using this reference.
    auto& number = button.transform().getChild(0).gameObject();
    if (level > 0) {
        // The lock overlay must be the button's first child.
        auto& lock = uiElement(button.gameObject(), "Lock", {}, {260.f, 200.f});
        lock.addComponent<Image>().color = Color{0.f, 0.f, 0.f, 0.6f};
        // Below the number, which is drawn after it.
        auto& badge = uiElement(lock, "Badge", {0.f, -52.f}, {64.f, 64.f}).addComponent<Image>();
        badge.sprite = Pictures::lockBadge();
        badge.raycastTarget = false;
        // The dark overlay covers the whole button, so it must let clicks through to it, as the
        // badge does.
        lock.getComponent<Image>()->raycastTarget = false;
        lock.transform().setAsFirstSibling();
        // The first level has no lock and is not in this list, so buttons[0] belongs to level 2
        // and ten levels give nine entries. The stars, names and pulses below have an entry for
        // every level, which puts their index one ahead of this one.
        screen.buttons.push_back(&button.gameObject());
    }
    if (level == 0) GuidanceHands::point(hands, firstLevelHand, button.gameObject());
    number.getComponent<Text>()->fontSize = 72;
    // Locked pages move the number up to leave room for the badge at -52.
    if (level > 0) number.getComponent<RectTransform>()->anchoredPosition = {0.f, 28.f};
    UiKit::label(page, "Title", design.title, {0.f, 180.f}, {600.f, 50.f}, 34);
    screen.stars.push_back(&starHolder(page));
    screen.levelNames.push_back(design.starKey);
    screen.animDoTween.push_back(&highlight(button.gameObject()));
}

void buildCamera() {
    auto& cameraObject = GameObject::create("Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.addComponent<Camera>().backgroundColor = Color{0.10f, 0.16f, 0.28f, 1.f};
}

// One page per level in a carousel, with buttons that turn its pages.
void buildLevelPages(GameObject& canvas, LevelLockManager& screen, tutorialManager& hands) {
    auto& pager = uiElement(canvas, "Levels", {0.f, -10.f}, {1280.f, 480.f});
    pager.addComponent<Image>().color = Color{0.f, 0.f, 0.f, 0.f};
    auto& snap = pager.addComponent<ScrollSnap>();
    auto& content = GameObject::create("Content", &pager.transform());
    snap.content = &content.addComponent<RectTransform>();
    for (int level = 0; level < levelCount; ++level) buildLevelPage(content, level, screen, hands);
    // The manager gets the carousel only after the pages are in it.
    screen.scrollSnap = &snap;
    UiKit::button(canvas, "PrevButton", "<", {-560.f, 0.f}, listener(snap, &ScrollSnap::previousScreen), {90.f, 120.f},
                  UiKit::quietButtonColor);
    UiKit::button(canvas, "NextButton", ">", {560.f, 0.f}, listener(snap, &ScrollSnap::nextScreen), {90.f, 120.f},
                  UiKit::quietButtonColor);
}

void buildExits(GameObject& canvas, LevelLockManager& screen) {
    UiKit::button(canvas, "BackButton", "HANGAR", {-520.f, 255.f}, listener(screen, &LevelLockManager::backToShop),
                  {200.f, 56.f}, UiKit::quietButtonColor);
    UiKit::button(canvas, "MenuButton", "MENU", {520.f, 255.f}, listener(screen, &LevelLockManager::backToMain),
                  {200.f, 56.f}, UiKit::quietButtonColor);
    // Scenes are found by name, so reordering the build settings doesn't break these exits. The
    // way into a level uses the timed loader, while the way back to the hangar follows the real
    // load.
    screen.loading = &loadingOverlay(canvas, "Loading", "Preparing the flight...", SceneManager::buildIndexOf("level"),
                                     LoadingKind::Timed);
    screen.backLoading = &loadingOverlay(canvas, "BackLoading", "Back to the hangar...",
                                         SceneManager::buildIndexOf("Garage"), LoadingKind::Progress);
}

} // namespace

void buildLevelSelectionScene() {
    UiKit::paceAsMenu();
    buildCamera();
    auto& screen = GameObject::create("LevelSelection").addComponent<LevelLockManager>();
    auto& canvas = UiKit::canvas();
    UiKit::label(canvas, "Heading", "CHOOSE A LEVEL", {0.f, 255.f}, {800.f, 60.f}, 44);
    buildLevelPages(canvas, screen, GuidanceHands::service());
    buildExits(canvas, screen);
    // Comes after the last control is on the canvas. The positions above are laid out for 1280 by
    // 720.
    UiKit::pinToEdges(canvas, {1280.f, 720.f});
}

} // namespace content
