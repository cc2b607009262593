// Fails a screenshot that came out blank: wrong size, or too few colours to be a picture.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: screenshot_check FILE WIDTH HEIGHT [MIN_COLOURS]\n");
        return 2;
    }
    const unsigned wantWidth = unsigned(std::atoi(argv[2])), wantHeight = unsigned(std::atoi(argv[3]));
    const size_t minColours = argc > 4 ? size_t(std::atoi(argv[4])) : 16;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, argv[1])) {
        std::fprintf(stderr, "%s: not a PNG: %s\n", argv[1], image.message);
        return 1;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        std::fprintf(stderr, "%s: unreadable: %s\n", argv[1], image.message);
        return 1;
    }
    if (image.width != wantWidth || image.height != wantHeight) {
        std::fprintf(stderr, "%s: %ux%u, expected %ux%u\n", argv[1], image.width, image.height, wantWidth, wantHeight);
        return 1;
    }
    // Colours counted on a coarse grid, so dithering and blending do not inflate the count.
    std::set<unsigned> colours;
    for (size_t i = 0; i + 2 < pixels.size(); i += 3)
        colours.insert(unsigned(pixels[i] >> 3) << 10 | unsigned(pixels[i + 1] >> 3) << 5 | unsigned(pixels[i + 2] >> 3));
    std::printf("%s: %zu distinct colours\n", argv[1], colours.size());
    if (colours.size() < minColours) {
        std::fprintf(stderr, "%s looks blank: %zu colours, want at least %zu\n", argv[1], colours.size(), minColours);
        return 1;
    }
    return 0;
}
