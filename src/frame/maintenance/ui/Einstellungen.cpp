/*
 * Resets settings, clears the user word list and the recent list, and reacts to service codes
 * typed into a text box. The constructor builds the controls and wires them by object name; the
 * deletions themselves are done by Maintenance. A remote-support code starts RemoteSupport, which
 * reports back through two signals: remoteSupportStage shows the matching panel and locks the
 * window, and remoteSupportFinished undoes both. m_working is the state those two share: it is set
 * for as long as the window is locked.
 */
#include "frame/maintenance/ui/Einstellungen.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "frame/maintenance/Maintenance.h"
#include "frame/maintenance/RemoteSupport.h"
#include "session/ui/Twips.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kd {

namespace {

// The layout is created with the box as its parent, which installs it as box->layout(). The
// constructor relies on this when it casts that layout back to QVBoxLayout.
QGroupBox *frame(QWidget *parent, const QString &title)
{
    auto *box = new QGroupBox(title, parent);
    new QVBoxLayout(box);
    return box;
}

// Builds a notice that belongs to none of the parent's layouts, so it can float above the other
// controls. It starts hidden and is later shown through its object name, which must therefore stay
// the same as in the two remoteSupport methods.
QFrame *panel(QWidget *parent, const QString &name, const QStringList &lines)
{
    auto *p = new QFrame(parent);
    p->setObjectName(name);
    p->setFrameShape(QFrame::StyledPanel);
    p->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(p);
    for (const QString &line : lines)
        layout->addWidget(new QLabel(line, p));
    p->hide();
    return p;
}

} // namespace

Einstellungen::Einstellungen(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("Einstellungen"))
{
    placeWhenShown(500, 100);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);

    QGroupBox *reset = frame(this, QStringLiteral("Einstellungen auf Werkzustand zurücksetzen"));
    // The cast is needed because QLayout::addWidget takes no alignment. With AlignLeft the button
    // keeps its own width instead of being stretched across the box.
    static_cast<QVBoxLayout *>(reset->layout())->addWidget(button(QStringLiteral("xpButton1"), QStringLiteral("Zurücksetzen")), 0, Qt::AlignLeft);
    reset->layout()->addWidget(new QLabel(QStringLiteral("Ihre eingegebenen Daten sowie die erstellten Texte bleiben erhalten!"), reset));
    layout->addWidget(reset);

    QGroupBox *spelling = frame(this, QStringLiteral("Rechtschreibprüfung"));
    static_cast<QVBoxLayout *>(spelling->layout())->addWidget(button(QStringLiteral("xpButton2"), QStringLiteral("Eigenes Wörterbuch löschen")), 0, Qt::AlignLeft);
    layout->addWidget(spelling);

    QGroupBox *recent = frame(this, QStringLiteral("Anzeige der letzten Bewerbungen beim Programmstart"));
    static_cast<QVBoxLayout *>(recent->layout())->addWidget(button(QStringLiteral("xpButton3"), QStringLiteral("Anzeige löschen")), 0, Qt::AlignLeft);
    recent->layout()->addWidget(new QLabel(QStringLiteral("(Bewerbungsdaten bleiben erhalten)"), recent));
    layout->addWidget(recent);

    auto *styleRow = new QHBoxLayout;
    auto *styleGroup = new QButtonGroup(this);
    QRadioButton *on = option(QStringLiteral("WindowsStyleOptionEin"), QStringLiteral("ein"));
    QRadioButton *off = option(QStringLiteral("WindowsStyleOptionAus"), QStringLiteral("aus"));
    styleGroup->addButton(on);
    styleGroup->addButton(off);
    on->setChecked(true);
    styleRow->addWidget(on);
    styleRow->addWidget(off);
    styleRow->addStretch();
    layout->addLayout(styleRow);
    connect(on, &QRadioButton::clicked, this, [this] { m_windowsStyle = true; });
    connect(off, &QRadioButton::clicked, this, [this] { m_windowsStyle = false; });

    QGroupBox *service = frame(this, QStringLiteral("Für Sonderfunktionen des Herstellers:"));
    m_service = new QLineEdit(service);
    m_service->setObjectName(QStringLiteral("Text1"));
    service->layout()->addWidget(m_service);
    layout->addWidget(service);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(button(QStringLiteral("SchliessenDateiname"), QStringLiteral("Schließen")));
    layout->addLayout(bottom);

    // The download panels lie over the window while they show.
    QFrame *download = panel(this, QStringLiteral("VNCDownloadPicture"),
                             {QStringLiteral("Das Karvolin-DexamoraService-Tool wird heruntergeladen"),
                              QStringLiteral("Bitte warten ...")});
    QFrame *started = panel(this, QStringLiteral("VNCDownloadErledigtProgrammstartPicture"),
                            {QStringLiteral("Das Serviceprogramm wird nun gestartet!")});
    // No layout manages these panels, so their size and left edge have to be set by hand, once
    // their labels are in place.
    for (QFrame *p : {download, started}) {
        p->adjustSize();
        p->move(Twips::toPixels(120), p->y());
    }

    // The buttons are looked up by the object names given above, and the result is not checked for
    // null, so a renamed button must be renamed here too.
    connect(findChild<QPushButton *>(QStringLiteral("xpButton1")), &QPushButton::clicked, this, [this] { factoryReset(); });
    connect(findChild<QPushButton *>(QStringLiteral("xpButton2")), &QPushButton::clicked, this,
            [this] { Maintenance::deleteWordList(m_ctx); });
    connect(findChild<QPushButton *>(QStringLiteral("xpButton3")), &QPushButton::clicked, this,
            [this] { Maintenance::deleteRecentList(m_ctx); });
    connect(findChild<QPushButton *>(QStringLiteral("SchliessenDateiname")), &QPushButton::clicked, this,
            [this] { requestUnload(); });
    connect(m_service, &QLineEdit::textChanged, this, [this](const QString &text) { serviceTextChanged(text); });
    // Being a child of the window, the object is destroyed along with it, which also ends both
    // connections.
    m_remoteSupport = new RemoteSupport(ctx, this);
    connect(m_remoteSupport, &RemoteSupport::stage, this, &Einstellungen::remoteSupportStage);
    connect(m_remoteSupport, &RemoteSupport::finished, this, &Einstellungen::remoteSupportFinished);
}

