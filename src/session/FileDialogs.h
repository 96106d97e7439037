#pragma once

#include <QString>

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
};

} // namespace kd
