/*
 * Builds the ordered list of steps that a test server carries out, either from chained C++ calls
 * or from text. Each builder method appends one Step and fills the members its kind uses; nothing
 * is sent while the list is being built. The parser turns each non-blank line into a call of the
 * same builder methods, so both forms give the same kind of steps, and then records the line's
 * number and text in the new step. The helpers between them turn tokens into numbers, packets and
 * expectations, and report bad input by throwing std::invalid_argument, to which the parser adds
 * the line number.
 */
#include "testserver/scenario.h"

#include "testserver/field_world.h"
#include "testserver/test_server.h"

#include <algorithm>

#include <cctype>
#include <memory>
#include <stdexcept>

namespace pq::testserver {

// The reference points into steps_, and the next push_back may move the elements. Fill in the step
// before adding another one.
Scenario::Step& Scenario::add(Step::Kind kind) {
    steps_.push_back(Step{kind});
    return steps_.back();
}

Scenario& Scenario::accept(Port port, bool handshake, std::optional<Ivs> ivs) {
    Step& step = add(Step::Kind::ACCEPT);
    step.port = port;
    step.handshake = handshake;
    step.ivs = ivs;
    // The default wait. The parser overwrites it in the finished step when the line has within=.
    step.time = std::chrono::milliseconds(5000);
    return *this;
}

Scenario& Scenario::send(Packet packet) {
    return send(std::vector<Packet>{std::move(packet)});
}

Scenario& Scenario::send(std::vector<Packet> packets, std::vector<size_t> splits, std::chrono::milliseconds gap) {
    Step& step = add(Step::Kind::SEND);
    step.packets = std::move(packets);
    step.splits = std::move(splits);
    // For SEND the step's time is the pause between the pieces, not a deadline.
    step.time = gap;
    return *this;
}

Scenario& Scenario::raw(std::vector<uint8_t> bytes) {
    add(Step::Kind::RAW).raw = std::move(bytes);
    return *this;
}

Scenario& Scenario::expect(Expect expect) {
    Step& step = add(Step::Kind::EXPECT);
    // Read the wait before the next line moves the expectation away.
    step.time = expect.wait();
    step.expect = std::move(expect);
    return *this;
}

Scenario& Scenario::quiet(std::chrono::milliseconds time) {
    add(Step::Kind::QUIET).time = time;
    return *this;
}

Scenario& Scenario::wait(std::chrono::milliseconds time) {
    add(Step::Kind::WAIT).time = time;
    return *this;
}

Scenario& Scenario::close() {
    add(Step::Kind::CLOSE);
    return *this;
}

Scenario& Scenario::expect_close(std::chrono::milliseconds time) {
    add(Step::Kind::EXPECT_CLOSE).time = time;
    return *this;
}

Scenario& Scenario::on(const Packet& match, std::vector<Packet> replies) {
    Step& step = add(Step::Kind::ON);
    // The body includes the opcode, so a match without fields, such as Packet(17), compares just
    // the two bytes 11 00.
    step.reply_to = match.body();
    step.packets = std::move(replies);
    return *this;
}

Scenario& Scenario::call(Call step) {
    add(Step::Kind::CALL).call = std::move(step);
    return *this;
}

Scenario& Scenario::field(std::string_view layout, uint32_t seed, std::chrono::milliseconds time, int64_t monster_hp,
                          std::string kit, std::string figures_path) {
    // The layout and the kit are checked while the scenario is built, so a wrong name fails here
    // and not in the middle of a run.
    std::optional<FieldPlan> plan = field_plan(layout);
    if (!plan)
        throw std::invalid_argument("unknown field layout: " + std::string(layout));
    if (!kit.empty() && kit != "autoplay")
        throw std::invalid_argument("unknown field kit: " + kit);
    // The world is held by shared_ptr because std::function needs a callable that can be copied.
    // Copies of the scenario therefore share one world and its state. The last argument is true
    // only for an HP of 0; an HP above 0 turns on fighting instead.
    auto world = std::make_shared<FieldWorld>(std::move(*plan), seed, monster_hp == 0);
    if (monster_hp > 0)
        world->fight(monster_hp);
    if (!kit.empty())
        world->equip(autoplay_kit());
    if (!figures_path.empty())
        world->write_figures_when_served(std::move(figures_path));
    // This body runs when the step is carried out. The start packets must go out before serving
    // begins; a failed send ends the step with a message, otherwise the string returned by the
    // serving call is the step's result.
    return call([world, time](Connection& connection) -> std::string {
        for (const Packet& packet : world->start(true))
            if (!connection.send(packet))
                return "the client hung up before the field was sent";
        return world->serve(time)(connection);
    });
}

namespace {

// Being a std::invalid_argument, it is caught by the same handler in parse as the errors of
// parse_hex and field.
struct SyntaxError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// Splits a line at blanks; double quotes group blanks into a token
// (backslash escapes a quote or a backslash inside them).
std::vector<std::string> tokenize(std::string_view line) {
    std::vector<std::string> tokens;
    std::string token;
    bool in_token = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char ch = line[i];
        if (ch == '"') {
            // Set even when nothing stands between the quotes, so "" gives an empty token. A quote
            // may also open in the middle of a token: str:"a b" becomes the single token str:a b.
            in_token = true;
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                // The character after a backslash is taken as it is, so an escaped quote does not
                // end the loop.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    ++i;
                }
                token.push_back(line[i]);
            }
            // The loop stops at the closing quote or at the end of the line; only the latter is an
            // error.
            if (i >= line.size()) {
                throw SyntaxError("unterminated quote");
            }
        } else if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (in_token) {
                tokens.push_back(token);
                token.clear();
                in_token = false;
            }
        } else {
            token.push_back(ch);
            in_token = true;
        }
    }
    // A token that reaches the end of the line has no blank after it to store it.
    if (in_token) {
        tokens.push_back(token);
    }
    return tokens;
}

