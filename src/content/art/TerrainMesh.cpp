#include "content/art/TerrainMesh.h"

#include "content/Terrain.h"
#include "content/WorldLayout.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Mathf.h"

#include <algorithm>
#include <memory>

using engine::Color;
using engine::Vector3;

namespace {

constexpr int columns = Terrain::gridColumns;
constexpr Color grass = Color::rgb8(88, 140, 62);
constexpr Color meadow = Color::rgb8(124, 160, 74);
constexpr Color rock = Color::rgb8(122, 112, 100);
constexpr Color snow = Color::rgb8(240, 242, 248);

float sampleAt(const std::vector<float>& heights, int column, int row) {
    column = engine::Mathf::clamp(column, 0, columns - 1);
    row = engine::Mathf::clamp(row, 0, columns - 1);
    return heights[size_t(row * columns + column)];
}

Vector3 normalAt(const std::vector<float>& heights, int column, int row) {
    const int left = std::max(column - 1, 0), right = std::min(column + 1, columns - 1);
    const int back = std::max(row - 1, 0), front = std::min(row + 1, columns - 1);
    // On the grid's edge the sample itself stands in for the missing neighbour, one cell away instead of two:
    // counted as two, the edge's slopes came out halved and the world's rim brighter than its hills.
    const float dx = (sampleAt(heights, right, row) - sampleAt(heights, left, row)) / float(right - left);
    const float dz = (sampleAt(heights, column, front) - sampleAt(heights, column, back)) / float(front - back);
    return Vector3{-dx, Terrain::cellSize, -dz}.normalized();
}

// Low ground is grass, steep or high ground rock, the peaks snow.
Color groundColour(float height, float upness, int column, int row) {
    // A little checker of meadow keeps the farmland from looking flat.
    Color low = Color::lerp(grass, meadow, float((column / 3 + row / 3) % 2) * 0.5f);
    float rocky = engine::Mathf::inverseLerp(90.f, 220.f, height) + engine::Mathf::inverseLerp(0.93f, 0.8f, upness);
    Color ground = Color::lerp(low, rock, rocky);
    return Color::lerp(ground, snow, engine::Mathf::inverseLerp(380.f, 460.f, height) * upness);
}

// Cells from (firstColumn, firstRow), tileCells along each side or up to the grid's edge.
engine::MeshPtr tile(const std::vector<float>& heights, int firstColumn, int firstRow) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "terrain";
    const int lastColumn = std::min(firstColumn + TerrainMesh::tileCells, columns - 1);
    const int lastRow = std::min(firstRow + TerrainMesh::tileCells, columns - 1);
    const int width = lastColumn - firstColumn + 1;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            float height = sampleAt(heights, column, row);
            Vector3 normal = normalAt(heights, column, row);
            mesh->positions.push_back({float(column) * Terrain::cellSize, height, float(row) * Terrain::cellSize});
            mesh->normals.push_back(normal);
            mesh->uvs.push_back({float(column), float(row)});
            mesh->colors.push_back(groundColour(height, normal.y, column, row));
        }
    for (int row = 0; row < lastRow - firstRow; ++row)
        for (int column = 0; column + 1 < width; ++column) {
            auto a = uint32_t(row * width + column), b = a + 1, c = a + uint32_t(width), d = c + 1;
            // Clockwise seen from above in the left-handed frame.
            mesh->indices.insert(mesh->indices.end(), {a, c, b, b, c, d});
        }
    return mesh;
}

} // namespace

namespace TerrainMesh {

Vector3 origin() { return {-WorldLayout::worldHalfSize, 0.f, -WorldLayout::worldHalfSize}; }

std::vector<float> heights() {
    std::vector<float> samples(size_t(columns * columns));
    Vector3 corner = origin();
    for (int row = 0; row < columns; ++row)
        for (int column = 0; column < columns; ++column)
            samples[size_t(row * columns + column)] = Terrain::heightAt(corner.x + float(column) * Terrain::cellSize,
                                                                        corner.z + float(row) * Terrain::cellSize);
    return samples;
}

std::vector<engine::MeshPtr> tiles(const std::vector<float>& heights) {
    std::vector<engine::MeshPtr> out;
    for (int row = 0; row + 1 < columns; row += tileCells)
        for (int column = 0; column + 1 < columns; column += tileCells) out.push_back(tile(heights, column, row));
    return out;
}

} // namespace TerrainMesh
