#include "platform/desktop/GlUiPass.h"

#include "platform/desktop/GlSampler.h"
#include "platform/desktop/GlTextureCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GuiCommand.h"
#include "platform/ui/UiDrawItem.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// UI quads lie flat on the window (w is 1). A texture read times an interpolated colour over
// screen-aligned rectangles is what llvmpipe's linear rasteriser takes. It refuses `noperspective`
// coordinates, though with w at 1 they would be the same; and with the coordinates in the first
// varying slot it loses the colour, so the colour is declared first.
const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* fragmentSource = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// Where a line sits across: 0 left, 1 centre, 2 right; and up: 0 top, 1 middle, 2 bottom.
int column(TextAnchor anchor) { return int(anchor) % 3; }
int row(TextAnchor anchor) { return int(anchor) / 3; }

GlTextCache::LineAlign lineAlign(TextAnchor anchor) {
    switch (column(anchor)) {
    case 0: return GlTextCache::LineAlign::Left;
    case 1: return GlTextCache::LineAlign::Center;
    default: return GlTextCache::LineAlign::Right;
    }
}
// A box smaller than this costs more to leave out of the scene than it saves.
constexpr int smallestOpaqueBox = 1024;

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// UI pictures stop at their edges rather than wrap round.
GLuint edgeClampedSampler(GLint minFilter) { return makeSampler(GL_CLAMP_TO_EDGE, minFilter); }

// Whole pixels covering the clip, so an edge pixel the clip only touches still shows.
void scissor(const std::optional<Rect>& clip) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const auto x = GLint(std::floor(clip->x)), y = GLint(std::floor(clip->y));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, GLsizei(std::ceil(clip->xMax())) - x, GLsizei(std::ceil(clip->yMax())) - y);
}
} // namespace

GlUiPass::GlUiPass(GlTextureCache& textures) : textures_(textures), shader_("ui", vertexSource, fragmentSource) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    mipmapped_ = edgeClampedSampler(GL_LINEAR_MIPMAP_LINEAR);
    magnified_ = edgeClampedSampler(GL_LINEAR);
}

GlUiPass::~GlUiPass() {
    glDeleteSamplers(1, &mipmapped_);
    glDeleteSamplers(1, &magnified_);
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlUiPass::prepare(const std::vector<UiDrawItem>* items, const std::vector<GuiCommand>* commands, int height) {
    vertices_.clear();
    batches_.clear();
    opaque_.clear();
    // The HUD's pictures (crosshair, minimap, markers) lie on the 3D view, under every menu and loading screen.
    clip_.reset();
    if (commands)
        for (const GuiCommand& command : *commands) addCommand(command, height);
    if (items)
        for (const UiDrawItem& item : *items) addItem(item);
}

void GlUiPass::draw(int width, int height) { flush(width, height); }

void GlUiPass::addItem(const UiDrawItem& item) {
    clip_ = item.clip;
    if (clip_ && !overlaps(item.rect, *clip_)) return;
    if (item.kind == UiDrawItem::Kind::Text) {
        // Font sizes are in reference pixels, like the rects before canvas scaling.
        float scale = item.canvas ? item.canvas->scaleFactor() : 1.f;
        addText(item.rect, item.color, item.text, int(std::lround(float(item.fontSize) * scale)), item.alignment);
        return;
    }
    if (item.imageType == ImageType::Sliced && item.sprite && item.sprite->border > 0.f && item.sprite->texture) {
        addSliced(item.rect, item.color, *item.sprite, item.canvas ? item.canvas->scaleFactor() : 1.f);
        return;
    }
    float fill = item.imageType == ImageType::Filled ? std::clamp(item.fillAmount, 0.f, 1.f) : 1.f;
    addImage(item.rect, item.color, item.sprite, item.texture, fill);
}

void GlUiPass::addCommand(const GuiCommand& command, int height) {
    // Gui rects count y down from the top.
    Rect rect{command.rect.x, float(height) - command.rect.y - command.rect.height, command.rect.width,
              command.rect.height};
    switch (command.kind) {
    case GuiCommand::Kind::Texture: addImage(rect, command.color, nullptr, command.texture, 1.f); break;
    case GuiCommand::Kind::Sprite: addImage(rect, command.color, command.sprite, nullptr, 1.f); break;
    case GuiCommand::Kind::Label:
        addText(rect, command.color, command.text, command.fontSize, TextAnchor::UpperLeft);
        break;
    }
}

void GlUiPass::addImage(Rect rect, Color color, const SpritePtr& sprite, const TexturePtr& texture, float fill) {
    if (fill <= 0.f || color.a <= 0.f) return;
    const TexturePtr& source = sprite ? sprite->texture : texture;
    Uv uv;
    if (sprite && sprite->texture && sprite->rect.width > 0.f && sprite->rect.height > 0.f) {
        const float w = float(sprite->texture->width()), h = float(sprite->texture->height());
        uv = {sprite->rect.x / w, sprite->rect.y / h, sprite->rect.xMax() / w, sprite->rect.yMax() / h};
    }
    // A filled image shows its left part only.
    rect.width *= fill;
    uv.u1 = uv.u0 + (uv.u1 - uv.u0) * fill;
    const bool shrunk = minified(rect, uv, source.get());
    addQuad(rect, uv, color, textures_.get(source), shrunk);
    addOpaque(rect, uv, color, source, shrunk);
}

void GlUiPass::addSliced(Rect rect, Color color, const Sprite& sprite, float scale) {
    if (color.a <= 0.f) return;
    const float w = float(sprite.texture->width()), h = float(sprite.texture->height());
    const Rect& area = sprite.rect;
    // The corners shrink together on a rect too small for them.
    const float corner = std::min({sprite.border * scale, rect.width * 0.5f, rect.height * 0.5f});
    const float xs[4] = {rect.x, rect.x + corner, rect.xMax() - corner, rect.xMax()};
    const float ys[4] = {rect.y, rect.y + corner, rect.yMax() - corner, rect.yMax()};
    const float us[4] = {area.x / w, (area.x + sprite.border) / w, (area.xMax() - sprite.border) / w, area.xMax() / w};
    const float vs[4] = {area.y / h, (area.y + sprite.border) / h, (area.yMax() - sprite.border) / h, area.yMax() / h};
    const GLuint texture = textures_.get(sprite.texture);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            const Uv cellUv{us[col], vs[row], us[col + 1], vs[row + 1]};
            const bool shrunk = minified(cell, cellUv, sprite.texture.get());
            addQuad(cell, cellUv, color, texture, shrunk);
            addOpaque(cell, cellUv, color, sprite.texture, shrunk);
        }
}

