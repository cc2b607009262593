/*
 * Draws the game's small pictures in code, without image files. Most are described by a function
 * that says whether a point lies inside, in coordinates from -1 to 1 with y up; drawShape starts a
 * clear texture and paintShape blends the colour in by coverage. Shapes can be wrapped in others,
 * as the icon does to turn and outline an aircraft. Several pictures then set pixels directly on
 * top, so the order of the drawing steps decides what shows.
 */
#include "content/art/Pictures.h"

#include "platform/core/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using engine::Color;
using engine::Sprite;
using engine::SpritePtr;
using engine::Texture;
using engine::TexturePtr;

namespace {

// Coverage of a shape at a pixel, sampled 4x4 so that edges are smooth.
using Shape = std::function<bool(float x, float y)>;

// Blends the colour over the picture where the shape covers it.
void paintShape(Texture& texture, Color color, const Shape& inside) {
    // Width and height are each mapped to -1 to 1, so a shape is stretched on a texture that is
    // not square.
    const int width = texture.width(), height = texture.height();
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at the centres of a 4x4 grid within the pixel. In a picture 64
                    // wide the first is at 0.125 / 64 * 2 - 1, about -0.996.
                    float x = (float(px) + (float(sx) + 0.5f) / 4.f) / float(width) * 2.f - 1.f;
                    float y = (float(py) + (float(sy) + 0.5f) / 4.f) / float(height) * 2.f - 1.f;
                    hits += inside(x, y) ? 1 : 0;
                }
            float cover = color.a * float(hits) / 16.f;
            Color under = texture.getPixel(px, py);
            float alpha = cover + under.a * (1.f - cover);
            // Leaves untouched pixels as they are and keeps mix from dividing by zero.
            if (cover <= 0.f || alpha <= 0.f) continue;
            // Colours are stored without being multiplied by alpha, hence the division. Half
            // coverage of an opaque colour over a clear pixel gives alpha 0.5 and the full colour,
            // so edges do not darken.
            auto mix = [&](float top, float bottom) { return (top * cover + bottom * under.a * (1.f - cover)) / alpha; };
            texture.setPixel(px, py, {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), alpha});
        }
}

TexturePtr drawShape(int size, const std::string& name, Color color, const Shape& inside) {
    auto texture = std::make_shared<Texture>(size, size, name);
    // paintShape reads what is underneath, so the texture needs a known clear start.
    texture->fill(Color::clear());
    paintShape(*texture, color, inside);
    return texture;
}

SpritePtr sprite(TexturePtr texture) { return Sprite::fromTexture(texture, texture->name()); }

bool inRing(float x, float y, float inner, float outer) {
    float r = std::sqrt(x * x + y * y);
    return r >= inner && r <= outer;
}

// A five-pointed star: inside its ten-cornered outline (even-odd rule).
bool inStar(float x, float y, float outer, float inner) {
    float cornersX[10], cornersY[10];
    for (int i = 0; i < 10; ++i) {
        // Corners come every 36 degrees from straight up, alternating between the outer and inner
        // radius.
        float angle = engine::Mathf::PI * float(i) / 5.f;
        float r = i % 2 == 0 ? outer : inner;
        cornersX[i] = r * std::sin(angle);
        cornersY[i] = r * std::cos(angle);
    }
    bool inside = false;
    // j trails i by one corner, and starting it at 9 closes the outline from the last corner to
    // the first.
    for (int i = 0, j = 9; i < 10; j = i++) {
        bool crosses = (cornersY[i] > y) != (cornersY[j] > y);
        // crosses is true only if the two heights differ, so the division cannot be by zero. Each
        // edge met to the right of the point flips the result, and an odd number means inside.
        if (crosses && x < (cornersX[j] - cornersX[i]) * (y - cornersY[i]) / (cornersY[j] - cornersY[i]) + cornersX[i])
            inside = !inside;
    }
    return inside;
}

// A square with corners rounded by a quarter of its side.
bool inRoundedSquare(float x, float y) {
    // Both distances are zero in the middle, so only the corners are round. At x = 1, y = 0 the
    // sum is exactly 0.25, which lets the sides reach the picture's edge.
    float dx = std::max(std::abs(x) - 0.5f, 0.f), dy = std::max(std::abs(y) - 0.5f, 0.f);
    return dx * dx + dy * dy <= 0.25f;
}

