#include "platform/desktop/PngWriter.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

using namespace engine;

TEST(PngWriter, WritesPixelsTopRowFirst) {
    auto path = std::filesystem::temp_directory_path() / "flightgame-png-writer-test.png";
    // 2x2: red, green on top; blue, white below.
    std::vector<uint8_t> rgba{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    ASSERT_TRUE(PngWriter::write(path, 2, 2, rgba));

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> read(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, read.data(), 0, nullptr));
    EXPECT_EQ(image.width, 2u);
    EXPECT_EQ(image.height, 2u);
    EXPECT_EQ(read, rgba);
    std::filesystem::remove(path);
}

TEST(PngWriter, RefusesMissingFoldersAndShortBuffers) {
    EXPECT_FALSE(PngWriter::write("/nonexistent-folder/shot.png", 1, 1, {0, 0, 0, 255}));
    auto path = std::filesystem::temp_directory_path() / "flightgame-png-short.png";
    EXPECT_FALSE(PngWriter::write(path, 2, 2, {0, 0, 0, 255}));
    EXPECT_FALSE(std::filesystem::exists(path));
}
