#pragma once

#include "net/packet_cipher.h"
#include "testserver/expect.h"
#include "testserver/packet.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pq::testserver {

class Connection;

// The two listening ports of a test server: the one clients are configured
// with, and a second one to redirect them to (channel changes and the like).
enum class Port { MAIN, REDIRECT };

// What the test server does, step by step. Either built in C++:
//
//     Scenario().accept().send(Packet(17)).expect(Expect(24).end()).close();
//
// or parsed from text (the same steps, one per line; see parse()).
class Scenario {
public:
    using Ivs = std::pair<PacketCipher::Iv, PacketCipher::Iv>;  // client send, client receive
    // A step in C++ code: "" when fine, else why the scenario fails.
    using Call = std::function<std::string(Connection&)>;

    struct Step {
        enum class Kind { ACCEPT, SEND, RAW, EXPECT, QUIET, WAIT, CLOSE, EXPECT_CLOSE, CALL, ON };
        Kind kind;
        Port port = Port::MAIN;
        bool handshake = true;
        std::optional<Ivs> ivs;
        std::vector<Packet> packets;
        // ON: the bytes a received body starts with (opcode first) for the
        // packets to answer it.
        std::vector<uint8_t> reply_to;
        std::vector<size_t> splits;
        std::chrono::milliseconds time{0};
        std::vector<uint8_t> raw;
        std::optional<Expect> expect;
        Call call;
        int line = 0;
        std::string text;
    };

    // Waits (default 5 s) for a client on the port and makes it the current
    // connection; sends the 16-byte handshake unless handshake is false.
    // Without ivs the IVs are random.
    Scenario& accept(Port port = Port::MAIN, bool handshake = true, std::optional<Ivs> ivs = std::nullopt);
    // Encrypts and frames the packets and writes them all at once; with
    // splits, the bytes are written in pieces cut at those offsets, gap apart,
    // so that the client reads them in separate polls.
    Scenario& send(Packet packet);
    Scenario& send(std::vector<Packet> packets, std::vector<size_t> splits = {},
                   std::chrono::milliseconds gap = std::chrono::milliseconds(50));
    // Bytes written as they are, without header or cipher.
    Scenario& raw(std::vector<uint8_t> bytes);
    // Waits for a packet with the opcode; packets of other opcodes before it
    // are logged and passed over. The first one with the opcode must match.
    Scenario& expect(Expect expect);
    // No packet may arrive for this long.
    Scenario& quiet(std::chrono::milliseconds time);
    // Lets the time pass. Packets that arrive meanwhile are logged and
    // answered by the reply rules at once, and wait for the next expect.
    Scenario& wait(std::chrono::milliseconds time);
    // Closes the current connection.
    Scenario& close();
    // The client must close the connection within the time (default 2 s),
    // without sending anything first.
    Scenario& expect_close(std::chrono::milliseconds time = std::chrono::milliseconds(2000));
    Scenario& call(Call step);
    // Moves the client onto the field of a test layout ("autoplay") and
    // serves it there: monsters, movement checks and the tag rule, for the
    // time (0: until the client hangs up). With a monster HP above 0 the
    // monsters fight instead of being tagged (FieldWorld::fight). With the
    // kit "autoplay" the character gets autoplay_kit (skills, macro,
    // potions, flask, pet, drains). With a figures path the run's figures
    // are written there when it ends (FieldWorld::write_figures). Fails when
    // a movement was rejected. Throws std::invalid_argument for an unknown
    // layout or kit.
    Scenario& field(std::string_view layout, uint32_t seed = 1,
                    std::chrono::milliseconds time = std::chrono::milliseconds(0), int64_t monster_hp = 0,
                    std::string kit = "", std::string figures_path = "");
    // From this step on, every packet that arrives (while any later step
    // waits for packets) and begins like match (its opcode, then its fields,
    // if any) is answered with the replies, on this and later connections.
    // The rule with the longest match answers; a rule with the same match
    // replaces the earlier one.
    Scenario& on(const Packet& match, std::vector<Packet> replies);

    // One step per line; '#' starts a comment; "$name" is replaced by the
    // variable of that name (the test server supplies port, redirect_port
    // and host). Throws std::invalid_argument naming the line of an error.
    //
    //   accept [redirect] [silent] [iv=SSSSSSSS:RRRRRRRR] [within=MS]
    //   send OPCODE FIELD... [| OPCODE FIELD...]... [split=N,N...] [gap=MS]
    //   raw HEX...
    //   expect OPCODE FIELD... [within=MS]
    //   quiet MS | wait MS | close | expect-close [within=MS]
    //   on OPCODE [FIELD...] send OPCODE FIELD... [| OPCODE FIELD...]...
    //   field LAYOUT [seed=N] [for=MS] [fight=HP] [kit=autoplay] [figures=PATH]
    //
    // Fields: i8:N bool:N i16:N i32:N i64:N pt:X,Y str:TEXT str:"TEXT WITH BLANKS"
    // padN:TEXT hex:HEX; in send also zero:N and ip4:A.B.C.D (the address's
    // four bytes, e.g. ip4:$host); in expect also skip:N, end, and
    // * for any value (i32:* str:* pt:*). Numbers are decimal or 0x hex.
    static Scenario parse(std::string_view text, const std::map<std::string, std::string>& variables = {});

    const std::vector<Step>& steps() const { return steps_; }

private:
    Step& add(Step::Kind kind);

    std::vector<Step> steps_;
};

}  // namespace pq::testserver
