#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

struct evp_cipher_ctx_st;

namespace pq {

// AES-256 in output-feedback mode through OpenSSL's EVP interface. The key is
// expanded once; every apply() restarts the keystream from the given 16-byte
// block. Encryption and decryption are the same operation in this mode.
class Aes256Ofb {
public:
    using Key = std::array<uint8_t, 32>;
    using Block = std::array<uint8_t, 16>;

    Aes256Ofb();
    ~Aes256Ofb();
    Aes256Ofb(const Aes256Ofb&) = delete;
    Aes256Ofb& operator=(const Aes256Ofb&) = delete;
    Aes256Ofb(Aes256Ofb&&) noexcept = default;
    Aes256Ofb& operator=(Aes256Ofb&&) noexcept = default;

    void set_key(const Key& key);
    bool has_key() const { return has_key_; }

    // XORs data with the keystream E(iv), E(E(iv)), ... Does nothing without a key.
    void apply(const Block& iv, uint8_t* data, size_t length);

private:
    struct ContextFree {
        void operator()(evp_cipher_ctx_st* ctx) const;
    };

    std::unique_ptr<evp_cipher_ctx_st, ContextFree> ctx_;
    // Encrypts single blocks; cheaper than restarting the OFB context for the
    // short bodies that make up most of the traffic.
    std::unique_ptr<evp_cipher_ctx_st, ContextFree> block_ctx_;
    bool has_key_ = false;
};

}  // namespace pq
