#pragma once

// A small HTTP server for tests of the update check, in a thread of the test, on 127.0.0.1 and a
// port the system picks. It takes one connection for each reply of its list, in order: reads the
// request, sends the reply's bytes and closes, then stops by itself. It also stops once its time
// is up or the object goes, so it never outlives the test. Nothing but this machine can reach it.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct t_test_reply {
    std::string bytes;
    // After the bytes, keeps the connection open until the client goes or the time is up.
    bool hold = false;
    // Sends the bytes one at a time, this long apart.
    std::chrono::milliseconds byte_pause{0};
};

// A whole answer with the status line and, unless told otherwise, a Content-Length.
t_test_reply http_reply(int status, const std::string& body, bool with_length = true);
// Accepts, reads the request and never answers.
t_test_reply silent_reply();

class t_test_http_server {
public:
    explicit t_test_http_server(std::vector<t_test_reply> replies,
                                std::chrono::milliseconds lifetime = std::chrono::minutes(2));
    ~t_test_http_server();
    t_test_http_server(const t_test_http_server&) = delete;
    t_test_http_server& operator=(const t_test_http_server&) = delete;

    unsigned short port() const { return port_; }
    // The requests received so far (their head, up to the blank line), oldest first.
    std::vector<std::string> requests() const;
    // Bytes sent of each reply so far; a client that stops reading cuts it short.
    std::vector<std::size_t> sent() const;

private:
    void serve();
    bool serve_one(int client, const t_test_reply& reply);

    std::vector<t_test_reply> replies_;
    std::chrono::steady_clock::time_point deadline_;
    int listener_ = -1;
    unsigned short port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::vector<std::size_t> sent_;
    std::thread thread_;
};

// A port of 127.0.0.1 that refuses connections for as long as this lives (bound, never listening).
class t_closed_port {
public:
    t_closed_port();
    ~t_closed_port();
    t_closed_port(const t_closed_port&) = delete;
    t_closed_port& operator=(const t_closed_port&) = delete;
    unsigned short port() const { return port_; }

private:
    int socket_ = -1;
    unsigned short port_ = 0;
};
