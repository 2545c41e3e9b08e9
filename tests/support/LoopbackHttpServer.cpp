/*
 * Serves canned HTTP replies from a background thread so that a test can drive a real client
 * against it. The constructor binds and listens, then starts the thread, which loops in serve()
 * waiting for a connection, passes it to answer() and closes it. The test's thread and the
 * server's share the reply table and the request log, both guarded by mutex_, while the atomic
 * stopping_ tells the loops to end.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

// send() may take only part of the data, so this loops until all of it is handed over.
// MSG_NOSIGNAL turns a client that hung up into a false return; without it SIGPIPE would end the
// test process.
bool sendAll(int socket, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<size_t>(n);
    }
    return true;
}

// No Content-Length line when `length` is npos: the body then ends when the connection closes.
std::string head(int status, const std::string& contentType, size_t length) {
    const std::string size = length == std::string::npos ? "" : "\r\nContent-Length: " + std::to_string(length);
    return "HTTP/1.1 " + std::to_string(status) + " Answer\r\nContent-Type: " + contentType + size +
           "\r\nConnection: close\r\n\r\n";
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, which getsockname() reads back below. If any step
    // fails, port_ stays 0.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(listener_, 16) == 0 &&
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port_ = ntohs(address.sin_port);
    }
    thread_ = std::thread([this]() { serve(); });
}

// The order matters: the thread polls listener_ until it has seen the flag, so the socket may be
// closed only after the join.
LoopbackHttpServer::~LoopbackHttpServer() {
    stopping_ = true;
    thread_.join();
    ::close(listener_);
}

std::string LoopbackHttpServer::baseAddress() const { return "http://127.0.0.1:" + std::to_string(port_); }

void LoopbackHttpServer::setReply(const std::string& path, Reply reply) {
    const std::lock_guard<std::mutex> lock(mutex_);
    replies_[path] = std::move(reply);
}

std::vector<std::string> LoopbackHttpServer::requests() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void LoopbackHttpServer::serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 50 ms limit lets an idle loop notice stopping_ soon.
        if (::poll(&waiting, 1, 50) <= 0) {
            continue;
        }
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) {
            answer(client);
            ::close(client);
        }
    }
}

void LoopbackHttpServer::answer(int client) {
    std::string request;
    char buffer[1024];
    // Reads up to the blank line that ends the headers; a request body is not waited for.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd readable{client, POLLIN, 0};
        // A client silent for two seconds is dropped, neither recorded nor answered.
        if (::poll(&readable, 1, 2000) <= 0) {
            return;
        }
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return;
        }
        request.append(buffer, static_cast<size_t>(n));
    }
    const size_t targetStart = request.find(' ') + 1;
    // For "GET /a?x=1 HTTP/1.1" the target starts at 4 and the next space is at 10, giving
    // "/a?x=1".
    const std::string target = request.substr(targetStart, request.find(' ', targetStart) - targetStart);
    Reply reply{404, "Not found", Mode::Whole, "text/plain"};
    {
        // The reply is copied so the lock is gone before any slow sending. Logging comes first, so
        // a client holding its answer finds its request in requests().
        const std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(target);
        const auto found = replies_.find(target.substr(0, target.find('?')));
        if (found != replies_.end()) {
            reply = found->second;
        }
    }
    switch (reply.mode) {
        case Mode::Delayed:
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            [[fallthrough]];
        case Mode::Whole:
            sendAll(client, head(reply.status, reply.contentType, reply.body.size()) + reply.body);
            break;
        case Mode::Unsized:
            sendAll(client, head(reply.status, reply.contentType, std::string::npos) + reply.body);
            break;
        case Mode::Truncated:
            // A 5-byte body is announced as 20; the added 10 keeps the promise too large even for
            // an empty body.
            sendAll(client, head(reply.status, reply.contentType, reply.body.size() * 2 + 10) + reply.body);
            break;
        case Mode::Endless:
            // No length: an announced one beyond the client's cap would end the transfer at once.
            sendAll(client, head(reply.status, reply.contentType, std::string::npos) + reply.body);
            // Ends when the client hangs up or the destructor sets stopping_.
            while (!stopping_ && sendAll(client, " ")) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            break;
    }
}
