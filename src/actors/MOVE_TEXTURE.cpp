#include "actors/MOVE_TEXTURE.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <memory>

using namespace engine;

void MOVE_TEXTURE::start() {
    rend = getComponent<MeshRenderer>();
    // Its own copy, so other objects that share the material stay still.
    if (rend && rend->material) rend->material = std::make_shared<Material>(*rend->material);
}

void MOVE_TEXTURE::update() {
    if (rend && rend->material) rend->material->mainTextureOffset = {0.f, Time::time() * scrollSpeed};
}
