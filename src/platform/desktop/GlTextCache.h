#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Text turned into white, alpha-covered textures with SDL_ttf, one per string,
// size, wrap width and line alignment; the UI tints them. Strings not drawn for
// a while are freed, so a ticking counter does not pile up textures.
class GlTextCache {
public:
    enum class LineAlign { Left, Center, Right };

    struct TextImage {
        GLuint texture = 0;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };

    // The system's DejaVu Sans (the game ships no font), looked up in the data
    // directories; the usual place when none has it, so the error names it.
    static std::filesystem::path defaultFont();

    // Throws std::runtime_error when the font cannot be opened.
    explicit GlTextCache(std::filesystem::path fontPath = defaultFont());
    ~GlTextCache();
    GlTextCache(const GlTextCache&) = delete;
    GlTextCache& operator=(const GlTextCache&) = delete;

    // Null for empty text. Lines longer than wrapWidth pixels wrap (0: no wrap).
    const TextImage* get(const std::string& text, int pixelSize, int wrapWidth, LineAlign align);
    void endFrame();
    size_t size() const { return images_.size(); }

private:
    TTF_Font* font(int pixelSize);
    TextImage render(const std::string& text, int pixelSize, int wrapWidth, LineAlign align);

    std::filesystem::path fontPath_;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, TextImage> images_;
    uint64_t frame_ = 0;
};

} // namespace engine
