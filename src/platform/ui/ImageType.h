#pragma once

namespace engine {

// Filled images show only fillAmount of the picture, from the left edge.
enum class ImageType { Simple, Filled };

} // namespace engine