// The aircraft seen from above, nose up, its longer side filling the picture:
// a fuselage with a round nose narrowing to the tail, tapered wings and tailplane.
Shape silhouette(const AircraftDesign& aircraft) {
    float longest = std::max(aircraft.shape.wingSpan, aircraft.shape.fuselageLength);
    // span and length are half-extents: a span of 10 and a fuselage of 8 give 0.95 and 0.76.
    float span = aircraft.shape.wingSpan / longest * 0.95f;
    float length = aircraft.shape.fuselageLength / longest * 0.95f;
    // The two numbers are captured by value, so the shape stays valid after the aircraft reference
    // is gone.
    return [span, length](float x, float y) {
        float ax = std::abs(x);
        bool nose = y >= 0.f && (x / 0.11f) * (x / 0.11f) + (y / length) * (y / length) <= 1.f;
        // Half the width shrinks from 0.11 at y = 0, where it matches the nose, to 0.04 at the
        // tail.
        bool rear = y < 0.f && y > -length && ax < 0.11f - 0.07f * (-y / length);
        float along = ax / span;  // 0 at the root, 1 at the tip
        // Both edges close in by 0.08 towards the tip. With length 0.76 the chord goes from about
        // 0.26 at the root to 0.10.
        bool wing = ax < span && y < 0.24f * length - 0.08f * along && y > -0.1f * length + 0.08f * along;
        // The tailplane takes 0.36 of the span, the same share as the stabiliser in AircraftMesh.
        float tailAlong = ax / (span * 0.36f);
        bool tail = ax < span * 0.36f && y < -0.74f * length - 0.04f * tailAlong && y > -0.96f * length;
        return nose || rear || wing || tail;
    };
}

// The shape turned by `degrees` clockwise and scaled by `scale` about the centre.
Shape turned(Shape shape, float degrees, float scale) {
    float angle = degrees * engine::Mathf::Deg2Rad;
    float c = std::cos(angle), s = std::sin(angle);
    return [shape = std::move(shape), c, s, scale](float x, float y) {
        // The sample point is turned the opposite way and divided by the scale, which makes the
        // shape itself appear turned clockwise and resized. At 45 degrees the point (0.707, 0.707)
        // looks up (0, 1), so the nose points to the upper right. The scale must not be zero.
        return shape((x * c - y * s) / scale, (x * s + y * c) / scale);
    };
}

// The shape grown by `width` on every side (an outline when drawn under it).
Shape grown(Shape shape, float width) {
    return [shape = std::move(shape), width](float x, float y) {
        // Tests sixteen points on a circle round the sample, then the sample itself. A miss
        // therefore costs 17 calls of the shape, and paintShape takes 16 samples a pixel.
        for (int i = 0; i < 16; ++i) {
            float angle = engine::Mathf::PI * float(i) / 8.f;
            if (shape(x + width * std::cos(angle), y + width * std::sin(angle))) return true;
        }
        return shape(x, y);
    };
}

} // namespace

