/*
 * Gathers the scene into one RenderFrame and hands it to the backend. present drives it: settings,
 * lights, meshes and particles are collected once, then each camera gets a view with its own
 * culled items and copies of the shared casters and particles. Overlays come last. The frame
 * borrows meshes, materials and UI lists by raw pointer, so their owners must outlive the
 * drawFrame call. frame_ is reused between calls, so its lists are cleared before they are
 * refilled.
 */
#include "platform/render/RenderSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/GroundCover.h"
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
#include <iterator>

namespace engine {

RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::setBackend(std::unique_ptr<RenderBackend> backend) {
    // Null selects the headless backend, so present can call backend_ without a check.
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderSystem::present() {
    frame_.width = Screen::width();
    frame_.height = Screen::height();
    frame_.environment = RenderSettings::snapshot();
    frame_.ground = GroundCover::inForce();
    frame_.quality = QualitySettings::current();
    collectLights();
    std::vector<DrawItem> items = collectItems();
    // Casters are picked from the full list, before any camera culls it.
    std::vector<DrawItem> casters;
    std::copy_if(items.begin(), items.end(), std::back_inserter(casters),
                 [](const DrawItem& item) { return item.castShadows; });
    std::vector<ParticleQuad> particles = collectParticles(frame_.quality.particleShare);
    frame_.cameras.clear();
    for (Camera* camera : Camera::allCameras()) {
        // Marks the camera while its view is built; the mark is cleared after the loop, before
        // overlays and drawing.
        Camera::setRendering(camera);
        CameraView view = viewOf(*camera);
        view.items = visibleItems(items, view);
        view.shadowCasters = casters;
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
        // Both pointers are needed here: placeBounds dereferences the mesh, and the item carries
        // the material on to the backend.
        if (!renderer->isActiveAndEnabled() || !renderer->mesh || !renderer->material) continue;
        // The empty centre, radius and extents are placeholders that placeBounds fills next. It
        // measures the main mesh only, so culling goes by that mesh even where distantMesh is
        // drawn.
        DrawItem item{renderer->mesh.get(), renderer->material.get(), renderer->transform().localToWorldMatrix(),
                      renderer->castShadows, {}, 0.f, {}, renderer->distantMesh.get(), renderer->distantFrom};
        placeBounds(item);
        items.push_back(item);
    }
    return items;
}

void RenderSystem::placeBounds(DrawItem& item) {
    const Bounds& bounds = item.mesh->cachedBounds();
    // The longest matrix column is the largest stretch along a local axis, and scaling the radius
    // by it allows for uneven scale. A unit cube scaled by (2, 1, 1) has a half diagonal of 0.866
    // and gets a radius of 1.732.
    float scale = 0.f;
    for (int column = 0; column < 3; ++column)
        scale = std::max(scale, Vector3{item.world.at(0, column), item.world.at(1, column), item.world.at(2, column)}
                                    .magnitude());
    item.centre = item.world.multiplyPoint3x4(bounds.center);
    item.radius = bounds.extents.magnitude() * scale;
    // Absolute values add up each local axis's reach along a world axis, whatever its sign. A unit
    // cube turned 45 degrees about Y reaches 0.707 * 0.5 + 0.707 * 0.5 = 0.707 along X.
    for (int row = 0; row < 3; ++row)
        item.extents[row] = std::abs(item.world.at(row, 0)) * bounds.extents.x +
                            std::abs(item.world.at(row, 1)) * bounds.extents.y +
                            std::abs(item.world.at(row, 2)) * bounds.extents.z;
}

std::vector<DrawItem> RenderSystem::visibleItems(const std::vector<DrawItem>& items, const CameraView& view) {
    // The product applies the view first, then the projection, so the frustum can be tested
    // against world-space spheres.
    const Frustum frustum(view.projection * view.view);
    std::vector<DrawItem> visible;
    visible.reserve(items.size());
    for (const DrawItem& item : items)
        if (frustum.overlapsSphere(item.centre, item.radius)) visible.push_back(item);
    return visible;
}

std::vector<ParticleQuad> RenderSystem::collectParticles(float share) {
    std::vector<ParticleQuad> quads;
    for (ParticleSystem* system : findObjectsOfType<ParticleSystem>()) {
        if (!system->isActiveAndEnabled()) continue;
        const auto& particles = system->particles();
        // Lower quality levels draw an even spread of each effect's particles.
        auto kept = size_t(std::ceil(float(particles.size()) * share));
        for (size_t i = 0; i < kept; ++i) {
            // Spreads the picks over the whole list: 10 particles at a share of 0.25 keep 3, at
            // indices 0, 3 and 6.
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
    // The two flags cannot both be true; any other clear mode leaves both false, which means
    // clearing to the background colour.
    view.clearDepthOnly = camera.clearFlags == CameraClearFlags::DepthOnly;
    view.drawSky = camera.clearFlags == CameraClearFlags::Skybox;
    return view;
}

} // namespace engine
