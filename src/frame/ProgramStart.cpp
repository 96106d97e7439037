#include "frame/ProgramStart.h"

#include "session/AppContext.h"
#include "session/UnloadLists.h"

#include <QDir>
#include <QLocale>

namespace kd::ProgramStart {

void load(AppContext &ctx)
{
    ctx.state.language.SpracheEinstellenSub();
    ctx.windows.unload(UnloadLists::main1Laden());
}

QString kommandozeile(const QStringList &arguments)
{
    return arguments.mid(1).join(u' ');
}

void prepare(AppContext &ctx, const QString &commandLine, const QDate &today)
{
    ProgramState &s = ctx.state;
    // The documents are German whatever the desktop's language: "14. Dezember 2026".
    s.DatumText = QLocale(QLocale::German, QLocale::Germany).toString(today, QStringLiteral("dd. MMMM yyyy"));
    s.Kommandozeile = commandLine;

    // A missing or short file leaves the values as they were.
    s.mainCfg.read(ctx.paths().mainCfg());
    s.language.setEingabeSprache(s.mainCfg.EingabeSprache.isEmpty() ? QStringLiteral("DE") : s.mainCfg.EingabeSprache);
    s.language.SpracheEinstellenSub();
    s.ProgrammJahrgang = QStringLiteral("0017");
    s.ProgrammVersion = QStringLiteral("2012/4.3");
    if (s.language.EingabeSprache() == u"EN")
        s.app.outputLanguage.AusgabeSprache = QStringLiteral("EN");
    QDir().mkpath(ctx.paths().datenOrdner());
}

void registerFileTypes(AppContext &ctx, const QString &kommandozeile, const QString &programPath)
{
    // A start for one data file leaves the desktop's file types alone.
    // Without the registration only the desktop's double click on a data file is missing; the
    // start goes on without a message.
    if (kommandozeile.isEmpty() && ctx.platform.fileTypeRegistration
        && !ctx.platform.fileTypeRegistration->registerDataFileType(programPath))
        qWarning("Die Dateitypen konnten nicht eingetragen werden.");
}

QString titleLine1(const ProgramState &state)
{
    return state.language.englishCaptions() ? QStringLiteral("Job Application") : QStringLiteral("KARVOLIN");
}

QString titleLine2(const ProgramState &state)
{
    return state.language.englishCaptions() ? QStringLiteral("to success")
                                            : QStringLiteral("DEXAMORA  ") + state.ProgrammVersion.left(4);
}

QString versionNumber(const ProgramState &state)
{
    return state.ProgrammVersion.mid(5, 3);
}

QString mainCaption(const ProgramState &state)
{
    return QStringLiteral("KARVOLINDEXAMORA Meridal ") + state.ProgrammVersion.left(4);
}

} // namespace kd::ProgramStart
