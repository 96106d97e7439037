#include "cv/ui/LebenAssi.h"

#include "cv/CvWizardTexts.h"
#include "cv/ui/CvPageHandlers.h"
#include "cv/ui/CvPreviewPane.h"
#include "cv/ui/CvWizardBoxes.h"
#include "cv/ui/CvWizardPages.h"
#include "session/AppContext.h"
#include "session/ui/ProgramIcons.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace kd {

// Building the window from its parts (the pages, the preview, the boxes' and the pages' rules),
// its title labels and frame buttons; the pointer over them.

void LebenAssi::build()
{
    m_boxes = new CvWizardBoxes(*this, m_ctx, [this](const QString &anchor, const QString &word) { preview(anchor, word); },
                                [this](bool next) { next ? focusNextChild() : focusPreviousChild(); });
    m_entryPages = new CvWizardPages(*this, *m_boxes, *this, [this] { Command3Click(); });
    m_preview = new CvPreviewPane(*this, m_ctx, [this](const QString &anchor, const QString &word) { preview(anchor, word); });
    m_preview->optionsPanel()->installEventFilter(this);
    buildFrameButtons();

    auto *title = new QLabel(QStringLiteral("Dateneingabe Lebenslauf - Grunddaten"), this);
    title->setObjectName(QStringLiteral("KopfzeileLinksLabel"));
    auto *previewTitle = new QLabel(QStringLiteral("Textvorschau"), this);
    previewTitle->setObjectName(QStringLiteral("Label2"));
    for (QLabel *l : {title, previewTitle}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->installEventFilter(this);
    }
    auto *note = new QLabel(QStringLiteral("Design-Varianten sind erst später bei der Textausgabe wählbar"), this);
    note->setObjectName(QStringLiteral("Label_26"));
    auto *orderNote = new QLabel(QStringLiteral("(Bestimmt die zeitliche Reihenfolge im Lebenslauf)"), this);
    orderNote->setObjectName(QStringLiteral("Label1_162"));

    // Enter in a box goes to the next control, as the window's default button does.
    auto *command1 = new QPushButton(QStringLiteral("Command1"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setFocusPolicy(Qt::NoFocus);
    command1->setFixedSize(1, 1);
    connect(command1, &QPushButton::clicked, this, [this] { focusNextChild(); });

    setMouseTracking(true);
    m_pages = new CvPageHandlers(*this, *m_boxes, m_ctx);
    m_boxes->attach(*m_pages);
    m_pages->attach();
}

void LebenAssi::buildFrameButtons()
{
    const auto make = [this](const QString &name, const QString &text, auto handler) {
        QPushButton *b = button(name, text);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    QPushButton *back = make(QStringLiteral("Zurueck"), QString(), &LebenAssi::zurueckClick);
    back->setIcon(ProgramIcons::icon(QStringLiteral("go-previous")));
    back->hide();
    make(QStringLiteral("weiter"), QStringLiteral("Weiter"), &LebenAssi::weiterClick);
    make(QStringLiteral("ok"), QStringLiteral("Dateneingabe beenden"), &LebenAssi::okClick);
    make(QStringLiteral("DruckenButton"), QStringLiteral("Entwurf drucken"), [this] { m_preview->print(); });
    // Resting and hover colours of the frame buttons.
    setStyleSheet(styleSheet()
                  + QStringLiteral("QPushButton#weiter, QPushButton#Zurueck { background-color: #FFFFC0; }"
                                   "QPushButton#weiter:hover, QPushButton#Zurueck:hover, QPushButton#ok:hover"
                                   " { background-color: #FFFF80; }"));
}

// ---------------------------------------------------------------------------------------------
// The pointer over the window: its drag, the frame buttons' hints, the right-click menu.

bool LebenAssi::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const QString name = watched->objectName();
    if (name == u"KopfzeileLinksLabel" || name == u"Label2")
        return dragWizardByLabel(event);
    if (type == QEvent::Enter && (name == u"weiter" || name == u"Zurueck" || name == u"ok")) {
        frameButtonHovered(name);
        return false;
    }
    if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton
        && (watched->parent() == this || name == u"AssiWillkommenPicture")) {
        popupContextMenu(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    }
    if ((type == QEvent::MouseMove || type == QEvent::Enter) && CvWizardTexts::pages().contains(name))
        restingColours();
    return false;
}

void LebenAssi::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        popupContextMenu(event->globalPosition().toPoint());
    AppWindow::mousePressEvent(event);
}

void LebenAssi::mouseMoveEvent(QMouseEvent *event)
{
    restingColours();
    AppWindow::mouseMoveEvent(event);
}

void LebenAssi::restingColours()
{
    // The colours follow the pointer through the style sheet; what stays is the info line.
    m_ctx.state.hintLine.backgroundHovered();
}

void LebenAssi::frameButtonHovered(const QString &button)
{
    if (button == u"ok") {
        m_ctx.state.hintLine.buttonHovered(QStringLiteral(" Klicken, um den Eingabe-Assistenten zu beenden."));
        return;
    }
    m_boxes->TextBoxFarbeSub();
    if (button == u"weiter")
        m_ctx.state.hintLine.buttonHovered(shown(QStringLiteral("AssiWillkommenPicture"))
                                               ? QStringLiteral(" Klicken, um in das erste Eingabe-Menü zu kommen.")
                                               : QStringLiteral(" Klicken, um in das nächste Eingabe-Menü zu kommen."));
    else
        m_ctx.state.hintLine.InfoTextHinweisSub(QStringLiteral(" Klicken, um in das vorherige Eingabe-Menü zu kommen."));
}

} // namespace kd
