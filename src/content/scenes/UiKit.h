#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>

// The look shared by the front-end screens, on the 1280x720 reference.
namespace content::UiKit {

inline constexpr engine::Color panelColor{0.05f, 0.07f, 0.12f, 1.f};
inline constexpr engine::Color buttonColor{0.16f, 0.42f, 0.78f, 1.f};
inline constexpr engine::Color quietButtonColor{0.28f, 0.30f, 0.36f, 1.f};
inline constexpr engine::Color textColor{0.95f, 0.96f, 1.f, 1.f};

// An empty element of size centred at position (from the parent's centre).
engine::GameObject& element(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                            engine::Vector2 size);
// Gives the image the kit's rounded, top-lit face (panels, buttons, fields).
engine::Image& rounded(engine::Image& image);
// A screen-covering canvas named "Canvas".
engine::GameObject& canvas(int sortingOrder = 0);
// A translucent panel of size centred at position (from the parent's centre); hidden unless shown.
engine::GameObject& panel(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                          engine::Vector2 size, bool shown = true);
// A panel over the whole parent.
engine::GameObject& fullPanel(engine::GameObject& parent, const std::string& name, bool shown = true);
engine::Text& label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    engine::Vector2 position, engine::Vector2 size, int fontSize = 24);
// A large labelled button that clicks and then runs onClick.
engine::Button& button(engine::GameObject& parent, const std::string& name, const std::string& text,
                       engine::Vector2 position, std::function<void()> onClick,
                       engine::Vector2 size = {260.f, 64.f}, engine::Color color = buttonColor);
// The reference size of a layer between the banner strips.
inline constexpr engine::Vector2 safeSize{1280.f, 720.f - 2.f * engine::Canvas::bannerStrip};

// A layer over the parent's width, between the banner strips at its top and bottom.
engine::GameObject& safeLayer(engine::GameObject& parent, const std::string& name, bool shown = true);
// Moves each child of group placed from the centre in its outer thirds onto the edge it lies
// near, keeping its place at the reference size: at any other window shape it stays on that edge.
void pinToEdges(engine::GameObject& group, engine::Vector2 referenceSize);
// A bar that fills from the left, starting empty.
engine::Image& loadingBar(engine::GameObject& parent, engine::Vector2 position);
// Caps the active scene at a menu's pictures a second: only a backdrop, a hand or a
// turning aircraft moves while a menu waits, and a software renderer would spend a core
// or more drawing it at the display's rate.
void paceAsMenu();

} // namespace content::UiKit
