/*
 * Resolves a path afresh on each call, so no object is kept between frames.
 */
#include "app/bot/BotControls.h"

#include "app/ObjectPath.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"

namespace app::BotControls {

bool shown(std::string_view path) {
    const engine::GameObject* object = findObjectAtPath(path);
    return object && object->activeInHierarchy();
}

bool press(std::string_view path) {
    engine::GameObject* control = findObjectAtPath(path);
    // A path that finds nothing gives false before the event system is asked.
    return control && engine::Engine::current().system<engine::EventSystem>().press(*control);
}

} // namespace app::BotControls
