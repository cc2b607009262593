#pragma once

#include "platform/core/Behaviour.h"

#include <string>

// A button that opens an address in the browser.
class openLink : public engine::Behaviour {
public:
    void openThisLink(const std::string& link);
};
