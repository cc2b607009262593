/*
 * Turns the object by elapsed time, so the frame rate does not change its speed.
 */
#include "actors/RotateAround.h"

#include "platform/core/Time.h"

using namespace engine;

void RotateAround::update() { transform().rotate(Vector3::up(), Speed * Time::deltaTime(), Space::World); }
