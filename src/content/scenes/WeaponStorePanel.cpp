/*
 * Builds the weapon store screen and the panel shown when coins run short, and wires both to the
 * progression components that run them. build makes a hidden full panel with a Store on it, then
 * fills the Store's lists and pointers: for each weapon a record, a turning model on a distant
 * stage with its own camera, and a panel of stats. Those three lists run in step, so one index
 * picks the same weapon in each. Presses and the back action go straight to methods of Store,
 * StorePanel, StoreController, UnsufficienctAmountPanel and WeaponDemoAnimtion. What is decided
 * here is layout, prices and which object each component holds.
 */
#include "content/scenes/WeaponStorePanel.h"

#include "actors/CameraRotate.h"
#include "content/art/Pictures.h"
#include "content/art/WeaponMesh.h"
#include "content/level/LevelUi.h"
#include "content/scenes/UiKit.h"
#include "content/shooter/ShooterWeapons.h"
#include "platform/anim/Animation.h"
#include "platform/core/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RectTransform.h"
#include "progression/FloatText.h"
#include "progression/InAppCoins.h"
#include "progression/Store.h"
#include "progression/StoreController.h"
#include "progression/StorePanel.h"
#include "progression/UnsufficienctAmountPanel.h"
#include "progression/WeaponDemoAnimtion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

using namespace engine;

