#include "frontend/adLink.h"

#include "platform/core/Application.h"

namespace {
constexpr float secondsBeforeClose = 3.f;
} // namespace

void adLink::OpenLink(const std::string& link) { engine::Application::openURL(link); }

void adLink::ShowCloseButton() {
    if (closeButton) closeButton->setActive(true);
}

void adLink::onEnable() { invoke(&adLink::ShowCloseButton, secondsBeforeClose); }

void adLink::onDisable() {
    // A delay left over from the last showing would bring the button back early.
    cancelInvoke(&adLink::ShowCloseButton);
    if (closeButton) closeButton->setActive(false);
}
