#pragma once

#include "session/FileDialogs.h"

#include <QFileDialog>

#include <functional>

namespace kd {

// Qt's file dialog as the program shows it. Qt's own dialog reads a name typed with double
// quotes as a list of names and saves under one of them (`Bewerbung "Firma" Test` saved
// "Firma.kvf", a quoted name with a folder saved there): a save refuses such a name and says
// why, as the program refuses a double quote in every name it writes. Its list's columns take
// the room their texts need (Qt sizes them for English texts), the names the rest.
class QtFileDialog : public QFileDialog
{
public:
    QtFileDialog(QWidget *parent, const FileDialogs::Request &request, FileDialogs::Kind kind);

    // Why the typed name is refused, in the message's words.
    static QString quoteRefusal();

protected:
    void accept() override;
    void showEvent(QShowEvent *event) override;

private:
    FileDialogs::Kind m_kind;
    bool m_columnsSized = false;
};

// The common file dialogs as QFileDialog over the active window.
class QtFileDialogs : public FileDialogs
{
public:
    QString openFile(const Request &request) override;
    QString saveFile(const Request &request) override;
    QString chooseFolder(const Request &request) override;

    // While `refuse` holds (the desktop session ends) no dialog is shown: each is cancelled.
    void refuseWhile(std::function<bool()> refuse) { m_refuse = std::move(refuse); }

    // Gives `dialog` the request's caption, folder, proposed name and filters.
    static void prepare(QFileDialog &dialog, const Request &request, Kind kind);

    // "Texte (*.doc;*.rtf)|*.doc;*.rtf|alle (*.*)|*.*" as QFileDialog reads it:
    // "Texte (*.doc *.rtf);;alle (*)". Qt separates the patterns by blanks, and "*.*", all files
    // on Windows, would leave out the files without an extension here.
    static QString qtFilter(const QString &filter);

private:
    QString run(const Request &request, Kind kind) const;

    std::function<bool()> m_refuse;
};

} // namespace kd
