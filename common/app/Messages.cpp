#include "common/app/Messages.h"

#include "common/text/Consts.h"

#include <QCursor>
#include <QGuiApplication>
#include <QVariant>

namespace qb::maker {
namespace {

/// Kept on the application object, whose life it describes.
constexpr const char* TerminatedProperty = "terminated";

BoxAnswer ShowBox(const BoxRequest& request)
{
    // A box that waits for an answer must not look busy.
    const BusyCursor normal(Qt::ArrowCursor);
    return MessageBox(request);
}

} // namespace

void ShowMessageBox(const std::string& caption, const std::string& text, BoxIcon icon)
{
    ShowBox({caption, text, icon});
}

BoxAnswer AskBox(const std::string& caption, const std::string& text, BoxButtons buttons)
{
    return ShowBox({caption, text, BoxIcon::Question, buttons});
}

void ShowException(const std::exception& error)
{
    ShowMessageBox(AppTitle, error.what(), BoxIcon::Error);
}

void ProcessMessages()
{
    QCoreApplication::processEvents();
}

void Terminate()
{
    QCoreApplication::instance()->setProperty(TerminatedProperty, true);
    QCoreApplication::exit();
}

bool Terminated()
{
    return QCoreApplication::instance()->property(TerminatedProperty).toBool();
}

BusyCursor::BusyCursor(Qt::CursorShape shape)
{
    QGuiApplication::setOverrideCursor(shape);
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace qb::maker
