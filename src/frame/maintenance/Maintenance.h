#pragma once

#include <QString>
#include <QStringList>

namespace kd {

struct AppContext;

// The actions of the settings window and the file-deletion window, without the windows.
namespace Maintenance {

enum class ServiceCode { None, DeleteConfig, RemoteSupport };
enum class RemoteSupportOutcome { Declined, Failed, Started };

inline constexpr int welcomeDialogHeightWithoutRecentFiles = 4530; // twips

// The service box's whole text, compared in lower case: "jov" and "kyb".
ServiceCode serviceCode(const QString &text);

// Factory reset and the service code "jov": marks the configuration as deleted (the
// shutdown then does not write it again) and deletes "main.cfg" and "vantor.cfg"; while the
// program runs, "vantor.cfg" keeps only the running mark (with factory values) until the end.
void deleteConfigFiles(AppContext &ctx);
// Asks, and on Yes deletes "Wörterbuch.txt" of the data folder. True when deleted.
bool deleteWordList(AppContext &ctx);
// Asks, and on Yes deletes the current user's recent-files list and empties the names the
// welcome dialog shows from it. True when deleted.
bool deleteRecentList(AppContext &ctx);

// The service code "kyb" runs in RemoteSupport: its stages and outcome.
enum class RemoteSupportStage { Downloading, Starting };
inline QString remoteSupportFileName() { return QStringLiteral("karvolindexamora_service-vnc.exe"); }
QString remoteSupportPath(const AppContext &ctx);

// The deletion window's button: asks "Folgende Datei löschen?" with the file's path, and on
// Yes deletes it. Nothing is asked without a file. True when deleted.
bool deleteFileAsked(AppContext &ctx, const QString &folder, const QString &fileName);
// The file list's patterns of the deletion window's options 1 to 3.
QStringList deletionPatterns(int option);

} // namespace Maintenance

} // namespace kd
