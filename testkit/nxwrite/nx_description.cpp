/*
 * Turns the description text into nodes of an NxWriter in two passes. The first reads the whole
 * text by recursive descent into a tree of values that own their strings and remember their line.
 * The second walks that tree alongside the writer's nodes, assigning values, creating children and
 * registering bitmaps and audio. A syntax error is therefore thrown before the writer is touched,
 * while a value error can surface after some nodes have been added. Both passes report errors as a
 * std::runtime_error that starts with the line number.
 */
#include "nxwrite/nx_description.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace pq {

namespace {

// A parsed JSON value; objects keep their keys in text order.
struct Value {
    // NUL is the default, so a value that the parser leaves alone means "no value" when it is
    // applied.
    enum Kind { NUL, BOOL, INT, REAL, STRING, ARRAY, OBJECT } kind = NUL;
    bool boolean = false;
    int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Value> items;       // array elements, or object member values
    // Keys are pushed in step with items, so both have the same length in an object. Repeated keys
    // are all kept.
    std::vector<std::string> keys;  // object members: keys[i] names items[i]
    // The line where the value starts, kept so that errors found after parsing can still name it.
    int line = 0;
};

// Keeps one position that only moves forward. The text is viewed, not copied, so it must outlive
// the parser; the values returned hold their own copies.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    Value parse_document() {
        Value value = parse_value();
        skip_space();
        // Without this check, text such as "{} 5" would be accepted and the 5 silently dropped.
        if (pos_ != text_.size()) {
            fail("unexpected text after the end");
        }
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("line " + std::to_string(line_) + ": " + what);
    }

    void skip_space() {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == '\n') {
                // This is the only place that counts lines. The count stays right because strings
                // refuse raw line breaks and no other token can contain one.
                ++line_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
                // Stops at the line break without consuming it, so the outer loop counts it.
                while (pos_ < text_.size() && text_[pos_] != '\n') {
                    ++pos_;
                }
            } else {
                break;
            }
        }
    }

    // Skips space and comments first, then consumes the character only if it matches. On a
    // mismatch the position stays at the next token, which lets callers probe for an optional
    // comma or closing bracket.
    bool take(char c) {
        skip_space();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    void expect(char c) {
        if (!take(c)) {
            fail(std::string("expected '") + c + "'");
        }
    }

    Value parse_value() {
        skip_space();
        if (pos_ >= text_.size()) {
            fail("unexpected end of text");
        }
        Value value;
        // Taken after the space is skipped, so it is the line of the value itself and not of the
        // comma or colon before it.
        value.line = line_;
        char c = text_[pos_];
        if (c == '{') {
            ++pos_;
            value.kind = Value::OBJECT;
            if (!take('}')) {
                do {
                    skip_space();
                    if (pos_ < text_.size() && text_[pos_] == '}') {
                        break;  // trailing comma
                    }
                    std::string key = parse_string();
                    expect(':');
                    value.keys.push_back(std::move(key));
                    // Recursion handles nesting: the inner call returns with the position just
                    // past the member, where the loop looks for a comma.
                    value.items.push_back(parse_value());
                } while (take(','));
                // Also reached after a trailing comma, where the loop broke off in front of the
                // brace. A missing comma between members ends the loop and fails here.
                expect('}');
            }
        } else if (c == '[') {
            ++pos_;
            value.kind = Value::ARRAY;
            if (!take(']')) {
                do {
                    skip_space();
                    if (pos_ < text_.size() && text_[pos_] == ']') {
                        break;
                    }
                    value.items.push_back(parse_value());
                } while (take(','));
                expect(']');
            }
        } else if (c == '"') {
            value.kind = Value::STRING;
            value.text = parse_string();
        } else if (text_.substr(pos_, 4) == "true") {
            pos_ += 4;
            value.kind = Value::BOOL;
            value.boolean = true;
        } else if (text_.substr(pos_, 5) == "false") {
            pos_ += 5;
            value.kind = Value::BOOL;
        } else if (text_.substr(pos_, 4) == "null") {
            // The kind is already NUL, so only the position has to move.
            pos_ += 4;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            parse_number(value);
        } else {
            fail(std::string("unexpected character '") + c + "'");
        }
        return value;
    }

    // Scans a run of number characters loosely, then lets the conversion judge it. A point, an
    // exponent or a plus makes it real: 100 is an integer, 1e2 is a real.
    void parse_number(Value& value) {
        size_t start = pos_;
        bool real = false;
        if (text_[pos_] == '-') {
            ++pos_;
        }
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            // A minus inside the number counts only once it is known to be real, as in 1e-5. In
            // "1-5" the scan stops after the 1, and the caller then meets an unexpected minus.
            if (c == '.' || c == 'e' || c == 'E' || c == '+' || (c == '-' && real)) {
                real = true;
            } else if (c < '0' || c > '9') {
                break;
            }
            ++pos_;
        }
        std::string number(text_.substr(start, pos_ - start));
        if (real) {
            char* end = nullptr;
            value.kind = Value::REAL;
            value.real = std::strtod(number.c_str(), &end);
            // strtod stops at the first character it cannot use, so "1.2.3" ends early and is
            // refused here.
            if (end != number.c_str() + number.size()) {
                fail("bad number " + number);
            }
        } else {
            value.kind = Value::INT;
            auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value.integer);
            // Catches a lone "-", which has no digits, and values beyond 64 bits, such as
            // 9223372036854775808.
            if (error != std::errc{} || end != number.data() + number.size()) {
                fail("bad or out-of-range integer " + number);
            }
        }
    }

    // Encodes one code point in one to four bytes: the lead byte holds the top bits and each
    // following byte six more. For 0xE9, 0xE9 >> 6 is 3 and the low six bits are 0x29, giving C3
    // A9.
    static void append_utf8(std::string& out, uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    uint32_t parse_hex4() {
        // The position never passes the end of the text, so this subtraction cannot wrap.
        if (text_.size() - pos_ < 4) {
            fail("short \\u escape");
        }
        uint32_t code = 0;
        auto [end, error] = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, code, 16);
        // The end must be checked too: for "12g4" the conversion succeeds on "12" and stops at the
        // g.
        if (error != std::errc{} || end != text_.data() + pos_ + 4) {
            fail("bad \\u escape");
        }
        pos_ += 4;
        return code;
    }

    // Expects an opening quote after optional space and returns the text with its escapes
    // resolved. Bytes that are not a quote, backslash or line break are copied unchanged, so UTF-8
    // in the description passes through.
    std::string parse_string() {
        skip_space();
        if (pos_ >= text_.size() || text_[pos_] != '"') {
            fail("expected a string");
        }
        ++pos_;
        std::string out;
        while (true) {
            if (pos_ >= text_.size()) {
                fail("unterminated string");
            }
            char c = text_[pos_++];
            if (c == '"') {
                return out;
            }
            if (c == '\n') {
                fail("line break inside a string");
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) {
                fail("unterminated string");
            }
            char e = text_[pos_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t code = parse_hex4();
                    if (code >= 0xD800 && code <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
                        pos_ += 2;
                        uint32_t low = parse_hex4();
                        // Joins a surrogate pair, each half carrying ten bits. For D83D DE00 this
                        // is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    append_utf8(out, code);
                    break;
                }
                default: fail(std::string("unknown escape \\") + e);
            }
        }
    }

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
};

