/*
 * Builds the fortune wheel's panels under one root object and wires them to two components.
 * FortuneWheelManager sits on the spin panel and is handed the disc, labels, cash texts and
 * buttons as they are made. ROTATEWHEELIFCOINS sits on the root, which stays active, and is handed
 * the spin panel to open. The prize table feeds both the manager's rewards and the disc's labels,
 * so a position in one means the same prize in the other.
 */
#include "content/scenes/FortuneWheelPanel.h"

#include "content/art/Pictures.h"
#include "content/scenes/UiKit.h"
#include "progression/WheelLabels.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RectTransform.h"
#include "progression/FortuneWheelManager.h"
#include "progression/ROTATEWHEELIFCOINS.h"

using namespace engine;

namespace content {

namespace {

constexpr Color gold{0.98f, 0.80f, 0.25f, 1.f};
constexpr std::array<int, 12> prizes{100, 500, 200, 1000, 150, 300, 2000, 250, 400, 750, 50, 600};

// Positions count from the parent's centre with y upwards, so the panels' children can be placed
// without knowing the screen size.
GameObject& uiElement(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    auto& object = GameObject::create(name, &parent.transform());
    object.addComponent<RectTransform>().setRect({0.5f, 0.5f}, position, size);
    return object;
}

// The back action and the OK button both just hide the panel, so it can be opened again. Title and
// button keep 50 units from the top and bottom edges: a height of 240 puts them at y 70 and -70.
GameObject& closablePanel(GameObject& parent, const std::string& name, const std::string& title, Vector2 size) {
    auto& panel = UiKit::panel(parent, name, {}, size, false);
    panel.addComponent<Modal>().onBack.addListener(panel, &GameObject::setActive, false);
    UiKit::label(panel, "Title", title, {0.f, size.y / 2.f - 50.f}, {size.x - 40.f, 50.f}, 34);
    UiKit::button(panel, "CloseButton", "OK", {0.f, -size.y / 2.f + 50.f},
                  listener(panel, &GameObject::setActive, false), {180.f, 56.f});
    return panel;
}

void buildDisc(GameObject& spinPanel, FortuneWheelManager& wheel) {
    auto& disc = uiElement(spinPanel, "Circle", {-150.f, -10.f}, {400.f, 400.f});
    auto& face = disc.addComponent<Image>();
    face.sprite = Pictures::disc();
    face.color = Color{0.20f, 0.26f, 0.46f, 1.f};
    face.raycastTarget = false;
    auto& labels = disc.addComponent<WheelLabels>();
    labels.disc = &disc;
    // Label i belongs to prize i in allTest, in WheelLabels and in allRewards, so the three lists
    // must keep one order. The labels are made without text or place; as children of the disc they
    // turn with it.
    for (size_t i = 0; i < prizes.size(); ++i) {
        Text& prize = UiKit::label(disc, "Prize" + std::to_string(i + 1), "", {}, {90.f, 36.f}, 24);
        prize.color = i % 2 == 0 ? gold : UiKit::textColor;
        wheel.allTest.push_back(&prize);
        labels.labels.push_back(prize.gameObject().getComponent<RectTransform>());
    }
    // A child of the panel and not of the disc, so it stays put while the disc turns. The disc's
    // top edge is at -10 + 200 = 190 and the pointer's lower edge at 210 - 18 = 192, just clear of
    // the rim.
    auto& pointer = uiElement(spinPanel, "Pointer", {-150.f, 210.f}, {36.f, 36.f}).addComponent<Image>();
    pointer.sprite = Pictures::arrow();
    pointer.color = gold;
    pointer.raycastTarget = false;
    wheel.Circle = &disc;
}

void buildCashDisplay(GameObject& spinPanel, FortuneWheelManager& wheel) {
    auto& coin = uiElement(spinPanel, "Coin", {170.f, 170.f}, {44.f, 44.f}).addComponent<Image>();
    coin.sprite = Pictures::coin();
    wheel.coinText = &UiKit::label(spinPanel, "Cash", "", {290.f, 170.f}, {180.f, 44.f}, 30);
    wheel.CurrentCoinsText = &UiKit::label(spinPanel, "Counter", "", {250.f, 100.f}, {260.f, 50.f}, 40);
    wheel.CurrentCoinsText->color = gold;
    wheel.CoinsDeltaText = &UiKit::label(spinPanel, "Change", "", {250.f, 50.f}, {260.f, 40.f}, 30);
    // Hides the label's whole object; the manager holds the reference with which to show it again.
    wheel.CoinsDeltaText->gameObject().setActive(false);
}

// Spin for cash, watch a video instead (the ads wire it), or close the wheel.
void buildSpinButtons(GameObject& spinPanel, FortuneWheelManager& wheel) {
    // The price is written into the caption once, from the TurnCost the manager has at this
    // moment.
    wheel.TurnButton = &UiKit::button(spinPanel, "SpinButton", "SPIN  " + std::to_string(wheel.TurnCost),
                                      {250.f, -60.f}, listener(wheel, &FortuneWheelManager::TurnWheel), {280.f, 76.f});
    // Bound to the rewarded video by the menu's ads; the wheel only shows and hides it.
    wheel.watchVideo = &UiKit::button(spinPanel, "WatchVideoButton", "WATCH VIDEO", {250.f, -60.f}, [] {},
                                      {280.f, 76.f}, UiKit::quietButtonColor).gameObject();
    UiKit::button(spinPanel, "CloseButton", "CLOSE", {250.f, -200.f},
                  listener(spinPanel, &GameObject::setActive, false), {200.f, 56.f}, UiKit::quietButtonColor);
}

FortuneWheelManager& buildSpinPanel(GameObject& root) {
    auto& spinPanel = UiKit::panel(root, "SpinPanel", {}, {980.f, 560.f}, false);
    spinPanel.addComponent<Modal>().onBack.addListener(spinPanel, &GameObject::setActive, false);
    UiKit::label(spinPanel, "Title", "FORTUNE WHEEL", {0.f, 240.f}, {600.f, 56.f}, 40);
    auto& wheel = spinPanel.addComponent<FortuneWheelManager>();
    // Copied from the same table that buildDisc walks, which keeps reward i and label i together.
    wheel.allRewards.assign(prizes.begin(), prizes.end());
    buildDisc(spinPanel, wheel);
    buildCashDisplay(spinPanel, wheel);
    buildSpinButtons(spinPanel, wheel);
    return wheel;
}

// These panels are siblings of the spin panel, not children, so they can show while it is hidden.
void buildResultPanels(GameObject& root, FortuneWheelManager& wheel) {
    wheel.notEnoughCoins = &closablePanel(root, "NotEnoughCoins", "NOT ENOUGH CASH", {520.f, 240.f});
    wheel.youGotPanel = &closablePanel(root, "YouGot", "YOU GOT", {460.f, 280.f});
    wheel.youGot = &UiKit::label(*wheel.youGotPanel, "Prize", "", {0.f, 10.f}, {300.f, 70.f}, 56);
    wheel.youGot->color = gold;
}

// The menu's way in: a spin is offered only with the cash for it.
void buildGate(GameObject& root, FortuneWheelManager& wheel) {
    auto& gate = root.addComponent<ROTATEWHEELIFCOINS>();
    gate.wheel = &wheel;
    gate.spinWheel = &wheel.gameObject();
    gate.notEnoughCoins = &closablePanel(root, "GateNotEnoughCoins", "A SPIN COSTS 300", {520.f, 240.f});
}

} // namespace

// The spin panel comes first because the other two steps need the manager it creates.
GameObject& buildFortuneWheelPanel(GameObject& parent) {
    auto& root = GameObject::create("FortuneWheel", &parent.transform());
    root.addComponent<RectTransform>().stretch();
    FortuneWheelManager& wheel = buildSpinPanel(root);
    buildResultPanels(root, wheel);
    buildGate(root, wheel);
    return root;
}

} // namespace content
