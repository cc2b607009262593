/*
 * Passes the given link unchanged to the platform's URL opener.
 */
#include "frontend/openLink.h"

#include "platform/core/Application.h"

void openLink::openThisLink(const std::string& link) { engine::Application::openURL(link); }
