#include "platform/desktop/ShaderCompilerPages.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <sstream>
#include <string>
#include <type_traits>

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

// Compiles a function returning 7 to machine code, through the library's C interface, as
// the driver compiles a shader: true once the object code came out.
class Compiler {
public:
    explicit Compiler(void* library) : library_(library) {}

    bool compiles() {
        for (const char* step : {"LLVMInitializeX86TargetInfo", "LLVMInitializeX86Target", "LLVMInitializeX86TargetMC",
                                 "LLVMInitializeX86AsmPrinter"})
            call<void()>(step);
        void* context = call<void*()>("LLVMContextCreate");
        void* module = call<void*(const char*, void*)>("LLVMModuleCreateWithNameInContext", "shader", context);
        void* integer = call<void*(void*)>("LLVMInt32TypeInContext", context);
        void* signature = call<void*(void*, void**, unsigned, int)>("LLVMFunctionType", integer, nullptr, 0u, 0);
        void* function = call<void*(void*, const char*, void*)>("LLVMAddFunction", module, "seven", signature);
        void* block = call<void*(void*, void*, const char*)>("LLVMAppendBasicBlockInContext", context, function, "entry");
        void* builder = call<void*(void*)>("LLVMCreateBuilderInContext", context);
        call<void(void*, void*)>("LLVMPositionBuilderAtEnd", builder, block);
        call<void*(void*, void*)>("LLVMBuildRet", builder,
                                  call<void*(void*, unsigned long long, int)>("LLVMConstInt", integer, 7ull, 0));
        const bool compiled = emit(module);
        call<void(void*)>("LLVMDisposeBuilder", builder);
        call<void(void*)>("LLVMDisposeModule", module);
        call<void(void*)>("LLVMContextDispose", context);
        return compiled;
    }

private:
    template <class Signature, class... Arguments>
    std::invoke_result_t<Signature*, Arguments...> call(const char* name, Arguments... arguments) {
        auto* function = reinterpret_cast<Signature*>(dlsym(library_, name));
        if (!function) throw std::runtime_error(std::string("no ") + name);
        return function(arguments...);
    }

    bool emit(void* module) {
        constexpr int defaultLevel = 2, defaultRelocation = 0, defaultCodeModel = 0, objectFile = 1;
        char* triple = call<char*()>("LLVMGetDefaultTargetTriple");
        void* target = nullptr;
        char* error = nullptr;
        bool compiled = false;
        if (call<int(const char*, void**, char**)>("LLVMGetTargetFromTriple", triple, &target, &error) == 0) {
            void* machine = call<void*(void*, const char*, const char*, const char*, int, int, int)>(
                "LLVMCreateTargetMachine", target, triple, "", "", defaultLevel, defaultRelocation, defaultCodeModel);
            void* object = nullptr;
            compiled = call<int(void*, void*, int, char**, void**)>("LLVMTargetMachineEmitToMemoryBuffer", machine, module,
                                                                   objectFile, &error, &object) == 0;
            if (object) call<void(void*)>("LLVMDisposeMemoryBuffer", object);
            call<void(void*)>("LLVMDisposeTargetMachine", machine);
        }
        if (error) call<void(char*)>("LLVMDisposeMessage", error);
        call<void(char*)>("LLVMDisposeMessage", triple);
        return compiled;
    }

    void* library_;
};

} // namespace

TEST(ShaderCompilerPages, GivesBackTheCompilersCodeOnceEachCompileIsOverAndItStillRuns) {
    void* library = dlopen(compilerLibrary, RTLD_NOW);
    if (!library) GTEST_SKIP() << compilerLibrary << " is not installed";
    Compiler compiler(library);
    ASSERT_TRUE(compiler.compiles());
    const Resident before = resident();
    ASSERT_GT(before.codeKb, 0);

    ShaderCompilerPages pages;
    pages.afterDrawing();
    const Resident after = resident();
    EXPECT_EQ(after.codeKb, 0);
    // Its relocated data is the process's own copy: dropping it would lose the relocations.
    EXPECT_EQ(after.dataKb, before.dataKb);

    // A later compile runs and reads its code back; once it is over, that goes too.
    EXPECT_TRUE(compiler.compiles());
    EXPECT_GT(resident().codeKb, 0);
    pages.afterDrawing();
    EXPECT_EQ(resident().codeKb, 0);
}
