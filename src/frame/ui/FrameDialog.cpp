#include "frame/ui/FrameDialog.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "frame/WelcomeDialog.h"
#include "session/ui/Twips.h"
#include "frame/ui/VantorMenus.h"
#include "richtext/ui/RichTextEditor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

namespace kd {

namespace {

// The check box whose handling runs on mouse-down, before the box changes its state.
bool switchesOnMouseDown(const FrameWindowDesign &design, const QString &control)
{
    return design.name == WelcomeDialog::name() && control == u"Check1";
}

} // namespace

FrameDialog::FrameDialog(AppContext &ctx, const FrameWindowDesign &design)
    : m_ctx(ctx)
    , m_design(design)
{
    setObjectName(design.name);
    setWindowTitle(design.caption);
    setAttribute(Qt::WA_Hover);
    resize(Twips::toPixels(design.width), Twips::toPixels(design.height));
    for (const FrameControl &control : design.controls) {
        QWidget *parent = this;
        if (!control.parent.isEmpty()) {
            if (auto *found = findChild<QWidget *>(control.parent))
                parent = found;
        }
        build(control, parent);
    }
    installEventFilter(this);
    // The recent-files area's rows are set in the dialog's small font.
    if (auto *recent = findChild<QWidget *>(QStringLiteral("LetzteBewerbungenPicture"))) {
        QFont small = recent->font();
        small.setPointSizeF(small.pointSizeF() * 0.8);
        recent->setFont(small);
    }

    m_logic = design.logic(ctx, *this);
    m_logic->load();
    if (design.name == WelcomeDialog::name()) {
        for (const auto &[control, tip] : WelcomeDialog::tooltips(ctx.state.language.EingabeSprache())) {
            if (auto *widget = findChild<QWidget *>(control))
                widget->setToolTip(tip);
        }
    }
    applyHeight();
    place();
}

void FrameDialog::place()
{
    const MainWindow main(m_ctx.windows);
    auto *mainWidget = dynamic_cast<QWidget *>(main.window());
    if (!mainWidget || !mainWidget->isVisible())
        return;
    const QRect m = mainWidget->frameGeometry();
    const int border = Twips::toPixels(main.get(QStringLiteral("Border"), ControlProperty::Width).toInt());
    const int left = m.x() + (m.width() - border) / 2 - width() / 2 + border + Twips::toPixels(m_design.placeLeft);
    const int top = m.y() + m.height() / 2 - height() / 2 + Twips::toPixels(m_design.placeTop);
    move(left, top);
}

QWidget *FrameDialog::build(const FrameControl &control, QWidget *parent)
{
    QWidget *widget = nullptr;
    auto *tabs = qobject_cast<QTabWidget *>(parent);
    switch (control.kind) {
    case ControlKind::Button: {
        auto *button = new QPushButton(control.caption, parent);
        const QString name = control.name;
        connect(button, &QPushButton::clicked, this, [this, name] { pressLater(name); });
        widget = button;
        break;
    }
    case ControlKind::Option:
    case ControlKind::Check: {
        QAbstractButton *button = control.kind == ControlKind::Option ? static_cast<QAbstractButton *>(new QRadioButton(parent))
                                                                      : new QCheckBox(parent);
        button->setText(control.caption);
        button->setAutoExclusive(false);
        const QString name = control.name;
        if (!switchesOnMouseDown(m_design, name)) {
            connect(button, &QAbstractButton::clicked, this, [this, name] { pressLater(name); });
        }
        widget = button;
        break;
    }
    case ControlKind::Label: {
        auto *label = new QLabel(control.caption, parent);
        label->setWordWrap(control.height > 300);
        widget = label;
        break;
    }
    case ControlKind::TextBox:
        widget = new QLineEdit(control.caption, parent);
        break;
    case ControlKind::Editor:
        if (control.name == u"Toc1") {
            auto *editor = new RichTextEditor(parent);
            editor->setReadOnly(true);
            widget = editor;
        } else {
            auto *text = new QTextEdit(parent);
            text->setReadOnly(true);
            text->setPlainText(control.caption);
            widget = text;
        }
        break;
    default:
        if (control.tabControl)
            widget = new QTabWidget(parent);
        else if (!control.caption.isEmpty() && !tabs)
            widget = new QGroupBox(control.caption, parent);
        else
            widget = new QFrame(parent);
        // Panels lie over each other as alternatives; the one shown covers the others.
        widget->setAutoFillBackground(true);
        break;
    }
    widget->setObjectName(control.name);
    widget->installEventFilter(this);
    if (tabs) {
        tabs->addTab(widget, control.caption);
    } else {
        if (control.width > 0)
            widget->setGeometry(Twips::toPixels(control.left), Twips::toPixels(control.top), Twips::toPixels(control.width),
                                Twips::toPixels(control.height));
        if (!control.visible)
            widget->hide();
    }
    return widget;
}

QVariant FrameDialog::controlProperty(const QString &control, ControlProperty property) const
{
    if (property == ControlProperty::ListIndex) {
        if (auto *tabs = findChild<QTabWidget *>(control))
            return tabs->currentIndex();
    }
    return m_controls.get(control, property);
}

void FrameDialog::setControlProperty(const QString &control, ControlProperty property, const QVariant &value)
{
    if (property == ControlProperty::ListIndex) {
        if (auto *tabs = findChild<QTabWidget *>(control)) {
            tabs->setCurrentIndex(value.toInt());
            return;
        }
    }
    m_controls.set(control, property, value);
}

void FrameDialog::pressControl(const QString &control)
{
    if (!hasControl(control))
        return;
    const QPointer<FrameDialog> alive(this);
    m_logic->pressed(control);
    if (alive)
        afterHandling(control);
}

void FrameDialog::afterHandling(const QString &control)
{
    Q_UNUSED(control)
    applyHeight();
    auto *welcome = dynamic_cast<WelcomeDialog *>(m_logic.get());
    auto *editor = findChild<RichTextEditor *>(QStringLiteral("Toc1"));
    if (!welcome || !editor || welcome->previewFile() == m_preview)
        return;
    m_preview = welcome->previewFile();
    if (!m_preview.isEmpty()) {
        editor->setZoom(50);
        editor->loadFile(m_preview);
    }
}

void FrameDialog::applyHeight()
{
    if (m_logic && m_logic->windowHeight() > 0)
        resize(width(), Twips::toPixels(m_logic->windowHeight()));
}

void FrameDialog::showWindow()
{
    show();
    raise();
    const QPointer<FrameDialog> alive(this);
    m_logic->activate();
    if (alive)
        applyHeight();
}

void FrameDialog::closing()
{
    m_logic->closing();
}

void FrameDialog::pressLater(const QString &control)
{
    // The handling may close this window, which must happen neither inside the click nor inside
    // an event of this window, so it runs from the application's queue.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [alive = QPointer<FrameDialog>(this), control] {
            if (alive)
                alive->pressControl(control);
        },
        Qt::QueuedConnection);
}

