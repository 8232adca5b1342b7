// One poll's worth of work: framing, decrypting and dispatching a full
// 131072-byte receive of small packets. Goal: well under the 8 ms update step.
#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "net/session.h"
#include "testserver/test_server.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace std::chrono_literals;

class ReadInt : public pq::PacketHandler {
public:
    void handle(pq::PacketReader& reader) override { benchmark::DoNotOptimize(reader.read_int()); }
};

void BM_ProcessFullReceiveOfSmallPackets(benchmark::State& state) {
    const auto body_size = static_cast<size_t>(state.range(0));
    pq::testserver::TestServer server;
    server.start(pq::testserver::Scenario()
                     .accept(pq::testserver::Port::MAIN, true, pq::testserver::Scenario::Ivs{{1, 2, 3, 4}, {5, 6, 7, 8}})
                     .wait(600s));
    pq::testserver::configure_client(server);
    pq::Session& session = pq::Session::get();
    if (session.init().code != 0) {
        state.SkipWithError("no connection to the test server");
        return;
    }
    if (!session.dispatcher().has_handler(160)) {
        session.dispatcher().register_handler(160, std::make_unique<ReadInt>());
    }

    // The server's side of the stream, continued across receives.
    pq::PacketCipher peer;
    peer.set_key(*pq::PacketCipher::parse_key(server.key()));
    peer.set_ivs(session.cipher().receive_iv(), session.cipher().send_iv());
    std::vector<uint8_t> stream;
    auto refill = [&] {
        while (stream.size() < 64 * pq::ServerSocket::BUFFER_SIZE) {
            std::vector<uint8_t> body = pq::testserver::Packet(160).i32(7).zeros(body_size - 6).body();
            pq::PacketCipher::Header header = peer.make_header(body.size());
            peer.encrypt(body.data(), body.size());
            stream.insert(stream.end(), header.begin(), header.end());
            stream.insert(stream.end(), body.begin(), body.end());
        }
    };
    refill();
    size_t offset = 0;
    size_t packets = 0;
    for (auto _ : state) {
        if (offset + pq::ServerSocket::BUFFER_SIZE > stream.size()) {
            state.PauseTiming();
            stream.erase(stream.begin(), stream.begin() + static_cast<long>(offset));
            offset = 0;
            refill();
            state.ResumeTiming();
        }
        session.process(stream.data() + offset, pq::ServerSocket::BUFFER_SIZE);
        offset += pq::ServerSocket::BUFFER_SIZE;
        packets += pq::ServerSocket::BUFFER_SIZE / (body_size + 4);
    }
    if (!session.is_connected()) {
        state.SkipWithError("the stream went out of step");
    }
    state.counters["packets_per_receive"] = static_cast<double>(pq::ServerSocket::BUFFER_SIZE / (body_size + 4));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(pq::ServerSocket::BUFFER_SIZE));
    state.SetItemsProcessed(static_cast<int64_t>(packets));
    server.stop();
}
BENCHMARK(BM_ProcessFullReceiveOfSmallPackets)->Arg(6)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