namespace Pictures {

// Columns follow the fuselage from nose to tail and rows from belly to spine, as mapPaint in
// AircraftMesh lays them out. Rows 28 to 35 straddle v = 0.5, the middle of the side, and columns
// from 56 on are the last eighth before the tail. The single points that AircraftMesh reads for
// wings and fins depend on this layout too.
TexturePtr paint(const AircraftDesign::Paint& paint) {
    auto texture = std::make_shared<Texture>(64, 64, paint.swatchName);
    texture->fill(paint.body);
    texture->fillRect(0, 28, 64, 8, paint.trim);   // cheat line along the fuselage
    texture->fillRect(0, 0, 64, 6, paint.trim);    // belly
    texture->fillRect(56, 0, 8, 64, paint.trim);   // tail band
    return texture;
}

SpritePtr paintSwatch(const AircraftDesign::Paint& paint) {
    auto texture = drawShape(64, paint.swatchName, paint.body, [](float x, float y) { return x * x + y * y <= 0.9f; });
    // Uses the same rows as the cheat line in paint. Column 8 lies at about x = -0.73 and the
    // disc's rim at -0.95, so the stripe stops short of the smooth edge.
    for (int px = 8; px < 56; ++px)
        for (int py = 28; py < 36; ++py)
            if (texture->getPixel(px, py).a > 0.5f) texture->setPixel(px, py, paint.trim);
    return sprite(texture);
}

SpritePtr star(bool filled) {
    Color gold = Color::rgb8(255, 200, 40);
    Color empty = Color::rgb8(90, 90, 110);
    return sprite(drawShape(64, filled ? "starFilled" : "starEmpty", filled ? gold : empty,
                            [](float x, float y) { return inStar(x, y, 0.95f, 0.42f); }));
}

SpritePtr hand() {
    return sprite(drawShape(64, "hand", Color::white(), [](float x, float y) {
        // The finger reaches down into the palm and the thumb's circle is centred on the palm's
        // left side, so the three overlap without gaps.
        bool finger = x > -0.18f && x < 0.12f && y > -0.1f && y < 0.95f;
        bool palm = x > -0.55f && x < 0.5f && y > -0.85f && y < 0.05f;
        bool thumb = (x + 0.55f) * (x + 0.55f) + (y + 0.1f) * (y + 0.1f) < 0.06f;
        return finger || palm || thumb;
    }));
}

SpritePtr crosshair() {
    return sprite(drawShape(64, "crosshair", Color::rgb8(120, 255, 120), [](float x, float y) {
        bool ring = inRing(x, y, 0.55f, 0.65f);
        // The ticks start 0.3 from the centre, which leaves the aiming point open, and cross the
        // ring on their way out.
        bool ticks = (std::abs(x) < 0.05f && std::abs(y) > 0.3f && std::abs(y) < 0.95f) ||
                     (std::abs(y) < 0.05f && std::abs(x) > 0.3f && std::abs(x) < 0.95f);
        return ring || ticks;
    }));
}

SpritePtr targetMark() {
    return sprite(drawShape(64, "targetMark", Color::rgb8(255, 70, 60), [](float x, float y) {
        // Requiring both a place near the border and a distance from both axes leaves four
        // L-shaped brackets, with arms running from 0.5 to the edge.
        bool edge = std::max(std::abs(x), std::abs(y)) > 0.85f;
        bool corner = std::abs(x) > 0.5f && std::abs(y) > 0.5f;
        return edge && corner;
    }));
}

SpritePtr arrow() {
    // A triangle pointing up: half its width is 0.75 at the base, y = -0.6, and shrinks to nothing
    // at y = 0.9.
    return sprite(drawShape(64, "arrow", Color::rgb8(255, 70, 60),
                            [](float x, float y) { return y > -0.6f && std::abs(x) < (0.9f - y) * 0.5f && y < 0.9f; }));
}

SpritePtr disc() {
    return sprite(drawShape(64, "disc", Color::white(), [](float x, float y) { return x * x + y * y <= 1.f; }));
}

SpritePtr roundedPanel() {
    // Corners of 16 of the 64 pixels, drawn sliced; the face brightens towards the top edge.
    auto texture = drawShape(64, "panel", Color::white(), inRoundedSquare);
    for (int py = 0; py < 64; ++py)
        for (int px = 0; px < 64; ++px) {
            Color pixel = texture->getPixel(px, py);
            float shade = 0.8f + 0.2f * float(py) / 63.f;
            // Replaces the colour but keeps the alpha, so the smooth corners drawn before survive.
            texture->setPixel(px, py, {shade, shade, shade, pixel.a});
        }
    auto rounded = sprite(texture);
    // Must match the corner radius in inRoundedSquare: 0.5 of a half-width of 32 pixels is 16.
    rounded->border = 16.f;
    return rounded;
}

SpritePtr lockBadge() {
    return sprite(drawShape(64, "lock", Color::rgb8(240, 240, 240), [](float x, float y) {
        bool body = std::abs(x) < 0.6f && y > -0.8f && y < 0.15f;
        // Only the upper half of the ring is kept, and it starts at the height where the body
        // ends.
        bool shackle = y >= 0.15f && inRing(x, y - 0.15f, 0.32f, 0.5f);
        return body || shackle;
    }));
}

SpritePtr coin() {
    auto texture = drawShape(64, "coin", Color::rgb8(250, 190, 30), [](float x, float y) { return x * x + y * y <= 0.95f; });
    for (int py = 0; py < 64; ++py)
        for (int px = 0; px < 64; ++px) {
            float x = float(px) / 32.f - 1.f, y = float(py) / 32.f - 1.f;
            // The band ends at 0.72, well inside the disc's radius of about 0.97, so setting
            // pixels outright does not disturb the blended edge.
            if (inRing(x, y, 0.62f, 0.72f)) texture->setPixel(px, py, Color::rgb8(200, 140, 20));
        }
    return sprite(texture);
}

SpritePtr grenade() {
    // An ellipse centred at y = -0.15 that reaches up to about 0.59. The cap starts at 0.55 and so
    // overlaps it, and the pull ring is painted last, over the cap's side.
    auto texture = drawShape(64, "grenade", Color::rgb8(84, 104, 58),
                             [](float x, float y) { return x * x / 0.42f + (y + 0.15f) * (y + 0.15f) / 0.55f <= 1.f; });
    paintShape(*texture, Color::rgb8(150, 150, 150),
               [](float x, float y) { return std::abs(x) < 0.22f && y > 0.55f && y < 0.85f; });  // the fuse cap
    paintShape(*texture, Color::rgb8(150, 150, 150), [](float x, float y) { return inRing(x - 0.3f, y - 0.72f, 0.1f, 0.2f); });
    return sprite(texture);
}

SpritePtr healthBox() {
    auto texture = drawShape(64, "healthBox", Color::rgb8(240, 240, 236),
                             [](float x, float y) { return std::abs(x) < 0.9f && std::abs(y) < 0.75f; });
    paintShape(*texture, Color::rgb8(214, 40, 40), [](float x, float y) {
        // Two bars of equal size crossing in the middle, both inside the box, whose half-height is
        // 0.75.
        return (std::abs(x) < 0.16f && std::abs(y) < 0.52f) || (std::abs(y) < 0.16f && std::abs(x) < 0.52f);
    });
    return sprite(texture);
}

SpritePtr aircraftSilhouette(const AircraftDesign& aircraft) {
    // The first paint gives the colour, so the aircraft must have at least one.
    return sprite(drawShape(128, aircraft.name + "Unlock", aircraft.paints.front().body, silhouette(aircraft)));
}

TexturePtr icon(const AircraftDesign& aircraft, int size) {
    auto texture = std::make_shared<Texture>(size, size, "icon");
    texture->fill(Color::clear());
    // Serves as a mask: the sky below replaces the white but keeps this alpha, which is how the
    // icon gets its round corners. The aircraft has to be painted after the sky or it would be
    // overwritten.
    paintShape(*texture, Color::white(), inRoundedSquare);
    // Sky from a deep blue at the bottom (row 0) to a pale one at the top.
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            // The lower limit of 1 avoids dividing by zero for an icon one pixel high.
            float height = float(py) / float(std::max(1, size - 1));
            Color sky = Color::lerp(Color::rgb8(30, 80, 170), Color::rgb8(140, 200, 245), height);
            texture->setPixel(px, py, {sky.r, sky.g, sky.b, texture->getPixel(px, py).a});
        }
    const AircraftDesign::Paint& paint = aircraft.paints.front();
    Shape climbing = turned(silhouette(aircraft), 45.f, 0.78f);
    // The outline goes first so that the body covers all but its rim. Growing after the scaling
    // keeps it 0.05 wide in picture units, which is 1.6 pixels at a size of 64.
    paintShape(*texture, paint.trim, grown(climbing, 0.05f));
    paintShape(*texture, paint.body, climbing);
    return texture;
}

