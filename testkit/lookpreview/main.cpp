// lookpreview DIR OUT.png --skin N --face ID --hair ID --stance NAME --frame N
//             --expression NAME [--flip]
// lookpreview DIR OUT.png --icon ID (see icon_preview.h)
//
// Opens DIR/Character.nx and DIR/String.nx, builds the body, hair and face of
// that look, paints them in the side view's order of those layers (the back
// view for ladder and rope) with the real renderer in a window, reads the
// frame back before it is shown, as the screenshot does, and writes it as a
// PNG file. Run it under a display (xvfb-run -a). Exit code 0 after writing
// the file, 1 on any error (printed), 2 on bad arguments.

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <stb_image_write.h>

#include <charconv>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/core/constants.h"
#include "character/look/body.h"
#include "character/look/body_draw_info.h"
#include "character/look/expression.h"
#include "character/look/face.h"
#include "character/look/hair.h"
#include "character/look/stance.h"
#include "data/nx/nx_files.h"
#include "lookpreview/icon_preview.h"
#include "lookpreview/look_extras.h"
#include "lookpreview/look_preview.h"
#include "platform/font_paths.h"
#include "render/graphics_gl.h"

namespace {

using namespace pq;
using namespace pq::lookpreview;

struct Options {
    std::string folder;
    std::string output;
    int32_t skin = 0;
    int32_t face = 20000;
    int32_t hair = 30000;
    Stance stance = Stance::STAND1;
    uint8_t frame = 0;
    Expression expression = Expression::DEFAULT;
    bool flip = false;
    LookExtras extras;
};

constexpr const char* USAGE =
    "usage: lookpreview DIR OUT.png --skin N --face ID --hair ID --stance NAME --frame N --expression NAME [--flip]\n";

std::optional<int64_t> number(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Reads the arguments; prints what is wrong and returns nothing on an error.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--flip") {
            options.flip = true;
            continue;
        }
        if (is_extra_option(arg)) {
            ++i;  // read by read_extras
            continue;
        }
        if (arg.rfind("--", 0) != 0) {
            positional.push_back(arg);
            continue;
        }
        if (i + 1 >= argc) {
            std::cerr << "lookpreview: " << arg << " needs a value\n";
            return std::nullopt;
        }
        const std::string value = argv[++i];
        if (arg == "--stance") {
            options.stance = stance_by_name(value);
            if (options.stance == Stance::NONE) {
                std::cerr << "lookpreview: unknown stance \"" << value << "\"\n";
                return std::nullopt;
            }
        } else if (arg == "--expression") {
            options.expression = expression_by_name(value);
            if (expression_name(options.expression) != value) {
                std::cerr << "lookpreview: unknown expression \"" << value << "\"\n";
                return std::nullopt;
            }
        } else {
            const std::optional<int64_t> n = number(value);
            const bool is_frame = arg == "--frame";
            if (!n || *n < 0 || *n > (is_frame ? 255 : INT32_MAX)) {
                std::cerr << "lookpreview: " << arg << " needs a number" << (is_frame ? " from 0 to 255" : "")
                          << ", not \"" << value << "\"\n";
                return std::nullopt;
            }
            if (arg == "--skin") {
                options.skin = static_cast<int32_t>(*n);
            } else if (arg == "--face") {
                options.face = static_cast<int32_t>(*n);
            } else if (arg == "--hair") {
                options.hair = static_cast<int32_t>(*n);
            } else if (is_frame) {
                options.frame = static_cast<uint8_t>(*n);
            } else {
                std::cerr << "lookpreview: unknown option " << arg << "\n";
                return std::nullopt;
            }
        }
    }
    if (!read_extras(argc, argv, options.extras)) {
        return std::nullopt;
    }
    if (positional.size() != 2) {
        std::cerr << USAGE;
        return std::nullopt;
    }
    options.folder = positional[0];
    options.output = positional[1];
    return options;
}

// Opens one archive of the folder; an error message when it cannot.
bool open_archive(const std::string& folder, const char* name, NxNode& root) {
    const std::string path = (std::filesystem::path(folder) / name).string();
    try {
        root = nx_add_file(path);
    } catch (const std::exception& error) {
        std::cerr << "lookpreview: " << path << ": " << error.what() << "\n";
        return false;
    }
    if (!root.exists()) {
        std::cerr << "lookpreview: " << path << " is missing\n";
        return false;
    }
    return true;
}

