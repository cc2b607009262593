/*
 * Turns the magnitude of the velocity into text through a stream; without a body nothing is
 * logged.
 */
#include "actors/testMagitude.h"

#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"

#include <sstream>

void testMagitude::update() {
    if (!rb) return;
    std::ostringstream line;
    line << rb->velocity().magnitude();
    engine::Log::info(line.str());
}
