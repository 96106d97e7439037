/*
 * Serves the recent files of the welcome dialog from one shared list, ctx.state.letzteDateien,
 * which is read for the current user and then turned into five rows. Opening a data file follows a
 * fixed order: ask mayOpenAnother, close the writers, set the current-file fields, then call
 * DateiOeffnen::Oeffnen, which gets no path and so depends on those fields. Texts are handed on to
 * FileCommands instead.
 */
#include "frame/files/RecentFiles.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "frame/files/ApplicationWork.h"
#include "frame/files/FileCommands.h"
#include "frame/files/DateiOeffnen.h"

#include <QFileInfo>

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
    // "/data/a.kvf" gives the name "a.kvf" and the folder "/data". Without a separator the index
    // is -1, so mid(0) keeps the whole text as the name and the folder is empty.
    const qsizetype slash = app.file.AktuelleDatenDatei.lastIndexOf(u'/');
    app.file.AktuelleDatenDateiName = app.file.AktuelleDatenDatei.mid(slash + 1);
    app.file.AktuelleDatenDateiOrdner = slash < 0 ? QString() : app.file.AktuelleDatenDatei.left(slash);
}

} // namespace

void RecentFiles::LetzteDateiNamenUndPfadOeffnenSub(AppContext &ctx)
{
    // Starting from a fresh struct keeps the values of an earlier read, perhaps another user's,
    // from surviving when the file is missing or short.
    ctx.state.letzteDateien = LetzteDateien{};
    ctx.state.letzteDateien.read(ctx.paths().letzteDateien(ctx.state.AktuellerBenutzer));
}

QString RecentFiles::dateText(const QString &path)
{
    const QFileInfo info(path);
    // A folder standing at the path counts as not found too, so it shows no date.
    if (path.isEmpty() || !info.isFile())
        return {};
    return info.lastModified().date().toString(QStringLiteral("dd.MM.yyyy"));
}

QList<RecentRow> RecentFiles::rows(const ProgramState &state)
{
    const LetzteDateien &l = state.letzteDateien;
    QList<RecentRow> list;
    RecentRow data;
    data.button = QStringLiteral("LetzteKVFButton");
    data.caption = l.LetzteDatenDateiName;
    // Folder and name are joined as they are, so the recorded folder must end with its separator.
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
    // Numbers the texts 1 to 4 in table order, which has to match the meaning of
    // RecentRow::textArt. Reordering the table would change the kind that reopenText asks for.
    int art = 1;
    for (const auto &t : texts) {
        RecentRow row;
        row.button = QString::fromUtf16(t.button);
        row.textArt = art++;
        // Text names are recorded without their extension: folder "/t/" and name "cv" give the
        // caption "cv.rtf" and the path "/t/cv.rtf". A text with no name still gets its row, with
        // an empty caption, so the list has five rows in any case.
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
    // The data row, textArt 0, has no preview even when its file exists.
    return row.textArt != 0 && !row.caption.isEmpty() && QFileInfo(row.storedPath).isFile() ? row.storedPath : QString();
}

void RecentFiles::openExistingData(AppContext &ctx)
{
    if (!FileCommands::mayOpenAnother(ctx))
        return;
    FileDialogs::Request request;
    request.folder = ctx.paths().datenOrdner();
    request.filter = QStringLiteral("Karvolindexamora (*.kvf)|*.kvf|alle (*.*)|*.*");
    const QString chosen = ctx.fileDialogs.openFile(request);
    // The wizards close before another file is named current: what the letter wizard records
    // as it closes is the application it showed, under that application's own file.
    if (!chosen.isEmpty())
        ApplicationWork::closeWriters(ctx);
    ApplicationState &app = ctx.state.app;
    app.file.AktuelleDatenDatei = chosen;
    splitCurrentFile(app);
    if (!app.file.AktuelleDatenDateiName.isEmpty())
        DateiOeffnen::Oeffnen(ctx);
    MainWindow(ctx.windows).set(QStringLiteral("OnlineButton"), ControlProperty::Enabled, true);
}

void RecentFiles::reopenDataFile(AppContext &ctx)
{
    if (!FileCommands::mayOpenAnother(ctx))
        return;
    // The writers close while the fields below still name the application they showed, as in
    // openExistingData.
    ApplicationWork::closeWriters(ctx);
    ApplicationState &app = ctx.state.app;
    const LetzteDateien &l = ctx.state.letzteDateien;
    app.file.AktuelleDatenDateiOrdner = l.LetzteDatenDateiPfad;
    app.file.AktuelleDatenDateiName = l.LetzteDatenDateiName;
    app.file.AktuelleDatenDatei = l.LetzteDatenDateiPfad + l.LetzteDatenDateiName;
    if (l.LetzteDatenDateiName.isEmpty() || !QFileInfo(app.file.AktuelleDatenDatei).isFile()) {
        say(ctx, missingFileMessage(app.file.AktuelleDatenDatei));
        // Once past its own mayOpenAnother check, the dialog path sets the three fields anew, so
        // the missing file does not stay current.
        openExistingData(ctx);
        return;
    }
    DateiOeffnen::Oeffnen(ctx);
    MainWindow(ctx.windows).set(QStringLiteral("OnlineButton"), ControlProperty::Enabled, true);
}

void RecentFiles::reopenText(AppContext &ctx, const RecentRow &row)
{
    // The file menu's recent-text command: the text where it was saved, else the message and the
    // keyword opener.
    ctx.state.FruehererTextGeoeffnetFlag = -1;
    // Only the kind is passed on, not row.storedPath; the data row and rows with nothing recorded
    // open nothing.
    if (row.textArt != 0 && !row.caption.isEmpty())
        FileCommands::letzterText(ctx, row.textArt);
}

void RecentFiles::openTextByKeywords(AppContext &ctx)
{
    FileCommands::MenueDruckenvorhandenSub(ctx);
}

} // namespace kd
