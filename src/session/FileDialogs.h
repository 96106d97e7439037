#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kd {

// The common file dialogs. The window layer shows QFileDialog; tests answer from a queue.
class FileDialogs
{
public:
    struct Request
    {
        QString caption;
        QString folder;   // initial folder
        QString fileName; // proposed name
        // Filter in the form "Karvolindexamora (*.kvf)|*.kvf|alle (*.*)|*.*".
        QString filter;
    };
    enum class Kind { Open, Save, Folder };

    virtual ~FileDialogs() = default;

    // The chosen full path, or the empty text when the user cancelled.
    virtual QString openFile(const Request &request) = 0;
    virtual QString saveFile(const Request &request) = 0;
    virtual QString chooseFolder(const Request &request) = 0;

    // A save dialog's choice with the extension of the filter's first kind where the typed name
    // ends in none of the filter's: "Lebenslauf Groß" is saved as "Lebenslauf Groß.rtf".
    QString saveFileWithExtension(const Request &request);

    // A kind of file a filter offers: "Karvolindexamora (*.kvf)" with its patterns, trimmed.
    struct FilterKind
    {
        QString description;
        QStringList patterns;
    };
    // The kinds of a filter, in its order; every filter text is read here.
    static QList<FilterKind> kinds(const QString &filter);
    // The extension of the filter's first kind (".rtf"); empty where it names none.
    static QString firstExtension(const QString &filter);
    static QString withExtension(const QString &path, const QString &filter);
    // Where a dialog for a photo or another picture starts: the desktop's pictures folder, the
    // home folder where the desktop has none.
    static QString picturesFolder();
};

} // namespace kd
