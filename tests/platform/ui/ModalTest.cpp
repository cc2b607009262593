#include "UiScene.h"

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Modal.h"

using namespace engine;

namespace {

// Stands for whatever lies behind the dialogs and listens to the back key.
struct EscapeWatcher : Behaviour {
    bool seen = false;
    void update() override { seen = seen || Input::getKey(KeyCode::Escape) || Input::getKeyDown(KeyCode::Escape); }
};

// A menu button, a modal dialog over it with its own button, and a control drawn above both.
class ModalTest : public UiScene {
protected:
    ModalTest() {
        menuButton.onClick.addListener([this] { ++menuClicks; });
        dialog.gameObject().addComponent<Modal>();
        dialogButton.onClick.addListener([this] { ++dialogClicks; });
        topButton.onClick.addListener([this] { ++topClicks; });
    }
    Modal& modal() { return *dialog.gameObject().getComponent<Modal>(); }
    void key(bool down) {
        input().setKey(KeyCode::Escape, down);
        engine.tick(1.f / 60.f);
    }

    Button& menuButton = element<Button>("Menu", {-400.f, 0.f}, {200.f, 80.f});
    Image& dialog = element("Dialog", {}, {400.f, 300.f});
    Button& dialogButton = element<Button>("No", {0.f, -80.f}, {160.f, 60.f}, &dialog.gameObject());
    Button& topButton = element<Button>("Top", {400.f, 300.f}, {100.f, 60.f});
    EscapeWatcher& behind = GameObject::create("Behind").addComponent<EscapeWatcher>();
    int menuClicks = 0, dialogClicks = 0, topClicks = 0;
};

TEST_F(ModalTest, AShownDialogTakesEveryHitBelowItButNotWhatIsDrawnAboveIt) {
    tap({240.f, 360.f});  // the menu button, beside the dialog
    tap({640.f, 280.f});
    tap({1040.f, 660.f});
    EXPECT_EQ(menuClicks, 0);
    EXPECT_EQ(dialogClicks, 1);
    EXPECT_EQ(topClicks, 1);
    EXPECT_FALSE(events().pressPoint(menuButton.gameObject()));
    EXPECT_EQ(events().topModal(), &modal());

    dialog.gameObject().setActive(false);
    tap({240.f, 360.f});
    EXPECT_EQ(menuClicks, 1);
    EXPECT_EQ(events().topModal(), nullptr);
}

TEST_F(ModalTest, EscapeRunsTheTopDialogsBackActionOnceAndReachesNothingElse) {
    auto& inner = element("Inner", {100.f, 0.f}, {200.f, 100.f}, &dialog.gameObject()).gameObject();
    inner.addComponent<Modal>().onBack.addListener(inner, &GameObject::setActive, false);
    int outerBacks = 0;
    modal().onBack.addListener([&] { ++outerBacks; });

    key(true);
    EXPECT_FALSE(inner.activeSelf());  // the panel inside the dialog lies on top
    EXPECT_EQ(outerBacks, 0);
    key(true);  // held: no second press
    EXPECT_EQ(outerBacks, 0);
    EXPECT_FALSE(behind.seen);
    key(false);
    key(true);
    EXPECT_EQ(outerBacks, 1);
    EXPECT_FALSE(behind.seen);

    dialog.gameObject().setActive(false);
    key(false);
    key(true);  // no dialog: the key is everyone's again
    EXPECT_TRUE(behind.seen);
}

TEST_F(ModalTest, ADialogWithoutABackActionStaysOpenAndStillKeepsTheKey) {
    key(true);
    EXPECT_TRUE(dialog.gameObject().activeSelf());
    EXPECT_FALSE(behind.seen);
}

} // namespace
