/*
 * Fades a picture by changing its alpha a little every frame in a coroutine. FadeIn takes it from
 * opaque to clear and then disables the picture; FadeOut enables it first and takes it from clear
 * to opaque.
 */
#include "actors/Fader.h"

#include "platform/core/Log.h"
#include "platform/core/math/Mathf.h"
#include "platform/ui/Image.h"

using namespace engine;

Static<Ref<Fader>> Fader::_instance;

void Fader::start() { _instance = this; }

void Fader::FadeIn(float length) { startCoroutine(fadeIn(length)); }

void Fader::FadeOut(float length) { startCoroutine(fadeOut(length)); }

Sequence Fader::fadeIn(float length) {
    Log::info("Code in fadein");
    // The picture is not enabled here: it fades from whatever covers the screen.
    for (float t = 0.f; t < length;) {
        // Time is added before the alpha is set, so the last step reaches the end value.
        t += Time::deltaTime();
        setOpacity(1.f - t / length);
        co_await nextFrame();
    }
    if (fadeImage) fadeImage->setEnabled(false);
}

Sequence Fader::fadeOut(float length) {
    if (!fadeImage) co_return;
    fadeImage->gameObject().setActive(true);
    fadeImage->setEnabled(true);
    const Color colour = fadeImage->color;
    // Made clear before the first wait, so the picture does not flash up at full strength.
    setColour(colour, 0.f);
    for (float t = 0.f; t < length;) {
        t += Time::deltaTime();
        setColour(colour, t / length);
        co_await nextFrame();
    }
}

void Fader::setOpacity(float opacity) {
    if (fadeImage) setColour(fadeImage->color, opacity);
}

void Fader::setColour(Color colour, float opacity) {
    if (!fadeImage) return;
    // The last step can overshoot: 1.02 of 1 second gives -0.02 when fading in, held at 0.
    colour.a = Mathf::clamp01(opacity);
    fadeImage->color = colour;
}
