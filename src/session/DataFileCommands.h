#pragma once

#include <QString>

namespace kd {

// The file commands of the main window that other windows run: the question about unsaved
// application data and the loader of a data file. The frame implements them; the program
// wires them in.
class DataFileCommands
{
public:
    virtual ~DataFileCommands() = default;
    // Asks whether to save unsaved application data and saves on Yes; true when the caller may
    // go on (nothing unsaved remains, or the user chose not to keep it).
    virtual bool saveQuestion(const QString &title) = 0;
    // Loads the data file into the record as the open command does, with its messages.
    virtual void openDataFile(const QString &path) = 0;
};

} // namespace kd
