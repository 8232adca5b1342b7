// testserver: runs a scenario script against one client and exits with 0 when
// it passed, 1 when it failed, 2 on a usage or script error.
//
//   testserver [--host H] [--port N] [--redirect-port N] [--key HEX] [--quiet] SCRIPT|-
//
// The first line of output is "listening PORT REDIRECT_PORT" (useful with port
// 0, the default, which picks free ports); then the log of every packet sent
// and received unless --quiet; then "PASSED" or "FAILED: why". The script
// syntax is described in scenario.h; $port, $redirect_port and $host are
// replaced by the server's own values.
#include "testserver/test_server.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: testserver [--host H] [--port N] [--redirect-port N] [--key HEX] [--quiet] SCRIPT|-\n";
    return 2;
}

bool port_of(const std::string& text, uint16_t& port) {
    try {
        size_t used = 0;
        unsigned long value = std::stoul(text, &used);
        if (used != text.size() || value > 65535) {
            return false;
        }
        port = static_cast<uint16_t>(value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    pq::testserver::Options options;
    bool quiet = false;
    std::string script_path;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool has_value = i + 1 < argc;
        if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--host" && has_value) {
            options.host = argv[++i];
        } else if (arg == "--port" && has_value) {
            if (!port_of(argv[++i], options.port)) {
                return usage();
            }
        } else if (arg == "--redirect-port" && has_value) {
            if (!port_of(argv[++i], options.redirect_port)) {
                return usage();
            }
        } else if (arg == "--key" && has_value) {
            options.key = argv[++i];
        } else if (script_path.empty() && (arg == "-" || arg.rfind("--", 0) != 0)) {
            script_path = arg;
        } else {
            return usage();
        }
    }
    if (script_path.empty()) {
        return usage();
    }

    std::ostringstream text;
    if (script_path == "-") {
        text << std::cin.rdbuf();
    } else {
        std::ifstream file(script_path, std::ios::binary);
        if (!file) {
            std::cerr << "testserver: cannot read " << script_path << "\n";
            return 2;
        }
        text << file.rdbuf();
    }

    try {
        if (!quiet) {
            options.echo = &std::cout;
        }
        pq::testserver::TestServer server(options);
        pq::testserver::Scenario scenario = server.parse(text.str());
        std::cout << "listening " << server.port() << " " << server.redirect_port() << std::endl;
        pq::testserver::Result result = server.run(scenario);
        if (quiet) {
            std::cout << (result.passed ? "PASSED" : "FAILED: " + result.failure) << std::endl;
        }
        return result.passed ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "testserver: " << error.what() << "\n";
        return 2;
    }
}
