#include "maker/browser/SidePane.h"

#include "common/app/Components.h"
#include "maker/browser/GraPanel.h"

#include <QBoxLayout>
#include <QPainter>
#include <QStackedWidget>

namespace qb::maker {
namespace {

/// A white cross, since the style's own buttons would be lost on the dark end of the caption bar.
class HideButton : public QAbstractButton {
public:
    explicit HideButton(QWidget* parent) : QAbstractButton(parent)
    {
        setFixedSize(14, 14);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (underMouse())
            painter.fillRect(rect(), QColor(255, 255, 255, isDown() ? 110 : 60));
        const QRectF cross = QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.bottomLeft(), cross.topRight());
    }
};

} // namespace

SidePane::SidePane(QWidget* parent, TMyWebBrowser& web)
    : QWidget(parent),
      Notebook(Add<QStackedWidget>(this, "Notebook")),
      pnlList(new ContentPage(Notebook, web)),
      pnlFind(new SearchPage(Notebook, web))
{
    setObjectName("pnlLeft");
    Notebook->addWidget(pnlList);
    Notebook->addWidget(pnlFind);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(CreateCaptionBar());
    column->addWidget(Notebook, 1);
}

QWidget* SidePane::CreateCaptionBar()
{
    auto* gpTop = Add<TGraPanel>(this, "gpTop");
    gpTop->setFixedHeight(20);
    gpTop->SetColor1(clBlue);
    gpTop->SetColor2(clNavy);
    gpTop->SetGradientStyle(gsHorizontal);
    gpTop->SetGradientLayout(glTopLeft);

    auto* btnHide = Add<HideButton>(gpTop, "btnHide");
    On(btnHide, &QAbstractButton::clicked, [this] { SetPage({}); });

    auto* row = new QHBoxLayout(gpTop);
    row->setContentsMargins(0, 0, 3, 0);
    row->addWidget(btnHide, 0, Qt::AlignRight);
    return gpTop;
}

void SidePane::ShowSidePane(SidePage which)
{
    SetPage(shown_ == which ? std::nullopt : std::optional(which));
}

void SidePane::SetPage(std::optional<SidePage> page)
{
    shown_ = page;
    setVisible(page.has_value());
    if (page == SidePage::Content) {
        Notebook->setCurrentWidget(pnlList);
    } else if (page == SidePage::Search) {
        Notebook->setCurrentWidget(pnlFind);
        pnlFind->setFocus();
    }
    if (OnChange)
        OnChange(page);
}

} // namespace qb::maker
