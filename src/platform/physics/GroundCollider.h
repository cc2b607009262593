#pragma once

#include "platform/physics/Collider.h"

#include <vector>

namespace engine {

// Static ground: an endless plane at a local height (the default, at 0) or a height field
// whose grid starts at the object's origin and runs along +X (columns) and +Z (rows).
class GroundCollider final : public Collider {
public:
    void setPlane(float height);
    // Heights row by row (heights[row * columns + column]); a malformed grid is refused with a log line.
    bool setHeightField(int columns, int rows, float cellSize, std::vector<float> heights);
    // The ground height under a world point, on the same triangles the physics uses.
    float heightAt(float x, float z) const;

protected:
    void buildShape(ColliderProxy& proxy, Vector3 scale) const override;

private:
    float localHeightAt(float x, float z) const;
    float gridHeight(int column, int row) const { return heights_[size_t(row * columns_ + column)]; }

    float planeHeight_ = 0.f;
    int columns_ = 0;
    int rows_ = 0;
    float cellSize_ = 1.f;
    std::vector<float> heights_;
};

} // namespace engine
