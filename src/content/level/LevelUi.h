#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>

// The level's on-screen look over the shared UiKit, on the 1280x720 reference. Positions are
// reference pixels from the parent's centre.
namespace LevelUi {

inline constexpr engine::Color panelColor{0.06f, 0.09f, 0.16f, 0.88f};
inline constexpr engine::Color goColor{0.18f, 0.62f, 0.32f, 1.f};
inline constexpr engine::Color actionColor{0.16f, 0.44f, 0.82f, 1.f};
inline constexpr engine::Color quietColor{0.30f, 0.32f, 0.38f, 1.f};
inline constexpr engine::Color warnColor{0.82f, 0.26f, 0.22f, 1.f};
inline constexpr engine::Color gold{1.f, 0.82f, 0.25f, 1.f};
inline constexpr engine::Color textColor{0.96f, 0.97f, 1.f, 1.f};

engine::GameObject& canvas(const std::string& name, int sortingOrder);
// A bare layout node of size at position.
engine::GameObject& group(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                          engine::Vector2 size, bool shown = true);
// A rounded translucent panel.
engine::GameObject& panel(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                          engine::Vector2 size, bool shown = true);
// Covers the whole parent in one colour.
engine::GameObject& cover(engine::GameObject& parent, const std::string& name, engine::Color color, bool shown);
engine::Text& label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    engine::Vector2 position, engine::Vector2 size, int fontSize = 26,
                    engine::Color color = textColor);
engine::Image& picture(engine::GameObject& parent, const std::string& name, engine::SpritePtr sprite,
                       engine::Vector2 position, engine::Vector2 size, engine::Color color = engine::Color::white());
engine::Button& button(engine::GameObject& parent, const std::string& name, const std::string& text,
                       engine::Vector2 position, std::function<void()> onClick, engine::Color color = actionColor,
                       engine::Vector2 size = {240.f, 68.f});
// A bar that fills from the left, from empty.
engine::Image& fillBar(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                       engine::Vector2 size, engine::Color color);

} // namespace LevelUi
