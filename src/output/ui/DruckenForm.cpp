/*
 * Offers the documents of an application for output and passes the choice on by pressing the
 * matching entry of the main window. The entries are addressed by name, so this window knows
 * nothing about how a document is made. Presses and window loads are queued, since they may close
 * this chooser while its own click is still running. Hovering marks a document button or sets a
 * hint, and turning to the main window closes the chooser.
 */
#include "output/ui/DruckenForm.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"
#include "session/ui/ReadableColours.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd {

namespace {

const QColor kHover(0xFF, 0xFF, 0xC0); // 0xC0FFFF in the BGR notation of the design

} // namespace

DruckenForm::DruckenForm(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("Textausgabe"))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Bitte gewünschtes Dokument wählen:")));
    QLabel *image = label(QStringLiteral("Image1"), QString());
    layout->addWidget(image);
    QPushButton *cv = button(QStringLiteral("Command3"), QStringLiteral("Lebenslauf"));
    QPushButton *letter = button(QStringLiteral("Command4"), QStringLiteral("Schreiben"));
    QPushButton *third = button(QStringLiteral("Command2"), QStringLiteral("Dritte Seite"));
    QPushButton *cover = button(QStringLiteral("Command5"), QStringLiteral("Deckblatt"));
    QPushButton *cancel = button(QStringLiteral("Command1"), QStringLiteral("Abbrechen"));
    QPushButton *settings = button(QStringLiteral("OptionenKnopf"), QStringLiteral("Einstellungen"));
    QPushButton *envelope = button(QStringLiteral("Command6"), QStringLiteral("Kuvert-Beschriftung"));
    // These four share the hover mark in hovered(). The other three buttons get the event filter
    // too, but lead to the hint line.
    m_documents = {third, cv, letter, cover};
    for (QPushButton *b : {cv, letter, third, cover, cancel, settings, envelope}) {
        layout->addWidget(b);
        b->installEventFilter(this);
    }
    QLabel *hint = label(QStringLiteral("HinweisLabel"),
                         QStringLiteral("Hinweis: Falls einige Buttons inaktiv sind, fehlen wichtige Eingabedaten"));
    layout->addWidget(hint);

    // The flag says whether the chooser closes before the entry is pressed: CV and letter press
    // first, third page and cover sheet close first.
    connect(cv, &QPushButton::clicked, this, [this] { choose(QStringLiteral("AusgabeLebenslaufButton"), false); });
    connect(letter, &QPushButton::clicked, this, [this] { choose(QStringLiteral("AusgabeAnschreibenButton"), false); });
    connect(third, &QPushButton::clicked, this, [this] { choose(QStringLiteral("AusgabeDritteSeiteButton"), true); });
    connect(cover, &QPushButton::clicked, this, [this] { choose(QStringLiteral("AusgabeDeckblattButton"), true); });
    connect(cancel, &QPushButton::clicked, this, [this] { requestUnload(); });
    connect(envelope, &QPushButton::clicked, this, [this] { showWindowByName(WindowNames::DruckenAdresseForm); });
    connect(settings, &QPushButton::clicked, this, [this] { showWindowByName(WindowNames::Einstellungen); });

    placeWhenShown(500, 400);
    const MainWindow main(ctx.windows);
    main.setVisible(QStringLiteral("FeedbackPicture"), false);
    ctx.windows.unload(UnloadLists::druckenFormLaden());
    // Pupils write no third page: the cover sheet takes its place.
    if (ctx.state.SchuelerversionFlag == 1)
        third->hide();
    // The hint stays as soon as one of these three is disabled; the third page doesn't count.
    if (cv->isEnabled() && letter->isEnabled() && cover->isEnabled())
        hint->hide();
}

void DruckenForm::choose(const QString &entry, bool closeFirst)
{
    WindowRegistry &windows = m_ctx.windows;
    // The queued step holds the registry and a copy of the name instead of `this`, because the
    // press may already have destroyed the window.
    if (!closeFirst) {
        // After the click: the entry's generator may close this window as it loads.
        runQueued([&windows, entry, self = name()] {
            MainWindow(windows).press(entry);
            windows.unload(self);
        });
        return;
    }
    // Closing is requested before the press is queued, so the entry starts after this click has
    // returned.
    requestUnload();
    runQueued([&windows, entry] { MainWindow(windows).press(entry); });
}

void DruckenForm::showWindowByName(const QString &window)
{
    // The envelope window's load closes this chooser: never inside the chooser's own click.
    WindowRegistry &windows = m_ctx.windows;
    // The name is copied, as the caller's string is gone by the time this runs. If load gives no
    // window, nothing is shown.
    runQueued([&windows, window] {
        if (ManagedWindow *w = windows.load(window))
            w->showWindow();
    });
}

void DruckenForm::hovered(QPushButton *button)
{
    // Marks the hovered button and resets the other three, so at most one is coloured. Leaving a
    // button isn't handled: its colour stays until the mouse enters another document button.
    if (m_documents.contains(button)) {
        for (QPushButton *b : std::as_const(m_documents)) {
            QPalette p = b->palette();
            if (b == button) {
                p.setColor(QPalette::Button, kHover);
                p.setColor(QPalette::ButtonText, ReadableColours::textOn(kHover));
            }
            else
                p = QPalette();
            b->setPalette(p);
        }
        return;
    }
    HintLine &hints = m_ctx.state.hintLine;
    // Reset for all three remaining buttons, though the envelope button sets no hint afterwards.
    hints.setInfoTextHinweisGezeigtFlag(0);
    if (button->objectName() == u"OptionenKnopf")
        hints.InfoTextHinweisSub(QStringLiteral(
            " Hier können Sie das Text-Programm wählen, mit dem das Deckblatt ausgegeben werden soll."));
    else if (button->objectName() == u"Command1")
        hints.backgroundHovered();
}

bool DruckenForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        if (auto *b = qobject_cast<QPushButton *>(watched))
            hovered(b);
    }
    // Passed on in every case, so hovering takes nothing away from the base class.
    return AppWindow::eventFilter(watched, event);
}

void DruckenForm::changeEvent(QEvent *event)
{
    AppWindow::changeEvent(event);
    // Turning to the main window closes the chooser without a choice; the envelope and
    // settings windows it opened leave it open.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        // Null when another program has the focus; the chooser then stays open. The test of
        // `active` matters, as a main window that isn't found gives null too and the two would
        // compare equal.
        const QWidget *active = QApplication::activeWindow();
        if (active && active == dynamic_cast<QWidget *>(m_ctx.windows.find(WindowNames::Vantor)))
            requestUnload();
    }
}

} // namespace kd