// Reads a decimal or 0x number within low..high. The sign and the prefix are taken off first and
// the rest is read as an unsigned 64-bit magnitude, which has room for the size of INT64_MIN. For
// "-0x10" with the range -128..255, the digits are "10" in base 16, the magnitude is 16 and the
// result is -16.
int64_t number(const std::string& text, int64_t low, int64_t high) {
    const SyntaxError error("not a number in range " + std::to_string(low) + ".." + std::to_string(high) + ": " + text);
    bool negative = !text.empty() && text[0] == '-';
    std::string digits = negative ? text.substr(1) : text;
    int base = 10;
    // A bare "0x" stays decimal and fails below, because only its "0" is used.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits = digits.substr(2);
        base = 16;
    }
    // std::stoull itself skips leading blanks and accepts a sign, so the first character is
    // checked here; "--5" is refused.
    if (digits.empty() || !std::isxdigit(static_cast<unsigned char>(digits[0]))) {
        throw error;
    }
    uint64_t magnitude = 0;
    size_t used = 0;
    try {
        magnitude = std::stoull(digits, &used, base);
    } catch (const std::logic_error&) {
        throw error;
    }
    // Refuses trailing characters: "12ab" uses 2 of its 4.
    if (used != digits.size()) {
        throw error;
    }
    if (!negative) {
        // The order matters: high is known not to be negative before it is cast to unsigned, and
        // the magnitude is known to fit before it is cast to signed.
        if (high < 0 || magnitude > static_cast<uint64_t>(high) || static_cast<int64_t>(magnitude) < low) {
            throw error;
        }
        return static_cast<int64_t>(magnitude);
    }
    // Works out the size of low without negating INT64_MIN, which would overflow: for -128 it is
    // 127 + 1 = 128. When low is 0 or more, any minus sign is refused, even in "-0".
    if (low >= 0 || magnitude > static_cast<uint64_t>(-(low + 1)) + 1) {
        throw error;
    }
    // Negates in unsigned arithmetic, so a magnitude of 2^63 gives INT64_MIN without a signed
    // overflow.
    return static_cast<int64_t>(~magnitude + 1);
}

std::chrono::milliseconds millis(const std::string& text) {
    // At most one hour; negative times are refused.
    return std::chrono::milliseconds(number(text, 0, 3600000));
}

