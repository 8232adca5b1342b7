#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace pq {

// UTF-8 helpers of the text fields. Indexes are byte indexes.
namespace utf8 {

// A continuation byte (0x80..0xBF) never starts a character.
inline bool is_continuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// Start of the character before the caret; 0 at the start.
inline size_t previous_start(const std::string& text, size_t caret) {
    if (caret <= 1)
        return 0;
    for (size_t i = std::min(caret, text.size()) - 1; i > 0; --i)
        if (!is_continuation(static_cast<unsigned char>(text[i])))
            return i;
    return 0;
}

// Start of the character after the caret; the length at or past the end.
inline size_t next_start(const std::string& text, size_t caret) {
    if (caret >= text.size())
        return text.size();
    size_t i = caret + 1;
    while (i < text.size() && is_continuation(static_cast<unsigned char>(text[i])))
        ++i;
    return i;
}

// The bytes of one code point; empty for a value that is no character
// (a surrogate half or a value above 0x10FFFF).
inline std::string encode(uint32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp <= 0xFFFF) {
        if (cp >= 0xD800 && cp <= 0xDFFF)
            return out;
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp <= 0x10FFFF) {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    return out;
}

// Length of the whole character that starts at pos, or 0 when the bytes there
// do not form one (a stray continuation byte, an invalid lead byte or a
// sequence cut short).
inline size_t sequence_length(const std::string& text, size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t n = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        n = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        n = 4;
    else
        return 0;
    if (pos + n > text.size())
        return 0;
    for (size_t i = 1; i < n; ++i)
        if (!is_continuation(static_cast<unsigned char>(text[pos + i])))
            return 0;
    return n;
}

}  // namespace utf8

// The editing core of a text field: the text as UTF-8 bytes, the caret, the
// mouse selection, the length limit and the password mask. Shown is what the
// player sees (the text or its mask) and what the limit and the mouse measure;
// it provides change_text(const std::string&), advance(size_t) -> int16 and
// width() -> int16.
template <typename Shown>
class TextfieldEditor {
public:
    TextfieldEditor() = default;
    TextfieldEditor(Shown shown, int16_t box_width, size_t limit)
        : shown_(std::move(shown)), box_width_(box_width), limit_(limit) {}

    const std::string& text() const { return text_; }
    Shown& shown() { return shown_; }
    const Shown& shown() const { return shown_; }

    size_t caret() const { return caret_; }
    size_t anchor() const { return anchor_; }
    size_t selection_end() const { return end_; }
    bool selecting() const { return selecting_; }
    size_t limit() const { return limit_; }
    int8_t mask() const { return mask_; }
    int16_t box_width() const { return box_width_; }
    // The text is a value offered in advance that the first typed character
    // replaces whole.
    bool offered() const { return offered_; }

    void set_limit(size_t limit) { limit_ = limit; }
    void set_box_width(int16_t width) { box_width_ = width; }
    // The shown text follows at the next change of the text.
    void set_mask(int8_t mask) { mask_ = mask; }
    void stop_selecting() { selecting_ = false; }

    // Replaces the whole text; the caret goes to the end. Returns the length.
    size_t change_text(std::string text) {
        anchor_ = 0;
        end_ = 0;
        selecting_ = false;
        offered_ = false;
        rebuild(std::move(text));
        caret_ = text_.size();
        return text_.size();
    }

    // Replaces the whole text with a value offered in advance: it stays as
    // it is until the first typed or pasted character replaces it whole, as
    // if it were selected; a key that edits or moves (or a click in the
    // text) works on it as on any text and keeps it.
    void offer(std::string text) {
        change_text(std::move(text));
        offered_ = true;
    }
    // The offered value becomes ordinary text.
    void keep_offer() { offered_ = false; }

    bool has_selection() const { return anchor_ != end_ && anchor_ <= text_.size() && end_ <= text_.size(); }

    // The selected bytes, or the whole text without a valid selection.
    std::string selected_text() const {
        if (!has_selection())
            return text_;
        const size_t from = std::min(anchor_, end_);
        const size_t to = std::min(std::max(anchor_, end_), text_.size());
        return text_.substr(from, to - from);
    }

    // Whether one more character may go in.
    bool fits_more() const {
        if (limit_ > 0)
            return text_.size() < limit_;
        return shown_.advance(text_.size()) + 50 < box_width_;
    }

    // Types one character: replaces a valid selection, then inserts it when
    // the limit allows. Returns whether the text changed.
    bool type(uint32_t code_point) {
        bool changed = take_offer();
        if (has_selection()) {
            erase_selection();
            changed = true;
        }
        if (!fits_more())
            return changed;
        const std::string bytes = utf8::encode(code_point);
        if (bytes.empty())
            return changed;
        insert_at_caret(bytes);
        return true;
    }

