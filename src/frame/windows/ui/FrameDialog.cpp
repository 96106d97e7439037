/*
 * Turns a FrameWindowDesign into widgets and connects them to the window's FrameWindowLogic. The
 * constructor builds the controls first, then creates and loads the logic, and last applies what
 * it asks for: tooltips and height. Clicks are queued and reach the logic through pressControl,
 * while pointer moves and mouse-down presses come straight from the event filter; afterwards
 * afterHandling brings height and preview up to date. Since the logic may unload the window in a
 * handler, the code checks that the window still exists before it touches a member again. Panels
 * that overlap are tracked separately, so the logic sees the visibility it set and not the one on
 * screen.
 */
#include "frame/windows/ui/FrameDialog.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/ui/ElidingButton.h"
#include "session/ui/Twips.h"
#include "richtext/ui/RichTextEditor.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTextEdit>

namespace kd {

// Keeps a reference to the design, not a copy, so the design must outlive the window.
FrameDialog::FrameDialog(AppContext &ctx, const FrameWindowDesign &design)
    : AppWindow(ctx, design.name, design.caption, Frame{false, false})
    , m_design(design)
{
    setAttribute(Qt::WA_Hover);
    resize(Twips::toPixels(design.width), Twips::toPixels(design.height));
    // A parent is looked up among the widgets built so far, so the design must list it before its
    // children. A parent that is not found is replaced by the window itself.
    for (const FrameControl &control : design.controls) {
        QWidget *parent = this;
        if (!control.parent.isEmpty()) {
            if (auto *found = findChild<QWidget *>(control.parent))
                parent = found;
        }
        build(control, parent);
    }
    installEventFilter(this);
    for (const QString &name : design.smallFont) {
        if (auto *widget = findChild<QWidget *>(name)) {
            // Scales the font the control already has: 10 points become 8.
            QFont small = widget->font();
            small.setPointSizeF(small.pointSizeF() * 0.8);
            widget->setFont(small);
        }
    }

    // The order counts: load() may set the height and whatever the tooltips depend on, so both are
    // read after it. The logic's constructor already gets a window whose controls exist.
    m_logic = design.logic(ctx, *this);
    m_logic->load();
    for (const auto &[control, tip] : m_logic->toolTips()) {
        if (auto *widget = findChild<QWidget *>(control))
            widget->setToolTip(tip);
    }
    applyHeight();
    // The controls lie at their designed places, so the window keeps its size when placed.
    keepSizeWhenPlaced();
    placeWhenShown(-design.placeLeft, design.placeTop);
}

QWidget *FrameDialog::build(const FrameControl &control, QWidget *parent)
{
    QWidget *widget = nullptr;
    auto *tabs = qobject_cast<QTabWidget *>(parent);
    switch (control.kind) {
    case ControlKind::Button: {
        QPushButton *button = m_design.elided.contains(control.name) ? new ElidingButton(parent) : new QPushButton(parent);
        button->setText(control.caption);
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
        // Qt would otherwise uncheck the other radio buttons of the same parent by itself; here
        // the logic alone decides which options are set.
        button->setAutoExclusive(false);
        const QString name = control.name;
        // Controls handled on mouse-down get no connection here: the event filter runs their
        // handler and consumes the press, so the mouse does not toggle them as well.
        if (!m_design.pressedOnMouseDown.contains(name)) {
            connect(button, &QAbstractButton::clicked, this, [this, name] { pressLater(name); });
        }
        widget = button;
        break;
    }
    case ControlKind::Label: {
        auto *label = new QLabel(control.caption, parent);
        // Above 300 twips, which is 15 points, the label has room for more than one line.
        label->setWordWrap(control.height > 300);
        // A label that acts on a click is reached by Tab too, and Space or Return press it.
        if (m_design.clickableLabels.contains(control.name))
            label->setFocusPolicy(Qt::StrongFocus);
        widget = label;
        break;
    }
    case ControlKind::TextBox:
        widget = new QLineEdit(control.caption, parent);
        break;
    case ControlKind::Editor:
        if (control.name == m_design.previewEditor) {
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
        // The tab control is tested first, so its caption never makes it a group box. A tab page
        // becomes a plain frame, because its caption goes on the tab.
        if (control.tabControl)
            widget = new QTabWidget(parent);
        else if (!control.caption.isEmpty() && !tabs)
            widget = new QGroupBox(control.caption, parent);
        else
            widget = new QFrame(parent);
        // Panels lie over each other as alternatives; the one shown covers the others.
        widget->setAutoFillBackground(true);
        // Panels inside other panels are not recorded, so coverPanels leaves them alone.
        if (parent == this)
            m_panels << widget;
        break;
    }
    widget->setObjectName(control.name);
    widget->installEventFilter(this);
    if (tabs) {
        tabs->addTab(widget, control.caption);
    } else {
        // With width 0 the designed left, top and height are ignored too. For a tab page neither
        // place nor visibility is applied, since the tab control manages both.
        if (control.width > 0)
            widget->setGeometry(Twips::toPixels(control.left), Twips::toPixels(control.top), Twips::toPixels(control.width),
                                Twips::toPixels(control.height));
        if (!control.visible)
            widget->hide();
    }
    return widget;
}

void FrameDialog::coverPanels()
{
    // The show() and hide() calls below send events that lead back here through the event filter;
    // without this guard they would change the hash while it is being walked.
    if (m_covering)
        return;
    const QScopedValueRollback covering(m_covering, true);
    // First brings back panels whose cover has gone. The second pass may hide them again under
    // another panel.
    for (auto it = m_coveredBy.begin(); it != m_coveredBy.end();) {
        if (!it.value()->isVisibleTo(this)) {
            it.key()->show();
            it = m_coveredBy.erase(it);
        } else {
            ++it;
        }
    }
    for (qsizetype i = 0; i < m_panels.size(); ++i) {
        QWidget *under = m_panels.at(i);
        for (qsizetype j = i + 1; j < m_panels.size() && under->isVisibleTo(this); ++j) {
            QWidget *over = m_panels.at(j);
            // A panel at 0,0 of 100 by 100 is hidden by a later one at 50,50 of the same size, as
            // half of it would peek out. Under one at 0,0 of 200 by 200 it stays shown, since the
            // cover's filled background hides it completely. Once hidden it ends the inner loop,
            // so it has one cover at a time.
            if (over->isVisibleTo(this) && over->geometry().intersects(under->geometry())
                && !over->geometry().contains(under->geometry())) {
                under->hide();
                m_coveredBy.insert(under, over);
            }
        }
    }
}

QVariant FrameDialog::controlProperty(const QString &control, ControlProperty property)
{
    // A panel hidden under another keeps its own visibility.
    if (property == ControlProperty::Visible) {
        for (auto it = m_coveredBy.cbegin(); it != m_coveredBy.cend(); ++it) {
            if (it.key()->objectName() == control)
                return true;
        }
    }
    // For a tab control the index is that of the current page; other controls with an index go to
    // m_controls.
    if (property == ControlProperty::ListIndex) {
        if (auto *tabs = findChild<QTabWidget *>(control))
            return tabs->currentIndex();
    }
    return m_controls.get(control, property);
}

void FrameDialog::setControlProperty(const QString &control, ControlProperty property, const QVariant &value)
{
    if (property == ControlProperty::Visible) {
        for (auto it = m_coveredBy.begin(); it != m_coveredBy.end(); ++it) {
            if (it.key()->objectName() != control)
                continue;
            // Shown, it stays under its cover; hidden, it stays hidden when the cover goes.
            if (!value.toBool())
                m_coveredBy.erase(it);
            // Returning at once is also what makes the erase safe, as the iterator is not used
            // again.
            return;
        }
    }
    if (property == ControlProperty::ListIndex) {
        if (auto *tabs = findChild<QTabWidget *>(control)) {
            tabs->setCurrentIndex(value.toInt());
            return;
        }
    }
    m_controls.set(control, property, value);
}

// Runs the handler before it returns, unlike pressLater. An unknown name is ignored.
void FrameDialog::pressControl(const QString &control)
{
    if (!hasControl(control))
        return;
    const QPointer<FrameDialog> alive(this);
    m_logic->pressed(control);
    if (alive)
        afterHandling();
}

void FrameDialog::afterHandling()
{
    applyHeight();
    auto *editor = m_design.previewEditor.isEmpty() ? nullptr : findChild<RichTextEditor *>(m_design.previewEditor);
    // Also runs after each pointer move onto a control, so an unchanged file must not be loaded
    // again. When the file becomes empty, m_preview does too, and returning to the same entry
    // loads it anew.
    if (!editor || m_logic->previewFile() == m_preview)
        return;
    m_preview = m_logic->previewFile();
    // The preview is read off the window's thread: a costly text must not stop the window while
    // the pointer only rests on its entry, and it is dropped when the pointer moves on.
    if (!m_preview.isEmpty()) {
        editor->setZoom(50);
        editor->loadFileInBackground(m_preview);
    } else {
        editor->dropBackgroundLoad();
    }
}

void FrameDialog::applyHeight()
{
    // Height 0 means no change, not a return to the design: a logic that enlarged the window must
    // name the smaller height to shrink it.
    if (m_logic && m_logic->windowHeight() > 0)
        resize(width(), Twips::toPixels(m_logic->windowHeight()));
}

void FrameDialog::showWindow()
{
    AppWindow::showWindow();
    const QPointer<FrameDialog> alive(this);
    // Activation follows the showing, so the logic finds its window on screen, and it runs at
    // every call.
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
    // an event of this window.
    runQueuedWhileAlive([this, control] { pressControl(control); });
}

bool FrameDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Widgets get this filter while they are being built, before the logic exists; their early
    // events pass through untouched.
    if (!m_logic)
        return QWidget::eventFilter(watched, event);
    const QString name = watched == this ? QString() : watched->objectName();
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        if (watched != this && m_panels.contains(qobject_cast<QWidget *>(watched)))
            coverPanels();
        break;
    case QEvent::Enter: {
        const QPointer<FrameDialog> alive(this);
        m_logic->hovered(name);
        if (alive)
            afterHandling();
        break;
    }
    case QEvent::MouseButtonPress:
        // Tested before the mouse-down controls, so a right click on one of them brings the menu
        // instead of pressing it. If the main window is not a widget, the click goes on to the
        // tests below.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton && m_design.mainContextMenu) {
            // The main window's context menu, as on the main window itself.
            if (dynamic_cast<QWidget *>(MainWindow(m_ctx.windows).window())) {
                popupContextMenu(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
                return true;
            }
        }
        if (m_design.pressedOnMouseDown.contains(name)) {
            pressControl(name);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (qobject_cast<QLabel *>(watched) && m_design.clickableLabels.contains(name)) {
            pressLater(name);
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (qobject_cast<QLabel *>(watched) && m_design.clickableLabels.contains(name)) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                pressLater(name);
                return true;
            }
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A label shows no focus frame of its own: the one with the keyboard is underlined.
        if (auto *label = qobject_cast<QLabel *>(watched); label && m_design.clickableLabels.contains(name)) {
            QFont font = label->font();
            font.setUnderline(event->type() == QEvent::FocusIn);
            label->setFont(font);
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
    // Qt sends this event on gaining as well as losing activation; the tests keep the loss, and
    // only while the window is visible. The call is queued because the handler may close the
    // window.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        runQueuedWhileAlive([this] { m_logic->deactivated(); });
}

} // namespace kd