// Applies the parsed tree to the writer. One instance has to serve the whole document, because the
// share tags seen so far live in it.
class Builder {
public:
    Builder(NxWriter& writer, std::string base_dir) : writer_(writer), base_dir_(std::move(base_dir)) {}

    void apply(NxWriter::Node& node, const Value& value) {
        switch (value.kind) {
            // The node already exists, since the caller's lookup by name produced it; null just
            // assigns nothing to it.
            case Value::NUL: break;
            case Value::BOOL: node = value.boolean; break;
            case Value::INT: node = value.integer; break;
            case Value::REAL: node = value.real; break;
            case Value::STRING: node = value.text; break;
            case Value::ARRAY:
                for (size_t i = 0; i < value.items.size(); ++i) {
                    apply(node[std::to_string(i)], value.items[i]);
                }
                break;
            case Value::OBJECT:
                for (size_t i = 0; i < value.keys.size(); ++i) {
                    const std::string& key = value.keys[i];
                    const Value& member = value.items[i];
                    // Must be tested before the single "$", which would match too. Dropping one
                    // character turns "$$name" into a child called "$name".
                    if (key.starts_with("$$")) {
                        apply(node[key.substr(1)], member);
                    } else if (key.starts_with("$")) {
                        // Acts on this same node rather than a child, so one object can give both
                        // a value and children.
                        apply_special(node, key, member);
                    } else {
                        apply(node[key], member);
                    }
                }
                break;
        }
    }

private:
    [[noreturn]] static void fail(const Value& at, const std::string& what) {
        throw std::runtime_error("line " + std::to_string(at.line) + ": " + what);
    }

