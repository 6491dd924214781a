#include "windows/harness/test_http_server.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

using t_clock = std::chrono::steady_clock;

const char* reason_of(int status)
{
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// A socket of 127.0.0.1 bound to a port the system picks; -1 after failing the test.
int bound_local_socket(unsigned short& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        ADD_FAILURE() << "no socket: errno " << errno;
        return -1;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ADD_FAILURE() << "cannot bind to 127.0.0.1: errno " << errno;
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

t_test_reply http_reply(int status, const std::string& body, bool with_length)
{
    std::string head = "HTTP/1.0 " + std::to_string(status) + " " + reason_of(status) + "\r\n";
    head += "Content-Type: text/plain\r\n";
    if (with_length) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return {head + "Connection: close\r\n\r\n" + body, false, {}};
}

t_test_reply silent_reply() { return {"", true, {}}; }

t_test_http_server::t_test_http_server(std::vector<t_test_reply> replies, std::chrono::milliseconds lifetime)
    : replies_(std::move(replies)), deadline_(t_clock::now() + lifetime)
{
    listener_ = bound_local_socket(port_);
    if (listener_ < 0) return;
    if (::listen(listener_, 4) != 0) {
        ADD_FAILURE() << "cannot listen: errno " << errno;
        return;
    }
    thread_ = std::thread(&t_test_http_server::serve, this);
}

t_test_http_server::~t_test_http_server()
{
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

std::vector<std::string> t_test_http_server::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::size_t> t_test_http_server::sent() const
{
    std::lock_guard lock(mutex_);
    return sent_;
}

namespace {

// Waits for events on fd in short slices, so that a stop or the deadline ends the wait soon; false
// when either came first.
bool wait_for(int fd, short events, const std::atomic<bool>& stop, t_clock::time_point deadline)
{
    while (!stop && t_clock::now() < deadline) {
        pollfd entry{fd, events, 0};
        if (::poll(&entry, 1, 20) > 0) return true;
    }
    return false;
}

}  // namespace

void t_test_http_server::serve()
{
    for (const t_test_reply& reply : replies_) {
        if (!wait_for(listener_, POLLIN, stop_, deadline_)) return;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;
        // A fixed send buffer keeps the kernel from growing it to megabytes on loopback, so what
        // was sent beyond what the client read stays small and the tests can bound it.
        const int send_buffer = 64 * 1024;
        ::setsockopt(client, SOL_SOCKET, SO_SNDBUF, &send_buffer, sizeof send_buffer);
        const bool go_on = serve_one(client, reply);
        ::close(client);
        if (!go_on) return;
    }
}

// False when the server's time ran out on this client.
bool t_test_http_server::serve_one(int client, const t_test_reply& reply)
{
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        if (!wait_for(client, POLLIN, stop_, deadline_)) return false;
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request.substr(0, request.find("\r\n\r\n")));
        sent_.push_back(0);
    }
    const std::size_t chunk_size = reply.byte_pause.count() > 0 ? 1 : 65536;
    std::size_t done = 0;
    while (done < reply.bytes.size()) {
        if (done > 0 && reply.byte_pause.count() > 0) std::this_thread::sleep_for(reply.byte_pause);
        if (!wait_for(client, POLLOUT, stop_, deadline_)) return false;
        const std::size_t chunk = std::min(reply.bytes.size() - done, chunk_size);
        const ssize_t put = ::send(client, reply.bytes.data() + done, chunk, MSG_NOSIGNAL);
        if (put <= 0) return true;  // the client went away
        done += static_cast<std::size_t>(put);
        std::lock_guard lock(mutex_);
        sent_.back() = done;
    }
    if (reply.hold) {
        // Until the client closes (recv gives 0 or an error) or the time is up.
        while (wait_for(client, POLLIN, stop_, deadline_))
            if (::recv(client, buffer, sizeof buffer, 0) <= 0) return true;
        return false;
    }
    ::shutdown(client, SHUT_WR);
    return true;
}

t_closed_port::t_closed_port() { socket_ = bound_local_socket(port_); }

t_closed_port::~t_closed_port()
{
    if (socket_ >= 0) ::close(socket_);
}
