#include "ui/windows/quest/quest_text.h"

#include <cstddef>
#include <cstring>

namespace pq {

namespace {

// Codes that open a block running to the next "#": names and pictures of
// NPCs, items, maps, monsters, skills and the player's own values.
bool opens_block(char code) {
    return code != '\0' && std::strchr("FRafhijmopqstvxyz", code) != nullptr;
}

// The length of the UTF-8 sequence a lead byte opens; 0 for a byte that
// opens none.
size_t sequence_length(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

}  // namespace

std::string clean_quest_text(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '#') {
            if (i + 1 >= n) {
                out.push_back('#');
                break;
            }
            if (opens_block(text[i + 1])) {
                const size_t close = text.find('#', i + 2);
                if (close == std::string::npos)
                    break;
                i = close + 1;
            } else {
                i += 2;
            }
            continue;
        }
        if (c == '\r') {
            out.push_back('\n');
            i += (i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        if (c == '\n' || c == '\t' || (c >= 0x20 && c <= 0x7E)) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        const size_t length = sequence_length(c);
        bool whole = length > 0 && i + length <= n;
        for (size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (whole) {
            out.append(text, i, length);
            i += length;
        } else {
            ++i;
        }
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\n' || out.back() == '\t'))
        out.pop_back();
    return out;
}

}  // namespace pq
