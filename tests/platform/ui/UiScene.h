#pragma once

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

// A fresh engine with one canvas and helpers to place elements and work the pointer.
class UiScene : public testing::Test {
protected:
    UiScene() {
        engine.openEmptyScene();
        canvasObject = &engine::GameObject::create("Canvas");
        canvasObject->addComponent<engine::RectTransform>();
        canvas = &canvasObject->addComponent<engine::Canvas>();
    }

    // An element with an Image, centred at position (reference pixels from the parent's centre).
    template <class Control = engine::Image>
    Control& element(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                     engine::GameObject* parent = nullptr) {
        auto& object = engine::GameObject::create(name, &(parent ? parent : canvasObject)->transform());
        object.addComponent<engine::RectTransform>().setRect({0.5f, 0.5f}, position, size);
        if constexpr (std::is_same_v<Control, engine::Image>) {
            return object.addComponent<engine::Image>();
        } else {
            object.addComponent<engine::Image>();
            return object.addComponent<Control>();
        }
    }

    engine::InputSystem& input() { return engine.system<engine::InputSystem>(); }
    engine::EventSystem& events() { return engine.system<engine::EventSystem>(); }

    void pointer(engine::Vector2 at, bool down) {
        input().setPointer(at, down);
        engine.tick(1.f / 60.f);
    }
    void tap(engine::Vector2 at) {
        pointer(at, true);
        pointer(at, false);
    }
    // Down at from, moved to to in steps, released at to.
    void drag(engine::Vector2 from, engine::Vector2 to, int steps = 4) {
        pointer(from, true);
        for (int i = 1; i <= steps; ++i) pointer(from + (to - from) * (float(i) / float(steps)), true);
        pointer(to, false);
    }

    engine::Engine engine;
    engine::GameObject* canvasObject;
    engine::Canvas* canvas;
    static constexpr engine::Vector2 centre{640.f, 360.f};
};