// Each pixel is worked out once, without the 4x4 sampling, and later tests override earlier ones:
// sky, sun, jet, frame. The height must not be zero, as it is divided by.
SpritePtr adPicture(int width, int height, Color hue, const std::string& name) {
    auto texture = std::make_shared<Texture>(width, height, name);
    const float aspect = float(width) / float(height);
    for (int py = 0; py < height; ++py) {
        const float up = float(py) / float(height);
        for (int px = 0; px < width; ++px) {
            // Centred coordinates, y up, one unit being half the picture's height.
            const float x = (float(px) - float(width) / 2.f) / (float(height) / 2.f);
            const float y = up * 2.f - 1.f;
            // The hue is darkest at the bottom, at 0.45 of its red and green and 0.5 of its blue,
            // and nears full strength at the top. Its alpha is ignored.
            Color sky{hue.r * (0.45f + 0.55f * up), hue.g * (0.45f + 0.55f * up), hue.b * (0.5f + 0.5f * up), 1.f};
            // Scaling with the aspect keeps the sun at the same share of the width: at 320 by 200
            // the edge is at 1.6 and the sun at 0.88.
            const float sunX = aspect * 0.55f, sunY = 0.35f;
            if ((x - sunX) * (x - sunX) + (y - sunY) * (y - sunY) < 0.12f) sky = Color::rgb8(255, 214, 90);
            // A jet seen from above, nose to the right: body, swept wings, tailplane.
            const bool fuselage = (x / 0.95f) * (x / 0.95f) + (y / 0.11f) * (y / 0.11f) < 1.f;
            // Adding a share of the distance from the body moves the wing back towards its tips:
            // its middle is at x = -0.1 at the root and -0.4 where y is 0.5.
            const float wingSweep = x + 0.1f + std::abs(y) * 0.6f;
            const bool wing = std::abs(y) < 0.62f && wingSweep > -0.12f && wingSweep < 0.12f;
            const float tailSweep = x + 0.72f + std::abs(y) * 0.6f;
            const bool tail = std::abs(y) < 0.26f && tailSweep > -0.07f && tailSweep < 0.07f;
            if (fuselage || wing || tail) sky = Color::rgb8(245, 245, 250);
            // The frame is counted in pixels, so it stays three wide at any picture size.
            if (py < 3 || py >= height - 3 || px < 3 || px >= width - 3) sky = Color::rgb8(20, 20, 28);
            texture->setPixel(px, py, sky);
        }
    }
    return sprite(texture);
}

} // namespace Pictures
