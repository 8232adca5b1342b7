/*
 * Moves packets over one server connection. Bytes taken by read() go to process(), which gathers a
 * 4-byte header and then a body over as many receives as that needs, decrypts the body in place
 * and dispatches it; write() sends one packet the other way. Both work only while connected_ is
 * true, which takes a cipher key and an open socket. The framing counters carry a half-received
 * packet over to the next read(), and connect() clears them.
 */
#include "net/session.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"

#include <algorithm>
#include <exception>
#include <iostream>

namespace pq {

namespace {

const char* const BAD_CIPHER_KEY =
    " The CipherKey setting must hold the server's 32-byte key as 64 hexadecimal digits.";

}  // namespace

Session::Session() : body_(new uint8_t[BODY_BUFFER_SIZE]()) {}

Session::~Session() {
    if (connected_) {
        socket_.close();
    }
}

bool Session::load_cipher_key() {
    auto key = PacketCipher::parse_key(Configuration::get<CipherKey>().get_string());
    if (!key) {
        return false;
    }
    cipher_.set_key(*key);
    return true;
}

InitError Session::init() {
    if (!load_cipher_key()) {
        // Counts as a connect attempt that could not even start.
        ++connect_count_;
        clear_framing();
        connected_ = false;
        return {init_code::CONNECTION, BAD_CIPHER_KEY};
    }
    std::string host = Configuration::get<ServerIP>().get_string();
    std::string port = Configuration::get<ServerPort>().get_string();
    return connect(host, port) ? InitError{init_code::SUCCESS, ""} : InitError{init_code::CONNECTION, ""};
}

void Session::clear_framing() {
    header_bytes_ = 0;
    body_bytes_ = 0;
    body_length_ = 0;
}

bool Session::connect(const std::string& host, const std::string& port) {
    ++connect_count_;
    clear_framing();
    connected_ = cipher_.has_key() && socket_.open(host, port);
    if (connected_) {
        // The handshake is still in the socket's buffer at this point. read() takes packet bytes
        // from that same buffer, so the seeding cannot wait.
        cipher_.seed(socket_.buffer());
    }
    return connected_;
}

void Session::reconnect() {
    // The result can be ignored: a bad setting leaves an earlier key in place, and connect() fails
    // without opening the socket when there is none.
    load_cipher_key();
    reconnect_to(Configuration::get<ServerIP>().get_string(), Configuration::get<ServerPort>().get_string());
}

void Session::reconnect_to(const std::string& host, const std::string& port) {
    if (socket_.close()) {
        connect(host, port);
    } else {
        connected_ = false;
    }
}

void Session::read() {
    size_t count = socket_.receive(connected_);
    if (count != 0) {
        process(socket_.buffer(), count);
    }
}

void Session::process(const uint8_t* bytes, size_t count) {
    const size_t connect_count = connect_count_;
    // A handler may reconnect during dispatch and leave connected_ true. The changed counter then
    // ends the loop, so the old stream's remaining bytes are not framed as the new one's.
    while (count > 0 && connected_ && connect_count_ == connect_count) {
        if (body_length_ == 0) {
            size_t take = std::min(count, header_.size() - header_bytes_);
            std::copy_n(bytes, take, header_.data() + header_bytes_);
            header_bytes_ += take;
            bytes += take;
            count -= take;
            if (header_bytes_ < header_.size()) {
                return;
            }
            body_length_ = PacketCipher::header_length(header_.data());
            header_bytes_ = 0;
            if (body_length_ < 2) {
                // Not a packet of this protocol: drop the connection quietly.
                socket_.close();
                connected_ = false;
                clear_framing();
                return;
            }
        }

        // With 6 bytes of a 10-byte body already here, a receive of 9 gives 4 to this body and 5
        // to what follows. If the receive ended with the header, this takes 0 and the check below
        // returns.
        size_t take = std::min(count, body_length_ - body_bytes_);
        std::copy_n(bytes, take, body_.get() + body_bytes_);
        body_bytes_ += take;
        bytes += take;
        count -= take;
        if (body_bytes_ < body_length_) {
            return;
        }

        // Clearing zeroes the length, so it is copied first. Clearing comes before dispatch so
        // that a handler that throws or reconnects leaves no finished packet in the counters.
        size_t length = body_length_;
        cipher_.decrypt(body_.get(), length);
        clear_framing();
        try {
            dispatcher_.dispatch(reinterpret_cast<const int8_t*>(body_.get()), length);
        } catch (const std::exception&) {
            // The packet is lost; the ones after it are still handled.
        }
    }
}

void Session::write(int8_t* bytes, size_t length) {
    if (!connected_) {
        return;
    }
    if (length > MAX_BODY_LENGTH) {
        // A header states at most 65535 bytes; a longer body would put the
        // stream out of step with the server for good.
        std::cout << "[Net] Packet of " << length << " bytes not sent: longer than " << MAX_BODY_LENGTH
                  << std::endl;
        return;
    }
    auto* body = reinterpret_cast<uint8_t*>(bytes);
    // The header must come from the send IV as it is before encrypt() runs.
    PacketCipher::Header header = cipher_.make_header(length);
    cipher_.encrypt(body, length);
    socket_.send(header.data(), header.size());
    socket_.send(body, length);
}

}  // namespace pq
