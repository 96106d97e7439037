#include "session/ui/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

namespace kd {

namespace {

QString startPath(const FileDialogs::Request &request)
{
    if (request.fileName.isEmpty())
        return request.folder;
    return QDir(request.folder).filePath(request.fileName);
}

} // namespace

QtFileDialog::QtFileDialog(QWidget *parent, const FileDialogs::Request &request, FileDialogs::Kind kind)
    : QFileDialog(parent)
    , m_kind(kind)
{
    QtFileDialogs::prepare(*this, request, kind);
}

QString QtFileDialog::quoteRefusal()
{
    return QStringLiteral("Ein Dateiname darf keine Anführungszeichen (\") enthalten. Bitte geben Sie den Namen ohne "
                          "sie ein.");
}

void QtFileDialog::accept()
{
    // The name as typed: Qt's own dialog has its name box, a desktop's dialog answers whole.
    const auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (m_kind == FileDialogs::Kind::Save && name && name->text().contains(u'"')) {
        QMessageBox::warning(this, windowTitle(), quoteRefusal());
        return;
    }
    QFileDialog::accept();
}

void QtFileDialogs::prepare(QFileDialog &dialog, const Request &request, Kind kind)
{
    // Without a title of the program's, the desktop would show the executable's name.
    static const QString untitled[] = {QStringLiteral("Öffnen"), QStringLiteral("Speichern unter"),
                                       QStringLiteral("Ordner auswählen")};
    dialog.setWindowTitle(request.caption.isEmpty() ? untitled[int(kind)] : request.caption);
    switch (kind) {
    case Kind::Open:
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        break;
    case Kind::Save:
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A bare name gets the kind's extension before the dialog asks about an existing file.
        dialog.setDefaultSuffix(FileDialogs::firstExtension(request.filter).mid(1));
        break;
    case Kind::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setDirectory(request.folder);
        return;
    }
    dialog.setDirectory(request.folder);
    const QString filters = qtFilter(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters.split(QStringLiteral(";;")));
    if (!request.fileName.isEmpty())
        dialog.selectFile(startPath(request));
}

QString QtFileDialogs::qtFilter(const QString &filter)
{
    // Pairs of description and patterns; a description that shows its patterns shows them as
    // the dialog reads them.
    static const QRegularExpression shownPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QStringList entries;
    for (FilterKind kind : kinds(filter)) {
        kind.description.remove(shownPatterns);
        for (QString &pattern : kind.patterns) {
            if (pattern == u"*.*")
                pattern = QStringLiteral("*");
        }
        entries << kind.description + u" (" + kind.patterns.join(u' ') + u')';
    }
    return entries.join(QStringLiteral(";;"));
}

QString QtFileDialogs::run(const Request &request, Kind kind) const
{
    if (m_refuse && m_refuse())
        return {};
    QtFileDialog dialog(QApplication::activeWindow(), request, kind);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtFileDialogs::openFile(const Request &request)
{
    return run(request, Kind::Open);
}

QString QtFileDialogs::saveFile(const Request &request)
{
    return run(request, Kind::Save);
}

QString QtFileDialogs::chooseFolder(const Request &request)
{
    return run(request, Kind::Folder);
}

} // namespace kd
