/*
 * Builds outgoing packet bodies in a byte vector and passes them to the Session. The constructor
 * takes over the thread's spare buffer and writes the opcode, the write methods append fields in
 * call order, and the destructor may give the buffer back. A refused string marks the whole packet
 * invalid, which dispatch checks before sending.
 */
#include "net/packet_writer.h"

#include "app/core/configuration.h"
#include "net/session.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <utility>

namespace pq {

namespace {

template <typename T>
void append(std::vector<int8_t>& bytes, T value) {
    using U = std::make_unsigned_t<T>;
    // Going through the unsigned type makes the shifts plain bit moves: the short -2 has the bits
    // 0xFFFE and is appended as FE, then FF.
    auto bits = static_cast<U>(value);
    for (size_t i = 0; i < sizeof(T); ++i) {
        bytes.push_back(static_cast<int8_t>(static_cast<uint8_t>(bits >> (8 * i))));
    }
}

// The buffer of the thread's last finished packet: the next packet writes
// into it, so the packets of a steady step (mob reports, movement) allocate
// nothing. A packet built while another is open gets a buffer of its own.
constexpr size_t KEPT_CAPACITY = 4096;
thread_local std::vector<int8_t> spare_buffer;

}  // namespace

// Moving leaves the spare buffer empty, so a second writer opened meanwhile starts with no storage
// and reserves its own.
PacketWriter::PacketWriter(int16_t opcode) : bytes_(std::move(spare_buffer)) {
    bytes_.clear();
    bytes_.reserve(64);
    write_short(opcode);
}

PacketWriter::~PacketWriter() {
    // The larger buffer wins, up to the kept limit: if a nested writer returned 64 bytes of
    // capacity, an outer one with 256 replaces it, while one above 4096 is simply freed.
    if (bytes_.capacity() <= KEPT_CAPACITY && bytes_.capacity() > spare_buffer.capacity()) {
        // No body (a login's password included) lingers in the kept buffer.
        std::fill(bytes_.begin(), bytes_.end(), int8_t{0});
        spare_buffer = std::move(bytes_);
    }
}

void PacketWriter::write_byte(int8_t value) {
    bytes_.push_back(value);
}

void PacketWriter::write_short(int16_t value) {
    append(bytes_, value);
}

void PacketWriter::write_int(int32_t value) {
    append(bytes_, value);
}

void PacketWriter::write_point(Point<int16_t> value) {
    write_short(value.x());
    write_short(value.y());
}

void PacketWriter::write_string(const std::string& text) {
    if (text.size() > MAX_STRING_LENGTH) {
        // Reports just the first refusal. The opcode can be read back here because the constructor
        // put it in the first two bytes.
        if (valid_) {
            auto opcode = static_cast<uint16_t>(static_cast<uint8_t>(bytes_[0]) | static_cast<uint8_t>(bytes_[1]) << 8);
            std::cout << "[Net] Packet " << opcode << " not sent: a text of " << text.size()
                      << " bytes does not fit a string field" << std::endl;
        }
        valid_ = false;
        return;
    }
    // The unsigned prefix lets lengths above 32767 be stated, matching how
    // PacketReader::read_string reads it.
    append(bytes_, static_cast<uint16_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void PacketWriter::write_time() {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    // Keeps the count modulo 2^32, so the value turns negative after about 24.8 days of clock time
    // and wraps after about 49.7.
    write_int(static_cast<int32_t>(static_cast<uint32_t>(millis)));
}

void PacketWriter::write_random() {
    std::random_device device;
    std::mt19937 engine(device());
    std::uniform_int_distribution<int32_t> distribution(0, 2147483646);
    write_int(distribution(engine));
}

void PacketWriter::skip(size_t count) {
    bytes_.insert(bytes_.end(), count, 0);
}

void PacketWriter::write_hardware_info() {
    write_string(Configuration::get().get_dashed_id());
    write_string(Configuration::get().get_combined_id());
}

void PacketWriter::dispatch() {
    if (!valid_) {
        return;
    }
    Session::get().write(bytes_.data(), bytes_.size());
}

int32_t hex_to_int(std::string text) {
    uint32_t sum = 0;
    uint32_t place = 1;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        char ch = *it;
        if (ch >= '0' && ch <= '9') {
            sum += static_cast<uint32_t>(ch - '0') * place;
        } else if (ch >= 'A' && ch <= 'F') {
            sum += static_cast<uint32_t>(ch - 'A' + 10) * place;
        } else {
            continue;
        }
        // Reached for digits only, so skipped characters take up no place: "1F" and "1-F" both
        // give 15 + 16 = 31. After eight digits place wraps to 0 and further ones add nothing;
        // "FFFFFFFF" gives -1.
        place *= 16;
    }
    return static_cast<int32_t>(sum);
}

}  // namespace pq