// The layers of body, hair and face, back to front: the side view without
// equipment, or the back view on ladders and ropes.
void paint(const Options& o, const BodyDrawInfo& info, const Body& body, const Hair& hair, const Face& face,
           Point<int16_t> feet = {PREVIEW_FEET_X, PREVIEW_FEET_Y}) {
    const DrawParams args(feet, o.flip);
    const auto b = [&](BodyLayer layer) { body.draw(o.stance, layer, o.frame, args); };
    const auto h = [&](HairLayer layer) { hair.draw(o.stance, layer, o.frame, args); };

    if (stance_is_climbing(o.stance)) {
        b(BodyLayer::BODY);
        h(HairLayer::BACK_HAIR_OVER_CAPE);
        b(BodyLayer::HEAD);
        h(HairLayer::BACK_HAIR);
        return;
    }
    h(HairLayer::HAIR_BELOW_BODY);
    h(HairLayer::BACK_HAIR_OVER_CAPE);
    b(BodyLayer::BODY);
    b(BodyLayer::ARM_BELOW_HEAD);
    b(BodyLayer::ARM_BELOW_HEAD_OVER_MAIL);
    b(BodyLayer::HEAD);
    h(HairLayer::HAIR_SHADE);
    h(HairLayer::HAIR);
    // The face moves to its point; the mirror stays about the feet.
    const DrawParams face_args(feet + info.get_face_position(o.stance, o.frame), feet, o.flip ? -1.0f : 1.0f, 1.0f,
                               1.0f);
    face.draw(o.expression, 0, face_args);
    h(HairLayer::HAIR_OVER_HEAD);
    b(BodyLayer::ARM);
    b(BodyLayer::HAND_BELOW_WEAPON);
    b(BodyLayer::ARM_OVER_HAIR);
    b(BodyLayer::ARM_OVER_HAIR_BELOW_WEAPON);
    b(BodyLayer::HAND_OVER_HAIR);
    b(BodyLayer::HAND_OVER_WEAPON);
}

int run(const Options& o) {
    if (!open_archive(o.folder, "Character.nx", nx_character) || !open_archive(o.folder, "String.nx", nx_string)) {
        return 1;
    }
    open_extra_archives(o.folder, o.extras);

    if (glfwInit() != GLFW_TRUE) {
        std::cerr << "lookpreview: no display (run it under xvfb-run -a)\n";
        return 1;
    }
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    GLFWwindow* window = glfwCreateWindow(PREVIEW_WIDTH, PREVIEW_HEIGHT, "lookpreview", nullptr, nullptr);
    if (window == nullptr) {
        std::cerr << "lookpreview: the window could not be created\n";
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);

    Constants& constants = Constants::get();
    constants.set_viewwidth(PREVIEW_WIDTH);
    constants.set_viewheight(PREVIEW_HEIGHT);
    constants.set_uiscale(1.0f);
    GraphicsGL::FontPaths fonts;
    fonts.normal = "ROBOTO_REGULAR";
    fonts.bold = "ROBOTO_BOLD";
    fonts.hebrew = "NOTO_HEBREW";
    fonts.cjk = platform::default_cjk_font_path();
    fonts.emoji = platform::default_emoji_font_path();
    GraphicsGL& gl = GraphicsGL::get();
    const InitError started = gl.init(fonts);
    if (started.failed()) {
        std::cerr << "lookpreview: the renderer did not start: " << started.detail << "\n";
        glfwTerminate();
        return 1;
    }
    int width = 0;
    int height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    gl.backend().set_viewport(width, height);
    gl.reinit();

    BodyDrawInfo& info = body_draw_info();
    info.init();
    const Body body(o.skin, info);
    const Hair hair(o.hair, info);
    const Face face(o.face);

    gl.begin_frame();
    gl.draw_rectangle(0, 0, PREVIEW_WIDTH, PREVIEW_HEIGHT, 0.86f, 0.90f, 0.94f, 1.0f);
    paint_with_extras(o.extras, o.flip, GhostLook::Head{&body, &hair, &face},
                      [&](Point<int16_t> feet) { paint(o, info, body, hair, face, feet); });
    gl.flush(1.0f);

    // The back buffer of the frame just drawn, bottom row first.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    gl.backend().read_pixels(width, height, pixels.data());
    glfwSwapBuffers(window);
    glfwTerminate();

    stbi_flip_vertically_on_write(1);
    if (stbi_write_png(o.output.c_str(), width, height, 4, pixels.data(), width * 4) == 0) {
        std::cerr << "lookpreview: " << o.output << " could not be written\n";
        return 1;
    }
    std::cout << o.output << ": " << stance_name(o.stance) << " frame " << int{o.frame} << ", skin " << o.skin
              << " (" << body.get_name() << "), hair " << o.hair << " (" << hair.get_name() << "), face " << o.face
              << " (" << face.get_name() << ")\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool bad_icon = false;
    if (const auto icon = lookpreview::icon_request(argc, argv, bad_icon)) return lookpreview::write_icon_preview(*icon);
    if (bad_icon) return 2;
    const std::optional<Options> options = parse(argc, argv);
    if (!options) return 2;
    return run(*options);
}
