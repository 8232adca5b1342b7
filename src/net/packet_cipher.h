#pragma once

#include "net/aes256_ofb.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pq {

// Per-connection state of the packet cipher: one 4-byte IV per direction.
// A body is protected by two layers, the byte transform and AES-256-OFB keyed
// with the configured 32-byte key; each direction's IV is shuffled once per
// packet, so both peers must encrypt and decrypt every packet exactly once
// and in order.
class PacketCipher {
public:
    using Iv = std::array<uint8_t, 4>;
    using Key = Aes256Ofb::Key;
    using Header = std::array<uint8_t, 4>;

    static constexpr size_t HANDSHAKE_LENGTH = 16;

    // The key from its text form: exactly 64 hexadecimal digits (either case).
    static std::optional<Key> parse_key(std::string_view hex);

    void set_key(const Key& key) { aes_.set_key(key); }
    bool has_key() const { return aes_.has_key(); }

    // Client side: send IV = handshake bytes 7..10, receive IV = bytes 11..14.
    void seed(const uint8_t* handshake);
    // Sets both IVs directly (the server side takes them the other way round).
    void set_ivs(const Iv& send, const Iv& receive);

    const Iv& send_iv() const { return send_iv_; }
    const Iv& receive_iv() const { return receive_iv_; }

    // Header of the next outgoing body of the given length; call before encrypt().
    Header make_header(size_t length) const;
    // Body length stated by an incoming header, 0..65535.
    static size_t header_length(const uint8_t* header);
    // First header word that a peer sending with this IV puts on the wire.
    static uint16_t header_word(const Iv& iv);

    // In place; each moves its direction's IV on by one shuffle.
    void encrypt(uint8_t* bytes, size_t length);
    void decrypt(uint8_t* bytes, size_t length);

    // The building blocks of the two layers.
    void apply_keystream(Iv& iv, uint8_t* bytes, size_t length);
    static Iv shuffle_iv(const Iv& iv);
    static void transform_forward(uint8_t* bytes, size_t length);
    static void transform_inverse(uint8_t* bytes, size_t length);

private:
    Iv send_iv_{};
    Iv receive_iv_{};
    Aes256Ofb aes_;
};

}  // namespace pq
