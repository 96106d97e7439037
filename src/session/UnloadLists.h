#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kd {

// The windows that a window closes when it loads, by registry name, in the order they close.
// Kept here as data so that one test can check every name against the registry.
namespace UnloadLists {

QStringList dateiOeffnenLaden(); // creating the hidden open window
QStringList neuLaden();          // the new-application dialog
QStringList profiLaden();        // the document chooser
QStringList neuAltLaden();       // the welcome dialog
QStringList lebenAssiLaden();    // the CV wizard
QStringList dateiGeladenInfoLaden(); // the loaded-data navigator
QStringList tipsLaden();             // the tips window
QStringList bewerbungsmappenLaden(); // the shop notice
QStringList infoLaden();         // the about window
QStringList endeLaden();         // the exit dialog
QStringList vantorSchliessen();  // the main window's close request
QStringList main1Laden();        // the start window
QStringList benutzerFormLaden(); // the users window
QStringList backupFormLaden();   // the backup window
QStringList verwaltungLaden();   // the table of applications
QStringList feedbackLaden();     // the feedback window
QStringList empfehlungLaden();   // the recommendation window
QStringList infoOnlineBewerbungLaden(); // the online application's info window
QStringList schreibenAssiLaden();       // the letter wizard
QStringList druckenDritteSeiteLaden();  // the third page's generator window, loaded for German
QStringList dritteSeiteLaden();         // the third-page wizard (which also unloads its generator first)
QStringList pdfFormLaden();       // the PDF guide
QStringList onlineBewerbungLaden();     // the online application window
QStringList jobboerseLaden();           // the job portals window
QStringList druckenDeckLaden(); // the cover sheet's generator window
QStringList deckLaden();        // the cover sheet's entry window
QStringList druckenFormLaden(); // the output window's document chooser
QStringList druckenAdresseFormLaden(); // the envelope window
QStringList druckenSchreibenLaden();    // the letter's generator window
QStringList druckenLebenLaden();        // the CV's generator window
// The status panel opening a document (0 CV .. 3 cover sheet): the other wizards it closes.
QStringList statusPanelDocument(int document);

struct Entry
{
    QString loadingWindow;
    QStringList closes;
};
QList<Entry> all();

} // namespace UnloadLists

} // namespace kd
