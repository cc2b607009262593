/*
 * Declares the fader, which start publishes through _instance for other code. FadeIn and FadeOut
 * start coroutines, so the fade itself runs on over later frames while the caller continues.
 */
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"
#include "platform/core/Sequence.h"
#include "platform/core/math/Color.h"

namespace engine {
class Image;
}

// Fades a full-screen picture out of view (FadeIn) or into view (FadeOut).
class Fader : public engine::Behaviour {
public:
    static engine::Static<engine::Ref<Fader>> _instance;

    engine::Ref<engine::Image> fadeImage;

    void FadeIn(float length);
    void FadeOut(float length);

    void start() override;

private:
    engine::Sequence fadeIn(float length);
    engine::Sequence fadeOut(float length);
    // Keeps the picture's present colour and changes its alpha alone.
    void setOpacity(float opacity);
    void setColour(engine::Color colour, float opacity);
};
