#pragma once

#include "session/FileDialogs.h"

namespace kd {

// The common file dialogs as QFileDialog over the active window.
class QtFileDialogs : public FileDialogs
{
public:
    QString openFile(const Request &request) override;
    QString saveFile(const Request &request) override;
    QString chooseFolder(const Request &request) override;

    // "Karvolindexamora (*.kvf)|*.kvf|alle (*.*)|*.*" as QFileDialog writes it:
    // "Karvolindexamora (*.kvf);;alle (*.*)".
    static QString qtFilter(const QString &filter);
};

} // namespace kd