PacketCipher::Iv iv_of(const std::string& text) {
    std::vector<uint8_t> bytes = parse_hex(text);
    if (bytes.size() != 4) {
        throw SyntaxError("an IV is 8 hex digits: " + text);
    }
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

// "A.B.C.D" -> its four bytes in that order, as the redirect packet carries
// an address.
std::vector<uint8_t> ipv4_of(const std::string& text) {
    const SyntaxError error("not an IPv4 address in dotted form: " + text);
    std::vector<uint8_t> bytes;
    size_t start = 0;
    for (int part = 0; part < 4; ++part) {
        // The last part runs to the end of the text, so in "1.2.3.4.5" it is "4.5" and fails the
        // digit check below.
        const size_t end = part < 3 ? text.find('.', start) : text.size();
        // Refuses a missing dot and an empty part. The limit of three characters also keeps
        // std::stoi from overflowing.
        if (end == std::string::npos || end == start || end - start > 3)
            throw error;
        const std::string digits = text.substr(start, end - start);
        if (digits.find_first_not_of("0123456789") != std::string::npos || std::stoi(digits) > 255)
            throw error;
        bytes.push_back(static_cast<uint8_t>(std::stoi(digits)));
        start = end + 1;
    }
    return bytes;
}

// "kind:value" -> {kind, value}; a token without ':' has an empty value.
std::pair<std::string, std::string> field_of(const std::string& token) {
    // Only the first colon splits, so str:a:b keeps "a:b" as its value.
    size_t colon = token.find(':');
    if (colon == std::string::npos) {
        return {token, ""};
    }
    return {token.substr(0, colon), token.substr(colon + 1)};
}

std::pair<int16_t, int16_t> point_of(const std::string& text) {
    size_t comma = text.find(',');
    if (comma == std::string::npos) {
        throw SyntaxError("a point is X,Y: " + text);
    }
    return {static_cast<int16_t>(number(text.substr(0, comma), INT16_MIN, INT16_MAX)),
            static_cast<int16_t>(number(text.substr(comma + 1), INT16_MIN, INT16_MAX))};
}

size_t pad_width(const std::string& kind) {
    return static_cast<size_t>(number(kind.substr(3), 0, 65535));
}

bool is_pad(const std::string& kind) {
    // A plain "pad" without a width is not accepted here and ends as an unknown field.
    return kind.size() > 3 && kind.compare(0, 3, "pad") == 0;
}

Packet packet_of(const std::vector<std::string>& tokens) {
    if (tokens.empty()) {
        throw SyntaxError("a packet needs an opcode");
    }
    Packet packet(static_cast<uint16_t>(number(tokens[0], 0, 65535)));
    for (size_t i = 1; i < tokens.size(); ++i) {
        auto [kind, value] = field_of(tokens[i]);
        if (kind == "i8") {
            // The range spans signed and unsigned notation: i8:-1 and i8:255 both write the byte
            // FF. The i16 and i32 fields do the same.
            packet.i8(static_cast<int8_t>(number(value, -128, 255)));
        } else if (kind == "bool") {
            // "false" is turned into "0" because number runs for every value other than "true".
            packet.boolean(value == "true" || number(value == "false" ? "0" : value, 0, 1) == 1);
        } else if (kind == "i16") {
            packet.i16(static_cast<int16_t>(number(value, INT16_MIN, UINT16_MAX)));
        } else if (kind == "i32") {
            packet.i32(static_cast<int32_t>(number(value, INT32_MIN, UINT32_MAX)));
        } else if (kind == "i64") {
            packet.i64(number(value, INT64_MIN, INT64_MAX));
        } else if (kind == "pt") {
            auto [x, y] = point_of(value);
            packet.point(x, y);
        } else if (kind == "str") {
            packet.str(value);
        } else if (is_pad(kind)) {
            packet.padded(value, pad_width(kind));
        } else if (kind == "hex") {
            packet.bytes(parse_hex(value));
        } else if (kind == "ip4") {
            packet.bytes(ipv4_of(value));
        } else if (kind == "zero") {
            packet.zeros(static_cast<size_t>(number(value, 0, 65535)));
        } else {
            throw SyntaxError("unknown field: " + tokens[i]);
        }
    }
    return packet;
}

// Packets written one after another, separated by "|".
std::vector<Packet> packets_of(std::vector<std::string>::const_iterator begin,
                               std::vector<std::string>::const_iterator end) {
    std::vector<Packet> packets;
    std::vector<std::string> current;
    for (auto it = begin; it != end; ++it) {
        // The bar must be a token of its own; inside str:"a | b" it remains text.
        if (*it == "|") {
            packets.push_back(packet_of(current));
            current.clear();
        } else {
            current.push_back(*it);
        }
    }
    // The last packet has no bar after it. A leading, doubled or trailing bar leaves an empty
    // group, which packet_of refuses for lack of an opcode.
    packets.push_back(packet_of(current));
    return packets;
}

Expect expect_of(const std::vector<std::string>& tokens) {
    if (tokens.empty()) {
        throw SyntaxError("expect needs an opcode");
    }
    Expect expect(static_cast<uint16_t>(number(tokens[0], 0, 65535)));
    for (size_t i = 1; i < tokens.size(); ++i) {
        auto [kind, value] = field_of(tokens[i]);
        // Only the kinds that test this flag have a wildcard. bool:* fails in number, and a pad
        // field takes the star as its text.
        bool any = value == "*";
        // Tested on the whole token, since this option uses "=" and field_of splits at a colon.
        if (tokens[i].rfind("within=", 0) == 0) {
            expect.within(millis(tokens[i].substr(7)));
        } else if (kind == "end") {
            expect.end();
        } else if (kind == "skip") {
            expect.skip(static_cast<size_t>(number(value, 0, 65535)));
        } else if (kind == "i8") {
            any ? expect.any_i8() : expect.i8(static_cast<int8_t>(number(value, -128, 255)));
        } else if (kind == "bool") {
            expect.boolean(value == "true" || (value != "false" && number(value, 0, 1) == 1));
        } else if (kind == "i16") {
            any ? expect.any_i16() : expect.i16(static_cast<int16_t>(number(value, INT16_MIN, UINT16_MAX)));
        } else if (kind == "i32") {
            any ? expect.any_i32() : expect.i32(static_cast<int32_t>(number(value, INT32_MIN, UINT32_MAX)));
        } else if (kind == "i64") {
            any ? expect.any_i64() : expect.i64(number(value, INT64_MIN, INT64_MAX));
        } else if (kind == "pt") {
            if (any) {
                expect.any_point();
            } else {
                auto [x, y] = point_of(value);
                expect.point(x, y);
            }
        } else if (kind == "str") {
            any ? expect.any_str() : expect.str(value);
        } else if (is_pad(kind)) {
            expect.padded(value, pad_width(kind));
        } else if (kind == "hex") {
            expect.bytes(parse_hex(value));
        } else {
            throw SyntaxError("unknown field: " + tokens[i]);
        }
    }
    return expect;
}

std::string substitute(std::string line, const std::map<std::string, std::string>& variables) {
    // A name is the longest run of letters, digits and underscores after the "$", so "$host:$port"
    // holds two names. A "$" with no name after it is looked up as an empty name.
    for (size_t at = line.find('$'); at != std::string::npos; at = line.find('$', at)) {
        size_t end = at + 1;
        while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_')) {
            ++end;
        }
        std::string name = line.substr(at + 1, end - at - 1);
        auto it = variables.find(name);
        if (it == variables.end()) {
            throw SyntaxError("unknown variable $" + name);
        }
        line.replace(at, end - at, it->second);
        // Continues behind the inserted value, so a "$" within a value is not expanded again and
        // the loop cannot run forever.
        at += it->second.size();
    }
    return line;
}

}  // namespace

