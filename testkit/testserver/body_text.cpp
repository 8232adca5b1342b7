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
    return opcode == 1 || opcode == 23 || opcode == 29 || opcode == 30 || opcode == 270 || opcode == 271;
}

enum class Kind { I8, I16, I32 };

struct Field {
    const char* name;
    Kind kind;
};

struct Layout {
    int opcode;
    std::initializer_list<Field> fields;
};

// The client's packets whose fields the log names; a later subsystem adds
// its rows here.
const Layout LAYOUTS[] = {
    {58, {{"oid", Kind::I32}}},
    {97, {{"random", Kind::I32}, {"oid", Kind::I32}}},
    {123, {{"mode", Kind::I8}, {"room", Kind::I32}}},
    {202, {{"zero", Kind::I32}, {"zero", Kind::I8}, {"x", Kind::I16}, {"y", Kind::I16}, {"oid", Kind::I32}}},
};

size_t width(Kind kind) { return kind == Kind::I8 ? 1 : kind == Kind::I16 ? 2 : 4; }

// Little-endian and signed, as the client writes them.
int64_t read(const uint8_t* bytes, Kind kind) {
    switch (kind) {
    case Kind::I8: return static_cast<int8_t>(bytes[0]);
    case Kind::I16: return static_cast<int16_t>(bytes[0] | bytes[1] << 8);
    case Kind::I32:
        return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                    static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
    }
    return 0;
}

std::string hex_text(const std::vector<uint8_t>& body, size_t from) {
    constexpr size_t SHOWN = 48;
    const size_t count = body.size() - from;
    std::string text = to_hex(body.data() + from, std::min(count, SHOWN));
    if (count > SHOWN)
        text += " ...";
    return text;
}

// The named fields; bytes after them, or a field cut short, follow in hex.
std::string fields_text(const std::vector<uint8_t>& body, const Layout& layout) {
    std::string text;
    size_t at = 2;
    for (const Field& field : layout.fields) {
        if (body.size() - at < width(field.kind)) {
            text += " (short)";
            break;
        }
        text.append(" ").append(field.name).append("=").append(std::to_string(read(body.data() + at, field.kind)));
        at += width(field.kind);
    }
    if (at < body.size())
        text.append(" + ").append(hex_text(body, at));
    return text;
}

}  // namespace

std::string body_text(const std::vector<uint8_t>& body, Sender sender) {
    const int opcode = body.size() >= 2 ? body[0] | body[1] << 8 : -1;
    std::string text = std::to_string(opcode);
    text.append(" (").append(std::to_string(body.size())).append(" bytes)");
    if (holds_password(opcode))
        return text + ": (not shown: holds a password)";
    if (body.size() < 2)
        return text;
    for (const Layout& layout : LAYOUTS) {
        if (sender == Sender::CLIENT && layout.opcode == opcode)
            return text + ":" + fields_text(body, layout);
    }
    if (body.size() > 2)
        text.append(": ").append(hex_text(body, 2));
    return text;
}

}  // namespace pq::testserver
