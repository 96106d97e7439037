#pragma once

#include "record/ReadError.h"

#include <QFileDevice>
#include <QString>

namespace kd {

// The program's words for a failed file operation, in German (Qt's and the system's own texts
// are English). One place for them, so that every window that reports a file says the same.

// "die Datei kann nicht gelesen werden", ...
QString fileErrorText(QFileDevice::FileError error);
// "<path>: Die Datei existiert nicht", "<path> ist keine gewöhnliche Datei", "Die Datei
// "<path>" ist zu groß (mehr als 4 MB) und wird nicht gelesen.", "<path>: Zugriff verweigert".
QString fileErrorText(const ReadError &error);
// The message for a file the user chose that cannot be read: "Die Datei konnte nicht gelesen
// werden:" and the reason; a file too large says so on its own.
QString unreadableFileText(const ReadError &error);
// "<path>: Kein Speicherplatz mehr auf dem Datenträger", "<path> ist keine gewöhnliche Datei", ...
QString fileErrorText(const WriteError &error);
// The same in English, for the messages of the English interface: "<path>: Access denied", ...
QString englishFileErrorText(const WriteError &error);
// A limit as the messages give it: "4 MB", "64 KB", "100 Bytes".
QString sizeText(qint64 bytes);
// The system's reason (an errno) in German; the system's own text only for the rare ones.
QString systemErrorText(int systemError);

} // namespace kd
