#include "content/scenes/StoreNotice.h"

#include "content/scenes/UiKit.h"
#include "platform/core/SceneManager.h"

namespace content {

namespace {
// Above every screen's canvas, the loading overlays included.
constexpr int onTop = 1000;
} // namespace

std::string storeNoticeText(const std::filesystem::path& keptAs) {
    return "Saved progress could not be read; it was kept as " + keptAs.string();
}

void showStoreNotice(const std::filesystem::path& keptAs) {
    engine::GameObject& notice = UiKit::canvas(onTop);
    notice.name = "StoreNotice";
    // Along the bottom edge, below every screen's controls.
    engine::GameObject& band = UiKit::panel(notice, "Band", {0.f, -336.f}, {1240.f, 40.f});
    band.getComponent<engine::Image>()->raycastTarget = false;
    UiKit::label(band, "Message", storeNoticeText(keptAs), {}, {1220.f, 36.f}, 18);
    engine::dontDestroyOnLoad(notice);
    engine::destroy(notice, noticeSeconds);
}

} // namespace content
