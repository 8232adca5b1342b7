#pragma once

#include "net/packet_reader.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pq::testserver {

// What a packet from the client must hold: its opcode, then fields in order.
// Fields not named at the end of the body are not checked unless end() is
// given. A wildcard reads a field of that kind without checking its value.
//
//     Expect(24).end()                               // an empty pong
//     Expect(1).str("admin").any_str().skip(6).i8(0)
//     Expect(2).i32(5).check([](PacketReader& r) { return r.read_short() > 0 ? "" : "bad"; })
class Expect {
public:
    // Returns "" when the rest of the body is right, else what is wrong.
    using Check = std::function<std::string(PacketReader&)>;

    explicit Expect(uint16_t opcode);

    Expect& i8(int8_t value);
    Expect& boolean(bool value);
    Expect& i16(int16_t value);
    Expect& i32(int32_t value);
    Expect& i64(int64_t value);
    Expect& point(int16_t x, int16_t y);
    Expect& str(std::string text);
    Expect& padded(std::string text, size_t width);
    Expect& bytes(std::vector<uint8_t> raw);

    Expect& any_i8();
    Expect& any_i16();
    Expect& any_i32();
    Expect& any_i64();
    Expect& any_point();
    Expect& any_str();
    Expect& skip(size_t count);
    // Nothing may follow the fields named so far.
    Expect& end();
    Expect& check(Check custom);

    // How long the test server waits for the packet (default 2 s).
    Expect& within(std::chrono::milliseconds wait);

    uint16_t opcode() const { return opcode_; }
    std::chrono::milliseconds wait() const { return wait_; }
    // "" when the body (opcode included) matches, else the first difference.
    std::string mismatch(const std::vector<uint8_t>& body) const;
    // A short text of what is expected, for logs: "24 end".
    std::string describe() const;

private:
    enum class Kind { I8, BOOL, I16, I32, I64, POINT, STR, PADDED, BYTES, SKIP, END, CHECK };
    struct Field {
        Kind kind;
        bool any = false;
        int64_t number = 0;
        int16_t y = 0;
        std::string text;
        size_t width = 0;
        std::vector<uint8_t> raw;
        Check custom;
    };

    Expect& add(Field field);
    static std::string describe(const Field& field);

    uint16_t opcode_;
    std::vector<Field> fields_;
    std::chrono::milliseconds wait_{2000};
};

}  // namespace pq::testserver