    // Returns the first member with that name, or null. The pointer leads into the parsed tree,
    // which stays unchanged while the builder runs.
    static const Value* member(const Value& object, std::string_view name) {
        for (size_t i = 0; i < object.keys.size(); ++i) {
            if (object.keys[i] == name) {
                return &object.items[i];
            }
        }
        return nullptr;
    }

    static int64_t integer(const Value& v, int64_t min, int64_t max, const char* what) {
        // Only the integer kind passes, so 3.0 is refused where 3 is accepted. The range check is
        // what makes the narrowing casts in the callers lossless.
        if (v.kind != Value::INT || v.integer < min || v.integer > max) {
            fail(v, std::string(what) + " must be an integer from " + std::to_string(min) + " to " + std::to_string(max));
        }
        return v.integer;
    }

    static int64_t integer_member(const Value& object, std::string_view name, int64_t min, int64_t max) {
        const Value* v = member(object, name);
        if (v == nullptr) {
            // An absent member has no line of its own, so the error names the line where the
            // enclosing object starts.
            fail(object, "missing \"" + std::string(name) + "\"");
        }
        return integer(*v, min, max, std::string(name).c_str());
    }

    void apply_special(NxWriter::Node& node, const std::string& key, const Value& v) {
        if (key == "$int" || key == "$integer") {
            node = integer(v, INT64_MIN, INT64_MAX, "$int");
        } else if (key == "$real") {
            if (v.kind != Value::REAL && v.kind != Value::INT) {
                fail(v, "$real must be a number");
            }
            // An integer is accepted and converted, so {"$real": 2} stores 2.0.
            node = v.kind == Value::REAL ? v.real : static_cast<double>(v.integer);
        } else if (key == "$string") {
            if (v.kind != Value::STRING) {
                fail(v, "$string must be a string");
            }
            node = v.text;
        } else if (key == "$vector") {
            if (v.kind != Value::ARRAY || v.items.size() != 2) {
                fail(v, "$vector must be [x, y]");
            }
            node = NxVector{static_cast<int32_t>(integer(v.items[0], INT32_MIN, INT32_MAX, "x")),
                            static_cast<int32_t>(integer(v.items[1], INT32_MIN, INT32_MAX, "y"))};
        } else if (key == "$bitmap") {
            node = bitmap(v);
        } else if (key == "$audio") {
            node = audio(v);
        } else if (key == "$raw") {
            if (v.kind != Value::OBJECT) {
                fail(v, "$raw must be an object");
            }
            auto type = static_cast<uint16_t>(integer_member(v, "type", 0, 0xFFFF));
            // Starts as zeros, so leaving out "bytes" stores eight zero bytes; a list that is
            // given must have exactly eight.
            std::array<uint8_t, 8> bytes{};
            if (const Value* list = member(v, "bytes")) {
                if (list->kind != Value::ARRAY || list->items.size() != 8) {
                    fail(*list, "bytes must be a list of 8 numbers");
                }
                for (size_t i = 0; i < 8; ++i) {
                    bytes[i] = static_cast<uint8_t>(integer(list->items[i], 0, 255, "a byte"));
                }
            }
            node.raw(type, bytes);
        } else {
            fail(v, "unknown value key " + key);
        }
    }

