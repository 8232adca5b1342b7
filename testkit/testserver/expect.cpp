/*
 * Describes an expected packet as an opcode and an ordered list of fields, then compares a
 * received body against it. The builder calls append fields and return the object, so an
 * expectation is written as a chain in wire order. mismatch() reads the body front to back with
 * one reader and stops at the first difference, returning a message, or an empty string for a
 * match. describe() gives the text form of fields used in those messages.
 */
#include "testserver/expect.h"

#include "testserver/packet.h"

#include <sstream>

namespace pq::testserver {

Expect::Expect(uint16_t opcode) : opcode_(opcode) {}

// The builder methods that add a field pass through here; the order of calls is the order in which
// mismatch() reads the body.
Expect& Expect::add(Field field) {
    fields_.push_back(std::move(field));
    return *this;
}

Expect& Expect::i8(int8_t value) {
    return add({Kind::I8, false, value});
}

Expect& Expect::boolean(bool value) {
    // Stored as 1 or 0 and compared as a number, so a body byte of 2 does not count as true.
    return add({Kind::BOOL, false, value ? 1 : 0});
}

Expect& Expect::i16(int16_t value) {
    return add({Kind::I16, false, value});
}

Expect& Expect::i32(int32_t value) {
    return add({Kind::I32, false, value});
}

Expect& Expect::i64(int64_t value) {
    return add({Kind::I64, false, value});
}

Expect& Expect::point(int16_t x, int16_t y) {
    return add({Kind::POINT, false, x, y});
}

Expect& Expect::str(std::string text) {
    Field field{Kind::STR};
    field.text = std::move(text);
    return add(std::move(field));
}

// width is the number of bytes the field is read with, not the length of the text.
Expect& Expect::padded(std::string text, size_t width) {
    Field field{Kind::PADDED};
    field.text = std::move(text);
    field.width = width;
    return add(std::move(field));
}

Expect& Expect::bytes(std::vector<uint8_t> raw) {
    Field field{Kind::BYTES};
    field.raw = std::move(raw);
    return add(std::move(field));
}

Expect& Expect::any_i8() {
    // The second value marks a wildcard: the byte is still read, so later fields line up, but its
    // value is not compared.
    return add({Kind::I8, true});
}

Expect& Expect::any_i16() {
    return add({Kind::I16, true});
}

Expect& Expect::any_i32() {
    return add({Kind::I32, true});
}

Expect& Expect::any_i64() {
    return add({Kind::I64, true});
}

Expect& Expect::any_point() {
    return add({Kind::POINT, true});
}

Expect& Expect::any_str() {
    return add({Kind::STR, true});
}

Expect& Expect::skip(size_t count) {
    Field field{Kind::SKIP};
    // A skipped field has no value, so width carries the number of bytes to pass over.
    field.width = count;
    return add(std::move(field));
}

// Requires the body to stop here. Without this field, mismatch() accepts extra bytes after the
// last one listed.
Expect& Expect::end() {
    return add({Kind::END});
}

// The function is called with the reader once the fields before it have matched. It returns an
// empty string to accept, or a description of the problem.
Expect& Expect::check(Check custom) {
    Field field{Kind::CHECK};
    field.custom = std::move(custom);
    return add(std::move(field));
}

// Only stores the time; mismatch() compares a body it already has and does not wait. A later call
// replaces the earlier value.
Expect& Expect::within(std::chrono::milliseconds wait) {
    wait_ = wait;
    return *this;
}

std::string Expect::describe(const Field& f) {
    // Wildcards show as a star: i32(100) gives "i32:100" and any_i32() gives "i32:*".
    auto value = [&](const std::string& kind, const std::string& shown) {
        return kind + ":" + (f.any ? std::string("*") : shown);
    };
    switch (f.kind) {
        case Kind::I8: return value("i8", std::to_string(f.number));
        case Kind::BOOL: return value("bool", std::to_string(f.number));
        case Kind::I16: return value("i16", std::to_string(f.number));
        case Kind::I32: return value("i32", std::to_string(f.number));
        case Kind::I64: return value("i64", std::to_string(f.number));
        case Kind::POINT: return value("pt", std::to_string(f.number) + "," + std::to_string(f.y));
        case Kind::STR: return value("str", "\"" + f.text + "\"");
        case Kind::PADDED: return "pad" + std::to_string(f.width) + ":\"" + f.text + "\"";
        case Kind::BYTES: return "hex:" + to_hex(f.raw.data(), f.raw.size());
        case Kind::SKIP: return "skip:" + std::to_string(f.width);
        case Kind::END: return "end";
        case Kind::CHECK: return "check";
    }
    return "?";
}

// The opcode followed by the fields, separated by spaces: opcode 5 with i8(1) and any_str() gives
// "5 i8:1 str:*".
std::string Expect::describe() const {
    std::string text = std::to_string(opcode_);
    for (const auto& field : fields_) {
        text.append(" ").append(describe(field));
    }
    return text;
}

std::string Expect::mismatch(const std::vector<uint8_t>& body) const {
    PacketReader reader(reinterpret_cast<const int8_t*>(body.data()), body.size());
    // Counts fields from 1 for the messages. It stays 0 while the opcode is read, which lets the
    // handler below tell the two cases apart.
    size_t index = 0;
    try {
        // read_short gives a signed value; the cast lets opcodes above 32767 compare equal to the
        // unsigned one stored.
        auto opcode = static_cast<uint16_t>(reader.read_short());
        if (opcode != opcode_) {
            return "opcode " + std::to_string(opcode) + " instead of " + std::to_string(opcode_);
        }
        for (const auto& f : fields_) {
            // Must come before the read, so that a body ending inside this field is reported under
            // the right number.
            ++index;
            std::ostringstream got;
            bool same = true;
            switch (f.kind) {
                case Kind::I8: {
                    int64_t v = reader.read_byte();
                    same = f.any || v == f.number;
                    got << v;
                    break;
                }
                case Kind::BOOL: {
                    int64_t v = reader.read_byte();
                    same = f.any || v == f.number;
                    got << v;
                    break;
                }
                case Kind::I16: {
                    int64_t v = reader.read_short();
                    same = f.any || v == f.number;
                    got << v;
                    break;
                }
                case Kind::I32: {
                    int64_t v = reader.read_int();
                    same = f.any || v == f.number;
                    got << v;
                    break;
                }
                case Kind::I64: {
                    int64_t v = reader.read_long();
                    same = f.any || v == f.number;
                    got << v;
                    break;
                }
                case Kind::POINT: {
                    Point<int16_t> p = reader.read_point();
                    same = f.any || (p.x() == f.number && p.y() == f.y);
                    got << p.x() << "," << p.y();
                    break;
                }
                case Kind::STR: {
                    // Raw bytes: zero bytes inside the text are compared too.
                    auto length = static_cast<uint16_t>(reader.read_short());
                    std::string text;
                    // The length was made unsigned, so FF FF means 65535 and not -1. If the body
                    // ends first, the read throws and the field is reported as cut short.
                    for (uint16_t i = 0; i < length; ++i) {
                        text.push_back(static_cast<char>(reader.read_byte()));
                    }
                    same = f.any || text == f.text;
                    got << '"' << text << '"';
                    break;
                }
                case Kind::PADDED: {
                    std::string text = reader.read_padded_string(static_cast<uint16_t>(f.width));
                    same = text == f.text;
                    got << '"' << text << '"';
                    break;
                }
                case Kind::BYTES: {
                    std::vector<uint8_t> raw;
                    // Reads as many bytes as were expected. A longer run in the body is not
                    // noticed here; the rest is left for the next field.
                    for (size_t i = 0; i < f.raw.size(); ++i) {
                        raw.push_back(static_cast<uint8_t>(reader.read_byte()));
                    }
                    same = raw == f.raw;
                    got << to_hex(raw.data(), raw.size());
                    break;
                }
                // Nothing is compared, so same stays true; a body that is too short is reported
                // through the exception.
                case Kind::SKIP:
                    reader.skip(f.width);
                    break;
                case Kind::END:
                    same = !reader.available();
                    got << reader.remaining() << " more bytes";
                    break;
                case Kind::CHECK: {
                    std::string problem = f.custom(reader);
                    if (!problem.empty()) {
                        // Returns at once with the function's own message, since describe() can
                        // say no more than "check" for this kind.
                        return "field " + std::to_string(index) + " (check): " + problem;
                    }
                    break;
                }
            }
            if (!same) {
                return "field " + std::to_string(index) + " (" + describe(f) + "): got " + got.str();
            }
        }
    } catch (const PacketError&) {
        if (index == 0) {
            return "body shorter than an opcode";
        }
        // index is at least 1 here, so index - 1 is the field being read when the body ran out.
        return "body ends before field " + std::to_string(index) + " (" + describe(fields_[index - 1]) + ")";
    }
    // The empty string means a match, so callers must test for emptiness and not for a message
    // that says so.
    return "";
}

}  // namespace pq::testserver
