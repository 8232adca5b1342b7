#include "net_fuzz_input.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"
#include "net/session.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <streambuf>
#include <string>

namespace {

// Counts the lines written to standard output instead of printing them.
class LineCounter : public std::streambuf {
public:
    size_t lines = 0;

protected:
    int_type overflow(int_type ch) override {
        if (ch == '\n') {
            ++lines;
        }
        return ch;
    }
};

LineCounter counter;

// Reads fields in an order that the body itself chooses; remembers whether
// it got to the end without a packet error.
class ReaderExercise : public pq::PacketHandler {
public:
    bool completed = false;

    void handle(pq::PacketReader& reader) override {
        completed = false;
        while (reader.available()) {
            switch (static_cast<uint8_t>(reader.read_byte()) % 16) {
                case 0: reader.read_bool(); break;
                case 1: reader.read_short(); break;
                case 2: reader.read_int(); break;
                case 3: reader.read_long(); break;
                case 4: reader.read_point(); break;
                case 5: reader.read_string(); break;
                case 6: reader.read_padded_string(static_cast<uint16_t>(reader.inspect_short())); break;
                case 7: reader.inspect_int(); break;
                case 8: reader.inspect_long(); break;
                case 9: reader.skip_string(); break;
                case 10: reader.skip_point(); break;
                case 11: reader.skip(static_cast<size_t>(static_cast<uint8_t>(reader.inspect_byte()))); break;
                case 12: reader.skip_long(); break;
                case 13: reader.skip_padded_string(static_cast<uint16_t>(reader.inspect_short())); break;
                case 14: reader.inspect_bool(); break;
                default: reader.skip_int(); break;
            }
            if (reader.position() > reader.length()) {
                std::abort();
            }
        }
        completed = true;
    }
};

ReaderExercise* exercise = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Console lines are counted, not printed. The packet log file is opened
    // once per run, on the first line: let that open fail in a scratch folder
    // where a folder holds its name, so nothing grows on disk while fuzzing.
    std::cout.rdbuf(&counter);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "pq_net_fuzz_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    const std::filesystem::path folder = pattern;
    std::filesystem::current_path(folder);
    std::filesystem::create_directory("unhandled_packets.txt");
    pq::log_packet_error("the packet log file stays closed while fuzzing", 0);
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);

    // Every game handler joins the table. Without a cipher key the session
    // opens no socket, so a server address or relog answer in the input never
    // connects anywhere: the connection stays a fake, closed one.
    pq::Configuration::get<pq::CipherKey>().set_string("");
    pq::register_handlers(pq::Session::get().dispatcher());

    auto handler = std::make_unique<ReaderExercise>();
    exercise = handler.get();
    pq::Session::get().dispatcher().register_handler(pq::fuzz::EXERCISE_OPCODE, std::move(handler));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pq::PacketDispatcher& dispatcher = pq::Session::get().dispatcher();
    size_t at = 0;
    while (at + 2 <= size) {
        size_t length = data[at] | data[at + 1] << 8;
        at += 2;
        length = std::min(length, size - at);
        std::vector<int8_t> body(data + at, data + at + length);
        at += length;
        if (body.size() < 2) {
            continue;  // the session never dispatches less than an opcode
        }
        auto opcode = static_cast<uint16_t>(static_cast<uint8_t>(body[0]) | static_cast<uint8_t>(body[1]) << 8);
        const size_t before = counter.lines;
        try {
            dispatcher.dispatch(body.data(), body.size());
        } catch (const std::exception& error) {
            // The dispatcher turns a short read into a log line; anything
            // else a handler throws left it half-way, which the session would
            // hide by dropping the packet.
            std::cerr << "opcode " << opcode << " threw: " << error.what() << std::endl;
            std::abort();
        }
        const size_t lines = counter.lines - before;
        if (!dispatcher.has_handler(opcode)) {
            // Unhandled and large opcodes are logged once each.
            if (lines != 1) {
                std::abort();
            }
        } else if (opcode == pq::fuzz::EXERCISE_OPCODE) {
            // A packet error is logged exactly when the reader ran short.
            if (lines != (exercise->completed ? 0u : 1u)) {
                std::abort();
            }
        } else if (lines > 1) {
            std::abort();
        }
    }
    return 0;
}
