/*
 * Builds the hangar scene, where aircraft are viewed, bought, upgraded, painted and chosen for
 * flight. The catalogue yields one hidden model and one Vehicle record per design, and
 * vehicleLockManager keeps the records together with the panels, labels and buttons that the
 * builders hand to it. Button presses go to that manager, while drags go to the orbit rig that the
 * models' markers also point to. Buttons and swatches pass plain indices, so the order of the
 * records must stay that of the catalogue. The records must exist before the list, paint bar and
 * upgrade panel are built, and the buttons before the guidance hands.
 */
#include "content/AircraftCatalogue.h"
#include "content/PlayerCatalogue.h"
#include "content/art/AircraftMesh.h"
#include "content/art/BuildingMesh.h"
#include "content/art/Pictures.h"
#include "content/scenes/LoadingOverlay.h"
#include "content/scenes/ProgressionScenes.h"
#include "progression/ShowSelectedPaints.h"
#include "content/scenes/UiKit.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "progression/MyDrag.h"
#include "progression/myCamPosition.h"
#include "progression/vehicleLockManager.h"
#include "content/scenes/GuidanceHands.h"
#include "mission/tutorialButton.h"
#include "mission/tutorialManager.h"

#include <algorithm>
#include <array>
#include <string>

using namespace engine;

