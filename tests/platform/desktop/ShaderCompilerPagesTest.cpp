#include "platform/desktop/ShaderCompilerPages.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace engine;

namespace {

// The compiler library of the Mesa the game runs on, loaded here as the GL driver would.
constexpr const char* compilerLibrary = "libLLVM-15.so.1";

struct Resident {
    long codeKb = 0;
    long dataKb = 0;
};

// The compiler library's resident memory in this process, its code apart from its data.
Resident resident() {
    std::ifstream smaps("/proc/self/smaps");
    Resident total;
    bool library = false, code = false;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream fields(line);
        std::string first, second;
        fields >> first >> second;
        if (first.empty()) continue;
        if (first == "Rss:" && library) {
            (code ? total.codeKb : total.dataKb) += std::stol(second);
        } else if (first.back() != ':') {  // a mapping's first line, not one of its fields
            library = line.find("/libLLVM") != std::string::npos;
            code = second == "r-xp";
        }
    }
    return total;
}

// Runs some of the library's code.
bool makesAContext(void* library) {
    using Create = void* (*)();
    using Dispose = void (*)(void*);
    auto create = reinterpret_cast<Create>(dlsym(library, "LLVMContextCreate"));
    auto dispose = reinterpret_cast<Dispose>(dlsym(library, "LLVMContextDispose"));
    void* context = create();
    if (context) dispose(context);
    return context != nullptr;
}

} // namespace

TEST(ShaderCompilerPages, GivesBackTheCompilersCodeEveryFewSecondsAndItStillRuns) {
    void* library = dlopen(compilerLibrary, RTLD_NOW);
    if (!library) GTEST_SKIP() << compilerLibrary << " is not installed";
    ASSERT_TRUE(makesAContext(library));
    const Resident before = resident();
    ASSERT_GT(before.codeKb, 0);

    ShaderCompilerPages pages;
    for (int i = 1; i < 120; ++i) pages.pictureShown();
    EXPECT_GE(resident().codeKb, before.codeKb) << "released before two seconds of pictures";
    pages.pictureShown();
    const Resident after = resident();
    EXPECT_EQ(after.codeKb, 0);
    // Its relocated data is the process's own copy: dropping it would lose the relocations.
    EXPECT_EQ(after.dataKb, before.dataKb);

    EXPECT_TRUE(makesAContext(library));
    EXPECT_GT(resident().codeKb, 0);
}
