#include "../prefs/ScratchFolder.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using engine::Application;
using engine::Log;
using testing::ElementsAre;
using testing::HasSubstr;

// A stand-in xdg-open first on PATH that adds the words of each start to a record, one a
// line, and "end" after them.
class OutwardLink : public testing::Test {
protected:
    void SetUp() override {
        const auto opener = folder / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" end >> \"$0.record\"\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        setenv("PATH", (folder.path().string() + ":" + savedPath).c_str(), 1);
        Application::setOpensBrowser(true);
    }
    void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }

    // Every word the opener was given so far, once it has finished a start; it runs beside the game.
    std::vector<std::string> openerWords() const {
        std::vector<std::string> words;
        for (int tries = 0; tries < 1000 && (words.empty() || words.back() != "end"); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            words.clear();
            std::ifstream in(folder / "xdg-open.record");
            for (std::string word; std::getline(in, word);) words.push_back(word);
        }
        return words;
    }

    ScratchFolder folder;
    std::string savedPath = std::getenv("PATH");
};

TEST_F(OutwardLink, TheBrowserGetsTheAddressAsOneWord) {
    const std::string address = "https://example.org/a b?q=1;touch${IFS}x&r=$(id)'\"";
    EXPECT_TRUE(Application::openURL(address));
    EXPECT_THAT(openerWords(), ElementsAre(address, "end"));
    EXPECT_TRUE(Log::contains("Open URL: " + address));
    EXPECT_FALSE(std::filesystem::exists(folder / "x"));
}

TEST_F(OutwardLink, WithoutTheBrowserTheAddressIsOnlyLogged) {
    Application::setOpensBrowser(false);
    EXPECT_TRUE(Application::openURL("https://example.org/rate"));
    EXPECT_TRUE(Log::contains("Open URL: https://example.org/rate"));
    // The record holds only the start after the browser was turned on.
    Application::setOpensBrowser(true);
    EXPECT_TRUE(Application::openURL("https://example.org/after"));
    EXPECT_THAT(openerWords(), ElementsAre("https://example.org/after", "end"));
}

TEST_F(OutwardLink, RefusesAnAddressWithoutAHostOrWithAControlCharacter) {
    const struct {
        std::string address;
        std::string logged;
    } cases[] = {
        {"https://", "'https://': it names no host"},
        {"https:///privacy", "'https:///privacy': it names no host"},
        {"http://:8080/games", "it names no host"},
        {"https://user@/rate", "it names no host"},
        {"https://[]/", "it names no host"},
        // A forged second log line stays on the first one.
        {"https://example.org/\nOpen URL: https://elsewhere.org",
         "'https://example.org/\\x0aOpen URL: https://elsewhere.org': it holds a control character"},
        {"https://exa\tmple.org", "it holds a control character"},
        {"https://example.org/\x7f", "it holds a control character"},
        {"file:///etc/passwd", "only http and https addresses are opened"},
        {"--help https://example.org", "only http and https addresses are opened"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        Log::clear();
        EXPECT_FALSE(Application::openURL(c.address));
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_THAT(Log::lines().front(), HasSubstr("Refused to open "));
        EXPECT_THAT(Log::lines().front(), HasSubstr(c.logged));
    }
    EXPECT_EQ(Application::lastOpenedURL(), "");
    // The record holds only the good address opened after them.
    EXPECT_TRUE(Application::openURL("https://example.org:8443/ok"));
    EXPECT_THAT(openerWords(), ElementsAre("https://example.org:8443/ok", "end"));
}

} // namespace
