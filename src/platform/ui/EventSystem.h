#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Vector2.h"
#include "platform/ui/UiDrawItem.h"

#include <deque>
#include <optional>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class InputSystem;
class Modal;
class Selectable;

// Turns pointer input into presses, clicks and drags on the topmost graphic
// under the pointer, hands the back key to the top modal panel, and lists what the
// canvases draw.
class EventSystem : public EngineSystem {
public:
    // Screen pixels the pointer must travel before a press becomes a drag.
    float dragThreshold = 10.f;

    void processInput() override;

    // The visible graphics, back to front: by canvas, then hierarchy order.
    std::vector<Graphic*> graphics() const;
    std::vector<UiDrawItem> drawList() const;
    // The topmost raycast target under a screen point, or null. Below the top modal
    // panel nothing is hit.
    Graphic* raycast(Vector2 screenPoint) const;
    // The modal panel drawn on top of the others, or null when none is shown.
    Modal* topModal() const;

    // The centre of object's rect, if a click there would reach the object.
    std::optional<Vector2> pressPoint(GameObject& object) const;
    // Queues a click at pressPoint through the pointer: down next frame, up the frame after.
    bool press(GameObject& object);

private:
    struct Press {
        bool active = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Ref<Selectable> selectable;
        Ref<GameObject> downReceiver;
        Ref<GameObject> dragReceiver;
        Vector2 pressPosition;
        Vector2 lastPosition;
    };
    enum class ScriptedStep { Idle, AwaitDown, AwaitUp };

    // A graphic as drawn: its canvas, the clip of the masks above it, the modal panel it belongs
    // to, and the fade of the groups above it.
    struct Drawn {
        Graphic* graphic;
        Canvas* canvas;
        std::optional<Rect> clip;
        Modal* modal;
        float alpha;
    };

    std::vector<Drawn> drawnGraphics() const;
    // Where the top modal panel starts in the drawn list: nothing before it takes hits.
    static size_t modalBarrier(const std::vector<Drawn>& drawn);
    void handBackKeyToModal(InputSystem& input);
    void beginPress(Vector2 position);
    void movePress(Vector2 position);
    void endPress(Vector2 position);
    Selectable* selectableAt(Vector2 position) const;
    void advanceScriptedPress(InputSystem& input);

    Press press_;
    std::deque<Vector2> scriptedPresses_;
    ScriptedStep scriptedStep_ = ScriptedStep::Idle;
};

} // namespace engine
