/*
 * Collects the UI's graphics in drawing order and routes pointer and back-key input to them.
 * drawnGraphics() walks the scenes and sorts the result; drawList() turns it into draw items, and
 * raycast() searches it backwards, so what is drawn on top is hit first. processInput() carries a
 * press from beginPress() through movePress() to endPress(), with press_ holding its targets in
 * between, and ends it as a click or a drag. press() queues scripted presses, which are fed to the
 * input system and so take the same path.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DragReceiver.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PointerDownReceiver.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Depth first, as drawn. A subtree under an inactive object or a disabled canvas is skipped whole.
template <class Drawn>
void collectGraphics(GameObject& object, Canvas* canvas, std::optional<Rect> clip, Modal* modal, float alpha,
                     std::vector<Drawn>& out) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        // An object's own canvas replaces the inherited one for it and everything below; a
        // disabled one ends the walk here.
        auto* own = dynamic_cast<Canvas*>(component.get());
        if (!own || own->destroyPending()) continue;
        if (!own->isActiveAndEnabled()) return;
        canvas = own;
    }
    if (auto* panel = object.getComponent<Modal>(); panel && panel->isActiveAndEnabled() && !panel->destroyPending())
        modal = panel;
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25, or 0.5 if the inner one ignores its
    // parents.
    if (auto* group = object.getComponent<CanvasGroup>(); group && group->isActiveAndEnabled())
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    if (canvas)
        for (const auto& component : object.components()) {
            // Later steps use rectTransform() unchecked, so a graphic without one must not get in.
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && !graphic->destroyPending() && graphic->isActiveAndEnabled() && graphic->rectTransform())
                out.push_back({graphic, canvas, clip, modal, alpha});
        }
    // Set after the object's own graphics are stored, so a mask clips its children but not itself.
    if (const auto* mask = object.getComponent<RectMask>()) clip = mask->clipFor(clip);
    for (Transform* child : object.transform().children())
        collectGraphics(child->gameObject(), canvas, clip, modal, alpha, out);
}

// Nothing draws outside a canvas: the world's roots without one need no walk.
std::vector<GameObject*> rootsWithCanvases() {
    // A root with several canvases can appear here more than once; drawnGraphics() only tests
    // membership, so its graphics are not doubled.
    std::vector<GameObject*> roots;
    for (Canvas* canvas : findObjectsOfType<Canvas>()) roots.push_back(&canvas->transform().root().gameObject());
    return roots;
}

// Overlay canvases draw over camera-space ones, then by sortingOrder.
std::pair<int, int> sortKey(const Canvas& canvas) {
    // Pairs compare left to right: a camera-space canvas of order 100 gives {0, 100} and still
    // sorts below an overlay's {1, 0}.
    return {canvas.renderMode == Canvas::RenderMode::ScreenSpaceOverlay ? 1 : 0, canvas.sortingOrder};
}

// The nearest object from start upwards with a component implementing Receiver.
template <class Receiver>
GameObject* receiverAbove(GameObject& start) {
    for (Transform* t = &start.transform(); t; t = t->parent()) {
        GameObject& object = t->gameObject();
        for (const auto& component : object.components())
            if (dynamic_cast<Receiver*>(component.get()) && !component->destroyPending()) return &object;
    }
    return nullptr;
}

PointerEvent eventAt(Vector2 position, Vector2 last, Vector2 pressPosition) {
    return {position, position - last, pressPosition};
}

Color tintOf(const Graphic& graphic) {
    Color color = graphic.color;
    for (const auto& component : graphic.gameObject().components())
        if (auto* selectable = dynamic_cast<const Selectable*>(component.get()); selectable && selectable->tints(graphic))
            color = color * selectable->stateTint();
    return color;
}

UiDrawItem drawItemOf(const Graphic& graphic, const Canvas& canvas, const std::optional<Rect>& clip, float alpha) {
    UiDrawItem item;
    item.rect = graphic.rectTransform()->screenRect();
    item.color = tintOf(graphic);
    item.color.a *= alpha;
    item.canvas = &canvas;
    item.clip = clip;
    if (auto* text = dynamic_cast<const Text*>(&graphic)) {
        item.kind = UiDrawItem::Kind::Text;
        item.text = text->text;
        // Rounded to a whole size: 15 at a scale of 1.5 is 22.5 and becomes 23.
        item.fontSize = int(std::lround(float(text->fontSize) * graphic.rectTransform()->lossyScale()));
        item.alignment = text->alignment;
    } else if (auto* image = dynamic_cast<const Image*>(&graphic)) {
        item.sprite = image->sprite;
        item.imageType = image->type;
        item.fillAmount = image->fillAmount;
    } else if (auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        item.texture = raw->texture;
    }
    return item;
}

bool isInside(const GameObject& object, const GameObject& ancestor) {
    return &object == &ancestor || object.transform().isChildOf(ancestor.transform());
}

} // namespace

std::vector<EventSystem::Drawn> EventSystem::drawnGraphics() const {
    std::vector<Drawn> drawn;
    const std::vector<GameObject*> canvasRoots = rootsWithCanvases();
    for (Scene* scene : Engine::current().loadedScenes())
        for (GameObject* root : scene->rootGameObjects())
            if (std::find(canvasRoots.begin(), canvasRoots.end(), root) != canvasRoots.end())
                collectGraphics(*root, nullptr, std::nullopt, nullptr, 1.f, drawn);
    // Stable, so graphics with equal keys keep the order of the walk: parents before children,
    // earlier siblings before later ones.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Drawn& a, const Drawn& b) { return sortKey(*a.canvas) < sortKey(*b.canvas); });
    return drawn;
}

std::vector<Graphic*> EventSystem::graphics() const {
    std::vector<Drawn> drawn = drawnGraphics();
    std::vector<Graphic*> found;
    found.reserve(drawn.size());
    for (const Drawn& each : drawn) found.push_back(each.graphic);
    return found;
}

std::vector<UiDrawItem> EventSystem::drawList() const {
    std::vector<Drawn> drawn = drawnGraphics();
    std::vector<UiDrawItem> items;
    items.reserve(drawn.size());
    for (const Drawn& each : drawn) items.push_back(drawItemOf(*each.graphic, *each.canvas, each.clip, each.alpha));
    return items;
}

// Gives the index of the first graphic that may catch the pointer; with no panel it is 0, which
// shuts none out. For graphics owned by [none, P, P, Q, P] it is 3: Q starts last, and P's return
// at 4 does not move it.
size_t EventSystem::modalBarrier(const std::vector<Drawn>& drawn) {
    // The panel whose drawing starts last lies over every other one, a panel inside another included.
    size_t barrier = 0;
    std::vector<const Modal*> started;
    for (size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].modal && std::find(started.begin(), started.end(), drawn[i].modal) == started.end()) {
            started.push_back(drawn[i].modal);
            barrier = i;
        }
    return barrier;
}

Modal* EventSystem::topModal() const {
    std::vector<Drawn> drawn = drawnGraphics();
    size_t barrier = modalBarrier(drawn);
    return barrier < drawn.size() ? drawn[barrier].modal : nullptr;
}

// Walks from the topmost graphic down to the barrier, that one included: with 5 graphics and a
// barrier of 3 it looks at 4, then 3.
Graphic* EventSystem::raycast(Vector2 screenPoint) const {
    std::vector<Drawn> drawn = drawnGraphics();
    const size_t barrier = modalBarrier(drawn);
    // A graphic masked away where the pointer is cannot catch it there.
    for (size_t i = drawn.size(); i-- > barrier;) {
        const Drawn& each = drawn[i];
        // Colour and alpha play no part: a fully transparent graphic still catches.
        if (each.graphic->raycastTarget && each.graphic->rectTransform()->screenRect().contains(screenPoint) &&
            (!each.clip || each.clip->contains(screenPoint)))
            return each.graphic;
    }
    return nullptr;
}

Selectable* EventSystem::selectableAt(Vector2 position) const {
    Graphic* hit = raycast(position);
    return hit ? hit->getComponentInParent<Selectable>() : nullptr;
}

// Gives the object's centre if a press there would reach it, not covered, masked away or shut off
// by a panel. A hit on a child counts, and a hit with no selectable above it passes too.
std::optional<Vector2> EventSystem::pressPoint(GameObject& object) const {
    auto* rect = object.getComponent<RectTransform>();
    if (!rect || !object.activeInHierarchy()) return std::nullopt;
    Vector2 centre = rect->screenRect().center();
    Graphic* hit = raycast(centre);
    if (!hit || !isInside(hit->gameObject(), object)) return std::nullopt;
    Selectable* selectable = hit->getComponentInParent<Selectable>();
    if (selectable && !selectable->isInteractable()) return std::nullopt;
    return centre;
}

bool EventSystem::press(GameObject& object) {
    std::optional<Vector2> point = pressPoint(object);
    if (!point) return false;
    // True means queued, not clicked: beginPress() tests the point afresh when the press plays
    // out.
    scriptedPresses_.push_back(*point);
    if (scriptedStep_ == ScriptedStep::Idle) advanceScriptedPress(Engine::current().system<InputSystem>());
    return true;
}

// After pressing, it waits until the input reports the down edge, then lets go. Once the up edge
// is reported it turns idle, and the second block starts the next queued press in the same call.
void EventSystem::advanceScriptedPress(InputSystem& input) {
    // Written between frames, so the input latches each edge in its own frame.
    if (scriptedStep_ == ScriptedStep::AwaitDown && input.pointerDown()) {
        input.setPointer(input.pointerPosition(), false);
        scriptedStep_ = ScriptedStep::AwaitUp;
    } else if (scriptedStep_ == ScriptedStep::AwaitUp && input.pointerUp()) {
        scriptedStep_ = ScriptedStep::Idle;
    }
    if (scriptedStep_ == ScriptedStep::Idle && !scriptedPresses_.empty()) {
        input.setPointer(scriptedPresses_.front(), true);
        scriptedPresses_.pop_front();
        scriptedStep_ = ScriptedStep::AwaitDown;
    }
}

void EventSystem::processInput() {
    InputSystem& input = Engine::current().system<InputSystem>();
    Vector2 position = input.pointerPosition();
    // Begin comes first, since it sets press_.active, which the next two steps need.
    if (input.pointerDown()) beginPress(position);
    if (press_.active && input.pointerHeld()) movePress(position);
    if (press_.active && input.pointerUp()) endPress(position);
    // Runs after the press steps, so a down or up edge has been handled before the pointer is
    // changed.
    advanceScriptedPress(input);
    handBackKeyToModal(input);
}

void EventSystem::handBackKeyToModal(InputSystem& input) {
    if (!input.keyDown(KeyCode::Escape)) return;
    Modal* top = topModal();
    if (!top) return;
    // Whatever the panel does, the key stops here: what lies behind it must not act on it too.
    input.consumeKey(KeyCode::Escape);
    top->onBack.invoke();
}

void EventSystem::beginPress(Vector2 position) {
    press_ = Press{};
    press_.active = true;
    press_.pressPosition = press_.lastPosition = position;
    Graphic* hit = raycast(position);
    // The press stays active without targets, so moving from empty space onto a button and letting
    // go does nothing.
    if (!hit) return;
    Selectable* selectable = hit->getComponentInParent<Selectable>();
    // A control that is not interactable gets no pressed state or click, but the receivers below
    // are still looked up.
    if (selectable && selectable->isInteractable()) {
        selectable->pressed_ = true;
        press_.selectable = selectable;
        press_.eligibleForClick = true;
    }
    // Fixed here for the whole press, so a drag keeps its receiver after the pointer leaves it.
    press_.dragReceiver = receiverAbove<DragReceiver>(hit->gameObject());
    press_.downReceiver = receiverAbove<PointerDownReceiver>(hit->gameObject());
    if (GameObject* receiver = press_.downReceiver.get())
        receiver->sendMessage(&PointerDownReceiver::onPointerDown, eventAt(position, position, position));
}

void EventSystem::movePress(Vector2 position) {
    GameObject* receiver = press_.dragReceiver.get();
    // Without a drag receiver the press never turns into a drag and stays eligible for a click
    // however far it strays.
    if (!receiver) return;
    PointerEvent event = eventAt(position, press_.lastPosition, press_.pressPosition);
    // Measured from where the press began, so slow movement adds up until it passes the threshold.
    if (!press_.dragging && Vector2::distance(position, press_.pressPosition) > dragThreshold) {
        // Once it is a drag, letting go is no longer a click.
        press_.dragging = true;
        press_.eligibleForClick = false;
        if (Selectable* selectable = press_.selectable.get()) selectable->pressed_ = false;
        receiver->sendMessage(&DragReceiver::onBeginDrag, event);
    }
    // The frame that starts a drag can send onDrag too, with the same event as onBeginDrag; a
    // still pointer sends nothing.
    if (press_.dragging && !(position == press_.lastPosition)) receiver->sendMessage(&DragReceiver::onDrag, event);
    press_.lastPosition = position;
}

void EventSystem::endPress(Vector2 position) {
    Press ended = press_;
    // Cleared before the handlers run, so they find no press under way; the copy serves the rest.
    press_ = Press{};
    PointerEvent event = eventAt(position, ended.lastPosition, ended.pressPosition);
    Selectable* selectable = ended.selectable.get();
    if (selectable) selectable->pressed_ = false;
    // Sent for clicks and drags alike, ahead of onEndDrag or the click.
    if (GameObject* receiver = ended.downReceiver.get()) receiver->sendMessage(&PointerDownReceiver::onPointerUp, event);
    if (ended.dragging) {
        if (GameObject* receiver = ended.dragReceiver.get()) receiver->sendMessage(&DragReceiver::onEndDrag, event);
        return;
    }
    // A click needs the release to land on the same selectable as the press, and that one to be
    // still interactable by then.
    if (ended.eligibleForClick && selectable && selectable->isInteractable() && selectableAt(position) == selectable)
        selectable->click();
}

} // namespace engine
