/*
 * Gives the program's windows fixed text keys, so that callers name a window through a constant
 * instead of repeating a literal. WindowRegistry uses the keys for its factories and its loaded
 * windows, and WorkHolder::workWindow() answers with one of them. The registry accepts a name that
 * has a factory or stands in all(); another name is noted as unknown and loads nothing. A new
 * window therefore needs its constant, its entry in all() and a factory added to the registry.
 */
#pragma once

#include <QString>
#include <QStringList>

namespace kd {

// The registry names of the program's windows, written once. A window is loaded and unloaded by
// these names; any other name is a programming error (see WindowRegistry).
namespace WindowNames {
// The text itself is the key, compared whole and with case: "Neu" does not match "NeuAlt", and
// "TIPS" would not be found as "Tips". Changing a text here also changes what code that spells the
// name out has to pass.
inline const QString Vantor = QStringLiteral("Vantor");
inline const QString Main1 = QStringLiteral("Main1");
inline const QString Ende = QStringLiteral("Ende");
inline const QString NeuAlt = QStringLiteral("NeuAlt");
inline const QString Neu = QStringLiteral("Neu");
inline const QString Profi = QStringLiteral("Profi");
inline const QString DateiGeladenInfo = QStringLiteral("DateiGeladenInfo");
inline const QString TIPS = QStringLiteral("TIPS");
inline const QString Bewerbungsmappen = QStringLiteral("Bewerbungsmappen");
inline const QString DateiOeffnen = QStringLiteral("DateiOeffnen");
inline const QString DateiSpeichernUnter = QStringLiteral("DateiSpeichernUnter");
inline const QString Info = QStringLiteral("Info");
inline const QString FunktionForm = QStringLiteral("FunktionForm");
inline const QString BenutzerForm = QStringLiteral("BenutzerForm");
inline const QString AutoRun = QStringLiteral("AutoRun");
inline const QString BackupForm = QStringLiteral("BackupForm");
inline const QString RecoveryForm = QStringLiteral("RecoveryForm");
inline const QString Einstellungen = QStringLiteral("Einstellungen");
inline const QString LoeschenVonDateienForm = QStringLiteral("LoeschenVonDateienForm");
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
// The windows of the updater and the uninstaller, programs of their own: not in all().
inline const QString UpdateDownload = QStringLiteral("UpdateDownload");
// Because this name and UpdateDownload are left out of all(), WindowRegistry knows them only where
// a factory was registered under them. In a registry without that factory, load() notes the name
// as unknown and returns nullptr, whereas a name from all() without a factory returns nullptr
// without a note.
inline const QString Form1 = QStringLiteral("Form1");

// Every name above: a name outside this list is no window of the program.
inline const QStringList &all()
{
    // Built on the first call and kept until the program ends, so later lookups reuse one list;
    // C++ guarantees that this initialisation runs once even if threads race to it. The list is
    // written by hand: a constant added above does not appear here by itself.
    static const QStringList list{
        Vantor, Main1, Ende, NeuAlt, Neu, Profi,
        DateiGeladenInfo, TIPS, Bewerbungsmappen, DateiOeffnen, DateiSpeichernUnter, Info,
        FunktionForm, BenutzerForm, AutoRun, BackupForm, RecoveryForm, Einstellungen,
        LoeschenVonDateienForm, DECK, DritteSeite, DruckenAdresseForm, DruckenDeck, DruckenDritteSeite,
        DruckenForm, DruckenLeben, DruckenSchreiben, Empfehlung, Feedback, InfoOnlineBewerbung,
        Jobboerse, Leben_Assi, MapsForm, NotizenForm, OnlineBewerbung, PDF_Form,
        RechtschreibpruefungForm, Schreiben_Assi, TextausgabeForm, VersionUpdateForm, Verwaltung};
    return list;
}
} // namespace WindowNames

} // namespace kd
