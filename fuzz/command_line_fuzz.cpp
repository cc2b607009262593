#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "content/BuildSettings.h"
#include "platform/core/Engine.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One argument a line, as a shell would hand them over.
std::vector<std::string> arguments(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words;
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string word; std::getline(lines, word);) words.push_back(word);
    return words;
}

} // namespace

// Any words after the program name: the command line is read or refused with the usage,
// and the scene it names is found in the build or refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Scene names are looked up in the running engine's build, as a run does.
    static engine::Engine engine(content::buildSettings());
    static const app::HeadlessRunner runner(content::buildSettings());
    std::ostringstream err;
    const auto commandLine = app::CommandLine::parse(arguments(data, size), err);
    if (commandLine) runner.startSceneIndex(*commandLine, err);
    return 0;
}
