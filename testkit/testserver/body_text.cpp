/*
 * Turns a packet body into one line of log text. body_text() reads the opcode, withholds the
 * contents for opcodes that carry passwords, and otherwise chooses between named fields and plain
 * hex. The named form walks a table row of field kinds, using width() to advance and read() to
 * decode. Whatever the row does not cover falls back to hex, so surplus or cut-off bytes still
 * show.
 */
#include "testserver/body_text.h"

#include "testserver/packet.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace pq::testserver {

namespace {

// The client's login request carries the typed password, the character
// choice, deletion and PIC registration carry the secondary password, and
// sign-up and recovery carry passwords and reset codes: their bytes never
// reach the log, which the demo keeps on disk.
bool holds_password(int opcode) {
    // The test uses the opcode alone, whoever the sender is, so a server body with one of these
    // numbers is withheld too.
    return opcode == 1 || opcode == 23 || opcode == 29 || opcode == 30 || opcode == 270 || opcode == 271;
}

// BYTES shows a run of `count` bytes in hex; COUNTS is one byte of two 4-bit
// counts, targets high and lines low.
enum class Kind { U8, I8, I16, I32, BYTES, COUNTS };

// count matters only for BYTES; the other kinds have a fixed width.
struct Field {
    const char* name;
    Kind kind;
    size_t count = 0;
};

// An initializer_list does not own its elements. The rows stay valid because they are written
// directly in a namespace-scope table, whose element arrays live as long as the table does.
struct Layout {
    int opcode;
    std::initializer_list<Field> fields;
};

// The client's packets whose fields the log names; a later subsystem adds
// its rows here.
const Layout LAYOUTS[] = {
    {41, {{"zeros", Kind::BYTES, 9}, {"fragments", Kind::U8}, {"command", Kind::U8}, {"x", Kind::I16},
          {"y", Kind::I16}, {"last_x", Kind::I16}, {"last_y", Kind::I16}, {"foothold", Kind::I16},
          {"stance", Kind::U8}, {"duration", Kind::I16}}},
    {44, {{"zero", Kind::I8}, {"counts", Kind::COUNTS}, {"skill", Kind::I32}}},
    {45, {{"zero", Kind::I8}, {"counts", Kind::COUNTS}, {"skill", Kind::I32}}},
    {46, {{"zero", Kind::I8}, {"counts", Kind::COUNTS}, {"skill", Kind::I32}}},
    {48, {{"time", Kind::I32}, {"attack", Kind::U8}, {"zero", Kind::I8}, {"damage", Kind::I32}, {"mob", Kind::I32},
          {"oid", Kind::I32}, {"direction", Kind::I8}}},
    {91, {{"time", Kind::I32}, {"skill", Kind::I32}, {"level", Kind::I16}}},
    {93, {{"skill", Kind::I32}, {"level", Kind::I8}, {"zero", Kind::I8}, {"speed", Kind::I8}, {"left", Kind::I8}}},
    {58, {{"oid", Kind::I32}}},
    {97, {{"random", Kind::I32}, {"oid", Kind::I32}}},
    {123, {{"mode", Kind::I8}, {"room", Kind::I32}}},
    {170, {{"pet", Kind::I32}, {"zeros", Kind::BYTES, 13}, {"oid", Kind::I32}}},
    {175, {{"oid", Kind::I32}, {"start_x", Kind::I16}, {"start_y", Kind::I16}, {"fragments", Kind::U8},
           {"command", Kind::U8}, {"x", Kind::I16}, {"y", Kind::I16}, {"hspeed", Kind::I16}, {"vspeed", Kind::I16},
           {"foothold", Kind::I16}, {"stance", Kind::U8}, {"duration", Kind::I16}}},
    {176, {{"oid", Kind::I32}, {"zero", Kind::I32}, {"direction", Kind::U8}, {"count", Kind::U8}, {"x", Kind::I16},
           {"y", Kind::I16}}},
    {188, {{"oid", Kind::I32}, {"one", Kind::I16}, {"flag", Kind::U8}, {"action", Kind::U8}, {"zero", Kind::I8},
           {"zero", Kind::I8}, {"aim", Kind::I16}, {"zeros", Kind::BYTES, 13}, {"start_x", Kind::I16},
           {"start_y", Kind::I16}, {"fragments", Kind::U8}, {"command", Kind::U8}, {"x", Kind::I16}, {"y", Kind::I16},
           {"hspeed", Kind::I16}, {"vspeed", Kind::I16}, {"foothold", Kind::I16}, {"stance", Kind::U8},
           {"duration", Kind::I16}}},
    {202, {{"zero", Kind::I32}, {"zero", Kind::I8}, {"x", Kind::I16}, {"y", Kind::I16}, {"oid", Kind::I32}}},
    {205, {{"oid", Kind::I32}, {"x", Kind::I16}, {"y", Kind::I16}, {"pose", Kind::I16}}},
    {261, {{"count", Kind::I8}, {"skill", Kind::I32}, {"hits", Kind::I8}}},
    {265, {{"zero", Kind::I8}}},
};

// Bytes a field takes up in the body. It must agree with what read() consumes for the same kind,
// since fields_text() checks the remaining length against it before reading.
size_t width(const Field& field) {
    switch (field.kind) {
    case Kind::U8:
    case Kind::I8:
    case Kind::COUNTS: return 1;
    case Kind::I16: return 2;
    case Kind::I32: return 4;
    case Kind::BYTES: return field.count;
    }
    return 0;
}

// Little-endian, as the client writes them; signed except U8.
int64_t read(const uint8_t* bytes, Kind kind) {
    switch (kind) {
    case Kind::U8: return bytes[0];
    case Kind::I8: return static_cast<int8_t>(bytes[0]);
    case Kind::COUNTS: return bytes[0];
    // The narrowing cast restores the sign: bytes FE FF combine to 65534 and become -2.
    case Kind::I16: return static_cast<int16_t>(bytes[0] | bytes[1] << 8);
    case Kind::I32:
        // Each byte is made unsigned before shifting, because a top byte of 0x80 or more shifted
        // by 24 would not fit in an int.
        return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                    static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
    // Runs of bytes are printed by fields_text() directly and have no single number.
    case Kind::BYTES: return 0;
    }
    return 0;
}

std::string hex_text(const std::vector<uint8_t>& body, size_t from) {
    constexpr size_t SHOWN = 48;
    // Unsigned subtraction, so from must not exceed the body size; both callers check that bytes
    // remain first.
    const size_t count = body.size() - from;
    std::string text = to_hex(body.data() + from, std::min(count, SHOWN));
    if (count > SHOWN)
        text += " ...";
    return text;
}

// The named fields; bytes after them, or a field cut short, follow in hex.
std::string fields_text(const std::vector<uint8_t>& body, const Layout& layout) {
    std::string text;
    // Starts past the two opcode bytes. The caller guarantees they exist, and the position moves
    // only by sizes that fitted, so the subtraction below cannot wrap.
    size_t at = 2;
    for (const Field& field : layout.fields) {
        const size_t size = width(field);
        if (body.size() - at < size) {
            // The position stays at the start of the cut field, so its remaining bytes are printed
            // in hex. Opcode 58 with two bytes instead of four logs " (short) + " and those two
            // bytes.
            text += " (short)";
            break;
        }
        std::string value;
        if (field.kind == Kind::BYTES) {
            // One word, so the log stays name=value pairs.
            value = to_hex(body.data() + at, size);
            std::erase(value, ' ');
        } else if (field.kind == Kind::COUNTS) {
            const int64_t counts = read(body.data() + at, field.kind);
            // One byte yields two pairs, and the field's own name is not printed: 0x21 becomes
            // targets=2 lines=1.
            text.append(" targets=").append(std::to_string(counts >> 4)).append(" lines=").append(std::to_string(counts & 0xF));
            at += size;
            continue;
        } else {
            value = std::to_string(read(body.data() + at, field.kind));
        }
        text.append(" ").append(field.name).append("=").append(value);
        at += size;
    }
    if (at < body.size())
        text.append(" + ").append(hex_text(body, at));
    return text;
}

}  // namespace

std::string body_text(const std::vector<uint8_t>& body, Sender sender) {
    // Low byte first: 0E 01 is 14 + 256 = 270. A body under two bytes has no opcode and is logged
    // as -1, which matches no password opcode.
    const int opcode = body.size() >= 2 ? body[0] | body[1] << 8 : -1;
    std::string text = std::to_string(opcode);
    text.append(" (").append(std::to_string(body.size())).append(" bytes)");
    // This must come before the lines that append contents; up to here the text holds just the
    // opcode and size.
    if (holds_password(opcode))
        return text + ": (not shown: holds a password)";
    if (body.size() < 2)
        return text;
    for (const Layout& layout : LAYOUTS) {
        // The rows describe client packets. A server body may have the same number with another
        // meaning, so it goes to the hex form.
        if (sender == Sender::CLIENT && layout.opcode == opcode)
            return text + ":" + fields_text(body, layout);
    }
    if (body.size() > 2)
        text.append(": ").append(hex_text(body, 2));
    return text;
}

}  // namespace pq::testserver