void GlUiPass::addText(Rect rect, Color color, const std::string& text, int pixelSize, TextAnchor alignment) {
    if (color.a <= 0.f || pixelSize <= 0) return;
    const GlTextCache::TextImage* image =
        text_.get(text, pixelSize, std::max(1, int(std::ceil(rect.width))), lineAlign(alignment));
    if (!image) return;
    const float w = float(image->width), h = float(image->height);
    float x = rect.x + (rect.width - w) * 0.5f * float(column(alignment));
    float y = rect.yMax() - h - (rect.height - h) * 0.5f * float(row(alignment));
    // Whole pixels keep the glyphs sharp.
    addQuad({std::round(x), std::round(y), w, h}, {}, color, image->texture, false);
}

void GlUiPass::addQuad(Rect rect, Uv uv, Color color, GLuint texture, bool minified) {
    const float c[4] = {color.r, color.g, color.b, color.a};
    const Vertex corners[4] = {
        {{rect.x, rect.y}, {uv.u0, uv.v0}, {c[0], c[1], c[2], c[3]}},
        {{rect.xMax(), rect.y}, {uv.u1, uv.v0}, {c[0], c[1], c[2], c[3]}},
        {{rect.xMax(), rect.yMax()}, {uv.u1, uv.v1}, {c[0], c[1], c[2], c[3]}},
        {{rect.x, rect.yMax()}, {uv.u0, uv.v1}, {c[0], c[1], c[2], c[3]}},
    };
    for (int index : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[index]);
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().minified != minified ||
        batches_.back().clip != clip_)
        batches_.push_back({texture, minified, clip_, GLint(vertices_.size() - 6), 0});
    batches_.back().count += 6;
}

bool GlUiPass::minified(const Rect& rect, const Uv& uv, const Texture* texture) {
    if (!texture) return false;
    return rect.width < std::abs(uv.u1 - uv.u0) * float(texture->width()) ||
           rect.height < std::abs(uv.v1 - uv.v0) * float(texture->height());
}

// The pixels wholly inside a quad that shows nothing through. Bilinear samples
// reach half a texel past the quad's texels, and a quad drawn smaller than its
// texels reads smaller mip levels: those see the whole texture.
void GlUiPass::addOpaque(Rect rect, Uv uv, Color color, const TexturePtr& texture, bool minified) {
    if (color.a < 1.f) return;
    if (clip_) {
        const float x0 = std::max(rect.x, clip_->x), y0 = std::max(rect.y, clip_->y);
        rect = {x0, y0, std::min(rect.xMax(), clip_->xMax()) - x0, std::min(rect.yMax(), clip_->yMax()) - y0};
    }
    const PixelBox box{int(std::ceil(rect.x)), int(std::ceil(rect.y)), int(std::floor(rect.xMax())),
                       int(std::floor(rect.yMax()))};
    if (box.area() < smallestOpaqueBox) return;
    if (texture) {
        const OpacityTable& table = textures_.opacity(texture);
        const float w = float(texture->width()), h = float(texture->height());
        const float s0 = std::min(uv.u0, uv.u1) * w, s1 = std::max(uv.u0, uv.u1) * w;
        const float t0 = std::min(uv.v0, uv.v1) * h, t1 = std::max(uv.v0, uv.v1) * h;
        const bool hides = minified ? table.opaque()
                                    : table.opaque(int(std::floor(s0)) - 1, int(std::floor(t0)) - 1,
                                                   int(std::ceil(s1)) + 1, int(std::ceil(t1)) + 1);
        if (!hides) return;
    }
    opaque_.push_back(box);
}

void GlUiPass::flush(int width, int height) {
    if (vertices_.empty()) return;
    shader_.use();
    glUniform2f(shader_.uniform("uScreen"), float(width), float(height));
    glUniform1i(shader_.uniform("uTexture"), 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    for (const Batch& batch : batches_) {
        scissor(batch.clip);
        glBindSampler(0, batch.minified ? mipmapped_ : magnified_);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glBindSampler(0, 0);
    glDisable(GL_BLEND);
}

} // namespace engine
