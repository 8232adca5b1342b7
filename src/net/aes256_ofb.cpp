/*
 * XORs a buffer in place with an AES-256 keystream, by one of two routes that give the same bytes.
 * set_key() prepares both contexts and must succeed before apply() changes any data. Short buffers
 * chain single blocks through the ECB context, longer ones stream through the OFB context.
 */
#include "net/aes256_ofb.h"

#include <openssl/evp.h>

#include <climits>
#include <new>
#include <stdexcept>

namespace pq {

void Aes256Ofb::ContextFree::operator()(evp_cipher_ctx_st* ctx) const {
    EVP_CIPHER_CTX_free(ctx);
}

namespace {

// Up to this many bytes the keystream is made block by block.
constexpr size_t SHORT_LENGTH = 64;

}  // namespace

Aes256Ofb::Aes256Ofb() : ctx_(EVP_CIPHER_CTX_new()), block_ctx_(EVP_CIPHER_CTX_new()) {
    // If only one allocation succeeded, its unique_ptr frees it during the throw.
    if (!ctx_ || !block_ctx_) {
        throw std::bad_alloc();
    }
}

Aes256Ofb::~Aes256Ofb() = default;

void Aes256Ofb::set_key(const Key& key) {
    // Only a placeholder: apply() sets the caller's block before it uses the OFB context.
    Block zero{};
    has_key_ = EVP_EncryptInit_ex(ctx_.get(), EVP_aes_256_ofb(), nullptr, key.data(), zero.data()) == 1 &&
               EVP_EncryptInit_ex(block_ctx_.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr) == 1 &&
               EVP_CIPHER_CTX_set_padding(block_ctx_.get(), 0) == 1;
    if (!has_key_) {
        throw std::runtime_error("AES-256-OFB could not be initialised");
    }
}

void Aes256Ofb::apply(const Block& iv, uint8_t* data, size_t length) {
    if (!has_key_ || length == 0) {
        return;
    }
    if (length <= SHORT_LENGTH) {
        Block block = iv;
        for (size_t offset = 0; offset < length; offset += block.size()) {
            int written = 0;
            // Encrypting the block in place makes each output the next input, which is the OFB
            // feedback. For 20 bytes this runs twice, and the second block supplies only 4.
            if (EVP_EncryptUpdate(block_ctx_.get(), block.data(), &written, block.data(), static_cast<int>(block.size())) != 1) {
                throw std::runtime_error("AES-256 failed");
            }
            for (size_t i = 0; i < block.size() && offset + i < length; ++i) {
                data[offset + i] ^= block[i];
            }
        }
        return;
    }
    // Keeps the expanded key; only the feedback register is reset.
    if (EVP_EncryptInit_ex(ctx_.get(), nullptr, nullptr, nullptr, iv.data()) != 1) {
        throw std::runtime_error("AES-256-OFB could not be restarted");
    }
    while (length > 0) {
        // EVP takes an int length. A chunk needn't be a multiple of 16, since the context
        // remembers its position within the keystream block.
        int chunk = length > static_cast<size_t>(INT_MAX / 2) ? INT_MAX / 2 : static_cast<int>(length);
        int written = 0;
        if (EVP_EncryptUpdate(ctx_.get(), data, &written, data, chunk) != 1 || written != chunk) {
            throw std::runtime_error("AES-256-OFB failed");
        }
        data += chunk;
        length -= static_cast<size_t>(chunk);
    }
}

}  // namespace pq
