#pragma once

// How the locked target moved since the previous frame.
enum class TargetBehavior { Static = 0, Moving = 1, Flying = 2 };
