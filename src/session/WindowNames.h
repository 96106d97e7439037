#pragma once

#include <QString>

namespace kd {

// The registry names of the program's windows, written once. A window is loaded and unloaded by
// these names; a name that is not registered is a programming error (see WindowRegistry).
namespace WindowNames {
inline const QString Vantor = QStringLiteral("Vantor");
inline const QString Main1 = QStringLiteral("Main1");
inline const QString Ende = QStringLiteral("Ende");
inline const QString DECK = QStringLiteral("DECK");
inline const QString DritteSeite = QStringLiteral("DritteSeite");
inline const QString DruckenAdresseForm = QStringLiteral("DruckenAdresseForm");
inline const QString DruckenDeck = QStringLiteral("DruckenDeck");
inline const QString DruckenDritteSeite = QStringLiteral("DruckenDritteSeite");
inline const QString DruckenForm = QStringLiteral("DruckenForm");
inline const QString DruckenLeben = QStringLiteral("DruckenLeben");
inline const QString DruckenSchreiben = QStringLiteral("DruckenSchreiben");
inline const QString Empfehlung = QStringLiteral("Empfehlung");
inline const QString Feedback = QStringLiteral("Feedback");
inline const QString InfoOnlineBewerbung = QStringLiteral("InfoOnlineBewerbung");
inline const QString Jobboerse = QStringLiteral("Jobboerse");
inline const QString Leben_Assi = QStringLiteral("Leben_Assi");
inline const QString MapsForm = QStringLiteral("MapsForm");
inline const QString NotizenForm = QStringLiteral("NotizenForm");
inline const QString OnlineBewerbung = QStringLiteral("OnlineBewerbung");
inline const QString PDF_Form = QStringLiteral("PDF_Form");
inline const QString RechtschreibpruefungForm = QStringLiteral("RechtschreibpruefungForm");
inline const QString Schreiben_Assi = QStringLiteral("Schreiben_Assi");
inline const QString TextausgabeForm = QStringLiteral("TextausgabeForm");
inline const QString VersionUpdateForm = QStringLiteral("VersionUpdateForm");
inline const QString Verwaltung = QStringLiteral("Verwaltung");
} // namespace WindowNames

} // namespace kd
