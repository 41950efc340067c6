// What an executable book is measured against: the least program that shows a page in the same engine.
#include <QApplication>
#include <QWebEngineView>

#include <unistd.h>

int main(int argc, char** argv)
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QApplication application(argc, argv);
    QWebEngineView view;
    QObject::connect(&view, &QWebEngineView::titleChanged, &view, &QWidget::setWindowTitle);
    view.resize(800, 600);
    view.load(QUrl::fromLocalFile(QApplication::arguments().value(1)));
    view.show();
    return QApplication::exec();
}
