#pragma once

#include <cstdint>

namespace pq {

// The result of one start-up step: code 0 is success, 1 to 17 index the
// start-up error table; detail is printed right after the table message.
struct InitError {
    int32_t code = 0;
    const char* detail = "";

    static InitError ok() { return {}; }
    bool failed() const { return code != 0; }
};

// Codes of the start-up error table.
namespace init_code {
inline constexpr int32_t SUCCESS = 0;
inline constexpr int32_t CONNECTION = 1;
inline constexpr int32_t NX = 2;
inline constexpr int32_t LEGACY_NX = 3;
inline constexpr int32_t MISSING_FILE = 4;
inline constexpr int32_t WRONG_UI_FILE = 5;
inline constexpr int32_t GLFW = 6;
inline constexpr int32_t GLEW = 7;
inline constexpr int32_t FREETYPE = 8;
inline constexpr int32_t VERTEX_SHADER = 9;
inline constexpr int32_t FRAGMENT_SHADER = 10;
inline constexpr int32_t SHADER_PROGRAM_LINK = 11;
inline constexpr int32_t SHADER_PROGRAM_VALID = 12;
inline constexpr int32_t SHADER_VARS = 13;
inline constexpr int32_t WINDOW = 14;
inline constexpr int32_t AUDIO = 15;
inline constexpr int32_t INVALID_ICON = 16;
inline constexpr int32_t INVALID_FONTS = 17;
}  // namespace init_code

}  // namespace pq
