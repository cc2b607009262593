/*
 * Keeps ground as a plane height or a grid of heights, builds the Bullet shape from it and answers
 * height queries on the same data. An empty heights_ is what selects the plane, in queries and in
 * buildShape alike. Bullet reads the grid in place, so both setters call shapeChanged before they
 * touch the vector.
 */
#include "platform/physics/GroundCollider.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/ColliderProxy.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

namespace engine {

void GroundCollider::setPlane(float height) {
    // The old shape may read the old heights: drop it first.
    shapeChanged();
    planeHeight_ = height;
    columns_ = rows_ = 0;
    heights_.clear();
}

bool GroundCollider::setHeightField(int columns, int rows, float cellSize, std::vector<float> heights) {
    // The lower bounds are tested first, so a negative count never reaches the size_t casts. A
    // refused grid leaves the present ground as it was.
    bool valid = columns >= 2 && rows >= 2 && cellSize > 0.f && heights.size() == size_t(columns) * size_t(rows) &&
                 std::all_of(heights.begin(), heights.end(), [](float h) { return std::isfinite(h); });
    if (!valid) {
        Log::error("GroundCollider: a height field needs at least 2x2 finite heights matching its size");
        return false;
    }
    shapeChanged();
    columns_ = columns;
    rows_ = rows;
    cellSize_ = cellSize;
    heights_ = std::move(heights);
    return true;
}

float GroundCollider::localHeightAt(float x, float z) const {
    if (heights_.empty()) return planeHeight_;
    float gx = std::clamp(x / cellSize_, 0.f, float(columns_ - 1));
    float gz = std::clamp(z / cellSize_, 0.f, float(rows_ - 1));
    // Stops at the last cell so that column + 1 exists: at the far edge of 5 columns gx is 4,
    // giving column 3 and fx 1.
    int column = std::min(int(gx), columns_ - 2);
    int row = std::min(int(gz), rows_ - 2);
    float fx = gx - float(column);
    float fz = gz - float(row);
    // Bullet splits each cell along the diagonal from (column + 1, row) to (column, row + 1).
    float h00 = gridHeight(column, row), h10 = gridHeight(column + 1, row);
    float h01 = gridHeight(column, row + 1), h11 = gridHeight(column + 1, row + 1);
    // Both triangles agree on the diagonal. With h00 0, h10 1, h01 2 and h11 5, the middle of the
    // cell gives 1.5 by either formula.
    if (fx + fz <= 1.f) return h00 + fx * (h10 - h00) + fz * (h01 - h00);
    return h11 + (1.f - fx) * (h01 - h11) + (1.f - fz) * (h10 - h11);
}

float GroundCollider::heightAt(float x, float z) const {
    const Transform& t = transform();
    Vector3 local = t.inverseTransformPoint({x, t.position().y, z});
    return t.transformPoint({local.x, localHeightAt(local.x, local.z) + center().y, local.z}).y;
}

void GroundCollider::buildShape(ColliderProxy& proxy, Vector3 scale) const {
    if (heights_.empty()) {
        proxy.shape = std::make_unique<btStaticPlaneShape>(btVector3(0.f, 1.f, 0.f), planeHeight_ * scale.y);
        return;
    }
    auto [lowest, highest] = std::minmax_element(heights_.begin(), heights_.end());
    auto shape = std::make_unique<btHeightfieldTerrainShape>(columns_, rows_, heights_.data(), *lowest, *highest, 1, false);
    // Bullet's grid has unit spacing, so the cell size goes into the scaling. Five columns of cell
    // size 2 at scale 1 span 8, which makes the x offset below 4.
    shape->setLocalScaling(btVector3(cellSize_ * scale.x, scale.y, cellSize_ * scale.z));
    // Bullet centres the field on its bounds; ours starts at the object's origin.
    proxy.shapeOffset = btVector3(float(columns_ - 1) * cellSize_ * 0.5f * scale.x, (*lowest + *highest) * 0.5f * scale.y,
                                  float(rows_ - 1) * cellSize_ * 0.5f * scale.z);
    proxy.shape = std::move(shape);
}

} // namespace engine
