#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace kd::test {

struct ProgramFixture;

// The way to a window's state, as a user takes it, one step a text:
//   "file:muster"       opens tests/data/applications/muster.kvf as a recent file
//   "file:muster&"      the same with every "GmbH" a "GmbH & Co", saved as "Hansa & Co.kvf"
//   "action:Name"       triggers the menu entry `Name` of the main window
//   "recent"            the user's recent files: the data file opened last and four texts
//   "table"             the table of applications with one application
//   "visible:Window:Name" shows the control `Name` of a window, as the window's own handling does
//   "click:Name"        clicks the button, option or check box `Name` of any shown window
//   "type:Name:text"    types `text` into the shown box `Name` of any window
//   "tab:Name:i"        chooses tab `i` of the shown tab bar `Name` of any window
//   "show:Window"       loads and shows a registered window
//   "answer:path"       the next file dialog answers with the file `path` of tests/data
using Steps = QStringList;

namespace WindowSteps {

// The employer's name a user typed, with the "&" of a partnership ("file:muster&").
QString typedName();

// Takes one step; a step that cannot be taken fails the test.
void take(ProgramFixture &p, const QString &step);

// The program started, the steps taken, and the window shown. Null when the test is over: a
// window that is not there, no window of its own or hidden fails the test; a hidden window that
// only carries procedures (a plain class) skips it.
QWidget *reach(ProgramFixture &p, const QString &window, const Steps &steps);

// The steps that show a registered window on its own: most are shown by name, the spell check
// only over a text in the output window.
Steps showing(const QString &window);

// Every step of the data-entry wizards, chosen in the main window's status panel.
struct WizardStep
{
    QString tag;
    QString window;
    Steps steps;
};
QList<WizardStep> wizardSteps();

// The windows' states: every registered window shown on its own (the output window only with a
// document), the states the main paths reach and every wizard step.
QList<WizardStep> everyState();

} // namespace WindowSteps

} // namespace kd::test
