/*
 * Reads the emblem pictures from the UI archive once and draws them from one shared object. The
 * three draw methods call load first, so callers need no set-up step, and a flag turns repeated
 * loads into a quick return. Indexes passed in are brought into range before a table is read. The
 * town colour lookup at the end uses no pictures and needs no load.
 */
#include "character/emblem_images.h"

#include "data/nx/nx_files.h"
#include "render/draw_params.h"

#include <string>

namespace pq {

namespace {

// Each value is also the archive node name of its size: index 2 gives 32 and reads node "32".
constexpr int16_t SIZE_PIXELS[EmblemImages::SIZES] = {14, 20, 32, 36, 96};

struct Rgb {
    float r;
    float g;
    float b;
};

constexpr Rgb CITY_COLORS[EmblemImages::COLORS] = {
    {1.0f, 0.45f, 0.45f}, {1.0f, 0.65f, 0.31f}, {1.0f, 0.87f, 0.35f}, {0.47f, 0.89f, 0.47f}, {0.31f, 0.86f, 0.8f},
    {0.49f, 0.7f, 1.0f},  {0.76f, 0.61f, 1.0f}, {1.0f, 0.56f, 0.82f}, {0.67f, 0.67f, 0.67f},
};

constexpr uint8_t RING_TINTS[EmblemImages::COLORS][3] = {
    {214, 58, 58}, {236, 130, 36}, {232, 192, 36}, {64, 168, 76},  {32, 160, 150},
    {56, 112, 214}, {134, 82, 204}, {220, 84, 164}, {150, 152, 162},
};

// The result stays within 0 to 8, so it can index the nine colours directly: 8 stays 8, 9 becomes
// 1, 16 becomes 0.
uint8_t low_bits_above_8(uint8_t colour) { return colour > 8 ? static_cast<uint8_t>(colour & 7) : colour; }

}  // namespace

EmblemImages& EmblemImages::get() {
    static EmblemImages images;
    return images;
}

int16_t EmblemImages::size_of(uint8_t size) { return size < SIZES ? SIZE_PIXELS[size] : SIZE_PIXELS[0]; }

void EmblemImages::load() {
    if (loaded_) {
        return;
    }
    // Set before the reads, so pictures that come out empty are not looked up again until reset.
    loaded_ = true;
    const NxNode base = nx_ui["UIWindow2.img"]["QuillEmblem"];
    for (uint8_t i = 0; i < SIZES; ++i) {
        const std::string s = std::to_string(SIZE_PIXELS[i]);
        for (uint8_t j = 0; j < SYMBOLS; ++j) {
            symbols_[j][i] = Texture(base["symbol"][std::to_string(j)][s]);
        }
        for (uint8_t j = 0; j < COLORS; ++j) {
            // Discs are indexed size first and symbols symbol first, each following its archive
            // path.
            discs_[i][j] = Texture(base["disc"][s][std::to_string(j)]);
        }
    }
    for (uint8_t j = 0; j < COLORS; ++j) {
        cloths_[j] = Texture(base["cloth"][std::to_string(j)]);
    }
    ring_ = Texture(base["ring"]);
}

// Assigning a fresh object also clears the loaded flag, and references obtained from get stay
// valid.
void EmblemImages::reset() { *this = EmblemImages(); }

void EmblemImages::draw(Point<int16_t> position, uint8_t symbol, uint8_t colour, uint8_t size, float scale,
                        float opacity) {
    load();
    size = size < SIZES ? size : 0;
    colour = low_bits_above_8(colour);
    symbol = symbol < SYMBOLS ? symbol : 0;
    const DrawParams params(position, position, scale, scale, opacity);
    discs_[size][colour].draw(params);
    symbols_[symbol][size].draw(params);
}

void EmblemImages::draw_cloth(Point<int16_t> position, int16_t width, int16_t height, uint8_t colour) {
    load();
    // The two scales are independent: 60 x 144 gives 0.5 and 1.0, squeezing the cloth sideways.
    cloths_[low_bits_above_8(colour)].draw(
        DrawParams(position, static_cast<float>(width) / 120.0f, static_cast<float>(height) / 144.0f));
}

void EmblemImages::draw_ring(Point<int16_t> position, uint8_t colour, float opacity) {
    load();
    const uint8_t* tint = RING_TINTS[colour < COLORS ? colour : 0];
    ring_.draw(DrawParams(position, Color(tint[0] / 255.0f, tint[1] / 255.0f, tint[2] / 255.0f, opacity)));
}

Color city_color(uint8_t colour, float alpha) {
    const Rgb& rgb = CITY_COLORS[colour < EmblemImages::COLORS ? colour : 0];
    return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace pq
