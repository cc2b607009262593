#pragma once

// The passing sound of checkpoints and gates, carried by the object tagged "checkSound".
void playCheckSound();
