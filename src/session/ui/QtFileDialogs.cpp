#include "session/ui/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

namespace kd {

namespace {

// The folder the dialog starts in: the request's, or the nearest one above it that exists where
// it is gone or was never made; the home folder for none. Never the program's working folder,
// where Qt's dialog would start otherwise.
QString startFolder(const FileDialogs::Request &request)
{
    QString folder = request.folder.isEmpty() ? QString() : QDir::cleanPath(QDir(request.folder).absolutePath());
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const QString above = QFileInfo(folder).path();
        folder = above == folder ? QString() : above;
    }
    return folder.isEmpty() ? QDir::homePath() : folder;
}

QString startPath(const FileDialogs::Request &request)
{
    if (request.fileName.isEmpty())
        return startFolder(request);
    return QDir(startFolder(request)).filePath(request.fileName);
}

} // namespace

QtFileDialog::QtFileDialog(QWidget *parent, const FileDialogs::Request &request, FileDialogs::Kind kind)
    : QFileDialog(parent)
    , m_kind(kind)
{
    QtFileDialogs::prepare(*this, request, kind);
    // Room for the long names applications get ("Lebenslauf_Vorname_Name_Firma.rtf") beside
    // the size, type and date, within a laptop's screen.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        resize(std::max(width(), std::min(900, room.width() * 4 / 5)), std::max(height(), std::min(560, room.height() * 4 / 5)));
    }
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

void QtFileDialog::showEvent(QShowEvent *event)
{
    // Qt's own dialog (a desktop's dialog has no such view): size, type and date as wide as their
    // captions and texts are, in German; the names take what is left.
    if (auto *view = findChild<QTreeView *>(QStringLiteral("treeView")); view && !m_columnsSized) {
        m_columnsSized = true;
        QHeaderView *header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        // The places on the left as wide as their names, up to a quarter of the dialog.
        auto *places = findChild<QListView *>(QStringLiteral("sidebar"));
        auto *splitter = findChild<QSplitter *>(QStringLiteral("splitter"));
        if (places && splitter && splitter->count() == 2) {
            const int wanted = std::min(places->sizeHintForColumn(0) + places->frameWidth() * 2
                                            + places->verticalScrollBar()->sizeHint().width(),
                                        width() / 4);
            const QList<int> sizes = splitter->sizes();
            if (sizes.size() == 2 && sizes.at(0) < wanted)
                splitter->setSizes({wanted, std::max(1, sizes.at(0) + sizes.at(1) - wanted)});
        }
    }
    QFileDialog::showEvent(event);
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
        dialog.setDirectory(startFolder(request));
        return;
    }
    dialog.setDirectory(startFolder(request));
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
