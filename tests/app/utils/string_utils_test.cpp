/*
 * Compares the helpers for padding, digit grouping, lower case and map categories with tables of
 * inputs and expected texts. The rows sit mostly at the edges: signs, widths already reached, the
 * smallest integers and the first and last id of each range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "app/map_names.h"
#include "app/string_utils.h"

namespace pq {
namespace {

// The zeros go in front of the sign too: -5 is two characters, so width 4 gives 00-5. A number
// longer than the width is kept whole, never cut.
TEST(ZeroPadTest, PadsInFrontOfEverything) {
    struct Case { int32_t value; std::size_t width; const char* expected; };
    const Case cases[] = {
        {5, 3, "005"},       {12345, 3, "12345"}, {-5, 4, "00-5"},  {0, 0, "0"},
        {0, 9, "000000000"}, {10000, 9, "000010000"}, {100000000, 9, "100000000"},
        {11101005, 7, "11101005"}, {1004, 7, "0001004"}, {123, 3, "123"},
        {INT32_MIN, 12, "0-2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zero_pad(c.value, c.width), c.expected) << c.value << " width " << c.width;
    }
}

// Works on the string in place. A comma goes in only where a digit precedes the group, so 999 and
// the empty string stay as they are.
TEST(ThousandsSeparatorTest, GroupsOfThreeFromTheEnd) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"1234567", "1,234,567"}, {"123456", "123,456"}, {"1000", "1,000"}, {"999", "999"},
        {"", ""}, {"1", "1"}, {"12", "12"}, {"2147483647", "2,147,483,647"}, {"9223372036854775807", "9,223,372,036,854,775,807"},
    };
    for (const auto& c : cases) {
        std::string s = c.in;
        add_thousands_separators(s);
        EXPECT_EQ(s, c.out) << c.in;
    }
}

// The sign is not a digit: -999 must not become -,999. INT64_MIN has no positive counterpart in 64
// bits, so simply negating the value would overflow.
TEST(ThousandsSeparatorTest, FormatsSignedAmountsAtTheirEdges) {
    struct Case { int64_t value; const char* out; };
    const Case cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-999, "-999"}, {-1000, "-1,000"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_thousands(c.value), c.out) << c.value;
}

// The characters @, [, ` and { sit directly beside the letter ranges in ASCII and would reveal a
// bound that is off by one.
TEST(ToLowerTest, OnlyAsciiCapitalsChange) {
    EXPECT_EQ(to_lower("QuestInfo"), "questinfo");
    EXPECT_EQ(to_lower("A-Z 0-9 [@]_`{}"), "a-z 0-9 [@]_`{}");
    EXPECT_EQ(to_lower("\xC3\x84pfel"), "\xC3\x84pfel");  // bytes above 0x7F kept
    EXPECT_EQ(to_lower(""), "");
}

// The rows give the first and last id of each range. Ranges can interrupt one another: 674000000
// to 674999999 is etc, with weddingGL on both sides. Negative ids fall into the first category and
// ids above 999999999 into the last.
TEST(MapCategoryTest, FollowsTheRangeTable) {
    struct Case { int32_t id; const char* category; };
    const Case cases[] = {
        {INT32_MIN, "pelko"}, {-1, "pelko"}, {0, "pelko"}, {99999999, "pelko"},
        {100000000, "heartland"}, {199999999, "heartland"},
        {200000000, "highland"}, {299999999, "highland"},
        {300000000, "elderwood"}, {539999999, "elderwood"},
        {540000000, "harbour"}, {599999999, "harbour"},
        {600000000, "frontierGL"}, {669999999, "frontierGL"},
        {670000000, "weddingGL"}, {673999999, "weddingGL"},
        {674000000, "etc"}, {674500000, "etc"}, {674999999, "etc"},
        {675000000, "weddingGL"}, {676999999, "weddingGL"},
        {677000000, "chapterGL"}, {677100000, "chapterGL"}, {677999999, "chapterGL"},
        {678000000, "weddingGL"}, {680099999, "weddingGL"},
        {680100000, "etc"}, {680150000, "etc"}, {680199999, "etc"},
        {680200000, "weddingGL"}, {681000000, "weddingGL"}, {681999999, "weddingGL"},
        {682000000, "HalloweenGL"}, {682999999, "HalloweenGL"},
        {683000000, "event"}, {799999999, "event"},
        {800000000, "east"}, {889100000, "east"}, {899999999, "east"},
        {900000000, "etc"}, {999999999, "etc"}, {INT32_MAX, "etc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(map_category(c.id), c.category) << c.id;
    }
}

}  // namespace
}  // namespace pq