// Deletes the configuration files first, then tells the user, then closes this window. Closing the
// main window is queued, so it happens back in the event loop and not inside the click handler
// that is still running. If no main window is found, only this one closes.
void Einstellungen::factoryReset()
{
    Maintenance::deleteConfigFiles(m_ctx);
    message(QStringLiteral("Die Werkeinstellungen wurden wiederhergestellt.\n"
                           "Bitte den KARVOLINDEXAMORA nun beenden und dann wieder starten."));
    requestUnload();
    // Closing the main window runs the program's shutdown, which leaves the two files deleted.
    if (auto *main = dynamic_cast<QWidget *>(m_ctx.windows.find(WindowNames::Vantor)))
        QMetaObject::invokeMethod(main, &QWidget::close, Qt::QueuedConnection);
}

// Runs on every change of the text, so a code takes effect as soon as the text matches it, without
// Enter or a button. Text that is no code, such as one half typed, gives None and does nothing.
void Einstellungen::serviceTextChanged(const QString &text)
{
    switch (Maintenance::serviceCode(text)) {
    case Maintenance::ServiceCode::None:
        return;
    case Maintenance::ServiceCode::DeleteConfig:
        Maintenance::deleteConfigFiles(m_ctx);
        message(QStringLiteral("Die CFG-Dateien wurden gelöscht!"));
        requestUnload();
        return;
    case Maintenance::ServiceCode::RemoteSupport:
        break;
    }
    if (!m_remoteSupport->start())
        return; // the download asked for runs already
}

// Exactly one of the two panels is visible after this call: the download notice in the Downloading
// stage, the start notice in any other.
void Einstellungen::remoteSupportStage(Maintenance::RemoteSupportStage stage)
{
    const bool downloading = stage == Maintenance::RemoteSupportStage::Downloading;
    setVisibleControl(QStringLiteral("VNCDownloadPicture"), downloading);
    setVisibleControl(QStringLiteral("VNCDownloadErledigtProgrammstartPicture"), !downloading);
    // The shown panel is raised above its siblings, since it overlaps controls that the layout has
    // placed in the same area.
    findChild<QWidget *>(downloading ? QStringLiteral("VNCDownloadPicture")
                                     : QStringLiteral("VNCDownloadErledigtProgrammstartPicture"))
        ->raise();
    if (downloading) {
        // The window takes no input until the download has ended; closing it cancels the download.
        setCursor(Qt::WaitCursor);
        // Disabling the window disables its child widgets with it. The guard set next marks the
        // lock, so that remoteSupportFinished knows it has something to undo.
        setEnabled(false);
        m_working.emplace(m_ctx.ledger.longWork);
    }
}

// Handles every outcome, including a run that ended before it reached the Downloading stage. In
// that case m_working is empty and the enabled state and cursor are left alone.
void Einstellungen::remoteSupportFinished(Maintenance::RemoteSupportOutcome outcome)
{
    if (m_working) {
        m_working.reset();
        setEnabled(true);
        unsetCursor();
    }
    setVisibleControl(QStringLiteral("VNCDownloadPicture"), false);
    setVisibleControl(QStringLiteral("VNCDownloadErledigtProgrammstartPicture"), false);
    // After any other outcome the window stays open, usable again, with both panels hidden.
    if (outcome == Maintenance::RemoteSupportOutcome::Started)
        requestUnload();
}

} // namespace kd
