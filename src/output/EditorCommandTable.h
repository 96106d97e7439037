#pragma once

#include <QList>
#include <QString>

namespace kd {

// The output window's bars as data: the formatting toolbar, the menu bar with its six menus,
// the zoom steps and the font sizes. A key's editor command id, or one of the actions the
// window carries out itself.
namespace EditorCommandTable {

enum class Action {
    Command,     // send `id` to the editor
    Reload,      // the generated text again, after a question
    Open,        // an earlier text
    Save,        // the save button
    SaveAs,
    SaveAsPdf,
    Print,       // the print button
    Indent,      // larger indent
    Outdent,
    Zoom,        // a drop-down of the zoom steps
    Header,      // 677, then the caret into the header
    Footer,      // 677, then the caret into the footer
    PageNumberFooter,
    FormattingMarks, // 692 and the pressed look of "btnSteuerzeichen"
    WordProcessor,   // the text with the desktop's word processor
    Separator,
    None,            // no action
};

struct Key
{
    QString key;
    QString text;    // caption of a menu item or text of a button
    QString tooltip;
    Action action = Action::Command;
    int id = 0;
    bool toggle = false; // shows a pressed look
    bool hidden = false;
};

struct Menu
{
    QString caption;
    QList<Key> items;
};

// The formatting toolbar `Coolbar2`, in its order (27 keys).
const QList<Key> &toolbar();
// The menu bar `Coolbar`: six menus.
const QList<Menu> &menus();
// Zoom items "pop200" .. "pop40" with their percent.
const QList<QPair<QString, int>> &zoomSteps();
// `SchriftgroesseCombo`'s entries.
const QStringList &fontSizes();
// The keys shown pressed for a style value of the font at the caret (1 underline, 2 bold,
// 4 italic, added): "btnFett", "btnKursiv", "btnUnterstrichen"; none outside 1 to 7.
QStringList pressedStyleKeys(int style);
// The question of "btnNeu" ("popNeu" joins its last two sentences without a blank).
QString reloadQuestion(bool fromMenu);
// Font names for the name box: the system's list without the names that begin with "@".
QStringList fontNames(const QStringList &systemFonts);
// A key as a control's objectName: umlauts written ae, oe, ue, ss ("btnÖffnen" -> "btnOeffnen").
QString objectName(const QString &key);
// A font name in proper case: every word's first letter upper case, the rest lower case.
QString properCase(const QString &name);

} // namespace EditorCommandTable

} // namespace kd
