// Fails a screenshot that came out blank or lost its labels: wrong size, too few
// colours to be a picture, or a label rectangle without text in it.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

struct Picture {
    unsigned width = 0, height = 0;
    std::vector<png_byte> rgb;
    const png_byte* at(unsigned x, unsigned y) const { return &rgb[(size_t(y) * width + x) * 3]; }
};

// x,y (top-left, pixels) and size of a place where a label is drawn.
struct Box {
    unsigned x = 0, y = 0, width = 0, height = 0;
};

bool read(const char* file, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file)) {
        std::fprintf(stderr, "%s: not a PNG: %s\n", file, image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
        std::fprintf(stderr, "%s: unreadable: %s\n", file, image.message);
        return false;
    }
    picture.width = image.width;
    picture.height = image.height;
    return true;
}

// Colours counted on a coarse grid, so dithering and blending do not inflate the count.
size_t colourCount(const Picture& picture) {
    std::set<unsigned> colours;
    for (size_t i = 0; i + 2 < picture.rgb.size(); i += 3)
        colours.insert(unsigned(picture.rgb[i] >> 3) << 10 | unsigned(picture.rgb[i + 1] >> 3) << 5 |
                       unsigned(picture.rgb[i + 2] >> 3));
    return colours.size();
}

// Labels are near-white glyphs: some of the box is that bright, but not the whole of it
// (a white sheet or snow is not text).
bool holdsText(const Picture& picture, const Box& box) {
    size_t bright = 0, all = 0;
    for (unsigned y = box.y; y < box.y + box.height && y < picture.height; ++y)
        for (unsigned x = box.x; x < box.x + box.width && x < picture.width; ++x) {
            const png_byte* pixel = picture.at(x, y);
            bright += pixel[0] > 225 && pixel[1] > 225 && pixel[2] > 225 ? 1 : 0;
            ++all;
        }
    std::printf("  text box %u,%u %ux%u: %zu of %zu pixels bright\n", box.x, box.y, box.width, box.height, bright, all);
    return bright >= 30 && bright * 10 <= all * 6;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: screenshot_check FILE WIDTH HEIGHT MIN_COLOURS [X,Y,W,H ...]\n"
                             "  each X,Y,W,H (top-left origin) is a box that must hold a label\n");
        return 2;
    }
    const char* file = argv[1];
    const unsigned wantWidth = unsigned(std::atoi(argv[2])), wantHeight = unsigned(std::atoi(argv[3]));
    const size_t minColours = size_t(std::atoi(argv[4]));
    Picture picture;
    if (!read(file, picture)) return 1;
    if (picture.width != wantWidth || picture.height != wantHeight) {
        std::fprintf(stderr, "%s: %ux%u, expected %ux%u\n", file, picture.width, picture.height, wantWidth, wantHeight);
        return 1;
    }
    const size_t colours = colourCount(picture);
    std::printf("%s: %zu distinct colours\n", file, colours);
    if (colours < minColours) {
        std::fprintf(stderr, "%s looks blank: %zu colours, want at least %zu\n", file, colours, minColours);
        return 1;
    }
    int status = 0;
    for (int i = 5; i < argc; ++i) {
        Box box;
        if (std::sscanf(argv[i], "%u,%u,%u,%u", &box.x, &box.y, &box.width, &box.height) != 4) {
            std::fprintf(stderr, "bad box %s (want X,Y,W,H)\n", argv[i]);
            return 2;
        }
        if (!holdsText(picture, box)) {
            std::fprintf(stderr, "%s: no label in the box %s\n", file, argv[i]);
            status = 1;
        }
    }
    return status;
}
