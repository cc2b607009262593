#include "platform/desktop/GlRenderBackend.h"

#include "platform/desktop/GlSceneLighting.h"
#include "platform/desktop/PixelBox.h"
#include "platform/render/FrameFingerprint.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderFrame.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine {

DesktopQuality DesktopQuality::forLevel(int level, int levelCount, const QualityLevel& settings) {
    float t = levelCount > 1 ? std::clamp(float(level) / float(levelCount - 1), 0.f, 1.f) : 1.f;
    return {0.6f + 0.4f * t, 0.35f + 0.65f * t, settings.antiAliasing, settings.shadows};
}

namespace {
constexpr float softwareResolutionShare = 0.85f;

// Mesa's CPU rasterisers: every extra sample is paid for on the processor.
bool softwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos ||
           renderer.find("Software") != std::string::npos;
}

// The camera's part of the scene target, in its pixels.
PixelBox viewportOf(const CameraView& camera, Vector2 scale) {
    const Rect& v = camera.viewport;
    const int x = int(std::lround(v.x * scale.x)), y = int(std::lround(v.y * scale.y));
    return {x, y, x + int(std::lround(v.width * scale.x)), y + int(std::lround(v.height * scale.y))};
}

// A first camera that clears all of the target leaves nothing for a clear before it.
bool firstCameraClearsAll(const std::vector<CameraView>& cameras, Vector2 scale, int width, int height) {
    return !cameras.empty() && !cameras.front().clearDepthOnly &&
           viewportOf(cameras.front(), scale) == PixelBox{0, 0, width, height};
}
} // namespace

// A software renderer gets a quarter of the shadow texels: its shadows stay soft, its frames short.
GlRenderBackend::GlRenderBackend()
    : softwareGl_(softwareRenderer()), shadows_(meshes_, softwareGl_ ? 1024 : 2048), meshPass_(meshes_, textures_),
      particles_(textures_), ui_(textures_) {}

void GlRenderBackend::drawFrame(const RenderFrame& frame) {
    const int level = QualitySettings::getQualityLevel();
    drewLastFrame_ = shown_.changesTo(FrameFingerprint::of(frame), level);
    if (!drewLastFrame_) return;
    const int width = std::max(frame.width, 1), height = std::max(frame.height, 1);
    quality_ = DesktopQuality::forLevel(level, QualitySettings::levelCount(),
                                        frame.quality);
    // A software renderer pays for every pixel on the processor: no multisampling, and a
    // slightly smaller 3D picture under the full-resolution UI.
    if (softwareGl_) {
        quality_.samples = 0;
        quality_.resolutionScale *= softwareResolutionShare;
    }
    const int sceneWidth = std::max(1, int(std::lround(float(width) * quality_.resolutionScale)));
    const int sceneHeight = std::max(1, int(std::lround(float(height) * quality_.resolutionScale)));
    target_.prepare(sceneWidth, sceneHeight, quality_.samples);
    target_.bind();
    glDisable(GL_SCISSOR_TEST);
    // Each side by its own rounded share: one scale for both left the top row unpainted.
    const Vector2 scale{float(sceneWidth) / float(width), float(sceneHeight) / float(height)};
    if (!firstCameraClearsAll(frame.cameras, scale, sceneWidth, sceneHeight)) {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    const GlSceneLighting lighting = GlSceneLighting::of(frame);
    meshDraws_ = 0;
    const bool sunShadows = quality_.shadows && lighting.sunColor.r + lighting.sunColor.g + lighting.sunColor.b > 0.f;
    // Each pass may compile: its compiler pages go before the next pass compiles on top of them.
    for (const CameraView& camera : frame.cameras) {
        if (sunShadows) shadows_.render(camera, lighting);
        compilerPages_.afterDrawing();
        target_.bind();
        drawCamera(camera, lighting, frame.ground, scale, sunShadows ? &shadows_ : nullptr);
        compilerPages_.afterDrawing();
    }
    ui_.prepare(frame.ui, frame.gui, height);
    target_.presentTo(width, height, ui_.opaqueBoxes());
    ui_.draw(width, height);
    compilerPages_.afterDrawing();
    endFrame();
}

void GlRenderBackend::drawCamera(const CameraView& camera, const GlSceneLighting& lighting,
                                 const GroundExtent& ground, Vector2 scale, const GlShadowPass* shadows) {
    const PixelBox box = viewportOf(camera, scale);
    if (box.area() == 0) return;
    glViewport(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
    // Clears stay inside the camera's part of the screen.
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
    glDepthMask(GL_TRUE);
    if (camera.clearDepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        glClearColor(camera.background.r, camera.background.g, camera.background.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    meshPass_.drawOpaque(camera, lighting, quality_.drawDistance, shadows);
    if (!camera.clearDepthOnly && camera.drawSky) sky_.draw(camera, lighting, ground, quality_.drawDistance);
    meshPass_.drawTransparent(camera, lighting, quality_.drawDistance, shadows);
    meshDraws_ += meshPass_.lastDrawCount();
    particles_.draw(camera, lighting);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderBackend::endFrame() {
    textures_.endFrame();
    meshes_.endFrame();
    ui_.endFrame();
}

} // namespace engine
