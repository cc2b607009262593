/*
 * Runs an aircraft with an AeroplaneAudio on the null audio backend, which records what was
 * played, and follows its one looping engine source from start-up through full throttle to a
 * restart.
 */
#include "FlightScene.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/flight/AeroplaneAudio.h"
#include "platform/flight/FlightControls.h"
#include "platform/input/TouchControls.h"

using namespace engine;

using AeroplaneAudioTest = FlightScene;

TEST_F(AeroplaneAudioTest, StartUpLoopsTheEngineSoundWhosePitchRisesWithThrottle) {
    Aircraft plane = makeAircraft();
    AeroplaneAudio& audio = plane.object->addComponent<AeroplaneAudio>();
    engine.runFrames(2);
    // The cast is unchecked, so the fixture's engine has to run on the NullAudioBackend.
    auto& backend = static_cast<NullAudioBackend&>(engine.system<AudioSystem>().backend());
    ASSERT_EQ(backend.plays().size(), 1u);
    EXPECT_TRUE(backend.plays()[0].loop);
    AudioSource* source = plane.object->getComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    // Copied before the throttle opens, since source->pitch itself changes during the run.
    float idle = source->pitch;

    TouchControls::setAxis(FlightControls::Throttle, 1.f);
    engine.runGameSeconds(2.f);
    EXPECT_GT(source->pitch, idle + 0.1f);

    audio.startUp();  // as on revive: the same source starts again, nothing doubles up
    engine.runFrames(1);
    EXPECT_EQ(plane.object->getComponents<AudioSource>().size(), 1u);
    EXPECT_TRUE(source->isPlaying());
}