namespace content::WeaponStorePanel {

namespace {

using WeaponMesh::Shape;

// One row of the store: the mesh to build and the price in coins. The row's position is the
// weapon's number. The array takes its size from ShooterWeapons::count, so surplus rows do not
// compile, but a missing row does: it becomes a zero-valued Shape at price 0.
struct StoreWeapon {
    Shape shape;
    float price;
};

// Content: in the shooter's weapon order (ShooterWeapons), weapon 0 given from the start.
constexpr std::array<StoreWeapon, ShooterWeapons::count> storeWeapons{{
    {Shape::Pistol, 0.f},
    {Shape::Rifle, 400.f},
    {Shape::Smg, 700.f},
    {Shape::Shotgun, 1000.f},
    {Shape::SniperRifle, 1500.f},
    {Shape::RocketLauncher, 2200.f},
    {Shape::RemoteBomb, 2800.f},
    {Shape::GrenadeLauncher, 3500.f},
}};

constexpr float consumablePrice = 100.f;  // what a grenade or a health box costs
// Far above the world, so that the store's own camera sees only the weapon.
constexpr Vector3 stageAt{0.f, 4000.f, 0.f};
// Along the stage's z axis from the camera to the turntable; it has to stay between the camera's
// clip planes, 0.1 and 20.
constexpr float viewDistance = 2.4f;
constexpr float shownLength = 1.f;  // every weapon's longest side, in metres on the stage
constexpr float turnSpeed = 40.f;    // degrees per second
// The weapon stands left of the middle, clear of the stats on the right.
constexpr float stageShift = 0.42f;

MaterialPtr vertexColours() {
    // The lambda runs once, on the first call. All the weapon models share the result, so a change
    // made to it for one weapon shows on all of them.
    static const MaterialPtr shared = [] {
        auto made = std::make_shared<Material>();
        made->name = "weapon";
        return made;
    }();
    return shared;
}

// The recoil of a shot: kicked back and up, then settling.
AnimationClipPtr demoClip(Vector3 rest) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Demo";
    clip->length = 0.6f;
    // Each sample sets the whole position, not a step from the last one, so the clip needs the
    // model's own resting place. It is captured by value because it differs from weapon to weapon.
    clip->sample = [rest](GameObject& object, float t) {
        // The sine is 0 at both ends, so the model starts and finishes at rest, and the
        // exponential puts the peak early. Near t = 0.1 the factors are about 0.41 and 0.5, so
        // kick is about 0.81: 0.065 back, 0.016 up and a tilt of almost 10 degrees. The min holds
        // a late sample at the end of the curve. The 0.6 here repeats the clip's length, so change
        // both together.
        const float kick = std::exp(-t * 9.f) * std::sin(std::min(t, 0.6f) / 0.6f * 3.14159f) * 4.f;
        object.transform().setLocalPosition(rest + Vector3{0.f, 0.02f * kick, -0.08f * kick});
        object.transform().setLocalEulerAngles({-12.f * kick, 0.f, 0.f});
    };
    return clip;
}

// The turntable carries the model, scaled so every weapon shows at one size.
GameObject& weaponModel(GameObject& stage, const StoreWeapon& weapon, int number) {
    auto& turntable = GameObject::create(std::string(ShooterWeapons::stats(number).name), &stage.transform());
    turntable.transform().setLocalPosition({-stageShift, 0.f, viewDistance});
    turntable.transform().setLocalEulerAngles({0.f, 60.f, 0.f});
    turntable.addComponent<CameraRotate>().speed = turnSpeed;
    // The spin acts on the turntable and the recoil on this child. On a single object the clip
    // would overwrite the rotation at each sample.
    auto& model = GameObject::create("Model", &turntable.transform());
    MeshPtr mesh = WeaponMesh::build(weapon.shape);
    const Bounds bounds = mesh->bounds();
    const Vector3 size = bounds.size();
    // The longest side becomes shownLength: a mesh 0.5 long gets a scale of 2, one 2 long gets
    // 0.5. The mesh must have some extent, as an empty one would divide by zero.
    const float scale = shownLength / std::max({size.x, size.y, size.z});
    model.transform().setLocalScale(Vector3::one() * scale);
    // Brings the middle of the scaled mesh onto the turntable's axis, so the weapon turns about
    // its middle and not about the mesh's origin. With a centre at z = 0.1 and a scale of 2, the
    // model rests at z = -0.2.
    const Vector3 rest = bounds.center * -scale;
    model.transform().setLocalPosition(rest);
    auto& renderer = model.addComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = vertexColours();
    auto& animation = model.addComponent<Animation>();
    // The recoil waits for the "Try it" button.
    animation.playAutomatically = false;
    animation.addClip(demoClip(rest));
    // Must be the same name as the clip gets in demoClip.
    model.addComponent<WeaponDemoAnimtion>().DemoAnimation = "Demo";
    turntable.setActive(false);
    return turntable;
}

// A camera of its own over the menu's view, with a plain studio background.
GameObject& stage(GameObject& panel) {
    // A child of the panel, so the camera, lamp and models are switched on and off with the store
    // screen.
    auto& stage = GameObject::create("WeaponStage", &panel.transform());
    // A world position, so the stage's place does not depend on where the canvas puts the panel.
    // What hangs below it is placed relative to the stage.
    stage.transform().setPosition(stageAt);
    auto& lens = GameObject::create("StoreCamera", &stage.transform());
    // The camera stands 0.25 above the weapon's height and tips down 6 degrees. Over the
    // viewDistance of 2.4 that drops about 0.25, so the line of sight meets the weapon's middle
    // height. Change the height, the tilt and the distance together.
    lens.transform().setLocalPosition({0.f, 0.25f, 0.f});
    lens.transform().setLocalEulerAngles({6.f, 0.f, 0.f});
    auto& camera = lens.addComponent<Camera>();
    camera.depth = 1.f;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color::rgb8(64, 78, 100);
    camera.fieldOfView = 45.f;
    camera.nearClipPlane = 0.1f;
    // Ends far short of the world 4000 below, yet well behind the turntable.
    camera.farClipPlane = 20.f;
    // A lamp beside the camera picks the dark metal out of the background.
    auto& lamp = GameObject::create("Lamp", &stage.transform());
    lamp.transform().setLocalPosition({0.6f, 1.2f, 0.4f});
    auto& light = lamp.addComponent<Light>();
    light.type = LightType::Point;
    light.intensity = 1.6f;
    // The turntable is about 2.5 from the lamp, well inside this range.
    light.range = 6.f;
    return stage;
}

std::string seconds(float value) { return floatText(value) + " s"; }

// The caption spans x from -170 to 10 and the value from 25 to 175, inside a panel that reaches
// 190 either side. The name serves as the caption's text and also as the name of both objects, the
// caption's with "Label" added.
void statRow(GameObject& info, const std::string& name, const std::string& value, float y) {
    UiKit::label(info, name + "Label", name, {-80.f, y}, {180.f, 36.f}, 22).alignment = TextAnchor::MiddleLeft;
    UiKit::label(info, name, value, {100.f, y}, {150.f, 36.f}, 22).alignment = TextAnchor::MiddleRight;
}

// The weapon's name, its locked caption, its stats and a shot to watch.
GameObject& weaponInfo(GameObject& panel, int number, Weapon& weapon, WeaponDemoAnimtion& demo) {
    const ShooterWeapons::Stats& stats = ShooterWeapons::stats(number);
    auto& info = UiKit::panel(panel, std::string("Info") + stats.name, {400.f, 40.f}, {380.f, 360.f}, false);
    UiKit::label(info, "Name", stats.name, {0.f, 145.f}, {360.f, 50.f}, 32);
    Text& locked = UiKit::label(info, "LockedTitle", "LOCKED", {0.f, 105.f}, {360.f, 30.f}, 22);
    locked.color = LevelUi::warnColor;
    // The weapon's record keeps the caption's object, so the caption can be switched separately
    // from the rest of the panel.
    weapon.LockedTitle = &locked.gameObject();
    statRow(info, "Damage", std::to_string(stats.damage), 60.f);
    statRow(info, "Between shots", seconds(stats.fireRate), 22.f);
    statRow(info, "Magazine", std::to_string(stats.magazine), -16.f);
    statRow(info, "Reload", seconds(stats.reloadTime), -54.f);
    // A range of 0 marks a weapon without a firing distance; it reads "placed" instead of "0 m".
    statRow(info, "Range", stats.range > 0.f ? floatText(stats.range) + " m" : "placed", -92.f);
    // Bound to this weapon's own model, so the button on each stats panel plays the recoil of the
    // weapon it describes.
    UiKit::button(info, "DemoButton", "Try it", {0.f, -145.f}, listener(demo, &WeaponDemoAnimtion::PlayDemoAnimation),
                  {200.f, 52.f}, UiKit::quietButtonColor);
    return info;
}

// Adds one entry to AllWeapons, AllWeapon3DMesh and WeaponInfo in each pass. Keep the three
// together: skipping one for some weapon would pair the later weapons with the wrong model or
// stats.
void weapons(Store& store, GameObject& panel) {
    GameObject& models = stage(panel);
    for (size_t i = 0; i < storeWeapons.size(); ++i) {
        const int number = int(i);
        // This reference is used only within the pass, before the list grows again.
        Weapon& weapon = store.AllWeapons.emplace_back();
        weapon.price = storeWeapons[i].price;
        weapon.indexofweapon = number;
        GameObject& model = weaponModel(models, storeWeapons[i], number);
        store.AllWeapon3DMesh.emplace_back(&model);
        // The true includes inactive objects. weaponModel has just switched the turntable off, so
        // without it the search would find nothing and the dereference below would fail.
        auto* demo = model.getComponentInChildren<WeaponDemoAnimtion>(true);
        store.WeaponInfo.emplace_back(&weaponInfo(panel, number, weapon, *demo));
    }
}

GameObject& confirmPanel(GameObject& panel, Store& store) {
    auto& confirm = UiKit::panel(panel, "ConfirmPurchase", {0.f, 0.f}, {600.f, 280.f}, false);
    // Going back counts as a refusal and takes the same path as the Cancel button.
    confirm.addComponent<Modal>().onBack.addListener(store, &Store::PurchaseCancel);
    UiKit::label(confirm, "Question", "Buy this weapon?", {0.f, 60.f}, {560.f, 60.f}, 34);
    UiKit::button(confirm, "YesButton", "Buy", {-140.f, -60.f}, listener(store, &Store::PurchaseYes));
    UiKit::button(confirm, "NoButton", "Cancel", {140.f, -60.f}, listener(store, &Store::PurchaseCancel),
                  {260.f, 64.f}, UiKit::quietButtonColor);
    return confirm;
}

// A coin and the balance beside it.
void coinBalance(GameObject& parent, Vector2 at) {
    // The coin covers at.x - 100 to at.x - 60, and the left-aligned balance starts right where it
    // ends, so the two read as one item however long the number is.
    LevelUi::picture(parent, "CoinIcon", Pictures::coin(), {at.x - 80.f, at.y}, {40.f, 40.f});
    Text& count = UiKit::label(parent, "Coins", "", {at.x + 20.f, at.y}, {160.f, 44.f}, 30);
    count.color = LevelUi::gold;
    count.alignment = TextAnchor::MiddleLeft;
    count.gameObject().addComponent<InAppCoins>()._CoinsCount = &count;
}

// Builds a row of icon, caption and number, and stores the number's text in the caller's field
// through count. The number starts empty.
void countRow(GameObject& panel, const std::string& name, const SpritePtr& icon, float y, Ref<Text>& count) {
    LevelUi::picture(panel, name + "Icon", icon, {-230.f, y}, {56.f, 56.f});
    UiKit::label(panel, name + "Label", name, {-90.f, y}, {200.f, 44.f}, 28).alignment = TextAnchor::MiddleLeft;
    count = &UiKit::label(panel, name + "Count", "", {60.f, y}, {100.f, 44.f}, 30);
}

// Free items for a watched video, paid when the video has been watched to the end.
void videoOffers(GameObject& panel, StoreController& coins) {
    // The amounts stand here only as captions. The buttons pass no number to their handlers, so a
    // changed reward needs its words changed here as well.
    UiKit::label(panel, "VideoOffer", "Or watch a video for", {0.f, -100.f}, {600.f, 36.f}, 24);
    UiKit::button(panel, "HealthVideoButton", "1 health box", {-215.f, -140.f},
                  listener(coins, &StoreController::WatchVideo_Health), {200.f, 50.f}, UiKit::quietButtonColor);
    UiKit::button(panel, "GrenadesVideoButton", "2 grenades", {0.f, -140.f},
                  listener(coins, &StoreController::WatchVideo_Gernade), {200.f, 50.f}, UiKit::quietButtonColor);
    UiKit::button(panel, "CoinsVideoButton", "200 coins", {215.f, -140.f},
                  listener(coins, &StoreController::WatchVideo_Coins), {200.f, 50.f}, UiKit::quietButtonColor);
}

// Grenades and health boxes for coins, over the weapons.
GameObject& consumables(GameObject& parent, GameObject& weaponsPanel, StoreController& coins) {
    auto& panel = UiKit::panel(parent, "Consumables", {0.f, 0.f}, {680.f, 500.f}, false);
    auto& shop = panel.addComponent<StorePanel>();
    panel.addComponent<Modal>().onBack.addListener(shop, &StorePanel::CloseBtnClick);
    // One constant sets both prices and, further down, the text on both buy buttons, so what the
    // player reads matches what StorePanel is given.
    shop.GernadPrice = shop.MidKitPrice = consumablePrice;
    shop.CurrentPanel = &panel;
    // build passes the same panel as parent and as weaponsPanel, so this panel lies inside the one
    // it goes back to and cannot be seen while that one is hidden.
    shop.PreviousPanel = &weaponsPanel;
    UiKit::label(panel, "Title", "Grenades and health", {0.f, 200.f}, {600.f, 50.f}, 36);
    countRow(panel, "Coins", Pictures::coin(), 110.f, shop.CoinsCount);
    // Works only after the countRow call above, which sets CoinsCount.
    shop.CoinsCount->color = LevelUi::gold;
    countRow(panel, "Grenades", Pictures::grenade(), 30.f, shop.GernaCount);
    countRow(panel, "Health boxes", Pictures::healthBox(), -50.f, shop.HealthPackets);
    const std::string price = floatText(consumablePrice);
    // The 1 is bound into the listener as the argument of PurchaseGernade; it goes with the "+1"
    // in the caption.
    UiKit::button(panel, "BuyGrenadeButton", "+1  (" + price + ")", {200.f, 30.f},
                  listener(shop, &StorePanel::PurchaseGernade, 1), {180.f, 56.f});
    UiKit::button(panel, "BuyHealthButton", "+1  (" + price + ")", {200.f, -50.f},
                  listener(shop, &StorePanel::PurchaseMeidKit, 1), {180.f, 56.f});
    videoOffers(panel, coins);
    UiKit::button(panel, "CloseButton", "Close", {0.f, -208.f}, listener(shop, &StorePanel::CloseBtnClick),
                  {260.f, 64.f}, UiKit::quietButtonColor);
    return panel;
}

void controls(GameObject& panel, Store& store) {
    UiKit::label(panel, "Title", "Weapons", {0.f, 250.f}, {600.f, 60.f}, 44);
    coinBalance(panel, {480.f, 250.f});
    // The arrows stand at -560 and 80, so their middle is -240, where the price and the Buy and
    // Equip buttons are centred. Move them as a group.
    UiKit::button(panel, "PreviousButton", "<", {-560.f, 40.f}, listener(store, &Store::PreviousWeaponBtnClick),
                  {80.f, 100.f});
    UiKit::button(panel, "NextButton", ">", {80.f, 40.f}, listener(store, &Store::NextWeaponBtnClick), {80.f, 100.f});
    Text& price = UiKit::label(panel, "Price", "", {-240.f, -150.f}, {300.f, 50.f}, 36);
    price.color = LevelUi::gold;
    store.WeaponPrice = &price;
    // Buy and Equip take the same place and size. Store holds the object of each, so that either
    // can be switched on its own.
    store.BuyButton = &UiKit::button(panel, "BuyButton", "Buy", {-240.f, -225.f}, listener(store, &Store::PurchaseBtnClick))
                           .gameObject();
    store.EquipedButton =
        &UiKit::button(panel, "EquipButton", "Equip", {-240.f, -225.f}, listener(store, &Store::EquipButtonClick),
                       {260.f, 64.f}, LevelUi::goColor)
             .gameObject();
    UiKit::button(panel, "BackButton", "Back", {-520.f, -225.f}, listener(store, &Store::BackBtnClick), {180.f, 64.f},
                  UiKit::quietButtonColor);
}

} // namespace

