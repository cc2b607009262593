#pragma once

namespace engine {

// How addForce and addTorque read their vector.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

} // namespace engine
