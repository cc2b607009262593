#pragma once

// What the HUD draws: the outside view's crosshair, the cockpit's, or nothing.
enum class NavMode { Third = 0, Cockpit = 1, None = 2 };
