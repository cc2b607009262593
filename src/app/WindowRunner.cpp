#include "app/WindowRunner.h"

#include "app/HeadlessRunner.h"
#include "content/scenes/StoreNotice.h"
#include "platform/adsdk/AdSdk.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/WindowPresenter.h"
#include "platform/prefs/PlayerPrefs.h"

#include <exception>

namespace app {

namespace {
constexpr int done = 0;
constexpr int failed = 1;
constexpr int badInput = 2;

bool checkFlags(const CommandLine& commandLine, std::ostream& err) {
    if (commandLine.wantsBot()) {
        err << "flightgame: --bot, --demo and --level drive a headless run; add --headless\n";
        return false;
    }
    return true;
}

// A script plays on the headless runner's fixed frames; the window shows each of
// them and photographs the one after the script and --seconds.
int playScript(engine::DesktopWindow& window, engine::Engine& engine, const CommandLine& commandLine,
               const Script& script, std::ostream& err) {
    window.attach(engine);
    auto& presenter = engine.system<engine::WindowPresenter>();
    presenter.window = &window;
    const int status = HeadlessRunner::play(engine, commandLine, script, err);
    if (commandLine.screenshot) {
        presenter.photographNextFrame(*commandLine.screenshot);
        engine.tick(HeadlessRunner::frameSeconds);
    }
    engine::PlayerPrefs::save();
    if (status != done) return status;
    return presenter.screenshotSaved ? done : failed;
}
} // namespace

int runWindow(const CommandLine& commandLine, const engine::BuildSettings& buildSettings,
              const std::function<void()>& persistentObjects, std::ostream& err) {
    if (!checkFlags(commandLine, err)) return badInput;
    try {
        // The window comes first: the engine's systems pick up its size and context.
        engine::DesktopWindow window("flightgame", commandLine.window.width, commandLine.window.height);
        engine::Engine engine(buildSettings);
        // Privacy, More games and Rate open the player's browser; headless runs only log them.
        engine::Application::setOpensBrowser(true);
        const HeadlessRunner scenes(buildSettings);
        const auto startScene = scenes.startSceneIndex(commandLine, err);
        const auto script = HeadlessRunner::loadScript(commandLine, err);
        if (!startScene || !script) return badInput;
        if (const auto problem = HeadlessRunner::openStore(commandLine, err)) return *problem;
        if (commandLine.seed) engine::Random::seed(*commandLine.seed);
        commandLine.applyToEngine();
        auto& ads = engine.system<engine::AdSdk>();
        // A player closes full-screen ads; only a scripted run keeps in step with the SDK thread.
        ads.screen().setClosesOnItsOwn(false);
        ads.setLockstep(commandLine.script.has_value());
        if (*startScene != 0) HeadlessRunner::buildPersistentObjects(engine, persistentObjects);
        engine.loadSceneNow(*startScene);
        if (const auto keptAs = engine::PlayerPrefs::keptAs()) content::showStoreNotice(*keptAs);
        if (commandLine.script) return playScript(window, engine, commandLine, *script, err);
        return window.run(engine, {commandLine.seconds, commandLine.screenshot}) ? done : failed;
    } catch (const std::exception& error) {
        err << "flightgame: " << error.what() << '\n';
        return failed;
    }
}

} // namespace app
