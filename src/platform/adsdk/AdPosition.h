#pragma once

namespace engine {

// Where the first network anchors a banner, in its own numbering.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

} // namespace engine
