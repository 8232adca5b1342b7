/*
 * Translates game key codes to GLFW key tokens through a table that is built at compile time and
 * stays constant. to_glfw() checks the range and then indexes that table, while modifier_twin() is
 * a separate switch that pairs the left and right code of a modifier. Both report a miss by value,
 * 0 for the first and -1 for the second, so a caller has to test the result before using it as a
 * key or code.
 */
#include "ui/widgets/key_codes.h"

#include <GLFW/glfw3.h>

#include <array>

namespace pq::key_codes {

namespace {

constexpr std::array<int32_t, COUNT> make_table() {
    // Value-initialised, so a code that is not set below, such as 14 or 28, stays 0 and reads as
    // having no key.
    std::array<int32_t, COUNT> t{};
    // The digit row: code 2 is the 0 key, codes 3..11 are 1..9.
    t[2] = GLFW_KEY_0;
    // GLFW numbers its digit keys consecutively, so i = 8 puts GLFW_KEY_9 at code 11.
    for (int32_t i = 0; i < 9; ++i) {
        t[3 + i] = GLFW_KEY_1 + i;
    }
    t[12] = GLFW_KEY_MINUS;
    t[13] = GLFW_KEY_EQUAL;
    t[16] = GLFW_KEY_Q;
    t[17] = GLFW_KEY_W;
    t[18] = GLFW_KEY_E;
    t[19] = GLFW_KEY_R;
    t[20] = GLFW_KEY_T;
    t[21] = GLFW_KEY_Y;
    t[22] = GLFW_KEY_U;
    t[23] = GLFW_KEY_I;
    t[24] = GLFW_KEY_O;
    t[25] = GLFW_KEY_P;
    t[26] = GLFW_KEY_LEFT_BRACKET;
    t[27] = GLFW_KEY_RIGHT_BRACKET;
    t[29] = GLFW_KEY_LEFT_CONTROL;
    t[30] = GLFW_KEY_A;
    t[31] = GLFW_KEY_S;
    t[32] = GLFW_KEY_D;
    t[33] = GLFW_KEY_F;
    t[34] = GLFW_KEY_G;
    t[35] = GLFW_KEY_H;
    t[36] = GLFW_KEY_J;
    t[37] = GLFW_KEY_K;
    t[38] = GLFW_KEY_L;
    t[39] = GLFW_KEY_SEMICOLON;
    t[40] = GLFW_KEY_APOSTROPHE;
    t[41] = GLFW_KEY_GRAVE_ACCENT;
    t[42] = GLFW_KEY_LEFT_SHIFT;
    t[43] = GLFW_KEY_BACKSLASH;
    t[44] = GLFW_KEY_Z;
    t[45] = GLFW_KEY_X;
    t[46] = GLFW_KEY_C;
    t[47] = GLFW_KEY_V;
    t[48] = GLFW_KEY_B;
    t[49] = GLFW_KEY_N;
    t[50] = GLFW_KEY_M;
    t[51] = GLFW_KEY_COMMA;
    t[52] = GLFW_KEY_PERIOD;
    t[56] = GLFW_KEY_LEFT_ALT;
    t[57] = GLFW_KEY_SPACE;
    for (int32_t i = 0; i < 12; ++i) {
        t[59 + i] = GLFW_KEY_F1 + i;
    }
    t[71] = GLFW_KEY_HOME;
    t[73] = GLFW_KEY_PAGE_UP;
    t[79] = GLFW_KEY_END;
    t[81] = GLFW_KEY_PAGE_DOWN;
    t[82] = GLFW_KEY_INSERT;
    t[83] = GLFW_KEY_DELETE;
    t[84] = GLFW_KEY_ESCAPE;
    t[85] = GLFW_KEY_RIGHT_CONTROL;
    t[86] = GLFW_KEY_RIGHT_SHIFT;
    t[87] = GLFW_KEY_RIGHT_ALT;
    t[88] = GLFW_KEY_SCROLL_LOCK;
    for (int32_t i = 0; i < 10; ++i) {
        t[93 + i] = GLFW_KEY_KP_0 + i;
    }
    t[103] = GLFW_KEY_KP_DECIMAL;
    t[104] = GLFW_KEY_KP_ADD;
    t[105] = GLFW_KEY_KP_SUBTRACT;
    t[106] = GLFW_KEY_KP_MULTIPLY;
    t[107] = GLFW_KEY_KP_DIVIDE;
    return t;
}

constexpr std::array<int32_t, COUNT> TABLE = make_table();

}  // namespace

int32_t to_glfw(int32_t code) {
    // Tested before the cast to size_t, since a negative code would turn into a huge index.
    if (code < 0 || code >= COUNT) {
        return 0;
    }
    return TABLE[static_cast<size_t>(code)];
}

int32_t modifier_twin(int32_t code) {
    switch (code) {
        case 29: return 85;
        case 85: return 29;
        case 42: return 86;
        case 86: return 42;
        case 56: return 87;
        case 87: return 56;
        default: return -1;
    }
}

}  // namespace pq::key_codes
