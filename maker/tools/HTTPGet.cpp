#include "maker/tools/HTTPGet.h"

#include "platform/windows/qt/QtApplication.h"

namespace qb::maker {
namespace {

/// Through a copy, since the handler may destroy the object that holds it.
template <typename Event, typename... Arguments>
void Fire(const Event& event, Arguments&&... arguments)
{
    if (const Event handler = event)
        handler(std::forward<Arguments>(arguments)...);
}

void Post(QObject& mailbox, std::function<void()> action)
{
    QMetaObject::invokeMethod(
        &mailbox, [action = std::move(action)] { Guarded(action); }, Qt::QueuedConnection);
}

} // namespace

THTTPGetThread::THTTPGetThread(HttpRequest request, std::uint64_t maxSize, ProgressEvent onProgress,
                               TerminateEvent onTerminate)
    : request_(std::move(request)),
      maxSize_(maxSize),
      onProgress_(std::move(onProgress)),
      onTerminate_(std::move(onTerminate)),
      thread_(std::bind_front(&THTTPGetThread::Execute, this))
{}

void THTTPGetThread::Execute(const std::stop_token& stop)
{
    std::optional<Bytes> body(std::in_place);
    const auto receive = [&](ByteSpan block, std::optional<std::uint64_t> contentLength) {
        if (!contentLength || body->size() + block.size() > maxSize_)
            return false;
        body->insert(body->end(), block.begin(), block.end());
        return !onProgress_ || Synchronize(std::bind_front(onProgress_, *contentLength, body->size()), stop);
    };
    if (!HttpFetch(request_, receive, stop))
        body.reset();
    Post(mailbox_, std::bind_front(onTerminate_, std::move(body)));
}

bool THTTPGetThread::Synchronize(std::function<void()> action, const std::stop_token& stop)
{
    Handshake& handshake = *handshake_;
    std::unique_lock hold(handshake.Lock);
    handshake.Waiting = true;
    Post(mailbox_, [shared = handshake_, action = std::move(action)] {
        Guarded(action);
        const std::scoped_lock answer(shared->Lock);
        shared->Waiting = false;
        shared->Answered.notify_one();
    });
    return handshake.Answered.wait(hold, stop, [&] { return !handshake.Waiting; });
}

THTTPGet::THTTPGet() : HttpRequest{.Agent = "Mozilla/4.0 (compatible; MSIE 5.00; Windows 98)"} {}

void THTTPGet::Start(bool toStream)
{
    if (worker_)
        return;
    THTTPGetThread::ProgressEvent progress;
    if (OnProgress)
        progress = std::bind_front(OnProgress, std::ref(*this));
    worker_.emplace(*this, MaxSize, std::move(progress),
                    [this, toStream](std::optional<Bytes> body) { ThreadDone(std::move(body), toStream); });
}

void THTTPGet::ThreadDone(std::optional<Bytes> body, bool toStream)
{
    worker_.reset();
    if (!body || (!toStream && body->empty()))
        return Fire(OnError, *this);
    if (!toStream)
        return Fire(OnDoneString, *this, std::string(AsText(*body)));
    Stream = std::move(*body);
    Fire(OnDoneStream, *this, Stream);
}

} // namespace qb::maker
