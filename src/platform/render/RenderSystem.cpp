#include "platform/render/RenderSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Gui.h"

#include <algorithm>
#include <cmath>

namespace engine {

RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::setBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderSystem::present() {
    frame_.width = Screen::width();
    frame_.height = Screen::height();
    frame_.environment = RenderSettings::snapshot();
    frame_.quality = QualitySettings::current();
    collectLights();
    std::vector<DrawItem> items = collectItems();
    std::vector<ParticleQuad> particles = collectParticles(frame_.quality.particleShare);
    frame_.cameras.clear();
    for (Camera* camera : Camera::allCameras()) {
        Camera::setRendering(camera);
        CameraView view = viewOf(*camera);
        view.items = items;
        view.particles = particles;
        frame_.cameras.push_back(std::move(view));
    }
    Camera::setRendering(nullptr);
    collectOverlays();
    backend_->drawFrame(frame_);
}

void RenderSystem::collectLights() {
    frame_.lights.clear();
    for (Light* light : findObjectsOfType<Light>()) {
        if (!light->isActiveAndEnabled()) continue;
        const Transform& t = light->transform();
        frame_.lights.push_back({light->type, light->color, light->intensity, t.position(), t.forward(), light->range});
    }
}

void RenderSystem::collectOverlays() {
    Engine& engine = Engine::current();
    // Without canvases there is no event system, and no UI to draw.
    ui_ = engine.hasSystem<EventSystem>() ? engine.system<EventSystem>().drawList() : std::vector<UiDrawItem>{};
    frame_.ui = &ui_;
    frame_.gui = &engine.gui().commands();
}

std::vector<DrawItem> RenderSystem::collectItems() {
    std::vector<DrawItem> items;
    for (MeshRenderer* renderer : findObjectsOfType<MeshRenderer>()) {
        if (!renderer->isActiveAndEnabled() || !renderer->mesh || !renderer->material) continue;
        items.push_back({renderer->mesh.get(), renderer->material.get(), renderer->transform().localToWorldMatrix(),
                         renderer->castShadows});
    }
    return items;
}

std::vector<ParticleQuad> RenderSystem::collectParticles(float share) {
    std::vector<ParticleQuad> quads;
    for (ParticleSystem* system : findObjectsOfType<ParticleSystem>()) {
        if (!system->isActiveAndEnabled()) continue;
        const auto& particles = system->particles();
        // Lower quality levels draw an even spread of each effect's particles.
        auto kept = size_t(std::ceil(float(particles.size()) * share));
        for (size_t i = 0; i < kept; ++i) {
            const auto& p = particles[i * particles.size() / kept];
            quads.push_back({p.position, p.size, p.color, system->material.get()});
        }
    }
    return quads;
}

CameraView RenderSystem::viewOf(const Camera& camera) {
    CameraView view;
    view.view = camera.viewMatrix();
    view.projection = camera.projectionMatrix(camera.aspect());
    view.position = camera.transform().position();
    view.viewport = camera.pixelRect();
    view.background = camera.backgroundColor;
    view.clearDepthOnly = camera.clearFlags == CameraClearFlags::DepthOnly;
    view.drawSky = camera.clearFlags == CameraClearFlags::Skybox;
    return view;
}

} // namespace engine
