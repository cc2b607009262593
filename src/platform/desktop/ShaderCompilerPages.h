#pragma once

namespace engine {

// The GL driver compiles shaders with LLVM, whose code (some 50 MB of it under the software
// renderer) stays mapped in the game after each compile, though nothing runs it until the
// next. Every few seconds of pictures those pages go back to the kernel; they are clean
// copies of the library file, so a later compile reads them back in from the page cache.
class ShaderCompilerPages {
public:
    // Called on the main thread for every picture shown, so never while the driver compiles.
    void pictureShown();

private:
    // Two seconds at 60 pictures a second: a scene's first shaders are built by then, and
    // a compile after a release reads back only the pages it runs.
    static constexpr int releaseEvery = 120;

    // Drops the compiler's code pages from the game's memory.
    static void release();

    int shown_ = 0;
};

} // namespace engine
