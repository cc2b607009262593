#pragma once

namespace engine {
class GameObject;
}
class tutorialManager;

// The first-run pointing hands of a scene.
namespace content::GuidanceHands {

// The scene's hand service, with no hands yet.
tutorialManager& service();
// A bobbing hand whose fingertip touches the control from below, hidden until the
// service shows hand number index; it takes no clicks from the control it points at.
void point(tutorialManager& hands, int index, engine::GameObject& control);

} // namespace content::GuidanceHands
