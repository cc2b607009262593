#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderFrame.h"

#include <memory>
#include <vector>

namespace engine {

class Camera;

// Builds the frame after onGui (present) and hands it to the backend. Reach it through
// Engine::current().system<RenderSystem>(); headless it draws with a NullRenderBackend.
class RenderSystem : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    void present() override;

    void setBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }
    // The frame handed over last.
    const RenderFrame& frame() const { return frame_; }

private:
    void collectLights();
    void collectOverlays();
    static std::vector<DrawItem> collectItems();
    static void placeBounds(DrawItem& item);
    // The items whose spheres overlap the view's frustum (which ends at the far plane).
    static std::vector<DrawItem> visibleItems(const std::vector<DrawItem>& items, const CameraView& view);
    static std::vector<ParticleQuad> collectParticles(float share);
    static CameraView viewOf(const Camera& camera);

    std::unique_ptr<RenderBackend> backend_;
    RenderFrame frame_;
    std::vector<UiDrawItem> ui_;  // the frame points at this copy of the event system's list
};

} // namespace engine
