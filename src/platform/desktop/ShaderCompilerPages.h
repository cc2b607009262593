#pragma once

namespace engine {

// The GL driver compiles shaders with LLVM, whose code (some 50 MB of it under the software
// renderer) stays mapped in the game after each compile, though nothing runs it until the
// next. The software renderer compiles inside the draw calls of a scene's first frames, when
// the scene's meshes and pictures are resident too; the two together set the game's peak.
// So the pages go back to the kernel as soon as the GL calls that compiled have returned:
// they are clean copies of the library file, and a later compile reads back from the page
// cache only the pages it runs.
class ShaderCompilerPages {
public:
    ShaderCompilerPages();
    ~ShaderCompilerPages();
    ShaderCompilerPages(const ShaderCompilerPages&) = delete;
    ShaderCompilerPages& operator=(const ShaderCompilerPages&) = delete;

    // Called on the main thread between GL calls, so never while the driver compiles. Gives
    // the compiler's code back when the game's file-backed memory grew since the last call
    // that did, which is what a compile looks like from outside.
    void afterDrawing();

private:
    // A compile pulls in megabytes of code; a page or two of a font or the store is not one.
    static constexpr long compileGrowthKb = 1024;

    // The game's resident memory that is backed by files, such as the compiler's code.
    long fileBackedKb() const;
    // Drops the compiler's code pages from the game's memory.
    static void release();

    // The kernel's memory counters, kept open: opening them anew each pass cost more than reading.
    int statm_;
    long fileBackedKb_ = 0;  // as it was after the last release
};

} // namespace engine
