/*
 * Times three parts of the UI: finding what lies under a point, building the draw list, and
 * drawing a list in a window. The first two run on a generated menu inside an engine scene. The
 * third needs no scene: it feeds hand-made draw items straight to the GL pass, so layout costs
 * stay out of its figure.
 */
#include "platform/core/Engine.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/GlTextureCache.h"
#include "platform/desktop/GlUiPass.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawItem.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace engine;

// A busy menu: panels of labelled buttons, nested three deep.
void buildMenu(int panels) {
    auto& canvasObject = GameObject::create("Canvas");
    canvasObject.addComponent<RectTransform>();
    canvasObject.addComponent<Canvas>();
    for (int p = 0; p < panels; ++p) {
        auto& panel = GameObject::create("Panel " + std::to_string(p), &canvasObject.transform());
        panel.addComponent<RectTransform>().stretch();
        panel.addComponent<Image>();
        for (int b = 0; b < 10; ++b) {
            auto& button = GameObject::create("Button " + std::to_string(b), &panel.transform());
            // Offsets run from -200 for the first button to 160 for the tenth; 36 wide at steps of
            // 40, neighbours stay 4 apart.
            button.addComponent<RectTransform>().setRect({0.5f, 0.5f}, {float(b * 40 - 200), 0.f}, {36.f, 36.f});
            button.addComponent<Image>();
            button.addComponent<Button>();
            auto& label = GameObject::create("Label", &button.transform());
            label.addComponent<RectTransform>().stretch();
            label.addComponent<Text>().raycastTarget = false;
        }
    }
}

void BM_Raycast(benchmark::State& state) {
    Engine engine;
    engine.openEmptyScene();
    buildMenu(int(state.range(0)));
    EventSystem& events = engine.system<EventSystem>();
    for (auto _ : state) benchmark::DoNotOptimize(events.raycast({640.f, 360.f}));
    // A panel brings 21 graphics: its own image, ten button images and ten labels. Five panels
    // make 105 and 25 make 525, labels included although they are not raycast targets.
    state.SetLabel(std::to_string(state.range(0) * 21) + " graphics");
}
BENCHMARK(BM_Raycast)->Arg(5)->Arg(25);

void BM_DrawList(benchmark::State& state) {
    Engine engine;
    engine.openEmptyScene();
    buildMenu(int(state.range(0)));
    EventSystem& events = engine.system<EventSystem>();
    // Nothing in the menu changes between rounds, so this is the cost for a menu at rest.
    for (auto _ : state) benchmark::DoNotOptimize(events.drawList());
}
BENCHMARK(BM_DrawList)->Arg(5)->Arg(25);

// A soft-edged disc, like the HUD's stick and fire button: small pictures drawn larger, as the game's are.
TexturePtr disc(int size) {
    auto texture = std::make_shared<Texture>(size, size);
    const float middle = float(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre, hence the 0.5, and divided by the radius: 0 is the
            // middle, 1 the rim, and corners exceed 1.
            const float distance = std::hypot(float(x) + 0.5f - middle, float(y) + 0.5f - middle) / middle;
            // Opaque up to 0.875 of the radius, then fading to nothing at the rim: 4 pixels of the
            // 32 in a disc of size 64. The clamp keeps corners at zero.
            texture->setPixel(x, y, {1.f, 1.f, 1.f, std::clamp((1.f - distance) * 8.f, 0.f, 1.f)});
        }
    return texture;
}

UiDrawItem image(Rect rect, Color color, SpritePtr sprite, ImageType type = ImageType::Simple) {
    UiDrawItem item;
    item.rect = rect;
    item.color = color;
    item.sprite = std::move(sprite);
    item.imageType = type;
    return item;
}

UiDrawItem label(Rect rect, const std::string& text) {
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Text;
    item.rect = rect;
    item.text = text;
    item.fontSize = 26;
    return item;
}

// A flight HUD over a 1280x720 window: rounded buttons with labels, translucent discs, bars.
std::vector<UiDrawItem> flightHud() {
    auto panelTexture = disc(64);
    auto panel = Sprite::fromTexture(panelTexture);
    // With 24 kept on each side of the 64 pixel picture, 16 remain in the middle to stretch when
    // the sliced buttons are wider.
    panel->border = 24.f;
    auto stick = Sprite::fromTexture(disc(64));
    std::vector<UiDrawItem> items;
    for (int b = 0; b < 4; ++b) {
        // The four buttons share a left edge, with y at 70, 220, 370 and 520.
        const Rect button{10.f, 70.f + float(b) * 150.f, 150.f, 64.f};
        items.push_back(image(button, Color::rgb8(40, 44, 56, 230), panel, ImageType::Sliced));
        items.push_back(label(button, "BUTTON " + std::to_string(b)));
    }
    items.push_back(image({125.f, 125.f, 190.f, 190.f}, {1.f, 1.f, 1.f, 0.5f}, stick));
    items.push_back(image({1090.f, 160.f, 140.f, 140.f}, {1.f, 1.f, 1.f, 0.4f}, stick));
    items.push_back(image({1074.f, 455.f, 190.f, 190.f}, Color::rgb8(30, 40, 60, 200), stick));
    items.push_back(image({930.f, 78.f, 320.f, 44.f}, Color::rgb8(255, 210, 60), nullptr, ImageType::Filled));
    items.push_back(image({525.f, 592.f, 230.f, 60.f}, Color::rgb8(20, 26, 40, 240), panel, ImageType::Sliced));
    items.push_back(label({525.f, 592.f, 230.f, 60.f}, "00:02:07"));
    return items;
}

// The UI pass over a window, finished each time: what the software renderer spends on it.
void BM_UiPassDraw(benchmark::State& state) {
    // Declared before the cache and the pass, so the window is destroyed after them. Both work
    // with GL and need its context.
    DesktopWindow window("ui bench", 1280, 720);
    GlTextureCache textures;
    GlUiPass ui(textures);
    // Built once outside the timed loop; prepare gets a pointer to it, so it has to outlive the
    // rounds.
    const std::vector<UiDrawItem> items = flightHud();
    for (auto _ : state) {
        ui.prepare(&items, nullptr, 720);
        ui.draw(1280, 720);
        // GL may queue commands and return at once. Waiting here puts the drawing itself into the
        // measured time, not only the issuing of it.
        glFinish();
        ui.endFrame();
    }
}
// Wall-clock time also covers rendering done outside this thread, which its CPU time would miss.
BENCHMARK(BM_UiPassDraw)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
