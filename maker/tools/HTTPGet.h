// A download on a worker thread, whose events all run on the user-interface thread.
#pragma once

#include "platform/system/Http.h"

#include <QObject>

#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>

namespace qb::maker {

/// Starts at once. Destroying it stops the download, waits for the thread and drops the events still on
/// their way.
class THTTPGetThread {
public:
    /// It may destroy the worker.
    using ProgressEvent = std::function<void(std::uint64_t total, std::uint64_t soFar)>;
    /// With the body, or with nothing after a failure. It may destroy the worker.
    using TerminateEvent = std::function<void(std::optional<Bytes> body)>;

    THTTPGetThread(HttpRequest request, std::uint64_t maxSize, ProgressEvent onProgress,
                   TerminateEvent onTerminate);

private:
    void Execute(const std::stop_token& stop);
    /// Runs `action` on the user-interface thread and waits for it; false when stopped first.
    bool Synchronize(std::function<void()> action, const std::stop_token& stop);

    HttpRequest request_;
    std::uint64_t maxSize_;
    ProgressEvent onProgress_;
    TerminateEvent onTerminate_;

    /// Shared with the call on the user-interface thread, which may destroy this worker.
    struct Handshake {
        std::mutex Lock;
        std::condition_variable_any Answered;
        bool Waiting = false;
    };

    QObject mailbox_; // lives on the user-interface thread
    std::shared_ptr<Handshake> handshake_ = std::make_shared<Handshake>();
    std::jthread thread_; // last, so that it ends before anything that it uses
};

/// An answer has to state its length, and keep to it.
class THTTPGet : public HttpRequest {
public:
    THTTPGet();
    THTTPGet(const THTTPGet&) = delete;
    THTTPGet& operator=(const THTTPGet&) = delete;

    /// Reading stops past this many bytes, and the download fails.
    std::uint64_t MaxSize = std::numeric_limits<std::int32_t>::max();
    Bytes Stream;

    // Each of these may destroy the sender.
    std::function<void(THTTPGet& sender, std::uint64_t total, std::uint64_t soFar)> OnProgress;
    std::function<void(THTTPGet& sender)> OnError;
    std::function<void(THTTPGet& sender, const std::string& text)> OnDoneString;
    std::function<void(THTTPGet& sender, const Bytes& stream)> OnDoneStream;

    // Nothing happens while a download is running.
    void GetString() { Start(false); }
    void GetStream() { Start(true); }

private:
    void Start(bool toStream);
    void ThreadDone(std::optional<Bytes> body, bool toStream);

    std::optional<THTTPGetThread> worker_;
};

} // namespace qb::maker
