#pragma once

#include "frontend/SceenChange.h"

// The same one-step switch to the splash scene, under the name other scenes use.
class LoadNextLevel : public SceenChange {};
