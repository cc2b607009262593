/*
 * Folds a frame's contents into one 64-bit number by feeding them, field by field, through a
 * running hash. FrameFingerprint::of walks the frame in a fixed order, and the overloads of add
 * break each structure down to plain values, whose bytes update the hash. Addresses are hashed as
 * well, so results can be compared only within one run of the program. Equal numbers make equal
 * frames very likely but do not prove it, and a drawing field added to these structures goes
 * unnoticed until it is also added here.
 */
#include "platform/render/FrameFingerprint.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderFrame.h"

#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine {

namespace {

// FNV-1a over the bytes of each value fed in.
class Hasher {
public:
    std::uint64_t value = 14695981039346656037ull;

    void bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    // Limited to plain scalars, so a struct needs its own overload and its padding bytes, which
    // may hold anything, never reach the hash.
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>
    void add(T v) {
        bytes(&v, sizeof v);
    }
    void add(std::string_view text) {
        // The length goes first to keep neighbouring texts apart: "ab" then "c" would otherwise
        // feed the same bytes as "a" then "bc".
        add(text.size());
        bytes(text.data(), text.size());
    }
    void add(Vector2 v) { add(v.x), add(v.y); }
    void add(Vector3 v) { add(v.x), add(v.y), add(v.z); }
    void add(Color c) { add(c.r), add(c.g), add(c.b), add(c.a); }
    void add(const Rect& r) { add(r.x), add(r.y), add(r.width), add(r.height); }
    void add(const Matrix4x4& m) { bytes(m.m.data(), sizeof m.m); }
    void add(const Texture* texture) {
        // The cast selects the scalar overload; without it this function would call itself
        // endlessly. The version is added because the address stays the same when the contents
        // change.
        add(static_cast<const void*>(texture));
        if (texture) add(texture->version());
    }
    void add(const Sprite* sprite) {
        add(static_cast<const void*>(sprite));
        if (sprite) add(sprite->texture.get()), add(sprite->rect), add(sprite->border);
    }
    void add(const Material* material) {
        add(static_cast<const void*>(material));
        if (!material) return;
        // The name is the one field left out, so renaming a material does not alter the
        // fingerprint.
        add(material->color), add(material->mainTexture.get()), add(material->mainTextureOffset);
        add(material->mainTextureScale), add(material->unlit), add(material->transparent);
    }
    void add(const DrawItem& item) {
        add(static_cast<const void*>(item.mesh));
        if (item.mesh) add(item.mesh->version);
        add(item.material), add(item.world), add(item.castShadows);
        add(static_cast<const void*>(item.distantMesh));
        // The switching distance counts only when there is a distant mesh to switch to.
        if (item.distantMesh) add(item.distantMesh->version), add(item.distantFrom);
    }
    void add(const ParticleQuad& quad) { add(quad.position), add(quad.size), add(quad.color), add(quad.material); }
    void add(const LightData& light) {
        add(light.type), add(light.color), add(light.intensity), add(light.position), add(light.direction);
        add(light.range);
    }
    void add(const CameraView& camera) {
        add(camera.view), add(camera.projection), add(camera.position), add(camera.viewport);
        add(camera.background), add(camera.clearDepthOnly), add(camera.drawSky);
        addAll(camera.items), addAll(camera.shadowCasters), addAll(camera.particles);
    }
    void add(const UiDrawItem& item) {
        add(item.kind), add(item.rect), add(item.color), add(item.sprite.get()), add(item.texture.get());
        add(item.imageType), add(item.fillAmount), add(item.text), add(item.fontSize), add(item.alignment);
        // The flag is hashed even without a clip, so the bytes of the next item cannot pass for a
        // clip rectangle.
        add(item.clip.has_value());
        if (item.clip) add(*item.clip);
    }
    void add(const GuiCommand& command) {
        add(command.kind), add(command.rect), add(command.color), add(command.texture.get());
        add(command.sprite.get()), add(command.text), add(command.fontSize);
    }
    void add(const RenderEnvironment& e) {
        add(e.fogColor), add(e.fogDensity), add(e.fogEnabled), add(e.skyTopColor), add(e.skyHorizonColor);
        add(e.ambientColor);
    }
    void add(const QualityLevel& q) { add(q.name), add(q.shadows), add(q.antiAliasing), add(q.particleShare); }

    template <class Item>
    void addAll(const std::vector<Item>& items) {
        // The count marks where a list ends, so moving an item from one list to the next changes
        // the hash.
        add(items.size());
        for (const Item& item : items) add(item);
    }
};

} // namespace

std::uint64_t FrameFingerprint::of(const RenderFrame& frame) {
    Hasher hash;
    hash.addAll(frame.cameras);
    hash.addAll(frame.lights);
    hash.add(frame.environment);
    hash.add(frame.quality);
    // A null list adds nothing, while an empty one still adds its count of 0.
    if (frame.ui) hash.addAll(*frame.ui);
    if (frame.gui) hash.addAll(*frame.gui);
    hash.add(frame.width), hash.add(frame.height);
    return hash.value;
}

} // namespace engine
