/*
 * Remembers the last accepted fingerprint and quality level, so a repeat of both can be skipped.
 */
#include "platform/desktop/ShownPicture.h"

namespace engine {

bool ShownPicture::changesTo(std::uint64_t print, int qualityLevel) {
    if (shown_ && print == print_ && qualityLevel == qualityLevel_) return false;
    shown_ = true;
    print_ = print;
    qualityLevel_ = qualityLevel;
    return true;
}

} // namespace engine
