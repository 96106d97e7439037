/*
 * Builds the exit dialog that asks whether changed application data are saved, and passes each
 * answer to VantorClose, which does the work. The buttons and the window's own close request all
 * go through a queued call, because the answers can unload this very window. Whatever unloads it,
 * closing() runs the unload handling before the base class.
 */
#include "frame/ending/ui/Ende.h"

#include "session/AppContext.h"
#include "session/WindowNames.h"
#include "frame/ending/VantorClose.h"
#include "session/ui/Twips.h"
#include "session/ui/ProgramIcons.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd {

Ende::Ende(AppContext &ctx)
    : AppWindow(ctx, WindowNames::Ende, QStringLiteral("Der KARVOLIN-DEXAMORA wird beendet"), Frame{true, false})
{
    auto *layout = new QVBoxLayout(this);
    auto *frame = new QGroupBox(QStringLiteral(" Wollen Sie die eingegebenen Daten speichern? "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    layout->addWidget(frame);
    auto *inner = new QVBoxLayout(frame);
    auto *hint = new QLabel(QStringLiteral("Ihre Bewerbungsdaten wurden seit dem letzten Speichern geändert."), frame);
    hint->setWordWrap(true);
    inner->addWidget(hint);
    auto *buttons = new QHBoxLayout;
    inner->addLayout(buttons);
    const auto add = [&](const QString &name, const QString &text, const QString &icon) {
        auto *b = new QPushButton(ProgramIcons::icon(icon), text, frame);
        b->setObjectName(name);
        b->setMinimumWidth(Twips::toPixels(1500));
        // Return presses the button that has the focus, as in a dialog.
        b->setAutoDefault(true);
        buttons->addWidget(b);
        return b;
    };
    // Alt with the underlined letter answers as a click does.
    QPushButton *ja = add(QStringLiteral("Ja"), QStringLiteral("&Ja"), QStringLiteral("document-save"));
    QPushButton *nein = add(QStringLiteral("Nein"), QStringLiteral("&Nein"), QStringLiteral("edit-delete"));
    QPushButton *abbrechen = add(QStringLiteral("Abbrechen"), QStringLiteral("&Abbrechen"), QStringLiteral("process-stop"));
    ja->setDefault(true);
    // The result is not needed: true only reports that the main window is already gone, and on
    // failure endeJa has told the user itself.
    connect(ja, &QPushButton::clicked, this, [this] { later([](AppContext &c) { VantorClose::endeJa(c); }); });
    connect(nein, &QPushButton::clicked, this, [this] {
        later([](AppContext &c) {
            // The close request can also end in the feedback panel or another question; the
            // program then runs on, so only Ended may unload everything.
            if (VantorClose::endeNein(c) == VantorClose::Outcome::Ended)
                VantorClose::endProgram(c);
        });
    });
    connect(abbrechen, &QPushButton::clicked, this, [this] { later(&VantorClose::endeAbbrechen); });

    VantorClose::endeLoad(ctx);
    // Centred on the work area right of the main window's left panel, 400 twips left and down.
    placeOnMainWindow(400, 400);
}

void Ende::later(std::function<void(AppContext &)> handling)
{
    // The queued call holds the context and the handler but not `this`, so the handler may unload
    // the window while it runs.
    runQueued([ctx = &m_ctx, handling = std::move(handling)] { handling(*ctx); });
}

void Ende::closing()
{
    // Clears the flag that would let a later save end the program, and writes the held row.
    VantorClose::endeUnload(m_ctx);
    AppWindow::closing();
}

bool Ende::closeRequested()
{
    // Closing the window counts as "Abbrechen". False leaves the unloading to the queued handler,
    // which also resets the end flag.
    later(&VantorClose::endeAbbrechen);
    return false;
}

} // namespace kd