namespace content {

namespace {

// Slots in the tutorial manager's list. Hand 8 makes GuidanceHands::point grow that list to nine
// entries, and the slots with no hand stay empty.
constexpr int playHand = 1;
constexpr int buyHand = 8;


constexpr Color gold{0.98f, 0.80f, 0.25f, 1.f};
constexpr Color buyGreen{0.20f, 0.66f, 0.32f, 1.f};

// Measured from the parent's centre, y upwards. A caller that needs another layout, such as the
// drag surface, changes the RectTransform afterwards.
GameObject& uiElement(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    auto& object = GameObject::create(name, &parent.transform());
    object.addComponent<RectTransform>().setRect({0.5f, 0.5f}, position, size);
    return object;
}

// The camera hangs under the pivot and the pivot under the rig, so whatever turns or moves the
// pivot carries the camera along. The returned orbit is shared: the models' markers and the drag
// surface refer to this one rig.
oribit::myOrbit& buildOrbitRig() {
    auto& rig = GameObject::create("OrbitRig");
    auto& orbit = rig.addComponent<oribit::myOrbit>();
    orbit.useOrbitInTPSCameraMode = true;
    orbit.TPSPitchAngle = 4.f;
    auto& pivot = GameObject::create("Pivot", &rig.transform());
    orbit.pivot = &pivot;
    auto& cameraObject = GameObject::create("HangarCamera", &pivot.transform());
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.addComponent<Camera>();
    camera.backgroundColor = Color{0.16f, 0.18f, 0.22f, 1.f};
    return orbit;
}

// Indoors: no fog, and the hall's many lamps as a bright ambient light.
void lightTheHall() {
    // Starts from a fresh environment, so apart from fog and ambient light the hall gets the
    // defaults and not what an earlier scene had set.
    RenderEnvironment hall;
    hall.fogEnabled = false;
    hall.ambientColor = Color::rgb8(150, 150, 158);
    RenderSettings::restore(hall);
}

void buildHall() {
    lightTheHall();
    auto& sun = GameObject::create("Lamp");
    // From over the camera's shoulder, so the model and the far wall face the light.
    sun.transform().setEulerAngles({50.f, 150.f, 0.f});
    sun.addComponent<Light>().intensity = 1.1f;
    auto& hall = GameObject::create("Hall");
    auto& renderer = hall.addComponent<MeshRenderer>();
    renderer.mesh = BuildingMesh::hangarHall();
    renderer.material = std::make_shared<Material>();
    // The lamp stands for the hall's own lights: the roof must not put the floor in shade.
    renderer.castShadows = false;
}

// The model on the floor, facing the camera's side, with its marker for the rig.
MeshRenderer& buildModel(const AircraftDesign& design, oribit::myOrbit& orbit) {
    // The mesh must be set before its bounds are read for the height. If its lowest point is at y
    // -1.2, the model is raised by 1.2 and touches the floor at 0. The turn is about the vertical
    // axis alone, so it does not change that lowest point.
    auto& model = GameObject::create(design.name);
    model.transform().setEulerAngles({0.f, 150.f, 0.f});
    auto& renderer = model.addComponent<MeshRenderer>();
    renderer.mesh = AircraftMesh::build(design.shape);
    // A material of its own for each model, so that painting one aircraft leaves the others as
    // they are.
    renderer.material = std::make_shared<Material>();
    // Standing on its lowest point: a low wing would otherwise sink into the floor.
    model.transform().setPosition({0.f, -renderer.mesh->bounds().min().y, 0.f});
    // Kinematic, so gravity does not pull the model away from the height set above.
    model.addComponent<Rigidbody>().setKinematic(true);
    auto& marker = model.addComponent<myCamPosition>();
    marker.myOrbit = &orbit;
    // Far enough that the wings stay clear of the aircraft list and the upgrade panel.
    marker.distance = design.shape.wingSpan * 1.6f;
    // Both distances grow with the wing span, so large and small aircraft fill the view alike: a
    // span of 10 gives a distance of 16 and a height of 3.5.
    marker.height = design.shape.wingSpan * 0.35f;
    // The models all stand on the same spot, so they start hidden and one at a time should be
    // switched on.
    model.setActive(false);
    return renderer;
}

// What the hangar knows of an aircraft: its model, price, stats, upgrades and paints.
Vehicle vehicleRecord(const AircraftDesign& design, MeshRenderer& model) {
    // The texts, sliders and swatches are not known yet; buildSwatches and statRow add their
    // references to the record later.
    Vehicle car;
    car.CarObject = &model.gameObject();
    // Taken from the renderer, so the record refers to the material the model is drawn with.
    car.mainMaterial = model.material;
    car.Name = design.name;
    car.price = design.price;
    car.speed = design.speed;
    car.power = design.power;
    car.damage = design.damage;
    car.maxUpGradableSpeed = design.upgrades.maxSpeed;
    car.maxUpGradablePower = design.upgrades.maxPower;
    car.maxUpGradableDamage = design.upgrades.maxDamage;
    car.speedUpGradePrizes = design.upgrades.speedPrices;
    car.powerUpGradePrizes = design.upgrades.powerPrices;
    car.damageUpGradePrizes = design.upgrades.damagePrices;
    // Sprite j and price j describe the same paint. buildSwatches adds the matching image to
    // textureHolder in the same order, so the three lists can be read with one index.
    for (const AircraftDesign::Paint& paint : design.paints) {
        car.mySprite.push_back(Sprite::fromTexture(Pictures::paint(paint), paint.swatchName));
        car.texturePrice.push_back(paint.price);
    }
    return car;
}

// One swatch per paint; the swatch's first child is the lock badge holding the price.
GameObject& buildSwatches(GameObject& bar, Vehicle& car, const std::vector<AircraftDesign::Paint>& paints,
                   vehicleLockManager& hangar) {
    // The swatches stand 140 apart, at x -140, 0 and 140, and three of them fit the 420 wide
    // group. A fourth would be centred at 280, outside the group and over the buy button.
    auto& group = uiElement(bar, car.Name + "Paints", {-90.f, 0.f}, {420.f, 96.f});
    for (size_t j = 0; j < paints.size(); ++j) {
        auto& swatch = uiElement(group, paints[j].swatchName, {-140.f + 140.f * float(j), 0.f}, {120.f, 80.f});
        // The car is taken by reference because this has to land in the hangar's own record; a
        // copy would lose the images.
        car.textureHolder.push_back(&swatch.addComponent<Image>());
        // Passes the paint's index and no aircraft, so the hangar has to know for itself which
        // aircraft the click is meant for.
        swatch.addComponent<Button>().onClick.addListener(hangar, &vehicleLockManager::ApplyTexture, int(j));
        auto& badge = uiElement(swatch, "Lock", {0.f, 0.f}, {120.f, 80.f});
        auto& badgeImage = badge.addComponent<Image>();
        badgeImage.color = Color{0.f, 0.f, 0.f, 0.55f};
        // The badge covers the whole swatch, so it must let clicks through to the button beneath.
        badgeImage.raycastTarget = false;
        auto& price = UiKit::label(badge, "Price", "", {0.f, 0.f}, {120.f, 40.f}, 24);
        price.color = gold;
    }
    return group;
}

void buildVehicleButtons(GameObject& holder, vehicleLockManager& hangar) {
    for (size_t i = 0; i < hangar.cars.size(); ++i) {
        // Rows go down from y 165 in steps of 96: 165, 69, -27 and so on. An outline is 88 high,
        // which leaves 8 units between neighbours.
        const Vector2 at{-500.f, 165.f - 96.f * float(i)};
        // Six units larger than the button on each side and made before it, so it shows as a frame
        // around the button and not over it.
        auto& outline = uiElement(holder, "Outline" + std::to_string(i), at, {248.f, 88.f});
        outline.addComponent<Image>().color = gold;
        outline.getComponent<Image>()->raycastTarget = false;
        outline.setActive(false);
        Button& button = UiKit::button(holder, hangar.cars[i].Name, "", at,
                                       listener(hangar, &vehicleLockManager::ShowPlayerByIndex, int(i)), {236.f, 76.f},
                                       UiKit::quietButtonColor);
        // Child 0 is the button's own caption. It moves up to make room for the price, which is
        // added after it and so leaves that index alone.
        button.transform().getChild(0).gameObject().getComponent<RectTransform>()->anchoredPosition = {0.f, 12.f};
        auto& price = UiKit::label(button.gameObject(), "Price", "", {0.f, -20.f}, {236.f, 30.f}, 20);
        price.color = gold;
        // Button i and outline i belong to cars[i], the same index that the click passes to
        // ShowPlayerByIndex.
        hangar.allPlayersButton.push_back(&button);
        hangar.allPlayersButtonOutline.push_back(&outline);
    }
}

// A stat's row: where it sits, the stat's cap in the catalogue, the upgrade it sells, and
// where the hangar keeps its bar, its step price and the aircraft's value label.
struct StatRow {
    // Used as the caption and also as part of the row's object names, so it should differ from row
    // to row.
    const char* name;
    float y;
    // Pointers to members, which let one function build the row of any stat: the row names the
    // field, and the hangar, vehicle or upgrade set is supplied at the point of use.
    float AircraftDesign::Upgrades::*cap;
    void (vehicleLockManager::*upgrade)();
    Ref<Slider> vehicleLockManager::*bar;
    Ref<Text> vehicleLockManager::*stepPrice;
    Ref<Text> Vehicle::*value;
};
// Rows sit 70 apart below the title at y 120. A further stat needs an entry here, its fields in
// the hangar and vehicle, and room in the 300 high panel.
const std::array<StatRow, 3> statRows{{
    {"Speed", 50.f, &AircraftDesign::Upgrades::maxSpeed, &vehicleLockManager::UpGradeSpeed,
     &vehicleLockManager::speedSlider, &vehicleLockManager::speedStepPrice, &Vehicle::currentSpeed},
    {"Power", -20.f, &AircraftDesign::Upgrades::maxPower, &vehicleLockManager::UpGradePower,
     &vehicleLockManager::powerSlider, &vehicleLockManager::powerStepPrice, &Vehicle::currentPower},
    {"Damage", -90.f, &AircraftDesign::Upgrades::maxDamage, &vehicleLockManager::UpGradeDamage,
     &vehicleLockManager::damageSlider, &vehicleLockManager::damageStepPrice, &Vehicle::currentDamage},
}};

// The highest cap of any aircraft: the bar's full length.
float highestCap(float AircraftDesign::Upgrades::*cap) {
    // One scale for the whole catalogue keeps the bars comparable between aircraft. With caps of
    // 200, 350 and 300 the bar ends at 350, so a stat of 175 fills half of it. An empty catalogue
    // gives 0.
    float highest = 0.f;
    for (const AircraftDesign& design : aircraftCatalogue()) highest = std::max(highest, design.upgrades.*cap);
    return highest;
}

// The stat's name and value, a bar, and the "+" that buys its next step at the price written on it.
void statRow(GameObject& panel, const StatRow& row, vehicleLockManager& hangar) {
    const std::string name = row.name;
    const float y = row.y;
    UiKit::label(panel, name + "Name", name, {-150.f, y + 22.f}, {160.f, 30.f}, 22);
    Text& value = UiKit::label(panel, name + "Value", "", {30.f, y + 22.f}, {120.f, 30.f}, 22);
    // The vehicles share this one label, so its text has to be rewritten when another aircraft is
    // shown. The loop reaches just the records present now; a vehicle added later would have no
    // label.
    for (Vehicle& car : hangar.cars) car.*row.value = &value;
    auto& track = uiElement(panel, name + "Slider", {-80.f, y - 10.f}, {240.f, 16.f});
    track.addComponent<Image>().color = Color{0.f, 0.f, 0.f, 0.5f};
    auto& slider = track.addComponent<Slider>();
    slider.interactable = false;  // shows the stat; upgrades change it
    // Set from the catalogue's highest cap and not from the shown aircraft's, so it need not
    // change when another one is chosen.
    slider.maxValue = highestCap(row.cap);
    // The slider spans the fill's anchors over its value; no extra width on top.
    auto& fill = uiElement(track, "Fill", {}, {0.f, 16.f});
    fill.addComponent<Image>().color = buyGreen;
    fill.getComponent<Image>()->raycastTarget = false;
    slider.fillRect = fill.getComponent<RectTransform>();
    // Stores the slider in the field the row names; for the Speed row this is hangar.speedSlider.
    hangar.*row.bar = &slider;
    Button& plus = UiKit::button(panel, "Upgrade" + name, "+", {150.f, y - 4.f}, listener(hangar, row.upgrade),
                                 {120.f, 48.f}, buyGreen);
    // Shifts the "+" left so the price fits beside it: the price spans x -28 to 56 in a button
    // that ends at 60.
    plus.transform().getChild(0).gameObject().getComponent<RectTransform>()->anchoredPosition = {-38.f, 0.f};
    Text& price = UiKit::label(plus.gameObject(), "Price", "", {14.f, 0.f}, {84.f, 40.f}, 22);
    price.color = gold;
    hangar.*row.stepPrice = &price;
}

void buildUpgradePanel(GameObject& controls, vehicleLockManager& hangar) {
    auto& panel = UiKit::panel(controls, "UpgradePanel", {410.f, 40.f}, {440.f, 300.f});
    UiKit::label(panel, "Title", "UPGRADES", {0.f, 120.f}, {400.f, 40.f}, 28);
    for (const StatRow& row : statRows) statRow(panel, row, hangar);
    hangar.upGradePanel = &panel;
}

// Needs the hangar's records already filled, since it makes one swatch group per vehicle.
void buildPaintBar(GameObject& controls, vehicleLockManager& hangar) {
    auto& bar = UiKit::panel(controls, "PaintBar", {-20.f, -240.f}, {640.f, 110.f});
    auto& switcher = bar.addComponent<ShowSelectedPaints>();
    const auto& catalogue = aircraftCatalogue();
    for (size_t i = 0; i < hangar.cars.size(); ++i) {
        // cars[i] and catalogue[i] are the same aircraft because buildHangar adds the records in
        // catalogue order. Sorting or filtering either list would put paints on the wrong
        // aircraft.
        GameObject& swatches = buildSwatches(bar, hangar.cars[i], catalogue[i].paints, hangar);
        // The groups lie on top of one another at one place in the bar, so the switcher gets each
        // one paired with its model to tell which belongs to the aircraft on show.
        switcher.groups.push_back({hangar.cars[i].CarObject, &swatches});
    }
    hangar.textureBuyButton = &UiKit::button(bar, "PaintBuyButton", "BUY PAINT", {220.f, 0.f},
                                             listener(hangar, &vehicleLockManager::BuyTexture), {170.f, 64.f}, buyGreen)
                                   .gameObject();
    hangar.textureBar = &bar;
}

// Parented to the canvas and not to the controls, so hiding the controls does not take an open
// message with it.
void buildMessagePanels(GameObject& canvas, vehicleLockManager& hangar) {
    auto& outOfCash = UiKit::panel(canvas, "OutOfCash", {0.f, 0.f}, {520.f, 280.f}, false);
    // Back and OK both go through the hangar's backToSelection, so the two ways out cannot differ.
    // The other message has nothing to tell the hangar and simply hides itself.
    outOfCash.addComponent<Modal>().onBack.addListener(hangar, &vehicleLockManager::backToSelection);
    UiKit::label(outOfCash, "Title", "NOT ENOUGH CASH", {0.f, 95.f}, {480.f, 50.f}, 34);
    hangar.askedPrice = &UiKit::label(outOfCash, "Price", "", {-110.f, 25.f}, {220.f, 40.f}, 28);
    UiKit::label(outOfCash, "MissingLabel", "You need", {70.f, 25.f}, {140.f, 40.f}, 24);
    hangar.remaingCash = &UiKit::label(outOfCash, "Missing", "", {185.f, 25.f}, {100.f, 40.f}, 28);
    hangar.remaingCash->color = gold;
    UiKit::button(outOfCash, "OkButton", "OK", {0.f, -85.f}, listener(hangar, &vehicleLockManager::backToSelection));
    hangar.outOfCash = &outOfCash;

    auto& allUpgraded = UiKit::panel(canvas, "AllUpgraded", {0.f, 0.f}, {520.f, 240.f}, false);
    allUpgraded.addComponent<Modal>().onBack.addListener(allUpgraded, &GameObject::setActive, false);
    UiKit::label(allUpgraded, "Title", "FULLY UPGRADED", {0.f, 60.f}, {480.f, 50.f}, 34);
    UiKit::button(allUpgraded, "OkButton", "OK", {0.f, -60.f}, listener(allUpgraded, &GameObject::setActive, false));
    hangar.AllUpGradePanel = &allUpgraded;
}

// The controls fade while the player turns the view by dragging.
Animator& controlsFader(GameObject& canvas, GameObject& controls) {
    // The animator sits on the canvas because its clips switch the controls' object off and on.
    // Placed on the controls, it would be switched off along with them.
    auto& fader = canvas.addComponent<Animator>();
    // A pointer captured by value, as the clips outlive this function; a captured reference to a
    // local would dangle.
    GameObject* shown = &controls;
    auto showing = [shown](bool on) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = on ? "alfhaIn" : "alfha";
        clip->length = 0.1f;
        // Ignores the time: the controls switch at once when the clip is sampled and are not
        // blended over its 0.1 seconds.
        clip->sample = [shown, on](GameObject&, float) { shown->setActive(on); };
        return clip;
    };
    fader.addState("alfhaIn", showing(true));
    fader.addState("alfha", showing(false));
    // Must match the name of a state added above; this one starts the scene with the controls
    // visible.
    fader.defaultState = "alfhaIn";
    return fader;
}

// Adds the records in catalogue order, which fixes the index that buttons, outlines and paint
// groups use from here on.
vehicleLockManager& buildHangar(oribit::myOrbit& orbit) {
    auto& hangar = GameObject::create("Hangar").addComponent<vehicleLockManager>();
    hangar.playerData = playerCatalogue();
    for (const AircraftDesign& design : aircraftCatalogue())
        hangar.cars.push_back(vehicleRecord(design, buildModel(design, orbit)));
    return hangar;
}

// Dragging anywhere off the controls turns the view, and the controls fade meanwhile.
GameObject& buildControls(GameObject& canvas, oribit::myOrbit& orbit) {
    // Made before the controls, so it lies behind them and gets the drags they do not take.
    auto& dragSurface = uiElement(canvas, "DragSurface", {}, {1280.f, 720.f});
    dragSurface.getComponent<RectTransform>()->stretch();
    // Fully transparent, yet needed: the image is what gives the empty area something for the
    // pointer to hit.
    dragSurface.addComponent<Image>().color = Color{0.f, 0.f, 0.f, 0.f};
    auto& drag = dragSurface.addComponent<customOrbit::MyDrag>();
    drag.My_Orbit = &orbit;
    auto& controls = UiKit::safeLayer(canvas, "Controls");
    drag.hideUi = &controlsFader(canvas, controls);
    return controls;
}

void buildAircraftList(GameObject& controls, vehicleLockManager& hangar) {
    auto& holder = GameObject::create("TruckHolder", &controls.transform());
    holder.addComponent<RectTransform>().stretch();
    buildVehicleButtons(holder, hangar);
    // Comes after the buttons are made, so they are there to be pinned. buildGarageScene pins the
    // controls layer in the same way once its panels exist.
    UiKit::pinToEdges(holder, UiKit::safeSize);
    hangar.truckHolder = &holder;
}

void buildCashPanel(GameObject& controls, vehicleLockManager& hangar) {
    auto& cash = UiKit::panel(controls, "CashPanel", {500.f, 258.f}, {240.f, 60.f});
    auto& coin = uiElement(cash, "Coin", {-90.f, 0.f}, {40.f, 40.f}).addComponent<Image>();
    coin.sprite = Pictures::coin();
    // The zero is a placeholder; the hangar holds the label and with it the means to write the
    // real amount.
    hangar.plyerCash = &UiKit::label(cash, "Cash", "0", {20.f, 0.f}, {170.f, 50.f}, 30);
    hangar.plyerCash->color = gold;
}

// Back to the menu; buy or fly the aircraft shown (one of the two, on one spot).
void buildExitButtons(GameObject& controls, vehicleLockManager& hangar) {
    UiKit::button(controls, "BackButton", "BACK", {-540.f, 258.f}, listener(hangar, &vehicleLockManager::back),
                  {160.f, 56.f}, UiKit::quietButtonColor);
    // The objects are kept, not the Button components, so that the hangar can show one and hide
    // the other. buildGuidance also hangs its hands on them and must therefore run later.
    hangar.buyBTN = &UiKit::button(controls, "BuyButton", "BUY", {480.f, -245.f},
                                   listener(hangar, &vehicleLockManager::buyVehicle), {240.f, 76.f}, buyGreen)
                         .gameObject();
    hangar.playBTN = &UiKit::button(controls, "PlayButton", "PLAY", {480.f, -245.f},
                                    listener(hangar, &vehicleLockManager::playGame), {240.f, 76.f})
                          .gameObject();
}

// Hand 1 points at play, hand 8 at buy; choosing an aircraft moves the hand on to play.
void buildGuidance(vehicleLockManager& hangar) {
    // service() creates a new manager at each call, so it is called once and the result is shared
    // by both hands and the chain.
    tutorialManager& hands = GuidanceHands::service();
    GuidanceHands::point(hands, playHand, *hangar.playBTN);
    GuidanceHands::point(hands, buyHand, *hangar.buyBTN);
    auto& chain = hands.gameObject().addComponent<tutorialButton>();
    // Added to the choice buttons on top of the ShowPlayerByIndex listener they were built with,
    // so a click both shows the aircraft and moves the hand.
    for (const Ref<Button>& choice : hangar.allPlayersButton)
        choice->onClick.addListener(listener(chain, &tutorialButton::showIndexTutorial, playHand));
}

void buildLoadingScreens(GameObject& canvas, vehicleLockManager& hangar) {
    // The target scenes are looked up by name, so the names here must match those registered in
    // the build settings.
    hangar.nextLoading = &loadingOverlay(canvas, "NextLoading", "Loading the levels...",
                                         SceneManager::buildIndexOf("levelSelection"), LoadingKind::Progress);
    hangar.backLoaing = &loadingOverlay(canvas, "BackLoading", "Back to the menu...",
                                        SceneManager::buildIndexOf("startMenu"), LoadingKind::Progress);
}

} // namespace

// The rig comes before the hangar because the models' markers point to it. Pinning waits until the
// panels are in the controls layer, and the messages and loading screens come last so that they
// lie over the controls.
void buildGarageScene() {
    UiKit::paceAsMenu();
    buildHall();
    oribit::myOrbit& orbit = buildOrbitRig();
    vehicleLockManager& hangar = buildHangar(orbit);
    auto& canvas = UiKit::canvas();
    GameObject& controls = buildControls(canvas, orbit);
    buildAircraftList(controls, hangar);
    buildCashPanel(controls, hangar);
    buildExitButtons(controls, hangar);
    buildPaintBar(controls, hangar);
    buildUpgradePanel(controls, hangar);
    UiKit::pinToEdges(controls, UiKit::safeSize);
    buildGuidance(hangar);
    buildMessagePanels(canvas, hangar);
    buildLoadingScreens(canvas, hangar);
}

} // namespace content
