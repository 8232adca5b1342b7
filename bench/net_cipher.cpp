// Throughput of the two-layer packet cipher beside plain AES-256-OFB from
// OpenSSL over the same bytes. Goal: the packet cipher within 2x of plain
// AES-OFB for bodies of 1456 bytes and more.
#include "net/byte_transform.h"
#include "net/packet_cipher.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <numeric>
#include <vector>

namespace {

pq::PacketCipher::Key bench_key() {
    pq::PacketCipher::Key key{};
    std::iota(key.begin(), key.end(), uint8_t{1});
    return key;
}

std::vector<uint8_t> body_of(int64_t length) {
    std::vector<uint8_t> body(static_cast<size_t>(length));
    std::iota(body.begin(), body.end(), uint8_t{3});
    return body;
}

void packet_sizes(benchmark::internal::Benchmark* b) {
    for (int64_t length : {2, 64, 1456, 1457, 3000, 65535}) {
        b->Arg(length);
    }
}

void BM_PacketCipherEncrypt(benchmark::State& state) {
    pq::PacketCipher cipher;
    cipher.set_key(bench_key());
    cipher.set_ivs({1, 2, 3, 4}, {5, 6, 7, 8});
    auto body = body_of(state.range(0));
    for (auto _ : state) {
        cipher.encrypt(body.data(), body.size());
        benchmark::DoNotOptimize(body.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PacketCipherEncrypt)->Apply(packet_sizes);

void BM_PacketCipherDecrypt(benchmark::State& state) {
    pq::PacketCipher cipher;
    cipher.set_key(bench_key());
    cipher.set_ivs({1, 2, 3, 4}, {5, 6, 7, 8});
    auto body = body_of(state.range(0));
    for (auto _ : state) {
        cipher.decrypt(body.data(), body.size());
        benchmark::DoNotOptimize(body.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PacketCipherDecrypt)->Apply(packet_sizes);

// The reference: OpenSSL's AES-256-OFB over the whole body, one IV per call.
void BM_PlainAes256Ofb(benchmark::State& state) {
    auto key = bench_key();
    unsigned char iv[16] = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_256_ofb(), nullptr, key.data(), iv);
    auto body = body_of(state.range(0));
    for (auto _ : state) {
        int written = 0;
        EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, iv);
        EVP_EncryptUpdate(ctx, body.data(), &written, body.data(), static_cast<int>(body.size()));
        benchmark::DoNotOptimize(body.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainAes256Ofb)->Apply(packet_sizes);

// The byte transform alone, per implementation (0 bytewise, 1 SSE2, 2 AVX2).
void BM_ByteTransformForward(benchmark::State& state) {
    auto path = static_cast<pq::byte_transform::Path>(state.range(0));
    if (!pq::byte_transform::available(path)) {
        state.SkipWithError("not available on this CPU");
        return;
    }
    auto body = body_of(state.range(1));
    for (auto _ : state) {
        pq::byte_transform::forward(path, body.data(), body.size());
        benchmark::DoNotOptimize(body.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(1));
}
BENCHMARK(BM_ByteTransformForward)->ArgsProduct({{0, 1, 2}, {1456}});

}  // namespace

BENCHMARK_MAIN();
