/*
 * Holds program-wide switches and the calls that reach the desktop: quitting, opening a web
 * address and asking for a network. The switches live in one state object, which a reset returns
 * to its defaults. openURL puts the address through refusal first and the later steps build on
 * that check: an accepted address is remembered, logged and, if the browser is enabled, handed to
 * a child process.
 */
#include "platform/core/Application.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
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

// The cast matters where char is signed: bytes of UTF-8 text above 0x7f would be negative there
// and count as control characters.
bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// The host between "scheme://", any "user@" and any ":port".
std::string_view hostOf(std::string_view url) {
    // Needs "://" to be present, which refusal makes sure of by checking the scheme first.
    url.remove_prefix(url.find("://") + 3);
    std::string_view host = url.substr(0, url.find_first_of("/?#"));
    // The last '@' ends the user part, so user@host:80 gives host.
    if (const size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    // A bracketed host holds colons of its own, so it is cut at the bracket and not at a colon.
    // Empty brackets give an empty host, which refusal turns down.
    if (host.starts_with('[')) return host.substr(1, host.find(']') - 1);
    return host.substr(0, host.find(':'));
}

// Why the browser must not get this address; nothing when it may.
std::optional<std::string_view> refusal(std::string_view url) {
    if (!isWebAddress(url)) return "only http and https addresses are opened";
    if (std::ranges::any_of(url, isControl)) return "it holds a control character";
    if (hostOf(url).empty()) return "it names no host";
    return std::nullopt;
}

// A control character in a log line would break it, or forge the next one.
std::string printable(std::string_view text) {
    std::string shown;
    for (char c : text) {
        if (!isControl(c)) {
            shown += c;
            continue;
        }
        // Room for the backslash, the x, two hex digits and the closing zero.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
        shown += escaped;
    }
    return shown;
}

// A default route (destination 00000000) in the kernel's table means a way out.
bool hasDefaultRoute() {
    std::ifstream routes("/proc/net/route");
    std::string line;
    // The first line holds column titles. If the table cannot be opened, the reads fail and the
    // answer is no route.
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
    // The argument vector takes pointers to writable characters, so the address is copied.
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns an error number directly, so any value but 0 means no child was started
    // and there is nothing to wait for.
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
    // Before an engine exists, quitting just sets the flag.
    if (Engine::exists()) Engine::current().requestQuit();
}

bool Application::isQuitting() { return state().quitting; }

bool Application::openURL(std::string_view url) {
    if (const auto reason = refusal(url)) {
        Log::warning("Refused to open '" + printable(url) + "': " + std::string(*reason));
        return false;
    }
    std::string address(url);
    // Recorded whether or not a browser is started, so headless runs can read it back.
    state().lastOpenedURL = address;
    Log::info("Open URL: " + address);
    if (state().opensBrowser) startBrowser(address);
    return true;
}

void Application::setOpensBrowser(bool opens) { state().opensBrowser = opens; }

NetworkReachability Application::internetReachability() {
    if (state().forceOffline || !hasDefaultRoute()) return NetworkReachability::NotReachable;
    // A default route does not tell the kind of link, so any connection is reported as local
    // network.
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Application::setForceOffline(bool offline) { state().forceOffline = offline; }

std::string Application::lastOpenedURL() { return state().lastOpenedURL; }

} // namespace engine
