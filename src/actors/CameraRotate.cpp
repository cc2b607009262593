/*
 * Turns the object by speed times frame time, so frame rate doesn't change the pace.
 */
#include "actors/CameraRotate.h"

#include "platform/core/Time.h"

using namespace engine;

void CameraRotate::update() { transform().rotate(Vector3::up(), speed * Time::deltaTime(), Space::Self); }
