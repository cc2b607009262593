#include "platform/core/Application.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"

#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace engine {

namespace {
struct AppState {
    bool quitting = false;
    bool opensBrowser = false;
    bool forceOffline = false;
    std::string lastOpenedURL;
};

AppState& state() {
    static AppState s;
    return s;
}
[[maybe_unused]] const bool registered = Statics::onReset([] { state() = AppState{}; });

bool isWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

// A default route (destination 00000000) in the kernel's table means a way out.
bool hasDefaultRoute() {
    std::ifstream routes("/proc/net/route");
    std::string line;
    std::getline(routes, line);
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string interface, destination;
        fields >> interface >> destination;
        if (destination == "00000000" && interface != "lo") return true;
    }
    return false;
}

void startBrowser(const std::string& url) {
    // posix_spawnp with an argument vector: the address never reaches a shell.
    char program[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        Log::warning("Could not start the browser for " + url);
        return;
    }
    // Reap the opener without holding up the frame.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}
} // namespace

void Application::quit() {
    state().quitting = true;
    if (Engine::exists()) Engine::current().requestQuit();
}

bool Application::isQuitting() { return state().quitting; }

bool Application::openURL(std::string_view url) {
    std::string address(url);
    if (!isWebAddress(url)) {
        Log::warning("Refused to open '" + address + "': only http and https addresses are opened");
        return false;
    }
    state().lastOpenedURL = address;
    Log::info("Open URL: " + address);
    if (state().opensBrowser) startBrowser(address);
    return true;
}

void Application::setOpensBrowser(bool opens) { state().opensBrowser = opens; }

NetworkReachability Application::internetReachability() {
    if (state().forceOffline || !hasDefaultRoute()) return NetworkReachability::NotReachable;
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Application::setForceOffline(bool offline) { state().forceOffline = offline; }

std::string Application::lastOpenedURL() { return state().lastOpenedURL; }

} // namespace engine
