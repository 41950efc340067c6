// Hands the engine's requests for the declared schemes to the URL session, one at a time.
#pragma once

#include "platform/system/Bytes.h"

#include <QHash>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

#include <optional>

namespace qb {

/// Serving may show a prompt, under which anything can happen: more requests come, this one dies, the control
/// is destroyed. So requests wait in one line for the whole process, and are served from the message loop,
/// where none of the engine's frames lie under the prompt. Those of a destroyed handler are never served.
class SchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override;

    /// The size of what was last served for an address.
    std::optional<qint64> SizeOf(const QUrl& address) const;

private:
    static void ServeWaitingRequests();
    void Answer(QWebEngineUrlRequestJob& job, const SharedBytes& content);

    QHash<QString, qint64> sizes_;
};

} // namespace qb
