// The NPC talk window's texts: the server's markup turned into the text the
// window lays out, the list items of a selection step, the typed number and
// the stops of the typewriter reveal.
#include "ui/windows/npc/ui_npc_talk.h"

#include "app/map_names.h"
#include "app/string_utils.h"
#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <string_view>
#include <utility>

namespace pq {

namespace {

bool npc_is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool npc_is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The length of the valid UTF-8 character that starts at text[i], 0 when
// the bytes there form none.
size_t npc_utf8_length(std::string_view text, size_t i) {
    const auto byte = [&text](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (size_t k = i + 2; k < i + length; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF)
            return 0;
    return length;
}

// The text without control bytes (tab and line feed stay) and without bytes
// that form no valid UTF-8 character: the server's and the archives' texts
// reach the layout only this way.
std::string npc_clean_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<uint8_t>(text[i]);
        if (c < 0x80) {
            if (c >= 32 || c == '\t' || c == '\n')
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        const size_t length = npc_utf8_length(text, i);
        if (length == 0) {
            ++i;
            continue;
        }
        out.append(text, i, length);
        i += length;
    }
    return out;
}

// A decimal id of digits only that fits in 32 bits.
bool npc_parse_id(std::string_view text, int32_t& id) {
    if (text.empty() || text.size() > 10)
        return false;
    int64_t value = 0;
    for (char c : text) {
        if (!npc_is_digit(c))
            return false;
        value = value * 10 + (c - '0');
    }
    if (value > std::numeric_limits<int32_t>::max())
        return false;
    id = static_cast<int32_t>(value);
    return true;
}

// An archive name, or the fallback word and the id as written.
std::string npc_name_or(const std::string& name, const char* word, std::string_view id) {
    if (!name.empty())
        return npc_clean_text(name);
    return std::string(word) + std::string(id);
}

std::string npc_map_name(std::string_view id_text) {
    int32_t id = 0;
    const std::string name = npc_parse_id(id_text, id) ? load_map_strings(id).name : std::string();
    return npc_name_or(name, "Map ", id_text);
}

std::string npc_string_name(const char* image, const char* word, std::string_view id_text) {
    int32_t id = 0;
    std::string name;
    if (npc_parse_id(id_text, id))
        name = nx_string[image][std::string(id_text)]["name"].to_string();
    return npc_name_or(name, word, id_text);
}

// The item's name, and true; or the fallback with the id, and false.
std::pair<std::string, bool> npc_item_name(std::string_view id_text) {
    int32_t id = 0;
    std::string name;
    if (npc_parse_id(id_text, id)) {
        const ItemData& item = ItemData::get(id);
        if (item.is_valid())
            name = item.get_name();
    }
    return {npc_name_or(name, "Item ", id_text), !name.empty()};
}

// An id recorded by the pass stands alone: no digit next to it, and it is
// not the content of a code ('#' and a letter right before it).
bool npc_stands_alone(const std::string& text, size_t at, size_t length) {
    if (at > 0 && npc_is_digit(text[at - 1]))
        return false;
    if (at + length < text.size() && npc_is_digit(text[at + length]))
        return false;
    return !(at >= 2 && text[at - 2] == '#' && npc_is_letter(text[at - 1]));
}

// Ids of item names and pictures are taken out of the plain text where they
// stand alone, with one space beside them.
void npc_remove_recorded_ids(std::string& text, const std::set<std::string>& ids) {
    for (const std::string& id : ids) {
        if (id.size() < 4)
            continue;
        size_t from = 0;
        for (size_t at = text.find(id, from); at != std::string::npos; at = text.find(id, from)) {
            if (!npc_stands_alone(text, at, id.size())) {
                from = at + 1;
                continue;
            }
            if (at > 0 && text[at - 1] == ' ') {
                text.erase(at - 1, id.size() + 1);
                from = at - 1;
            } else if (at + id.size() < text.size() && text[at + id.size()] == ' ') {
                text.erase(at, id.size() + 1);
                from = at;
            } else {
                text.erase(at, id.size());
                from = at;
            }
        }
    }
}

// The colour codes #b, #c, #k and #r dropped.
std::string npc_strip_colours(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#' && i + 1 < text.size()) {
            const char x = text[i + 1];
            if (x == 'b' || x == 'c' || x == 'k' || x == 'r') {
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

struct NpcMarkWord {
    std::string_view word;
    UINpcTalk::SelectionMark mark;
};

constexpr std::array<NpcMarkWord, 10> NPC_MARK_WORDS = {{
    {"(complete)", UINpcTalk::SelectionMark::COMPLETE},
    {"[complete]", UINpcTalk::SelectionMark::COMPLETE},
    {"(finish)", UINpcTalk::SelectionMark::COMPLETE},
    {"[finish]", UINpcTalk::SelectionMark::COMPLETE},
    {"(ready)", UINpcTalk::SelectionMark::COMPLETE},
    {"(in progress)", UINpcTalk::SelectionMark::IN_PROGRESS},
    {"[in progress]", UINpcTalk::SelectionMark::IN_PROGRESS},
    {"(start)", UINpcTalk::SelectionMark::START},
    {"[start]", UINpcTalk::SelectionMark::START},
    {"(available)", UINpcTalk::SelectionMark::START},
}};

// The first mark word found decides the item's mark; it is cut out, and the
// spaces and colons it leaves at the front go with it.
UINpcTalk::SelectionMark npc_take_mark(std::string& item) {
    const std::string lower = to_lower(item);
    for (const NpcMarkWord& entry : NPC_MARK_WORDS) {
        const size_t at = lower.find(entry.word);
        if (at == std::string::npos)
            continue;
        item.erase(at, entry.word.size());
        const size_t kept = item.find_first_not_of(" :");
        item.erase(0, kept == std::string::npos ? item.size() : kept);
        return entry.mark;
    }
    return UINpcTalk::SelectionMark::NONE;
}

// The codes the text layout shows as a picture: '#', the letter, the id up to
// the next blank, backslash or '#', and that closing '#'.
bool npc_is_icon_letter(char c) {
    return c == 'e' || c == 'f' || c == 'i' || c == 'q' || c == 's' || c == 'v';
}

size_t npc_character_end(const std::string& text, size_t at) {
    size_t end = at + 1;
    while (end < text.size() && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80)
        ++end;
    return end;
}

// The end of the smallest piece of text that starts at `at` and may be shown
// alone: a character, a backslash with the character after it, a '#' with
// its letter, or a whole picture code.
size_t npc_piece_end(const std::string& text, size_t at) {
    const char c = text[at];
    if ((c == '\\' || c == '#') && at + 1 < text.size()) {
        if (c == '#' && npc_is_icon_letter(text[at + 1])) {
            size_t end = at + 2;
            while (end < text.size() && text[end] != ' ' && text[end] != '\\' && text[end] != '#')
                ++end;
            return end < text.size() && text[end] == '#' ? end + 1 : end;
        }
        return npc_character_end(text, at + 1);
    }
    return npc_character_end(text, at);
}

}  // namespace

std::string UINpcTalk::format_text(const std::string& raw) {
    const std::string text = npc_clean_text(raw);
    std::string out;
    out.reserve(text.size());
    std::set<std::string> recorded;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '#' || i + 1 == text.size()) {
            out += text[i];
            ++i;
            continue;
        }
        const char x = text[i + 1];
        const size_t close = text.find('#', i + 2);
        const std::string_view content =
            close == std::string::npos ? std::string_view() : std::string_view(text).substr(i + 2, close - i - 2);
        switch (x) {
            case 'b':
            case 'c':
            case 'd':
            case 'e':
            case 'k':
            case 'n':
            case 'r':
                i += 2;
                continue;
            case 'L':
                // A list marker goes on whole, its id and closing '#'
                // included: that '#' must not start a code with the item's
                // first letter ("#L1#bread#l").
                if (close != std::string::npos) {
                    out.append(text, i, close - i + 1);
                    i = close + 1;
                    continue;
                }
                out += '#';
                ++i;
                continue;
            case 'l':
                out += '#';
                ++i;
                continue;
            case 'h':
            case 'm':
            case 'o':
            case 'p':
            case 't':
            case 'z':
            case 'f':
            case 'i':
            case 'q':
            case 's':
            case 'v':
                if (close == std::string::npos)
                    break;
                if (x == 'h') {
                    out += npc_clean_text(UI::get().host().player_name());
                } else if (x == 'f' || x == 'i' || x == 'q' || x == 's' || x == 'v') {
                    out.append(text, i, close - i + 1);
                    if ((x == 'i' || x == 'v') && !content.empty())
                        recorded.emplace(content);
                } else if (!content.empty()) {
                    if (x == 'm') {
                        out += npc_map_name(content);
                    } else if (x == 'o') {
                        out += npc_string_name("Mob.img", "Mob ", content);
                    } else if (x == 'p') {
                        out += npc_string_name("Npc.img", "NPC ", content);
                    } else {
                        // Only an id that a name replaced is recorded: the
                        // fallback shows the id and must keep it.
                        const auto [name, named] = npc_item_name(content);
                        if (named)
                            recorded.emplace(content);
                        out += name;
                    }
                }
                i = close + 1;
                continue;
            default:
                break;
        }
        // Any other letter code of digits only is dropped; everything else
        // is plain text from the '#' on.
        if (npc_is_letter(x) && close != std::string::npos && close > i + 2 &&
            std::all_of(content.begin(), content.end(), npc_is_digit)) {
            i = close + 1;
            continue;
        }
        out += '#';
        ++i;
    }
    npc_remove_recorded_ids(out, recorded);
    return out;
}

std::string UINpcTalk::parse_selections(const std::string& text, std::vector<Selection>& selections) {
    selections.clear();
    std::string shown;
    const size_t first = text.find("#L");
    if (first == std::string::npos)
        return shown;
    if (first > 0)
        shown = npc_strip_colours(std::string_view(text).substr(0, first));

    size_t position = 0;
    while (text.size() - position >= 2) {
        const size_t start = text.find("#L", position);
        if (start == std::string::npos)
            break;
        const size_t close = text.find('#', start + 2);
        if (close == std::string::npos)
            break;
        int32_t id = 0;
        if (!parse_leading_int(std::string_view(text).substr(start + 2, close - start - 2), id))
            break;
        const size_t end = text.find("#l", close + 1);
        const size_t item_end = end == std::string::npos ? text.size() : end;
        std::string item = npc_strip_colours(std::string_view(text).substr(close + 1, item_end - close - 1));
        const SelectionMark mark = npc_take_mark(item);
        if (!shown.empty() && shown.back() != '\n')
            shown += '\n';
        selections.push_back({id, shown, mark, 0});
        shown += "#b" + item + "#k";
        position = end == std::string::npos ? text.size() : end + 2;
    }
    return shown;
}

int32_t UINpcTalk::number_answer(const std::string& typed, int32_t default_number, int32_t minimum,
                                 int32_t maximum) {
    int32_t value = default_number;
    if (!parse_leading_int(typed, value))
        value = default_number;
    // Equal bounds send the typed number as it is; with the minimum above the
    // maximum every answer ends at the maximum.
    if (minimum != maximum)
        value = std::min(std::max(value, minimum), maximum);
    return value;
}

size_t UINpcTalk::next_reveal_stop(const std::string& text, size_t shown) {
    if (shown >= text.size())
        return text.size();
    const size_t target = std::min(text.size(), shown + 2);
    size_t stop = shown;
    while (stop < target)
        stop = npc_piece_end(text, stop);
    return stop;
}

}  // namespace pq
