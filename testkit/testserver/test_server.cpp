/*
 * Plays a scripted server for one client at a time. TestServer::run walks the scenario's steps in
 * order through run_step, which opens, uses and drops the single Connection; the first step that
 * yields a failure text ends the run. Connection gathers bytes, cuts and decrypts whole packets
 * and hands each to the server to log, keep and answer. Log, bodies and result are shared with
 * other threads under a mutex, while two atomic flags carry the stop request and the end of a
 * started scenario. After start(), wait() or pump() joins the thread and collects the result.
 */
#include "testserver/test_server.h"

#include "testserver/body_text.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"

#include <algorithm>
#include <random>
#include <sstream>
#include <stdexcept>

namespace pq::testserver {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The longest single wait in the loops that check stopping_, so they notice a stop after about 20
// ms even when their deadline is far off.
constexpr milliseconds SLICE{20};

// A deadline that has passed gives 0, never a negative time. The cast cuts off fractions, so 0 can
// also mean that less than a millisecond is left; callers compare the clock itself to tell whether
// time is up.
milliseconds left_until(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    return std::max(left, milliseconds(0));
}

// Appends to a store that keeps its newest `limit` entries and counts the
// ones it lets go.
template <typename T>
void keep_newest(std::deque<T>& store, uint64_t& earlier, size_t limit, const T& entry) {
    // With a limit of 0 the store stays empty, and pop_front on an empty deque is undefined, so
    // the entry is only counted.
    if (limit == 0) {
        ++earlier;
        return;
    }
    // With a limit of 3 and a, b, c in the store, adding d drops a and raises the count to 1.
    if (store.size() >= limit) {
        store.pop_front();
        ++earlier;
    }
    store.push_back(entry);
}

}  // namespace

std::string Result::report() const {
    std::ostringstream out;
    out << (passed ? "passed" : "FAILED: " + failure) << "\n";
    if (earlier_lines > 0) {
        out << "  (" << earlier_lines << " earlier lines not kept)\n";
    }
    for (const auto& line : log) {
        out << "  " << line << "\n";
    }
    return out.str();
}

// The stop flag is held by reference and must outlive the connection. Here it is a member of the
// server, while the connection lives inside run().
Connection::Connection(TcpSocket socket, const PacketCipher::Key& key, std::function<void(const std::string&)> log,
                       std::function<void(const std::vector<uint8_t>&)> keep, const std::atomic<bool>& stopping)
    : socket_(std::move(socket)), log_(std::move(log)), keep_(std::move(keep)), stopping_(stopping) {
    cipher_.set_key(key);
}

bool Connection::handshake(const std::optional<Scenario::Ivs>& ivs) {
    Scenario::Ivs chosen;
    if (ivs) {
        chosen = *ivs;
    } else {
        std::random_device device;
        for (auto* iv : {&chosen.first, &chosen.second}) {
            for (auto& b : *iv) {
                b = static_cast<uint8_t>(device());
            }
        }
    }
    // Bytes 0..6 and 15 carry nothing the client reads: a length, a version
    // and a locale, as a server would put them.
    std::vector<uint8_t> bytes = {0x0E, 0x00, 0x53, 0x00, 0x01, 0x00, 0x31};
    // The client's send IV fills bytes 7 to 10 and its receive IV bytes 11 to 14; with the byte
    // after them that makes 7 + 4 + 4 + 1 = 16.
    bytes.insert(bytes.end(), chosen.first.begin(), chosen.first.end());
    bytes.insert(bytes.end(), chosen.second.begin(), chosen.second.end());
    bytes.push_back(0x08);
    // The server sends with the client's receive IV and receives with its send IV.
    cipher_.set_ivs(chosen.second, chosen.first);
    log_("handshake: client send IV " + to_hex(chosen.first.data(), 4) + ", receive IV " +
         to_hex(chosen.second.data(), 4));
    return socket_.send_all(bytes.data(), bytes.size());
}

// Each call moves the send IV on, so frames must reach the client in the order they were made, and
// none may be left out.
std::vector<uint8_t> Connection::frame(const Packet& packet) {
    std::vector<uint8_t> body = packet.body();
    // Checked before the cipher is used, so a refused body leaves the send IV where it was. run()
    // turns the exception into the step's failure.
    if (body.size() > 0xFFFF) {
        throw std::invalid_argument("a packet body holds at most 65535 bytes");
    }
    PacketCipher::Header header = cipher_.make_header(body.size());
    cipher_.encrypt(body.data(), body.size());
    std::vector<uint8_t> bytes(header.size() + body.size());
    std::copy(header.begin(), header.end(), bytes.begin());
    std::copy(body.begin(), body.end(), bytes.begin() + static_cast<long>(header.size()));
    // The local body is encrypted by now, so the log line takes the plain one from the packet
    // again.
    log_(std::string("send ").append(body_text(packet.body(), Sender::SERVER)));
    return bytes;
}

