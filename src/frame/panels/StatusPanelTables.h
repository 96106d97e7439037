#pragma once

#include "record/Bewerbungsdaten.h"

#include <QList>
#include <QString>

namespace kd {

struct ControlDescription;

// The four option arrays of the main window's status panel.
enum class PanelArray { Dokument, Leben, Schreiben, DritteSeite };

// `AssistentDokument`: the documents of an application, the indexes of the document entries.
enum AssistentDokument : int { DokumentLebenslauf = 0, DokumentAnschreiben = 1, DokumentDritteSeite = 2, DokumentDeckblatt = 3 };

// Names and tables of the status panel: which entry opens which wizard page, with which header,
// preview anchor and focus. The switches and the panel widget both read them.
namespace StatusPanelTables {

int entryCount(PanelArray array);
// "AssistentStatusLeben_3" and the like.
QString entryName(PanelArray array, int index);
// The done mark beside a step entry ("LebenslaufErledigtFlag_3"); empty for document entries.
QString markName(PanelArray array, int index);
// The step sub-panel of a step array or of a document ("" for the cover sheet).
QString subPanelName(PanelArray array);
QString subPanelOfDocument(int document);
PanelArray stepArrayOfDocument(int document);
// Registry name of a document's wizard.
QString wizardOfDocument(int document);
QString entryCaption(PanelArray array, int index, bool english);

// What the step switch asks for beside the wizard's own page: the preview and the focus.
struct CvStep
{
    QString anchor; // `TXTPoint` of the preview call
    QString word;   // `TXTSelstartWort`
    QString focus;  // focus target; empty: the wizard itself
};
const CvStep &cvStep(int index);

struct VariantBar
{
    int bar;                                // index of `CoolbarTextVarianten`
    qint16 Bewerbungsdaten::*field;         // the stored variant
};

struct LetterStep
{
    QString page;
    QString word;   // heading word passed to the letter generator
    QList<VariantBar> bars;
    QString header; // `FormCaption`
    QString focus;
};
const LetterStep &letterStep(int index);

struct ThirdPageStep
{
    QString page;
    QString anchor;
    QString header;
    QString focus;
    bool relevantNotice = false; // `InfoRelevantLabel` shown
};
const ThirdPageStep &thirdPageStep(int index);

// Every page of a wizard that a step switch hides before showing one.
QStringList letterPages();
QStringList thirdPagePages();

// The order in which the wizards' `weiter` moves; `Zurück` walks it backwards.
QList<int> stepOrder(PanelArray array, bool pupilMode);
// The next (or previous) step in that order; -1 past either end. A step outside the order
// moves to the nearest one in the walking direction.
int nextStep(PanelArray array, int current, bool pupilMode);
int previousStep(PanelArray array, int current, bool pupilMode);

// The named controls of the status panel on the main window, with their design visibility:
// the panel, its entries, sub-panels and done marks, the sector panel, the career bar.
QList<ControlDescription> panelControls();

} // namespace StatusPanelTables

} // namespace kd