Scenario Scenario::parse(std::string_view text, const std::map<std::string, std::string>& variables) {
    Scenario scenario;
    int line_number = 0;
    size_t start = 0;
    // The last line needs no newline: end becomes the text's size and start then passes it, which
    // ends the loop. Text that does end in a newline yields one more, empty line, which is
    // skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string line(text.substr(start, end - start));
        start = end + 1;
        ++line_number;
        // A '#' starts a comment, except inside quotes.
        bool quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            // Skips an escaped character just as tokenize does, so that \" does not seem to close
            // the quotes and expose a later '#'.
            if (line[i] == '\\' && quoted) {
                ++i;
            } else if (line[i] == '"') {
                quoted = !quoted;
            } else if (line[i] == '#' && !quoted) {
                line.erase(i);
                break;
            }
        }
        try {
            // Comments are cut before variables are replaced, so a "$" in a comment is never
            // looked up and a '#' in a value starts no comment. Values go in before the split into
            // tokens, so one with blanks needs quotes around its "$name".
            std::vector<std::string> tokens = tokenize(substitute(line, variables));
            // Blank and comment lines count toward the line number but add no step. They must
            // leave here, as the code after the branches writes to the last step.
            if (tokens.empty()) {
                continue;
            }
            const std::string command = tokens[0];
            std::vector<std::string> args(tokens.begin() + 1, tokens.end());
            if (command == "accept") {
                Port port = Port::MAIN;
                bool handshake = true;
                std::optional<Ivs> ivs;
                std::optional<std::chrono::milliseconds> within;
                for (const auto& arg : args) {
                    if (arg.rfind("within=", 0) == 0) {
                        within = millis(arg.substr(7));
                    } else if (arg == "redirect") {
                        port = Port::REDIRECT;
                    } else if (arg == "silent") {
                        handshake = false;
                    } else if (arg.rfind("iv=", 0) == 0 && arg.find(':') != std::string::npos) {
                        size_t colon = arg.find(':');
                        // The first IV is the client's send side and the second its receive side,
                        // as in Ivs. In iv=01020304:05060708 the colon is at 11, which leaves 8
                        // digits on either side.
                        ivs = Ivs{iv_of(arg.substr(3, colon - 3)), iv_of(arg.substr(colon + 1))};
                    } else {
                        throw SyntaxError("unknown accept option: " + arg);
                    }
                }
                scenario.accept(port, handshake, ivs);
                if (within) {
                    scenario.steps_.back().time = *within;
                }
            } else if (command == "send") {
                std::vector<size_t> splits;
                std::chrono::milliseconds gap(50);
                std::vector<std::string> fields;
                for (const auto& arg : args) {
                    if (arg.rfind("split=", 0) == 0) {
                        std::string list = arg.substr(6);
                        // Running while pos equals the size lets an empty last entry reach number,
                        // so "split=" and "split=4," are errors. "split=4,10" gives the offsets 4
                        // and 10.
                        for (size_t pos = 0; pos <= list.size();) {
                            size_t comma = list.find(',', pos);
                            if (comma == std::string::npos) {
                                comma = list.size();
                            }
                            splits.push_back(static_cast<size_t>(number(list.substr(pos, comma - pos), 0, 1 << 30)));
                            pos = comma + 1;
                        }
                    } else if (arg.rfind("gap=", 0) == 0) {
                        gap = millis(arg.substr(4));
                    } else {
                        // Options are taken out wherever they stand, and what remains makes up the
                        // packets in its order.
                        fields.push_back(arg);
                    }
                }
                scenario.send(packets_of(fields.begin(), fields.end()), std::move(splits), gap);
            } else if (command == "on") {
                const auto send_at = std::find(args.begin(), args.end(), "send");
                // Needs an opcode before the first "send" and at least one token after it.
                if (send_at == args.begin() || send_at == args.end() || send_at + 1 == args.end()) {
                    throw SyntaxError("on takes OPCODE [FIELD...] send PACKET...");
                }
                const Packet match = packet_of(std::vector<std::string>(args.begin(), send_at));
                scenario.on(match, packets_of(send_at + 1, args.end()));
            } else if (command == "field" && !args.empty()) {
                uint32_t seed = 1;
                std::chrono::milliseconds time(0);
                int64_t monster_hp = 0;
                std::string kit;
                std::string figures_path;
                for (size_t i = 1; i < args.size(); ++i) {
                    if (args[i].rfind("seed=", 0) == 0) {
                        seed = static_cast<uint32_t>(number(args[i].substr(5), 0, UINT32_MAX));
                    } else if (args[i].rfind("figures=", 0) == 0 && args[i].size() > 8) {
                        figures_path = args[i].substr(8);
                    } else if (args[i].rfind("kit=", 0) == 0) {
                        kit = args[i].substr(4);
                        // Refuses an empty "kit=" too, which field itself would take as no kit.
                        if (kit != "autoplay")
                            throw SyntaxError("unknown field kit: " + kit);
                    } else if (args[i].rfind("for=", 0) == 0) {
                        time = millis(args[i].substr(4));
                    } else if (args[i].rfind("fight=", 0) == 0) {
                        // Starts at 1 because 0 tells field that the monsters do not fight.
                        monster_hp = number(args[i].substr(6), 1, INT32_MAX);
                    } else {
                        throw SyntaxError("unknown field option: " + args[i]);
                    }
                }
                scenario.field(args[0], seed, time, monster_hp, kit, figures_path);
            } else if (command == "raw") {
                std::string hex;
                for (const auto& arg : args) {
                    // Joins the arguments before decoding, so the bytes may be written with or
                    // without blanks.
                    hex += arg;
                }
                scenario.raw(parse_hex(hex));
            } else if (command == "expect") {
                scenario.expect(expect_of(args));
            } else if (command == "quiet" && args.size() == 1) {
                scenario.quiet(millis(args[0]));
            } else if (command == "wait" && args.size() == 1) {
                scenario.wait(millis(args[0]));
            } else if (command == "close" && args.empty()) {
                scenario.close();
            } else if (command == "expect-close" && args.size() <= 1) {
                std::chrono::milliseconds time(2000);
                if (!args.empty()) {
                    if (args[0].rfind("within=", 0) != 0) {
                        throw SyntaxError("expect-close takes within=MS");
                    }
                    time = millis(args[0].substr(7));
                }
                scenario.expect_close(time);
            } else {
                // A known command with the wrong number of arguments also ends here, for example
                // "quiet" without a time.
                throw SyntaxError("unknown step or wrong arguments: " + command);
            }
            // Each branch above that does not throw has added exactly one step, so the last step
            // belongs to this line. The stored text has its comment removed but still shows the
            // "$name" forms.
            scenario.steps_.back().line = line_number;
            scenario.steps_.back().text = line;
        } catch (const std::invalid_argument& error) {
            // The first error ends the parse, and no partly built scenario is returned.
            throw std::invalid_argument("line " + std::to_string(line_number) + ": " + error.what());
        }
    }
    return scenario;
}

}  // namespace pq::testserver