    NxBitmapRef bitmap(const Value& v) {
        if (v.kind != Value::OBJECT) {
            fail(v, "$bitmap must be an object");
        }
        const Value* share = member(v, "share");
        // The first use of a tag defines the bitmap. Later uses return the same reference before
        // their width, height or fill are looked at.
        if (share != nullptr && shared_bitmaps_.count(share->text) != 0) {
            return shared_bitmaps_[share->text];
        }
        auto width = static_cast<uint16_t>(integer_member(v, "width", 0, 0xFFFF));
        auto height = static_cast<uint16_t>(integer_member(v, "height", 0, 0xFFFF));
        NxPixels pixels;
        // "fill" wins when "pattern" is present as well; with neither, the pattern is made from
        // seed 0.
        if (const Value* fill = member(v, "fill")) {
            if (fill->kind != Value::ARRAY || fill->items.size() != 4) {
                fail(*fill, "fill must be [blue, green, red, alpha]");
            }
            uint8_t c[4];
            for (size_t i = 0; i < 4; ++i) {
                c[i] = static_cast<uint8_t>(integer(fill->items[i], 0, 255, "a colour byte"));
            }
            pixels = NxPixels::solid(width, height, c[0], c[1], c[2], c[3]);
        } else {
            uint32_t seed = 0;
            if (const Value* p = member(v, "pattern")) {
                seed = static_cast<uint32_t>(integer(*p, 0, UINT32_MAX, "pattern"));
            }
            pixels = NxPixels::pattern(width, height, seed);
        }
        NxBitmapRef ref = writer_.bitmap(pixels);
        if (share != nullptr) {
            shared_bitmaps_[share->text] = ref;
        }
        return ref;
    }

    NxAudioRef audio(const Value& v) {
        if (v.kind != Value::OBJECT) {
            fail(v, "$audio must be an object");
        }
        const Value* share = member(v, "share");
        // Audio tags have their own map, so a bitmap and a clip may use the same tag without
        // clashing.
        if (share != nullptr && shared_audio_.count(share->text) != 0) {
            return shared_audio_[share->text];
        }
        std::vector<uint8_t> bytes;
        // The sources are tried in the order text, hex, file, size, and the first one present is
        // used.
        if (const Value* text = member(v, "text")) {
            bytes.assign(text->text.begin(), text->text.end());
        } else if (const Value* hex = member(v, "hex")) {
            const std::string& digits = hex->text;
            if (digits.size() % 2 != 0) {
                fail(*hex, "hex needs two digits a byte");
            }
            for (size_t i = 0; i < digits.size(); i += 2) {
                uint8_t byte = 0;
                auto [end, error] = std::from_chars(digits.data() + i, digits.data() + i + 2, byte, 16);
                // Needs both digits to be consumed: "4g" converts as 4 but ends one character
                // early.
                if (error != std::errc{} || end != digits.data() + i + 2) {
                    fail(*hex, "bad hex digits");
                }
                bytes.push_back(byte);
            }
        } else if (const Value* file = member(v, "file")) {
            // A leading "/" marks an absolute path; others are taken relative to the base
            // directory.
            std::string path = file->text.starts_with("/") ? file->text : base_dir_ + "/" + file->text;
            std::ifstream in(path, std::ios::binary);
            if (!in) {
                fail(*file, "cannot read " + path);
            }
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else if (member(v, "size") != nullptr) {
            auto size = static_cast<size_t>(integer_member(v, "size", 0, 1 << 30));
            bytes.resize(size);
            for (size_t i = 0; i < size; ++i) {
                // The cast keeps the low byte. The i * 7 part repeats after 256 bytes, and i >> 8
                // shifts each further block by one: byte 0 is 0, byte 1 is 7, byte 256 is 1792 +
                // 1, stored as 1.
                bytes[i] = static_cast<uint8_t>(i * 7 + (i >> 8));
            }
        } else {
            fail(v, "$audio needs \"text\", \"hex\", \"file\" or \"size\"");
        }
        NxAudioRef ref = writer_.audio(std::move(bytes));
        if (share != nullptr) {
            shared_audio_[share->text] = ref;
        }
        return ref;
    }

    NxWriter& writer_;
    std::string base_dir_;
    std::map<std::string, NxBitmapRef> shared_bitmaps_;
    std::map<std::string, NxAudioRef> shared_audio_;
};

}  // namespace

void nx_apply_description(NxWriter& writer, std::string_view text, const std::string& base_dir) {
    Value document = Parser(text).parse_document();
    Builder(writer, base_dir).apply(writer.root(), document);
}

}  // namespace pq
