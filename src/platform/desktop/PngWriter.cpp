/*
 * Encodes pictures as 8-bit RGBA PNG files through libpng. The Texture overload flips and unpacks
 * its pixels into bytes, then hands them to the byte overload, which checks the size, opens the
 * file and logs failures. The row writer only reports success or failure and leaves the file open
 * for its caller to flush and close.
 */
#include "platform/desktop/PngWriter.h"

#include "platform/core/Log.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace engine {

namespace {
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool writeRows(std::FILE* file, int width, int height, const std::vector<uint8_t>& rgba) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports failures by long-jumping back here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    // From here to the end a libpng error jumps out without running destructors, so keep objects
    // that own something out of this stretch.
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const size_t stride = size_t(width) * 4;
    for (int row = 0; row < height; ++row) png_write_row(png, rgba.data() + size_t(row) * stride);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
} // namespace

bool PngWriter::write(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // The exact size matters because writeRows computes its row pointers from width and height
    // alone.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) {
        Log::error("Picture has no pixels: " + path.string());
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    // The closer drops the result of fclose, so the flush comes first to bring out errors in
    // writing buffered data, such as a full disk.
    if (!file || !writeRows(file.get(), width, height, rgba) || std::fflush(file.get()) != 0) {
        Log::error("Could not write picture " + path.string());
        return false;
    }
    return true;
}

bool PngWriter::write(const std::filesystem::path& path, const Texture& texture) {
    const int width = texture.width(), height = texture.height();
    std::vector<uint8_t> rgba;
    rgba.reserve(texture.pixels().size() * 4);
    // Textures keep their bottom row first; files start at the top.
    for (int row = height - 1; row >= 0; --row)
        for (int column = 0; column < width; ++column) {
            uint32_t pixel = texture.pixels()[size_t(row) * size_t(width) + size_t(column)];
            // Red sits in the lowest byte and alpha in the highest, so 0xff000080 becomes the
            // bytes 80, 00, 00, ff.
            for (int shift = 0; shift < 32; shift += 8) rgba.push_back(uint8_t((pixel >> shift) & 0xffu));
        }
    return write(path, width, height, rgba);
}

} // namespace engine
