#include "frame/RecentFiles.h"

#include "frame/AppContext.h"
#include "frame/MainWindow.h"
#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/DateiOeffnen.h"

#include <QFileInfo>
#include <QLocale>

namespace kd {

namespace {

void say(AppContext &ctx, const QString &text)
{
    Prompt prompt;
    prompt.text = text;
    ctx.asker.ask(prompt);
}

// Name and folder of a path, split at its last separator.
void splitCurrentFile(ApplicationState &app)
{
    const qsizetype slash = app.AktuelleDatenDatei.lastIndexOf(u'/');
    app.AktuelleDatenDateiName = app.AktuelleDatenDatei.mid(slash + 1);
    app.AktuelleDatenDateiOrdner = slash < 0 ? QString() : app.AktuelleDatenDatei.left(slash);
}

void setMainCaption(AppContext &ctx)
{
    const ApplicationState &app = ctx.state.app;
    const QString prefix = ctx.state.language.englishCaptions() ? QStringLiteral("KARVOLIN-DEXAMORA Meridal - ")
                                                                : QStringLiteral("KARVOLINDEXAMORA Meridal - ");
    MainWindow(ctx.windows)
        .setCaption(prefix + (app.AktuelleDatenDatei.isEmpty() ? QStringLiteral("Keine Daten geladen") : app.AktuelleDatenDateiName));
}

QString outputEntry(int textArt)
{
    switch (textArt) {
    case 1:
        return QStringLiteral("AusgabeLebenslaufButton");
    case 2:
        return QStringLiteral("AusgabeAnschreibenButton");
    case 3:
        return QStringLiteral("AusgabeDritteSeiteButton");
    case 4:
        return QStringLiteral("AusgabeDeckblattButton");
    }
    return {};
}

void loadCurrentFile(AppContext &ctx)
{
    if (!ctx.state.app.AktuelleDatenDatei.isEmpty())
        DateiOeffnen::Oeffnen(ctx);
}

} // namespace

void RecentFiles::LetzteDateiNamenUndPfadOeffnenSub(AppContext &ctx)
{
    ctx.state.letzteDateien = LetzteDateien{};
    ctx.state.letzteDateien.read(ctx.paths().letzteDateien(ctx.state.AktuellerBenutzer));
}

QString RecentFiles::dateText(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return {};
    return QLocale::system().toString(info.lastModified().date(), QLocale::ShortFormat);
}

QList<RecentRow> RecentFiles::rows(const ProgramState &state)
{
    const LetzteDateien &l = state.letzteDateien;
    QList<RecentRow> list;
    RecentRow data;
    data.button = QStringLiteral("LetzteKVFButton");
    data.caption = l.LetzteDatenDateiName;
    data.storedPath = l.LetzteDatenDateiPfad + l.LetzteDatenDateiName;
    list << data;
    const struct
    {
        const char16_t *button;
        const QString *folder;
        const QString *name;
    } texts[] = {
        {u"LetzterLebenslaufButton", &l.LetzterLebenslaufPfad, &l.LetzterLebenslaufName},
        {u"LetztesSchreibenButton", &l.LetztesSchreibenPfad, &l.LetztesSchreibenName},
        {u"LetzteDritteseiteButton", &l.LetzteDritteSeitePfad, &l.LetzteDritteSeiteName},
        {u"LetztesDeckblattButton", &l.LetztesDeckblattPfad, &l.LetztesDeckblattName},
    };
    int art = 1;
    for (const auto &t : texts) {
        RecentRow row;
        row.button = QString::fromUtf16(t.button);
        row.textArt = art++;
        if (!t.name->isEmpty()) {
            row.caption = *t.name + u".rtf";
            row.storedPath = *t.folder + row.caption;
        }
        list << row;
    }
    for (RecentRow &row : list) {
        if (!row.caption.isEmpty())
            row.date = dateText(row.storedPath);
    }
    return list;
}

QString RecentFiles::previewPath(const RecentRow &row)
{
    return row.textArt != 0 && !row.caption.isEmpty() && QFileInfo(row.storedPath).isFile() ? row.storedPath : QString();
}

void RecentFiles::openExistingData(AppContext &ctx)
{
    FileDialogs::Request request;
    request.folder = ctx.paths().datenOrdner();
    request.filter = QStringLiteral("Karvolindexamora (*.kvf)|*.kvf|alle (*.*)|*.*");
    const QString chosen = ctx.fileDialogs.openFile(request);
    ApplicationState &app = ctx.state.app;
    app.AktuelleDatenDatei = chosen;
    splitCurrentFile(app);
    if (!app.AktuelleDatenDateiName.isEmpty())
        DateiOeffnen::Oeffnen(ctx);
    MainWindow(ctx.windows).set(QStringLiteral("OnlineButton"), ControlProperty::Enabled, true);
}

void RecentFiles::reopenDataFile(AppContext &ctx)
{
    ApplicationState &app = ctx.state.app;
    const LetzteDateien &l = ctx.state.letzteDateien;
    app.AktuelleDatenDateiOrdner = l.LetzteDatenDateiPfad;
    app.AktuelleDatenDateiName = l.LetzteDatenDateiName;
    app.AktuelleDatenDatei = l.LetzteDatenDateiPfad + l.LetzteDatenDateiName;
    if (l.LetzteDatenDateiName.isEmpty() || !QFileInfo(app.AktuelleDatenDatei).isFile()) {
        say(ctx, missingFileMessage());
        openExistingData(ctx);
        return;
    }
    DateiOeffnen::Oeffnen(ctx);
    MainWindow(ctx.windows).set(QStringLiteral("OnlineButton"), ControlProperty::Enabled, true);
}

std::optional<QString> RecentFiles::readDesignFile(AppContext &ctx, const QString &textPath)
{
    const std::optional<QByteArray> bytes = AtomicFile::read(ctx.paths().designDatei(textPath));
    if (!bytes) {
        ctx.state.app.AltesTextformatFlag = -1;
        return std::nullopt;
    }
    ApplicationState &app = ctx.state.app;
    QString kind;
    readConfigValues(*bytes, [&](ConfigValues &v) {
        v.text(app.AktuelleDatenDatei);
        v.text(kind);
        v.integer(app.TrennungsstilGespeichert);
        v.integer(ctx.state.benutzerCfg.FarbSchema);
        v.text(app.FarbeintragTrennlinienAktuell);
        v.text(app.FarbeintragSchattierungAktuell);
        v.integer(app.HintergrundBildID);
        v.integer(app.DesignNummerLebenslauf);
        v.integer(app.DesignNummerAnschreiben);
        v.integer(app.DesignNummerDritteSeite);
        v.integer(app.DesignNummerDeckblatt);
    });
    return kind;
}

void RecentFiles::reopenText(AppContext &ctx, const RecentRow &row)
{
    ProgramState &s = ctx.state;
    ApplicationState &app = s.app;
    s.FruehererTextGeoeffnetFlag = -1;
    if (row.caption.isEmpty())
        return;

    // The text is opened where the list recorded it; a text moved into the data folder since is
    // found there.
    QString path = row.storedPath;
    if (!QFileInfo(path).isFile())
        path = ctx.paths().datenOrdner() + row.caption;
    if (!QFileInfo(path).isFile()) {
        say(ctx, missingFileMessage());
        openTextByKeywords(ctx);
        return;
    }
    app.FruehererTextName = row.caption.chopped(4);
    app.FruehererTextPfad = path.left(path.lastIndexOf(u'/') + 1);
    app.TextPfadUndName = path;
    s.TextGeoeffnetFlag = -1;
    app.AusgabeTextArt = qint16(row.textArt);
    readDesignFile(ctx, path);
    loadCurrentFile(ctx);
    MainWindow(ctx.windows).press(outputEntry(row.textArt));
    splitCurrentFile(app);
    setMainCaption(ctx);
}

int RecentFiles::textArtByMarkers(const QByteArray &content)
{
    const QString text = Cp1252Codec::decode(content);
    const QString head = text.left(50);
    const struct
    {
        const char16_t *phrase;
        bool headOnly;
        int art;
    } markers[] = {
        {u"L E B E N S L A U F", true, 1},
        {u"LEBENSLAUF", true, 1},
        {u"Curriculum Vitae", true, 1},
        {u"Staatsangehörigkeit:", false, 1},
        {u"Geburtsort:", false, 1},
        {u"Geburtstag:", false, 1},
        {u"Sehr geehrte", false, 2},
        {u"grundsätzliche Voraussetzung", false, 2},
        {u"Ausreichende Berufserfahrung", false, 2},
        {u"Kündigungsfrist", false, 2},
        {u"ersönliches Profil", false, 3},
        {u"wichtigsten Voraussetzungen", false, 3},
        {u"meine Stärken:", false, 3},
        {u"Meine wichtigsten beruflichen Erfahrungen:", false, 3},
        {u"B E W E R B U N G", false, 4},
    };
    int art = 0;
    for (const auto &m : markers) {
        if ((m.headOnly ? head : text).contains(QString::fromUtf16(m.phrase)))
            art = m.art;
    }
    return art;
}

void RecentFiles::openTextByKeywords(AppContext &ctx)
{
    ProgramState &s = ctx.state;
    ApplicationState &app = s.app;
    FileDialogs::Request request;
    request.folder = ctx.paths().datenOrdner();
    request.filter = QStringLiteral("Textdateien (*.doc;*.rtf;*.wps;*.odt)|*.doc;*.rtf;*.wps;*.odt|alle (*.*)|*.*");
    const QString chosen = ctx.fileDialogs.openFile(request);
    if (chosen.isEmpty())
        return;
    app.TextPfadUndName = chosen;
    const QByteArray content = AtomicFile::read(chosen).value_or(QByteArray());
    s.FruehererTextGeoeffnetFlag = -1;
    app.AusgabeTextArt = qint16(textArtByMarkers(content));

    if (const std::optional<QString> kind = readDesignFile(ctx, chosen)) {
        if (*kind == u"Lebenslauf")
            app.AusgabeTextArt = 1;
        else if (*kind == u"Schreiben")
            app.AusgabeTextArt = 2;
        else if (*kind == u"DritteSeite")
            app.AusgabeTextArt = 3;
        else if (*kind == u"Deckblatt")
            app.AusgabeTextArt = 4;
    }

    if (app.AusgabeTextArt == 0) {
        say(ctx, QStringLiteral("Der gewählte Datei-Typ wird mit Ihrem Standard-Textprogramm geöffnet,\r\n"
                                "da der KARVOLINDEXAMORA nur RTF-Formate verarbeiten kann."));
        ctx.platform.desktop->openDocument(chosen);
        return;
    }
    splitCurrentFile(app);
    setMainCaption(ctx);
    loadCurrentFile(ctx);
    const qsizetype slash = chosen.lastIndexOf(u'/');
    app.FruehererTextPfad = chosen.left(slash + 1);
    const QString fileName = chosen.mid(slash + 1);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    app.FruehererTextName = dot < 0 ? fileName : fileName.left(dot);
    s.TextGeoeffnetFlag = -1;
    MainWindow(ctx.windows).press(outputEntry(app.AusgabeTextArt));
}

} // namespace kd
