/*
 * Passes a removal to the current engine; null is ignored.
 */
#include "platform/core/Object.h"

#include "platform/core/Engine.h"

namespace engine {

void destroy(Object* object, float delay) {
    if (object) Engine::current().scheduleDestroy(*object, delay);
}

} // namespace engine
