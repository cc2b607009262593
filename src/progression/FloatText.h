#pragma once

#include <string>

// A single-precision number as the screens print it: at most seven significant
// digits and no trailing zeros (0.21, 25.2, 300).
std::string floatText(float value);