bool Connection::write(const std::vector<uint8_t>& bytes) {
    return socket_.send_all(bytes.data(), bytes.size());
}

// Waits for one batch of bytes and returns true only when it was added to pending_. False covers a
// stop, the deadline, a closed client and a failure; closed_ and error_ tell the last two apart
// from the others.
bool Connection::fill(Clock::time_point deadline) {
    for (;;) {
        if (stopping_) {
            return false;
        }
        // With no time left the slice is 0, and the socket is still asked once, so bytes that have
        // already arrived are taken even at the deadline.
        milliseconds slice = std::min(left_until(deadline), SLICE);
        int ready = socket_.wait_readable(static_cast<int>(slice.count()));
        if (ready < 0) {
            error_ = "the connection failed";
            return false;
        }
        if (ready > 0) {
            uint8_t buffer[65536];
            long count = socket_.receive(buffer, sizeof(buffer));
            // Tested ahead of the other counts, so that a wake-up without data is not taken for a
            // close, a reset or a number of bytes.
            if (count == TcpSocket::RECEIVE_NOTHING) {
                continue;
            }
            if (count == 0) {
                closed_ = true;
                log_("the client closed the connection");
                return false;
            }
            if (count < 0) {
                // A client that closes with unread bytes resets the connection.
                closed_ = true;
                log_("the client reset the connection");
                return false;
            }
            pending_.insert(pending_.end(), buffer, buffer + count);
            return true;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
    }
}

std::optional<std::vector<uint8_t>> Connection::receive(milliseconds wait) {
    // Packets that pump() read ahead go first, which keeps the order of arrival. They come back
    // without being logged or answered a second time, even if the connection has closed since.
    if (!ready_.empty()) {
        std::vector<uint8_t> body = std::move(ready_.front());
        ready_.pop_front();
        return body;
    }
    return read_packet(Clock::now() + wait);
}

// A closed or broken connection neither shortens this wait nor fails it. The state stays in
// closed_ and error_, where the next receiving step finds it.
void Connection::pump(Clock::time_point deadline) {
    while (!stopping_ && Clock::now() < deadline) {
        std::optional<std::vector<uint8_t>> body = read_packet(deadline);
        if (!body) {
            if (!error_.empty() || closed_) {
                // Nothing more can come: the rest of the time just passes.
                while (!stopping_ && Clock::now() < deadline)
                    std::this_thread::sleep_for(std::min(left_until(deadline), SLICE));
            }
            return;
        }
        ready_.push_back(std::move(*body));
    }
}

// Cuts one packet from pending_, reading more only while it is incomplete. Whole packets that
// arrived before a close are therefore still delivered, whereas an error is final: once a header
// is wrong, the start of the next packet is unknown.
std::optional<std::vector<uint8_t>> Connection::read_packet(Clock::time_point deadline) {
    for (;;) {
        if (!error_.empty()) {
            return std::nullopt;
        }
        if (pending_.size() >= 4) {
            // The word is little-endian: bytes 34 12 give 0x1234. It has to match the current
            // receive IV before the length is used, since a header out of step with the cipher
            // states no meaningful length.
            auto word0 = static_cast<uint16_t>(pending_[0] | pending_[1] << 8);
            if (word0 != PacketCipher::header_word(cipher_.receive_iv())) {
                error_ = "a header does not carry the client's send IV: " + to_hex(pending_.data(), 4);
                return std::nullopt;
            }
            size_t length = PacketCipher::header_length(pending_.data());
            // A body starts with its two-byte opcode, so a shorter one cannot be a packet.
            if (length < 2) {
                error_ = "a header states a body of " + std::to_string(length) + " bytes";
                return std::nullopt;
            }
            // A stated length of 10 needs 14 pending bytes. With fewer, nothing is removed and the
            // header is checked again after the next fill.
            if (pending_.size() >= 4 + length) {
                std::vector<uint8_t> body(pending_.begin() + 4, pending_.begin() + 4 + static_cast<long>(length));
                pending_.erase(pending_.begin(), pending_.begin() + 4 + static_cast<long>(length));
                cipher_.decrypt(body.data(), body.size());
                log_("recv " + body_text(body, Sender::CLIENT));
                if (keep_) {
                    keep_(body);
                }
                // Runs before the body is returned, so a rule's reply is written before the step
                // that waits for this packet goes on.
                if (on_receive) {
                    on_receive(*this, body);
                }
                return body;
            }
        }
        if (closed_ || !fill(deadline)) {
            return std::nullopt;
        }
    }
}

void Connection::close() {
    socket_.close();
}

TestServer::TestServer() : TestServer(Options()) {}

TestServer::TestServer(Options options) : options_(std::move(options)) {
    auto key = PacketCipher::parse_key(options_.key);
    if (!key) {
        throw std::invalid_argument("the test server's key must be 64 hex digits");
    }
    key_ = *key;
    // Both listeners open in the constructor, so the real port numbers are known before a script
    // is parsed or a client configured, even when the options ask for a free port.
    if (!main_.listen(options_.host, options_.port)) {
        throw std::runtime_error("the test server cannot listen on " + options_.host + " port " +
                                 std::to_string(options_.port));
    }
    if (!redirect_.listen(options_.host, options_.redirect_port)) {
        throw std::runtime_error("the test server cannot listen on " + options_.host + " port " +
                                 std::to_string(options_.redirect_port));
    }
}

TestServer::~TestServer() {
    // The thread works on this object's members, and destroying a joinable std::thread ends the
    // program, so it is told to stop and joined first.
    stop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void TestServer::log(const std::string& line) {
    // std::mutex is not recursive, so this must not be called with the lock held. run() holds it
    // when it reports the outcome and writes that line to echo itself.
    std::lock_guard lock(mutex_);
    keep_newest(log_, earlier_lines_, options_.keep_last, line);
    if (options_.echo != nullptr) {
        *options_.echo << line << std::endl;
    }
}

void TestServer::keep(const std::vector<uint8_t>& body) {
    std::lock_guard lock(mutex_);
    keep_newest(received_, earlier_bodies_, options_.keep_last, body);
}

Result TestServer::progress() {
    std::lock_guard lock(mutex_);
    return snapshot();
}

Result TestServer::snapshot() const {
    // Copies everything, so the caller's result does not change as the scenario goes on. Until
    // run() stores the outcome, passed is false and failure is empty.
    Result result = result_;
    result.log.assign(log_.begin(), log_.end());
    result.earlier_lines = earlier_lines_;
    result.received.assign(received_.begin(), received_.end());
    result.earlier_bodies = earlier_bodies_;
    return result;
}

Scenario TestServer::parse(std::string_view script) const {
    return Scenario::parse(script, {{"port", std::to_string(port())},
                                    {"redirect_port", std::to_string(redirect_port())},
                                    {"host", options_.host}});
}

void TestServer::start(std::string_view script) {
    start(parse(script));
}

void TestServer::start(Scenario scenario) {
    // Assigning to a joinable std::thread ends the program. This waits for the previous scenario
    // to end by itself; it does not stop it.
    if (thread_.joinable()) {
        thread_.join();
    }
    // Both flags are set before the thread exists, so a wait() right after start() does not take
    // the old done_ for this scenario's end, and an early stop() is not wiped out.
    stopping_ = false;
    done_ = false;
    thread_ = std::thread([this, scenario = std::move(scenario)] {
        run(scenario);
        // Set after run() has stored the outcome, so whoever sees it true finds the result
        // complete.
        done_ = true;
    });
}

Result TestServer::run(const Scenario& scenario) {
    {
        std::lock_guard lock(mutex_);
        result_ = Result();
        log_.clear();
        received_.clear();
        earlier_lines_ = 0;
        earlier_bodies_ = 0;
    }
    // Rules belong to one run; any left over would answer the next scenario's client.
    replies_.clear();
    std::unique_ptr<Connection> connection;

    std::string failure;
    int index = 0;
    for (const auto& step : scenario.steps()) {
        ++index;
        // A step may throw, as frame() does for an oversized body. An exception leaving the
        // thread's function would end the whole program, so it becomes the step's failure.
        try {
            failure = run_step(step, connection);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // Steps cut short by a stop can return an empty text, which would otherwise count as
        // success. A step's own failure text is kept.
        if (stopping_ && failure.empty()) {
            failure = "stopped";
        }
        if (!failure.empty()) {
            // Steps without a script line are named by their position, counted from 1.
            std::string where = step.line > 0 ? "line " + std::to_string(step.line) + " (" + step.text + ")"
                                              : "step " + std::to_string(index);
            failure = where + ": " + failure;
            break;
        }
    }
    connection.reset();

    std::lock_guard lock(mutex_);
    result_.failure = failure;
    result_.passed = failure.empty();
    if (options_.echo != nullptr) {
        *options_.echo << (result_.passed ? "PASSED" : "FAILED: " + failure) << std::endl;
    }
    return snapshot();
}

void TestServer::answer(Connection& client, const std::vector<uint8_t>& body) {
    const std::vector<Packet>* replies = nullptr;
    size_t longest = 0;
    for (const auto& [match, packets] : replies_) {
        // With rules for 18 00 and 18 00 01, the body 18 00 01 05 gets the second rule's replies.
        // The >= lets an empty match, of length 0, serve as the fallback for bodies that no longer
        // rule fits.
        if (match.size() <= body.size() && match.size() >= longest &&
            std::equal(match.begin(), match.end(), body.begin())) {
            replies = &packets;
            longest = match.size();
        }
    }
    if (replies == nullptr) {
        return;
    }
    std::vector<uint8_t> bytes;
    for (const auto& packet : *replies) {
        std::vector<uint8_t> framed = client.frame(packet);
        bytes.insert(bytes.end(), framed.begin(), framed.end());
    }
    client.write(bytes);
}

// Returns an empty text for success and the reason for a failure. The step's time is a limit for
// most kinds, but for SEND it is the pause between pieces.
std::string TestServer::run_step(const Scenario::Step& step, std::unique_ptr<Connection>& connection) {
    using Kind = Scenario::Step::Kind;
    const auto deadline = Clock::now() + step.time;
    // These three kinds work without a client; the others use the connection without checking it
    // again.
    if (step.kind != Kind::ACCEPT && step.kind != Kind::WAIT && step.kind != Kind::ON && !connection) {
        return "no client is connected (accept first)";
    }
    switch (step.kind) {
        case Kind::ACCEPT: {
            TcpListener& listener = step.port == Port::MAIN ? main_ : redirect_;
            // The old client is dropped before the wait for a new one, so there is at most one at
            // a time.
            connection.reset();
            while (!stopping_) {
                TcpSocket socket = listener.accept(static_cast<int>(std::min(left_until(deadline), SLICE).count()));
                if (socket.is_open()) {
                    log("accepted a client on port " + std::to_string(listener.port()));
                    connection = std::make_unique<Connection>(
                        std::move(socket), key_, [this](const std::string& line) { log(line); },
                        [this](const std::vector<uint8_t>& body) { keep(body); }, stopping_);
                    // Set before anything is read from this client, so its first packet can
                    // already be answered.
                    connection->on_receive = [this](Connection& client, const std::vector<uint8_t>& body) {
                        answer(client, body);
                    };
                    if (step.handshake) {
                        if (!connection->handshake(step.ivs)) {
                            return "the handshake could not be sent";
                        }
                        std::this_thread::sleep_for(options_.handshake_settle);
                    }
                    return "";
                }
                // Checked after the attempt, so a time of 0 still tries once for a client that is
                // already waiting.
                if (Clock::now() >= deadline) {
                    return "no client within " + std::to_string(step.time.count()) + " ms";
                }
            }
            // Reached only on a stop; run() turns the empty text into "stopped".
            return "";
        }
        case Kind::SEND: {
            // All packets are framed into one run of bytes first, so a split can fall inside a
            // header or span several packets.
            std::vector<uint8_t> bytes;
            for (const auto& packet : step.packets) {
                std::vector<uint8_t> framed = connection->frame(packet);
                bytes.insert(bytes.end(), framed.begin(), framed.end());
            }
            std::vector<size_t> cuts = step.splits;
            // For 30 bytes and splits 10, 4, 10 the cuts become 4, 10, 10, 30. The pieces are 4, 6
            // and 20 bytes long, and the repeated 10 is skipped.
            std::sort(cuts.begin(), cuts.end());
            cuts.push_back(bytes.size());
            size_t from = 0;
            for (size_t cut : cuts) {
                // A split beyond the end is pulled back to it, so the iterators below stay within
                // the bytes.
                cut = std::min(cut, bytes.size());
                if (cut <= from && cut != bytes.size()) {
                    continue;
                }
                if (from > 0) {
                    std::this_thread::sleep_for(step.time);
                }
                if (!connection->write(std::vector<uint8_t>(bytes.begin() + static_cast<long>(from),
                                                            bytes.begin() + static_cast<long>(cut)))) {
                    return "the client is gone";
                }
                from = cut;
            }
            return "";
        }
        case Kind::RAW:
            // Raw bytes go out as they are, without header or encryption, and leave the send IV
            // unchanged.
            log("raw " + to_hex(step.raw.data(), step.raw.size()));
            return connection->write(step.raw) ? "" : "the client is gone";
        case Kind::EXPECT: {
            const Expect& expect = *step.expect;
            // Packets with other opcodes are passed over, but the deadline stays the same for all
            // of them, so a busy client cannot stretch the wait. The first packet with the right
            // opcode decides: a mismatch fails at once.
            for (;;) {
                auto body = connection->receive(left_until(deadline));
                if (!body) {
                    if (!connection->error().empty()) {
                        return connection->error();
                    }
                    if (connection->closed()) {
                        return "the client closed the connection before sending " + std::to_string(expect.opcode());
                    }
                    return "no packet with opcode " + std::to_string(expect.opcode()) + " within " +
                           std::to_string(step.time.count()) + " ms";
                }
                // The opcode is little-endian: a body starting with 18 00 has opcode 24.
                if (body->size() >= 2 && (body->at(0) | body->at(1) << 8) == expect.opcode()) {
                    std::string mismatch = expect.mismatch(*body);
                    return mismatch.empty() ? "" : "packet " + std::to_string(expect.opcode()) + ": " + mismatch;
                }
                log("  (passed over while waiting for " + std::to_string(expect.opcode()) + ")");
            }
        }
        case Kind::QUIET: {
            // A packet that came during an earlier WAIT and was not yet received fails this step
            // too, because receive() returns those first. A client that closes counts as quiet.
            auto body = connection->receive(step.time);
            if (body) {
                return "the client sent " + body_text(*body, Sender::CLIENT) + " where nothing was expected";
            }
            return connection->error();
        }
        case Kind::WAIT:
            if (connection) {
                connection->pump(deadline);
                return "";
            }
            // Without a client there is nothing to read or answer, so the time passes in slices
            // that notice a stop.
            while (!stopping_ && Clock::now() < deadline) {
                std::this_thread::sleep_for(std::min(left_until(deadline), SLICE));
            }
            return "";
        case Kind::CLOSE:
            log("closing the connection");
            connection.reset();
            return "";
        case Kind::EXPECT_CLOSE: {
            // Any packet still unread fails the step, even if the client closed right after it. A
            // reset counts as closing, since fill() sets closed_ for both.
            auto body = connection->receive(step.time);
            if (body) {
                return "the client sent " + body_text(*body, Sender::CLIENT) + " instead of closing";
            }
            if (connection->closed()) {
                return "";
            }
            if (!connection->error().empty()) {
                return connection->error();
            }
            return "the client did not close the connection within " + std::to_string(step.time.count()) + " ms";
        }
        case Kind::CALL:
            return step.call(*connection);
        case Kind::ON:
            // Replaces an earlier rule with the same match. Rules stay in force until the run
            // ends, also for clients accepted later.
            replies_[step.reply_to] = step.packets;
            return "";
    }
    return "unknown step";
}

Result TestServer::wait(milliseconds timeout) {
    return pump({}, timeout);
}

// poll runs on the calling thread without the lock held, so it may call progress().
Result TestServer::pump(const std::function<void()>& poll, milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!done_ && Clock::now() < deadline) {
        if (poll) {
            poll();
        }
        std::this_thread::sleep_for(milliseconds(1));
    }
    // Read before the stop and the join: joining lets the thread set done_, and the overrun would
    // go unnoticed.
    bool timed_out = !done_;
    stop();
    if (thread_.joinable()) {
        thread_.join();
    }
    std::lock_guard lock(mutex_);
    if (timed_out) {
        result_.passed = false;
        result_.failure = "the scenario did not end within " + std::to_string(timeout.count()) + " ms; " +
                          result_.failure;
    }
    return snapshot();
}

void TestServer::stop() {
    // Only raises the flag and returns at once; the loops notice it, and joining is left to the
    // caller. A finished scenario is left alone.
    if (!done_) {
        stopping_ = true;
    }
}

void configure_client(const TestServer& server) {
    Configuration::get<ServerIP>().set_string(server.host());
    // The port comes from the listener, because the one in the options may be 0.
    Configuration::get<ServerPort>().set_string(std::to_string(server.port()));
    Configuration::get<CipherKey>().set_string(server.key());
}

std::string client_settings(const TestServer& server) {
    return "# Connection\nServerIP = " + server.host() + "\nServerPort = " + std::to_string(server.port()) +
           "\nCipherKey = " + server.key() + "\n" +
           // A test reads the window a few times a second: 30 frames are plenty, and
           // the software renderer's time goes to the client and test beside it.
           "FPSCap = 30\n";
}

}  // namespace pq::testserver
