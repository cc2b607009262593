#pragma once

namespace engine {

// Filled images show only fillAmount of the picture, from the left edge. Sliced
// images keep the sprite's border at its own size and stretch only the middle,
// so rounded corners stay round on any rect.
enum class ImageType { Simple, Filled, Sliced };

} // namespace engine
