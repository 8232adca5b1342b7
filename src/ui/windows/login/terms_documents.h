#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pq {

// One line of a built-in document: 'H' a heading, 'B' a bullet point,
// anything else ('P') a paragraph.
struct TermsLine {
    char kind;
    std::string_view text;
};

// The Terms of Use (0) and the Privacy Policy (1) that sign-up accepts;
// any other number gives an empty document.
const std::vector<TermsLine>& terms_document(uint8_t document);

}  // namespace pq