    // Inserts text at the caret (a paste): replaces a valid selection, then
    // goes in character by character while each whole character fits (a byte
    // limit is never passed); the rest is dropped. Bytes that form no whole
    // character are dropped, so the text never holds a cut character.
    void insert(const std::string& bytes) {
        if (!bytes.empty())
            take_offer();
        if (has_selection())
            erase_selection();
        size_t pos = 0;
        while (pos < bytes.size()) {
            const size_t n = utf8::sequence_length(bytes, pos);
            if (n == 0) {
                ++pos;
                continue;
            }
            if (!fits_more() || (limit_ > 0 && text_.size() + n > limit_))
                return;
            insert_at_caret(bytes.substr(pos, n));
            pos += n;
        }
    }

    void erase_selection() {
        const size_t from = std::min(std::min(anchor_, end_), text_.size());
        const size_t to = std::min(std::max(anchor_, end_), text_.size());
        std::string text = text_;
        text.erase(from, to - from);
        caret_ = from;
        anchor_ = 0;
        end_ = 0;
        selecting_ = false;
        rebuild(std::move(text));
    }

    void clear_selection() {
        anchor_ = 0;
        end_ = 0;
        selecting_ = false;
    }

    void move_left() {
        keep_offer();
        clear_selection();
        caret_ = utf8::previous_start(text_, caret_);
    }

    void move_right() {
        keep_offer();
        clear_selection();
        caret_ = utf8::next_start(text_, caret_);
    }

    void move_home() {
        keep_offer();
        caret_ = 0;
    }
    void move_end() {
        keep_offer();
        caret_ = text_.size();
    }

    void backspace() {
        keep_offer();
        if (has_selection()) {
            erase_selection();
        } else if (!text_.empty() && caret_ > 0) {
            const size_t start = utf8::previous_start(text_, caret_);
            std::string text = text_;
            text.erase(start, std::min(caret_, text.size()) - start);
            caret_ = start;
            rebuild(std::move(text));
        }
    }

    void erase_forward() {
        keep_offer();
        if (has_selection()) {
            erase_selection();
        } else if (caret_ < text_.size()) {
            const size_t next = utf8::next_start(text_, caret_);
            std::string text = text_;
            text.erase(caret_, next - caret_);
            rebuild(std::move(text));
        }
    }

    // The character boundary whose x lies nearest to x, measured from the
    // left edge of the text; a tie goes to the lower index.
    size_t index_at(int32_t x) const {
        size_t best = 0;
        int32_t best_distance = 32767;
        for (size_t i = 0; i <= text_.size(); ++i) {
            if (i < text_.size() && utf8::is_continuation(static_cast<unsigned char>(text_[i])))
                continue;
            int32_t distance = shown_.advance(i) - x;
            if (distance < 0)
                distance = -distance;
            if (distance < best_distance) {
                best_distance = distance;
                best = i;
            }
        }
        return best;
    }

    // A press at x inside the field: starts a selection there (unless one is
    // being dragged already) and moves its end and the caret there.
    void press_at(int32_t x) {
        keep_offer();
        const size_t p = index_at(x);
        if (!selecting_) {
            selecting_ = true;
            anchor_ = p;
        }
        end_ = p;
        caret_ = p;
    }

    // A drag that left the field: only the end and the caret follow.
    void drag_to(int32_t x) {
        const size_t p = index_at(x);
        caret_ = p;
        end_ = p;
    }

    // What the shown text holds: the text itself, or the mask string (cut
    // to fit the box).
    const std::string& shown_string() const { return mask_ > 0 ? shown_string_ : text_; }

    // Lays the shown text out again from the current text.
    void refresh() { rebuild(text_); }

private:
    // Clears an offered value before the first character goes in; returns
    // whether there was one.
    bool take_offer() {
        if (!offered_)
            return false;
        offered_ = false;
        change_text("");
        return true;
    }

    void insert_at_caret(const std::string& bytes) {
        std::string text = text_;
        const size_t at = std::min(caret_, text.size());
        text.insert(at, bytes);
        caret_ = at + bytes.size();
        rebuild(std::move(text));
    }

    void rebuild(std::string text) {
        if (mask_ > 0) {
            shown_string_.assign(text.size(), static_cast<char>(mask_));
            shown_.change_text(shown_string_);
            while (!shown_string_.empty() && box_width_ - 4 < shown_.width()) {
                shown_string_.pop_back();
                shown_.change_text(shown_string_);
            }
        } else {
            shown_string_.clear();
            shown_.change_text(text);
        }
        text_ = std::move(text);
    }

    Shown shown_{};
    std::string text_;
    std::string shown_string_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
    size_t end_ = 0;
    bool selecting_ = false;
    bool offered_ = false;
    int16_t box_width_ = 0;
    size_t limit_ = 0;
    int8_t mask_ = 0;
};

}  // namespace pq
