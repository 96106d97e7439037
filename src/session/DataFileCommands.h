#pragma once

#include <QString>

namespace kd {

// The file commands of the main window that other windows run: the loader of a data file. The
// frame implements them; the program wires them in. What is unsaved is asked through the ledger
// (LedgerPaths) before.
class DataFileCommands
{
public:
    virtual ~DataFileCommands() = default;
    // Loads the data file into the record as the open command does, with its messages.
    virtual void openDataFile(const QString &path) = 0;
};

} // namespace kd
