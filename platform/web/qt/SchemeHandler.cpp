#include "platform/web/qt/SchemeHandler.h"

#include "platform/system/ScopeExit.h"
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

/// Opening or exporting a book asks for passwords too, and a request must not add its prompt to theirs.
bool PasswordPromptIsUp()
{
    const QWidget* const modal = QApplication::activeModalWidget();
    return modal && std::ranges::any_of(modal->findChildren<QLineEdit*>(), [](const QLineEdit* edit) {
               return edit->isVisible() && edit->echoMode() == QLineEdit::Password;
           });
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

        std::optional<Bytes> content;
        const std::string address = request.Job->requestUrl().toEncoded().toStdString();
        Guarded([&] { content = InternetSession().Fetch(address); });
        if (request.Alive())
            request.Handler->Answer(*request.Job, content);
    }
}

void SchemeHandler::Answer(QWebEngineUrlRequestJob& job, const std::optional<Bytes>& content)
{
    if (!content) {
        job.fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    const QUrl address = job.requestUrl();
    sizes_[FileOf(address)] = std::ssize(*content);

    auto* const body = new QBuffer(&job);
    body->setData(QByteArray(AsText(*content).data(), std::ssize(*content)));
    job.reply(QByteArray::fromStdString(ContentTypeOf(address.path().toStdString(), *content)), body);
}

std::optional<qint64> SchemeHandler::SizeOf(const QUrl& address) const
{
    const auto found = sizes_.find(FileOf(address));
    return found == sizes_.end() ? std::nullopt : std::optional(*found);
}

} // namespace qb
