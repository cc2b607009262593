/*
 * Writes small pictures with PngWriter and reads them back through libpng, so the row order and
 * the exact channel values are checked by an independent reader. Refused writes must return false.
 */
#include "platform/desktop/PngWriter.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

using namespace engine;

namespace {
struct ReadPicture {
    unsigned width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

ReadPicture readPng(const std::filesystem::path& path) {
    png_image image{};
    // libpng's simplified reader requires the version to be set, and the rest of the struct
    // zeroed, before the first call.
    image.version = PNG_IMAGE_VERSION;
    ReadPicture picture;
    // A failed read returns a picture of 0 by 0, which the size checks in the tests then report.
    if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
    image.format = PNG_FORMAT_RGBA;
    // The size depends on the format, so the format has to be chosen first.
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) return {};
    picture.width = image.width;
    picture.height = image.height;
    return picture;
}
} // namespace

TEST(PngWriter, WritesPixelsTopRowFirst) {
    auto path = std::filesystem::temp_directory_path() / "flightgame-png-writer-test.png";
    // 2x2: red, green on top; blue, white below.
    std::vector<uint8_t> rgba{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    ASSERT_TRUE(PngWriter::write(path, 2, 2, rgba));

    ReadPicture read = readPng(path);
    EXPECT_EQ(read.width, 2u);
    EXPECT_EQ(read.height, 2u);
    EXPECT_EQ(read.rgba, rgba);
    std::filesystem::remove(path);
}

TEST(PngWriter, WritesTexturesTheRightWayUp) {
    auto path = std::filesystem::temp_directory_path() / "flightgame-png-texture-test.png";
    // A texture's row 0 is its bottom row: red on the left and clear on the right there, blue above.
    Texture texture(2, 2);
    texture.fill(Color::blue());
    texture.setPixel(0, 0, Color::red());
    texture.setPixel(1, 0, Color::clear());
    ASSERT_TRUE(PngWriter::write(path, texture));

    ReadPicture read = readPng(path);
    EXPECT_EQ(read.width, 2u);
    EXPECT_EQ(read.height, 2u);
    // The file starts with the texture's row 1, two blue pixels, and ends with row 0, red and then
    // clear.
    EXPECT_EQ(read.rgba, (std::vector<uint8_t>{0, 0, 255, 255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 0, 0}));
    std::filesystem::remove(path);
}

TEST(PngWriter, RefusesMissingFoldersAndShortBuffers) {
    EXPECT_FALSE(PngWriter::write("/nonexistent-folder/shot.png", 1, 1, {0, 0, 0, 255}));
    auto path = std::filesystem::temp_directory_path() / "flightgame-png-short.png";
    // A 2x2 picture needs 16 bytes and only 4 are given, so the write must be refused before a
    // file appears.
    EXPECT_FALSE(PngWriter::write(path, 2, 2, {0, 0, 0, 255}));
    EXPECT_FALSE(std::filesystem::exists(path));
}
