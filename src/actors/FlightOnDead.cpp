/*
 * An empty default death handler that a subclass can extend and still call.
 */
#include "actors/FlightOnDead.h"

void FlightOnDead::OnDead(engine::GameObject*) {}
