#pragma once

#include "platform/render/Mesh.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace engine {

// A render backend's bookkeeping of its copies of meshes (GPU buffers, say): one
// slot per mesh serial, never per address, so a mesh born where a freed one lived
// cannot draw the old one's copy. A slot is stale when the mesh's arrays changed
// since it was filled, and goes once unused for keepFrames frames.
template <class Copy>
class MeshCopies {
public:
    struct Use {
        Copy& copy;
        bool stale;  // the caller fills copy from the mesh before drawing it
    };

    explicit MeshCopies(uint64_t keepFrames) : keepFrames_(keepFrames) {}

    Use use(const Mesh& mesh) {
        Slot& slot = slots_[mesh.serial()];
        Shape now{mesh.version, mesh.positions.size(), mesh.indices.size()};
        bool stale = slot.filledFrom != now;
        slot.filledFrom = now;
        slot.lastUsed = frame_;
        return {slot.copy, stale};
    }

    // release(copy) runs for each slot that goes.
    template <class Release>
    void endFrame(Release release) {
        ++frame_;
        for (auto it = slots_.begin(); it != slots_.end();) {
            if (frame_ - it->second.lastUsed <= keepFrames_) {
                ++it;
                continue;
            }
            release(it->second.copy);
            it = slots_.erase(it);
        }
    }

    template <class Release>
    void clear(Release release) {
        for (auto& [serial, slot] : slots_) release(slot.copy);
        slots_.clear();
    }

    size_t size() const { return slots_.size(); }

private:
    struct Shape {
        uint64_t version = 0;
        size_t vertexCount = 0, indexCount = 0;
        bool operator==(const Shape&) const = default;
    };
    struct Slot {
        Copy copy{};
        std::optional<Shape> filledFrom;
        uint64_t lastUsed = 0;
    };

    std::unordered_map<uint64_t, Slot> slots_;
    uint64_t keepFrames_;
    uint64_t frame_ = 0;
};

} // namespace engine
