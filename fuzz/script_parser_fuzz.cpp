#include "app/ScriptParser.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

// Any bytes as a script: the parser gives commands or names the first bad line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    app::ScriptParser::parse(script);
    return 0;
}
