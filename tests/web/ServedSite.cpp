#include "tests/web/ServedSite.h"

#include "common/protocol/Address.h"
#include "tests/support/Desktop.h"
#include "tests/support/Wait.h"
#include "tests/support/Widgets.h"

#include <QWebEngineView>

#include <gtest/gtest.h>

namespace qb::test {

ServedSite::ServedSite(PageLookup lookup) : server_(OurNSHandlerClass(lookup))
{
    EXPECT_TRUE(server_.Start({}));
    protocol_.Register();
    protocol_.OnGetData = [this](const std::string& path) { return Serve(path); };
}

SharedBytes ServedSite::Serve(const std::string& path)
{
    const int index = EntryOfPath(path, [this](const std::string& name) {
        const auto found = name.empty() ? Files.begin() : Files.find(name);
        return found == Files.end() ? -1 : static_cast<int>(std::distance(Files.begin(), found));
    });
    if (index < 0)
        return nullptr;
    const auto [name, content] = *std::next(Files.begin(), index);
    if (OnRequest)
        OnRequest(name);
    return std::make_shared<const Bytes>(ToBytes(content));
}

std::string Evaluate(const QWidget& widget, const std::string& script)
{
    const auto value = std::make_shared<std::optional<std::string>>();
    widget.findChild<QWebEngineView*>()->page()->runJavaScript(
        ToQString(script), [value](const QVariant& result) { *value = FromQString(result.toString()); });
    WaitUntil([&] { return value->has_value(); });
    return value->value_or("no answer");
}

void ClickElement(QWidget& widget, const std::string& id, int button)
{
    const QPoint point = PointAtElement(widget, id);
    ClickAt(point.x(), point.y(), button);
}

QPoint PointAtElement(QWidget& widget, const std::string& id)
{
    Activate(widget);
    const std::string element = "document.getElementById('" + id + "')";
    const auto centre = [&](const std::string& start, const std::string& length) {
        const std::string box = element + ".getBoundingClientRect().";
        return std::stoi(Evaluate(widget, box + start + " + " + box + length + " / 2"));
    };
    const ScreenArea window = AreaOf(widget.window()->winId());
    const QPoint point = QPoint(window.X, window.Y) +
                         widget.findChild<QWebEngineView*>()->mapTo(
                             widget.window(), QPoint(centre("x", "width"), centre("y", "height")));

    // A page takes no input before its first picture is on the screen.
    int wiggle = 0;
    EXPECT_TRUE(WaitUntil([&] {
        Xdotool({"mousemove", std::to_string(point.x() + ++wiggle % 2), std::to_string(point.y())});
        return Evaluate(widget, element + ".matches('#" + id + ":hover')") == "true";
    })) << "no hover on "
        << id;
    return point;
}

QWidget* WaitForTopLevel(const std::string& title)
{
    QWidget* found = nullptr;
    WaitUntil([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == ToQString(title))
                found = window;
        }
        return found != nullptr;
    });
    return found;
}

} // namespace qb::test
