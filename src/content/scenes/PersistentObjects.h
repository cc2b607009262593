#pragma once

// The audio controller with its click and the music object. Every front-end
// scene brings them; the first ones stay for the run and later copies remove themselves.
namespace content {
void buildPersistentObjects();
}