// Returns the panel still hidden, with its Store already filled, so the lists and pointers are in
// place before a caller can show it. The previous and next panels are kept by pointer and are not
// created here.
GameObject& build(GameObject& canvas, StoreController& coins, GameObject& previous, GameObject& next) {
    auto& panel = UiKit::fullPanel(canvas, "WeaponStore", false);
    panel.getComponent<Image>()->color = Color::clear();  // the store's camera paints the background
    auto& store = panel.addComponent<Store>();
    panel.addComponent<Modal>().onBack.addListener(store, &Store::BackBtnClick);
    store.Currentpanel = &panel;
    store.PrevPanel = &previous;
    store.NextPanel = &next;
    weapons(store, panel);
    controls(panel, store);
    auto& shop = consumables(panel, panel, coins);
    // Opens the consumables by switching their panel on over the weapons; the weapons panel stays
    // active, as it has to for its child to be seen.
    UiKit::button(panel, "ConsumablesButton", "Grenades and health", {400.f, -225.f},
                  listener(shop, &GameObject::setActive, true), {380.f, 64.f}, UiKit::quietButtonColor);
    store.ConfirmPurchasepanel = &confirmPanel(panel, store);
    return panel;
}

// The component sits on a holder that stays active, while the visible panel is a hidden child.
// That way UnsufficienctAmountPanel is on an active object even when nothing shows. The caller
// gets the holder, so activating it does not open the panel.
GameObject& buildShortagePanel(GameObject& canvas) {
    auto& holder = GameObject::create("Shortage", &canvas.transform());
    holder.addComponent<RectTransform>().stretch();
    auto& shortage = holder.addComponent<UnsufficienctAmountPanel>();
    auto& panel = UiKit::panel(holder, "Panel", {}, {720.f, 460.f}, false);
    panel.addComponent<Modal>().onBack.addListener(shortage, &UnsufficienctAmountPanel::closeUnsuffienPanel);
    shortage.thisPanel = &panel;
    shortage.AdReady = true;
    // Health box, grenade, coin: the same order as the video buttons below, from left to right.
    // Code that picks an icon by index depends on it.
    shortage.itmeIcons = {Pictures::healthBox(), Pictures::grenade(), Pictures::coin()};
    UiKit::label(panel, "Title", "Not enough coins", {0.f, 185.f}, {640.f, 50.f}, 36);
    // Starts without a sprite; the component keeps the image so that the wanted item's icon can be
    // put in.
    shortage.TargetImage = &LevelUi::picture(panel, "Wanted", nullptr, {0.f, 100.f}, {96.f, 96.f});
    UiKit::label(panel, "Offer", "Watch a video for", {0.f, 25.f}, {640.f, 40.f}, 26);
    // Three buttons 210 wide at a spacing of 225 leave gaps of 15 and span 660 of the panel's 720.
    UiKit::button(panel, "HealthVideoButton", "1 health box", {-225.f, -45.f},
                  listener(shortage, &UnsufficienctAmountPanel::WatchVide_Health), {210.f, 60.f});
    UiKit::button(panel, "GrenadesVideoButton", "2 grenades", {0.f, -45.f},
                  listener(shortage, &UnsufficienctAmountPanel::WatchVide_Grenade), {210.f, 60.f});
    UiKit::button(panel, "CoinsVideoButton", "200 coins", {225.f, -45.f},
                  listener(shortage, &UnsufficienctAmountPanel::WatchVidecoins), {210.f, 60.f});
    // Empty at first, with its line between the video buttons and Close already reserved, so a
    // message moves nothing.
    shortage.videoNotice = &UiKit::label(panel, "VideoNotice", "", {0.f, -110.f}, {640.f, 36.f}, 22);
    UiKit::button(panel, "CloseButton", "Close", {0.f, -180.f},
                  listener(shortage, &UnsufficienctAmountPanel::closeUnsuffienPanel), {260.f, 64.f},
                  UiKit::quietButtonColor);
    return holder;
}

} // namespace content::WeaponStorePanel
