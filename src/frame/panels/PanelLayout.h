#pragma once

#include <QList>
#include <QString>

namespace kd {

class MainWindow;
struct ProgramState;

// The shape of the status panel on the main window's left: its design geometry in twips and the
// layout routine that stacks the visible entries and the open step sub-panel.
namespace PanelLayout {

struct Placement
{
    QString control;
    QString parent; // "" for the main window
    int left;
    int top;
    int width;
    int height;
};

// Every control of the panel with its design place, parents before their children.
const QList<Placement> &designGeometry();

// Puts every control of the panel at its design place (the panel itself at Left 80, as after the
// main window's load).
void applyDesignGeometry(const MainWindow &main);

// Places the document entries under one another, the open step sub-panel under its document,
// and sizes the panel: after an entry was shown or hidden.
void stackDocuments(const MainWindow &main);

// `LinkesMenueFormatierenSub`: stacks the visible step entries of each step array with their done
// marks, sizes the step sub-panels, places the document entries under one another with the open
// sub-panel under its document, sizes the panel and shows the side bar outside English.
void LinkesMenueFormatierenSub(const MainWindow &main, const ProgramState &state);

} // namespace PanelLayout

} // namespace kd
