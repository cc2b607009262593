/*
 * Formats a float with "%.7g", so 10000000 comes out as 1e+07.
 */
#include "progression/FloatText.h"

#include <cstdio>

std::string floatText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", double(value));
    return text;
}