bool FrameDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_logic)
        return QWidget::eventFilter(watched, event);
    const QString name = watched == this ? QString() : watched->objectName();
    switch (event->type()) {
    case QEvent::Enter: {
        const QPointer<FrameDialog> alive(this);
        m_logic->hovered(name);
        if (alive)
            afterHandling(name);
        break;
    }
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton && m_design.name != u"Bewerbungsmappen") {
            // The main window's context menu, as on the main window itself.
            if (auto *mainWidget = dynamic_cast<QWidget *>(MainWindow(m_ctx.windows).window())) {
                VantorMenus::popupMausmenue(*mainWidget, static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
                return true;
            }
        }
        if (switchesOnMouseDown(m_design, name)) {
            pressControl(name);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (qobject_cast<QLabel *>(watched) && (name == u"BenutzerLabel" || name == u"Label1")) {
            pressLater(name);
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FrameDialog::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [alive = QPointer<FrameDialog>(this)] {
                if (alive)
                    alive->m_logic->deactivated();
            },
            Qt::QueuedConnection);
}

void FrameDialog::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Unloading destroys this window, so it happens once the close event is over.
    WindowRegistry *windows = &m_ctx.windows;
    const QString name = m_design.name;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [windows, name] { windows->unload(name); }, Qt::QueuedConnection);
}

} // namespace kd
