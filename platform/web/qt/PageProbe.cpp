#include "platform/web/qt/PageProbe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

namespace qb {
namespace {

// The body scrolls only in quirks mode; scrollingElement is right in both.
constexpr auto Source = R"((() => {
    const Created = 0, Measured = 1, Jumped = 2, FrameLoaded = 3;
    const report = (...fields) => console.debug('%1' + JSON.stringify(fields));

    if (window !== top) {
        addEventListener('load', () => report(FrameLoaded, location.href));
        return;
    }

    const measure = () => {
        const box = document.scrollingElement || document.documentElement;
        if (box)
            report(Measured, '', Math.round(box.scrollTop), box.scrollHeight, box.clientHeight);
    };
    report(Created, document.contentType);
    addEventListener('scroll', measure);
    addEventListener('resize', measure);
    addEventListener('hashchange', () => { measure(); report(Jumped); });
    addEventListener('pageshow', () => {
        measure();
        const sizes = new ResizeObserver(measure);
        for (const element of [document.documentElement, document.body])
            element && sizes.observe(element);
    });
})())";

/// What a page cannot know, so that its own messages are never taken for reports.
const QString& Mark()
{
    static const QString mark = QUuid::createUuid().toString(QUuid::Id128);
    return mark;
}

} // namespace

QWebEngineScript ProbeScript()
{
    QWebEngineScript script;
    script.setSourceCode(QString(Source).arg(Mark()));
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(true);
    return script;
}

std::optional<ProbeReport> ParseProbeReport(const QString& consoleMessage)
{
    if (!consoleMessage.startsWith(Mark()))
        return std::nullopt;
    const QJsonArray fields = QJsonDocument::fromJson(consoleMessage.mid(Mark().size()).toUtf8()).array();
    return ProbeReport{static_cast<ProbeReport::Kind>(fields[0].toInt()),
                       fields[1].toString(),
                       {fields[2].toInt(), fields[3].toInt(), fields[4].toInt()}};
}

} // namespace qb
