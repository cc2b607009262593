/*
 * Checks when a cached per-mesh copy must be filled again and when it is dropped. A call to use
 * hands back the copy with a stale flag and counts the mesh as current from then on, so the caller
 * must refill at once. Calls to endFrame age the copies that were not used.
 */
#include "platform/render/MeshCopies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace engine;

namespace {

// Stands in for GPU buffers: which fill of which mesh it holds.
struct FakeCopy {
    int filledFrom = 0;
};

Mesh quad() { return *Mesh::plane(2.f, 2.f); }

TEST(MeshCopies, AMeshBornAtAFreedMeshsAddressWithTheSameSizeGetsAFreshCopy) {
    MeshCopies<FakeCopy> copies(600);
    // An optional keeps its value inside itself, so reset and emplace build the second mesh at the
    // first one's address.
    std::optional<Mesh> storage;
    const Mesh& first = storage.emplace(quad());
    EXPECT_TRUE(copies.use(first).stale);
    copies.use(first).copy.filledFrom = 1;
    EXPECT_FALSE(copies.use(first).stale);

    storage.reset();
    const Mesh& second = storage.emplace(quad());
    ASSERT_EQ(&first, &second) << "the fixture must reuse the address";
    // Address, version and size all match the freed mesh here, so only the serial tells the two
    // apart.
    ASSERT_EQ(second.version, 1u);
    auto use = copies.use(second);
    EXPECT_TRUE(use.stale);
    EXPECT_EQ(use.copy.filledFrom, 0) << "the freed mesh's buffers must not be handed out";
}

TEST(MeshCopies, EveryMeshMadeCopiedOrAssignedHasASerialOfItsOwn) {
    Mesh original = quad();
    Mesh copy = original;
    Mesh assigned;
    uint64_t before = assigned.serial();
    assigned = original;
    // Sorting puts equal serials side by side, where adjacent_find would see them.
    std::vector<uint64_t> serials{original.serial(), copy.serial(), before, assigned.serial(), quad().serial()};
    std::sort(serials.begin(), serials.end());
    EXPECT_EQ(std::adjacent_find(serials.begin(), serials.end()), serials.end());
}

TEST(MeshCopies, ACopyIsStaleAfterTheMeshChangesAndGoesWhenUnused) {
    MeshCopies<FakeCopy> copies(2);
    Mesh mesh = quad();
    copies.use(mesh);
    ++mesh.version;
    EXPECT_TRUE(copies.use(mesh).stale) << "a new version";
    mesh.indices.resize(3);
    EXPECT_TRUE(copies.use(mesh).stale) << "new arrays, version not bumped";
    EXPECT_FALSE(copies.use(mesh).stale);

    int released = 0;
    auto release = [&](FakeCopy&) { ++released; };
    // With a limit of 2, two frames keep the copy and the third releases it through the callback.
    copies.endFrame(release);
    copies.endFrame(release);
    EXPECT_EQ(released, 0) << "kept for keepFrames frames";
    copies.endFrame(release);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(copies.size(), 0u);
}

} // namespace
