#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    // Ends the program after this frame.
    static void quit();
    static bool isQuitting();
    // Opens an http or https address in the system browser, without a shell.
    // Anything else is refused, as is an address with no host or a control
    // character; the log says why. Headless runs only log the address.
    static bool openURL(std::string_view url);
    static void setOpensBrowser(bool opens);
    static NetworkReachability internetReachability();
    // Forces reachability off, for tests and offline play.
    static void setForceOffline(bool offline);
    static std::string lastOpenedURL();
};

} // namespace engine
