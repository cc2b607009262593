#include "content/art/TerrainMesh.h"

#include "content/Terrain.h"
#include "content/WorldLayout.h"
#include "content/art/MeshParts.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Mathf.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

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

static_assert((columns - 1) % TerrainMesh::tileCells == 0 && TerrainMesh::tileCells % TerrainMesh::distantStep == 0,
              "whole tiles, each a whole number of distant cells");

void addSample(engine::Mesh& mesh, const std::vector<float>& heights, int column, int row, float drop = 0.f) {
    float height = sampleAt(heights, column, row);
    Vector3 normal = normalAt(heights, column, row);
    mesh.positions.push_back({float(column) * Terrain::cellSize, height - drop, float(row) * Terrain::cellSize});
    mesh.normals.push_back(normal);
    mesh.uvs.push_back({float(column), float(row)});
    mesh.colors.push_back(groundColour(height, normal.y, column, row));
}

// Whether the cell of step samples from (column, row) lies wholly under paving.
bool underPaving(const std::vector<TerrainMesh::Paved>& paved, int column, int row, int step) {
    const Vector3 corner = TerrainMesh::origin();
    const float west = corner.x + float(column) * Terrain::cellSize, south = corner.z + float(row) * Terrain::cellSize;
    const float side = float(step) * Terrain::cellSize;
    return std::any_of(paved.begin(), paved.end(), [&](const TerrainMesh::Paved& p) {
        return west >= p.west && south >= p.south && west + side <= p.east && south + side <= p.north;
    });
}

// Cells from (firstColumn, firstRow), tileCells along each side, every step-th sample.
engine::MeshPtr tile(const std::vector<float>& heights, const std::vector<TerrainMesh::Paved>& paved, int firstColumn,
                     int firstRow, int step) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "terrain";
    const int width = TerrainMesh::tileCells / step + 1;
    for (int row = 0; row < width; ++row)
        for (int column = 0; column < width; ++column)
            addSample(*mesh, heights, firstColumn + column * step, firstRow + row * step);
    for (int row = 0; row + 1 < width; ++row)
        for (int column = 0; column + 1 < width; ++column) {
            if (underPaving(paved, firstColumn + column * step, firstRow + row * step, step)) continue;
            auto a = uint32_t(row * width + column), b = a + 1, c = a + uint32_t(width), d = c + 1;
            // Clockwise seen from above in the left-handed frame.
            mesh->indices.insert(mesh->indices.end(), {a, c, b, b, c, d});
        }
    return mesh;
}

// A coarse tile's edge leaves slits beside a fine neighbour whose edge samples stand above or
// below its straight one; a strip hanging down from its rim, facing out, shows ground there.
void addSkirt(engine::Mesh& mesh, const std::vector<float>& heights, int firstColumn, int firstRow) {
    constexpr float skirtDrop = 40.f;
    constexpr int cells = TerrainMesh::tileCells, step = TerrainMesh::distantStep;
    // Round the rim anticlockwise seen from above: south, east, north, west.
    std::vector<std::pair<int, int>> rim;
    for (int i = 0; i < cells; i += step) rim.push_back({i, 0});
    for (int i = 0; i < cells; i += step) rim.push_back({cells, i});
    for (int i = cells; i > 0; i -= step) rim.push_back({i, cells});
    for (int i = cells; i > 0; i -= step) rim.push_back({0, i});
    const auto first = uint32_t(mesh.positions.size());
    for (auto [column, row] : rim) {
        addSample(mesh, heights, firstColumn + column, firstRow + row);
        addSample(mesh, heights, firstColumn + column, firstRow + row, skirtDrop);
    }
    const auto count = uint32_t(rim.size());
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t top = first + 2 * i, bottom = top + 1;
        const uint32_t nextTop = first + 2 * ((i + 1) % count), nextBottom = nextTop + 1;
        mesh.indices.insert(mesh.indices.end(), {top, nextTop, nextBottom, top, nextBottom, bottom});
    }
}

// A mesh per tile, row by row from the south-west corner; build takes the tile's first column and row.
template <class Build> std::vector<engine::MeshPtr> everyTile(Build build) {
    std::vector<engine::MeshPtr> out;
    for (int row = 0; row + 1 < columns; row += TerrainMesh::tileCells)
        for (int column = 0; column + 1 < columns; column += TerrainMesh::tileCells) {
            // Every tile lives as long as the level: it keeps no room to grow.
            out.push_back(build(column, row));
            MeshParts::fit(*out.back());
        }
    return out;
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

std::vector<engine::MeshPtr> tiles(const std::vector<float>& heights, const std::vector<Paved>& paved) {
    return everyTile([&](int column, int row) { return tile(heights, paved, column, row, 1); });
}

std::vector<engine::MeshPtr> distantTiles(const std::vector<float>& heights, const std::vector<Paved>& paved) {
    return everyTile([&](int column, int row) {
        engine::MeshPtr coarse = tile(heights, paved, column, row, distantStep);
        addSkirt(*coarse, heights, column, row);
        return coarse;
    });
}

} // namespace TerrainMesh
