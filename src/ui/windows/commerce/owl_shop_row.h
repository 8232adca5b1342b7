#pragma once

#include <cstdint>
#include <string>

namespace pq {

// One shop of an owl search result, fields in wire order. The server decides
// what the texts and numbers mean; the window shows them in columns.
struct OwlShopRow {
    std::string text1;
    int32_t visit_b = 0;
    std::string text2;
    int32_t number1 = 0;
    int32_t number2 = 0;
    // Shown in orange; the key of the optional sort.
    int32_t sort_value = 0;
    int32_t visit_a = 0;
    // 0-based channel of the shop.
    int8_t channel = 0;
};

}  // namespace pq
