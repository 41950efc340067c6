#include "platform/windows/Controls.h"

#include "platform/windows/qt/FramePeer.h"
#include "platform/windows/qt/Paced.h"
#include "platform/windows/qt/QtDrawing.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>

namespace qb {
namespace {

class StaticPeer : public WindowPeer {
public:
    explicit StaticPeer(const WindowParams& params) : WindowPeer(params, new QWidget(ParentWidgetFor(params)))
    {}

    std::intptr_t HandleNatively(const Message& message) override
    {
        if (message.Msg == MessageId::HitTest && !Style.Has(WindowStyle::Notify))
            return static_cast<std::intptr_t>(HitTest::Transparent);
        if (message.Msg == MessageId::LButtonDblClk && Style.Has(WindowStyle::Notify))
            TellParent(CommandCode::DoubleClicked);
        return WindowPeer::HandleNatively(message);
    }
};

class EditPeer : public WindowPeer {
public:
    explicit EditPeer(const WindowParams& params) : WindowPeer(params, new QLineEdit(ParentWidgetFor(params)))
    {
        auto& edit = static_cast<QLineEdit&>(Widget());
        edit.setFrame(Style.Has(WindowStyle::ClientEdge));
        edit.setMaxLength(INT_MAX);
        edit.setText(ToQString(params.Caption));
        connect(&edit, &QLineEdit::textChanged, this, [this] { TellParent(CommandCode::TextChanged); });
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            TellParent(CommandCode::GotFocus);
        else if (event->type() == QEvent::FocusOut)
            TellParent(CommandCode::LostFocus);
        return WindowPeer::eventFilter(receiver, event);
    }
};

class PassiveCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};

QAbstractButton* NewButton(ButtonKind kind, std::string_view caption, QWidget* parent)
{
    QAbstractButton* button = nullptr;
    if (kind == ButtonKind::CheckBox)
        button = new PassiveCheckBox(parent);
    else
        button = new QPushButton(parent);
    button->setText(ToLiteralCaption(caption));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

template <typename Widget>
Widget& As(const Window& window)
{
    return static_cast<Widget&>(window.Peer().Widget());
}

} // namespace

NativeStatic::NativeStatic(const WindowParams& params) : Window(std::make_unique<StaticPeer>(params)) {}

NativeButton::NativeButton(const WindowParams& params, ButtonKind kind)
    : Window(std::make_unique<WindowPeer>(params, NewButton(kind, params.Caption, ParentWidgetFor(params))))
{}

void NativeButton::SetText(std::string_view text)
{
    As<QAbstractButton>(*this).setText(ToLiteralCaption(text));
    Window::SetText(text);
}

void NativeButton::SetChecked(bool checked)
{
    As<QAbstractButton>(*this).setChecked(checked);
}

Size NativeButton::SizeFor(ButtonKind kind, const Font& font, std::string_view caption)
{
    // A style's own idea of a push button's size starts well above what its caption needs.
    if (kind == ButtonKind::Push) {
        const Size text = MeasureText(font, caption);
        return {text.Width + 16, text.Height + 8};
    }
    const std::unique_ptr<QAbstractButton> sample(NewButton(kind, caption, nullptr));
    sample->setFont(ToQFont(font));
    return FromQt(sample->sizeHint());
}

NativeEdit::NativeEdit(const WindowParams& params) : Window(std::make_unique<EditPeer>(params)) {}

void NativeEdit::SetText(std::string_view text)
{
    As<QLineEdit>(*this).setText(ToQString(text));
}

std::string NativeEdit::Text() const
{
    return FromQString(As<QLineEdit>(*this).text());
}

void NativeEdit::SetPasswordChar(char shown)
{
    auto& edit = As<QLineEdit>(*this);
    edit.setEchoMode(shown ? QLineEdit::Password : QLineEdit::Normal);
    const int code = static_cast<unsigned char>(shown);
    edit.setStyleSheet(shown ? QString("lineedit-password-character: %1").arg(code) : QString());
}

NativeStatusBar::NativeStatusBar(const WindowParams& params)
    : Window(std::make_unique<BarPeer>(params, new QStatusBar(ParentWidgetFor(params))))
{
    As<QStatusBar>(*this).setSizeGripEnabled(false);
}

void NativeStatusBar::SetText(std::string_view text)
{
    As<QStatusBar>(*this).showMessage(ToQString(text));
}

NativeProgressBar::NativeProgressBar(const WindowParams& params)
    : Window(std::make_unique<WindowPeer>(params, new PacedProgressBar(ParentWidgetFor(params))))
{
    As<QProgressBar>(*this).setTextVisible(false);
    As<QProgressBar>(*this).setValue(0);
}

void NativeProgressBar::SetRange(int min, int max)
{
    // Qt takes an empty range for "busy", and animates it.
    auto& bar = As<QProgressBar>(*this);
    bar.setRange(min, std::max(max, min + 1));
    StepBy(0);
}

void NativeProgressBar::StepBy(int delta)
{
    auto& bar = As<PacedProgressBar>(*this);
    const auto position = std::clamp<qint64>(qint64{bar.Position()} + delta, bar.minimum(), bar.maximum());
    bar.SetPosition(static_cast<int>(position));
}

} // namespace qb
