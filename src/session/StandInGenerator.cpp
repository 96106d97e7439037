/*
 * Writes a short RTF page with a title and the applicant's name for the third page or the cover
 * sheet and passes it to the output window. Showing the third page's window sets its mark in the
 * hand-over state and opens the output window; closing clears the mark of the window's kind. OK()
 * runs in a fixed order: spell check test, colours, RTF text, temporary file, loading. The kind
 * given at construction selects the flag, settings, title and file along the way.
 */
#include "session/StandInGenerator.h"

#include "platform/FileNames.h"
#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "richtext/RtfSegment.h"
#include "session/AppContext.h"
#include "session/WindowNames.h"

#include <QDir>

namespace kd {

namespace {

qint16 &currentFlag(ApplicationState &a, int kind)
{
    // A reference, so that callers write the mark itself: -1 sets it, 0 clears it. A kind other
    // than DritteSeite gets the cover sheet's flag.
    return kind == DocumentKind::DritteSeite ? a.handOver.AusgabeDritteSeiteAktiv : a.handOver.AusgabeDeckblattAktiv;
}

QString placeholder(bool lines)
{
    // A near-white entry fills the slot not in use, so the colours after it keep their numbers;
    // the two differ by one step of red.
    return lines ? QStringLiteral("\\red253\\green255\\blue255 ;") : QStringLiteral("\\red254\\green255\\blue255 ;");
}

} // namespace

StandInGenerator::StandInGenerator(AppContext &ctx, DocumentOutputWindow &output, int kind)
    : PlainWindow(windowName(kind), QString(), {QStringLiteral("OK"), QStringLiteral("ProgressBar1")})
    , m_ctx(ctx)
    , m_output(output)
    , m_kind(kind)
{
}

// Static, because the constructor calls it while the base class is not built yet.
QString StandInGenerator::windowName(int kind)
{
    return kind == DocumentKind::DritteSeite ? WindowNames::DruckenDritteSeite : WindowNames::DruckenDeck;
}

QString StandInGenerator::proposedName(const AppContext &ctx, int kind)
{
    const Bewerbungsdaten &r = ctx.state.record;
    const QString company = FileNames::stem(r.Firmenname);
    if (kind == DocumentKind::DritteSeite)
        return u"DritteSeite_" + FileNames::stem(r.Vorname + u"_" + r.NName);
    // The test is on the stem, so a company name that leaves an empty stem gives "Deckblatt"
    // without a trailing underscore.
    return company.isEmpty() ? QStringLiteral("Deckblatt") : u"Deckblatt_" + company;
}

void StandInGenerator::closing()
{
    currentFlag(m_ctx.state.app, m_kind) = 0;
}

void StandInGenerator::showWindow()
{
    // The cover sheet's generator window is only shown; the others hand over at once.
    if (m_kind == DocumentKind::Deckblatt) {
        PlainWindow::showWindow();
        return;
    }
    hideWindow();
    // Set before showOutput(), so the mark already stands when the output window appears.
    currentFlag(m_ctx.state.app, m_kind) = -1;
    m_output.showOutput();
}

bool StandInGenerator::OK(QString *error)
{
    ProgramState &s = m_ctx.state;
    ApplicationState &a = s.app;
    m_output.setProgress(0);
    // This false leaves `error` untouched, unlike a failed write further down.
    if (a.handOver.RechtschreibpruefungAktivFlag == -1)
        return false;

    // The contract's colour table: lines in slot 1, shading in slot 2, black, and white on the
    // cover sheet; grey shading unless the user's settings say otherwise.
    const BenutzerCfg &cfg = s.benutzerCfg;
    const QStringList scheme = {s.FarbeintragGrau, s.FarbeintragBlau, s.FarbeintragGruen, s.FarbeintragRot,
                                s.FarbeintragGelb};
    // FarbSchema 0 to 4 indexes the list: 2 gives FarbeintragGruen, while -1, 5 or an empty entry
    // falls back to the fixed grey.
    const QString colour = cfg.FarbSchema >= 0 && cfg.FarbSchema < scheme.size() && !scheme.at(cfg.FarbSchema).isEmpty()
                               ? scheme.at(cfg.FarbSchema)
                               : QStringLiteral("\\red210\\green210\\blue210 ;");
    const bool lines = (m_kind == DocumentKind::DritteSeite ? cfg.DritteSeiteMitLinienFlag : cfg.DeckblattMitLinienFlag) == 1;
    a.handOver.FarbeintragTrennlinienAktuell = lines ? colour : placeholder(true);
    a.handOver.FarbeintragSchattierungAktuell = lines ? placeholder(false) : colour;

    const QString title = m_kind == DocumentKind::DritteSeite ? QStringLiteral("Persönliches Profil")
                                                              : QStringLiteral("B E W E R B U N G");
    // The semicolon after \colortbl is entry 0, so lines are 1, shading 2, black 3 and white 4.
    // Page sizes are in twips (11907 by 16840 is A4, 1417 about 25 mm), font sizes in half points
    // (fs32 is 16 pt).
    QString rtf = u"{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
                  u"{\\colortbl;"
                  + a.handOver.FarbeintragTrennlinienAktuell + a.handOver.FarbeintragSchattierungAktuell + u"\\red0\\green0\\blue0;"
                  + (m_kind == DocumentKind::Deckblatt ? QStringLiteral("\\red255\\green255\\blue255;") : QString())
                  + u"}\r\n\\paperh16840\\paperw11907\\margl1417\\margr1417\\margt1417\\margb1134\r\n"
                    u"\\pard\\plain\\f0\\fs32\\b "
                  + rtfEscaped(title) + u"\\b0\\par\r\n\\pard\\plain\\f0\\fs22 "
                  + rtfEscaped(QString(s.record.Vorname + u' ' + s.record.NName)) + u"\\par\r\n}\r\n";

    const Paths &paths = m_ctx.paths();
    const Paths::TempDocument file = m_kind == DocumentKind::DritteSeite ? Paths::TempDocument::DritteSeiteTMP
                                                                         : Paths::TempDocument::DeckblattTMP1;
    QDir().mkpath(paths.tempOrdner());
    const QString path = paths.tempDocument(file);
    // The bytes must be in the code page the header names with \ansicpg1252. After a failed write
    // the output window keeps what it had.
    if (!AtomicFile::write(path, Cp1252Codec::encode(rtf), error))
        return false;
    m_output.loadDocument(path, proposedName(m_ctx, m_kind), paths.datenOrdner());
    return true;
}

void StandInGenerator::pressed(const QString &control)
{
    if (control == u"OK")
        OK(nullptr);
}

} // namespace kd
