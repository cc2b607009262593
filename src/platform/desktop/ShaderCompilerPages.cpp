#include "platform/desktop/ShaderCompilerPages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

namespace {

// The driver's compiler library, by the name its packages give it.
constexpr const char* compilerLibrary = "/libLLVM";

struct Mapping {
    uintptr_t start = 0, end = 0;
    std::string permissions, path;
};

Mapping parse(const std::string& line) {
    Mapping mapping;
    std::istringstream fields(line);
    std::string range, offset, device, inode;
    fields >> range >> mapping.permissions >> offset >> device >> inode >> mapping.path;
    const size_t dash = range.find('-');
    if (dash == std::string::npos) return {};
    mapping.start = std::stoull(range.substr(0, dash), nullptr, 16);
    mapping.end = std::stoull(range.substr(dash + 1), nullptr, 16);
    return mapping;
}

// Only code: read-only, executable and never written, so dropping it loses nothing. Its
// relocated data next to it is the game's own copy and stays.
bool isCompilerCode(const Mapping& mapping) {
    return mapping.permissions == "r-xp" && mapping.path.find(compilerLibrary) != std::string::npos;
}

} // namespace

ShaderCompilerPages::ShaderCompilerPages() : statm_(open("/proc/self/statm", O_RDONLY | O_CLOEXEC)) {}

ShaderCompilerPages::~ShaderCompilerPages() {
    if (statm_ >= 0) close(statm_);
}

void ShaderCompilerPages::afterDrawing() {
    if (fileBackedKb() - fileBackedKb_ < compileGrowthKb) return;
    release();
    fileBackedKb_ = fileBackedKb();
}

// The third field of statm: resident pages backed by files or shared memory. One short read
// the kernel answers from its counters, cheap enough for every pass of every frame.
long ShaderCompilerPages::fileBackedKb() const {
    char text[128];
    const ssize_t length = statm_ < 0 ? -1 : pread(statm_, text, sizeof text - 1, 0);
    if (length <= 0) return 0;
    text[length] = '\0';
    long size = 0, resident = 0, shared = 0;
    if (std::sscanf(text, "%ld %ld %ld", &size, &resident, &shared) != 3) return 0;
    return shared * (sysconf(_SC_PAGESIZE) / 1024);
}

void ShaderCompilerPages::release() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const Mapping mapping = parse(line);
        if (!isCompilerCode(mapping)) continue;
        madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED);
    }
}

} // namespace engine
