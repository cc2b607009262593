/*
 * Lets ifFirstTime bring the flight back first, then destroys its own object after timeD seconds.
 */
#include "mission/destroyTime.h"

#include "mission/ifFirstTime.h"
#include "platform/core/GameObject.h"

void destroyTime::hideMe() {
    if (mIfFiresttime) mIfFiresttime->whenDemoComplete();
    engine::destroy(gameObject(), timeD);
}
