#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/math/Rect.h"
#include "platform/desktop/GlShader.h"
#include "platform/desktop/GlTextCache.h"
#include "platform/desktop/PixelBox.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TextAnchor.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class GlTextureCache;
struct GuiCommand;
struct UiDrawItem;

// The 2D layer over the scene, at full window resolution: the immediate-mode Gui
// commands, then the UI draw list back to front. Quads sharing a texture
// go to the GPU in one call; a masked item's quads are scissored to its clip.
// The boxes that opaque pictures fill are known before drawing, so the scene
// need not be drawn under them.
class GlUiPass {
public:
    explicit GlUiPass(GlTextureCache& textures);
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    void prepare(const std::vector<UiDrawItem>* items, const std::vector<GuiCommand>* commands, int height);
    // Whole pixels the prepared frame paints opaquely, whatever lies below.
    const std::vector<PixelBox>& opaqueBoxes() const { return opaque_; }
    void draw(int width, int height);
    void endFrame() { text_.endFrame(); }

private:
    struct Vertex {
        float position[2];
        float uv[2];
        float color[4];
    };
    struct Batch {
        GLuint texture;
        bool minified;  // drawn smaller than its texels somewhere: sampled from the mip levels
        std::optional<Rect> clip;
        GLint first;
        GLsizei count;
    };
    struct Uv {
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };

    void addItem(const UiDrawItem& item);
    void addCommand(const GuiCommand& command, int height);
    void addImage(Rect rect, Color color, const SpritePtr& sprite, const TexturePtr& texture, float fill);
    void addSliced(Rect rect, Color color, const Sprite& sprite, float scale);
    void addText(Rect rect, Color color, const std::string& text, int pixelSize, TextAnchor alignment);
    void addQuad(Rect rect, Uv uv, Color color, GLuint texture, bool minified);
    void addOpaque(Rect rect, Uv uv, Color color, const TexturePtr& texture, bool minified);
    static bool minified(const Rect& rect, const Uv& uv, const Texture* texture);
    void flush(int width, int height);

    GlTextureCache& textures_;
    GlTextCache text_;
    GlShader shader_;
    GLuint vertexArray_ = 0, buffer_ = 0;
    // Level 0 alone serves a quad drawn at its texels' size or larger, without the mip levels' cost.
    GLuint mipmapped_ = 0, magnified_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<PixelBox> opaque_;
    std::optional<Rect> clip_;  // of the item being added
};

} // namespace engine
