// A small HTTP/1.1 server on 127.0.0.1 for network tests: one thread, one connection at a time, answers
// chosen per path, and a record of every request target it saw. Plain HTTP only.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
public:
    enum class Mode {
        Whole,      // the body with a matching Content-Length
        Truncated,  // announces more bytes than it sends, then closes
        Endless,    // sends a byte now and then and never finishes
        Delayed,    // the whole body after half a second
        Unsized,    // the body without a Content-Length, ended by closing the connection
    };
    struct Reply {
        int status = 200;
        std::string body;
        Mode mode = Mode::Whole;
        std::string contentType = "application/json";
    };

    LoopbackHttpServer();  // listens on a free port at once
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    std::string baseAddress() const;  // "http://127.0.0.1:<port>"

    // The reply for requests whose path (before "?") is `path`; 404 for paths without one.
    void setReply(const std::string& path, Reply reply);
    // Request targets (path and query) in arrival order.
    std::vector<std::string> requests() const;

private:
    void serve();
    void answer(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
