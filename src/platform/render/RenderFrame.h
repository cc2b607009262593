#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Rect.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/render/Light.h"
#include "platform/render/QualityLevel.h"
#include "platform/render/RenderEnvironment.h"
#include "platform/ui/GuiCommand.h"
#include "platform/ui/UiDrawItem.h"

#include <vector>

namespace engine {

struct Mesh;
struct Material;

// One mesh to draw. The pointers stay valid until drawFrame returns.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4x4 world;
    bool castShadows = true;
    // A sphere round the mesh as placed in the world, and half the size of a box round it
    // along the world's axes (the same centre).
    Vector3 centre;
    float radius = 0.f;
    Vector3 extents;
    const Mesh* distantMesh = nullptr;  // drawn from distantFrom metres on, where set
    float distantFrom = 0.f;

    // The mesh a camera this far from the centre draws.
    const Mesh& meshAt(float distance) const {
        return distantMesh && distance >= distantFrom ? *distantMesh : *mesh;
    }
};

// A camera-facing square of world size `size` centred on position.
struct ParticleQuad {
    Vector3 position;
    float size = 1.f;
    Color color;
    const Material* material = nullptr;  // null: a plain soft dot
};

struct LightData {
    LightType type = LightType::Directional;
    Color color;
    float intensity = 1.f;
    Vector3 position;
    Vector3 direction;  // where the light shines (directional lights)
    float range = 10.f;
};

// Everything one camera draws, in the camera's draw order within the frame.
struct CameraView {
    Matrix4x4 view;        // world to view (left-handed, looking down +Z)
    Matrix4x4 projection;  // view to OpenGL clip space
    Vector3 position;      // the eye, for fog and billboards
    Rect viewport;         // pixels, bottom-left origin
    Color background;
    bool clearDepthOnly = false;  // keep the colour an earlier camera drew
    bool drawSky = true;          // else clear to background
    std::vector<DrawItem> items;          // those that overlap the camera's view
    std::vector<DrawItem> shadowCasters;  // all of them, seen or not: shadows fall into view from outside it
    std::vector<ParticleQuad> particles;
};

// The scene's unbroken opaque ground, as the scene marks it: no part of it lies below
// `lowest`, and it stretches `reach` metres from `centre` (x and z) along both axes.
struct GroundExtent {
    float lowest = 0.f;
    Vector2 centre;
    float reach = 0.f;  // 0: no ground marked
};

// The whole picture of one frame: 3D cameras first, then UI items, then Gui commands on top.
struct RenderFrame {
    std::vector<CameraView> cameras;
    std::vector<LightData> lights;
    RenderEnvironment environment;
    GroundExtent ground;
    QualityLevel quality;
    const std::vector<UiDrawItem>* ui = nullptr;   // back to front, bottom-left origin
    const std::vector<GuiCommand>* gui = nullptr;  // in call order, top-left origin
    int width = 0, height = 0;
};

} // namespace engine
