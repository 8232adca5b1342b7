/*
 * Runs parse_leading_int over a table of texts, covering leading blanks, signs, trailing letters
 * and both ends of the 32-bit range.
 */
#include <gtest/gtest.h>

#include "app/string_utils.h"

namespace pq {
namespace {

TEST(ParseLeadingIntTest, ReadsTheNumberAtTheStart) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    };
    const Case cases[] = {
        {"42", true, 42},          {"3a", true, 3},           {" 7", true, 7},
        {"-12x", true, -12},       {"+5", true, 5},           {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},  {"99999999999999999999", false, 0},
        {"", false, 0},            {"x", false, 0},           {"-", false, 0},  {"a3", false, 0},
    };
    for (const Case& c : cases) {
        // A failed parse must leave the output alone, so the start value is one that no row
        // expects.
        int32_t value = -777;
        EXPECT_EQ(parse_leading_int(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : -777) << c.text;
    }
}

}  // namespace
}  // namespace pq
