#include "platform/web/qt/SchemeHandler.h"

#include "platform/system/ScopeExit.h"
#include "platform/web/ByteRanges.h"
#include "platform/web/ContentType.h"
#include "platform/web/UrlSession.h"
#include "platform/windows/qt/QtApplication.h"

#include <QBuffer>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWebEngineUrlRequestJob>

#include <algorithm>
#include <deque>

namespace qb {
namespace {

using namespace std::chrono_literals;

struct Request {
    QPointer<SchemeHandler> Handler;
    QPointer<QWebEngineUrlRequestJob> Job;

    bool Alive() const { return Handler && Job; }
};

std::deque<Request> waiting;
bool serving = false;

/// Hands the engine the served bytes themselves, however large, and keeps them as long as it reads.
class SharedBody : public QBuffer {
public:
    SharedBody(SharedBytes content, QObject* parent) : QBuffer(parent), content_(std::move(content))
    {
        setData(QByteArray::fromRawData(AsText(*content_).data(), std::ssize(*content_)));
    }
    SharedBody(const SharedBody&) = delete;
    SharedBody& operator=(const SharedBody&) = delete;
    ~SharedBody() override
    {
        // The buffer must not outlive the bytes that it points into.
        close();
        setData(QByteArray());
    }

private:
    SharedBytes content_;
};

/// Opening or exporting a book asks for passwords too, and a request must not add its prompt to theirs.
bool PasswordPromptIsUp()
{
    const QWidget* const modal = QApplication::activeModalWidget();
    return modal && std::ranges::any_of(modal->findChildren<QLineEdit*>(), [](const QLineEdit* edit) {
               return edit->isVisible() && edit->echoMode() == QLineEdit::Password;
           });
}

std::string RangeOf(const QWebEngineUrlRequestJob& job)
{
    const QMap<QByteArray, QByteArray> headers = job.requestHeaders();
    for (auto header = headers.begin(); header != headers.end(); ++header)
        if (header.key().compare("Range", Qt::CaseInsensitive) == 0)
            return header.value().toStdString();
    return {};
}

QString FileOf(const QUrl& address)
{
    return address.toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
}

} // namespace

void SchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    waiting.push_back({this, job});
    QTimer::singleShot(0, qApp, &ServeWaitingRequests);
}

void SchemeHandler::ServeWaitingRequests()
{
    if (serving)
        return;
    serving = true;
    const ScopeExit done([] { serving = false; });

    while (!waiting.empty()) {
        if (PasswordPromptIsUp()) {
            QTimer::singleShot(100ms, qApp, &ServeWaitingRequests);
            return;
        }
        const Request request = waiting.front();
        waiting.pop_front();
        if (!request.Alive())
            continue;

        SharedBytes content;
        const std::string address = request.Job->requestUrl().toEncoded().toStdString();
        Guarded([&] { content = InternetSession().Fetch(address); });
        if (request.Alive())
            request.Handler->Answer(*request.Job, content);
    }
}

void SchemeHandler::Answer(QWebEngineUrlRequestJob& job, const SharedBytes& content)
{
    if (!content) {
        job.fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    const RangeAnswer range = AnswerToRange(RangeOf(job), content->size());
    // A range of which no byte lies in the file kills the engine on its IO thread, and a reply here can carry
    // no 416: so the request fails.
    if (range.Served == RangeAnswer::NoPart) {
        job.fail(QWebEngineUrlRequestJob::RequestFailed);
        return;
    }
    const QUrl address = job.requestUrl();
    sizes_[FileOf(address)] = std::ssize(*content);

    auto* const body = new SharedBody(content, &job);
    // The engine answers a range with 206 and the part, which it reads from where the body stands: it moves
    // there itself for "first-last" and "first-", but not for the last so many bytes.
    if (range.Served == RangeAnswer::OnePart) {
        body->open(QIODevice::ReadOnly);
        body->seek(static_cast<qint64>(range.Part.First));
    }
    job.reply(QByteArray::fromStdString(ContentTypeOf(address.path().toStdString(), *content)), body);
}

std::optional<qint64> SchemeHandler::SizeOf(const QUrl& address) const
{
    const auto found = sizes_.find(FileOf(address));
    return found == sizes_.end() ? std::nullopt : std::optional(*found);
}

} // namespace qb
