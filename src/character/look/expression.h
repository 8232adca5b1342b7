#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pq {

// The face expressions; each is a child of a face node named by
// face_expression_names.
enum class Expression : uint8_t {
    DEFAULT = 0,
    BLINK,
    HIT,
    SMILE,
    TROUBLED,
    CRY,
    ANGRY,
    BEWILDERED,
    STUNNED,
    BLAZE,
    BOWING,
    CHEERS,
    CHU,
    DAM,
    DESPAIR,
    GLITTER,
    HOT,
    HUM,
    LOVE,
    OOPS,
    PAIN,
    SHINE,
    VOMIT,
    WINK,
};

inline constexpr std::size_t EXPRESSION_COUNT = 24;

inline constexpr std::array<std::string_view, EXPRESSION_COUNT> face_expression_names = {
    "default", "blink",   "hit",     "smile",   "troubled", "cry",  "angry", "bewildered",
    "stunned", "blaze",   "bowing",  "cheers",  "chu",      "dam",  "despair", "glitter",
    "hot",     "hum",     "love",    "oops",    "pain",     "shine", "vomit", "wink",
};

// Node name of an expression; the empty text for a value outside the table.
std::string_view expression_name(Expression expression);

// The first expression whose name equals the text exactly; DEFAULT when none
// does or when there is no text (a null pointer).
Expression expression_by_name(std::string_view name);
Expression expression_by_name(const char* name);

// The expression of an action or emote id: 98 to 121 give DEFAULT to WINK,
// every other id DEFAULT.
Expression expression_by_action(uint32_t id);

}  // namespace pq
