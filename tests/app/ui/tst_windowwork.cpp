#include "ProgramFixture.h"
#include "ProgramSteps.h"
#include "TestSupport.h"
#include "WindowSteps.h"

#include "record/DataFileReader.h"
#include "record/DataFileWriter.h"
#include "record/NotesFile.h"
#include "richtext/ui/RichTextEditor.h"
#include "frame/ending/VantorClose.h"
#include "frame/files/ApplicationWork.h"
#include "session/WindowNames.h"
#include "session/ui/WrappingTabBar.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

using namespace kd;
using namespace kd::test;
using namespace kd::test::ProgramSteps;
using namespace Qt::StringLiterals;

// Every window the program can open, found in its registry, over a real application opened as
// the user opens it:
// - opened and closed without a change, it leaves the ledger without unsaved work;
// - every control a user can change in it (boxes, texts, options, check boxes, lists, spin
//   boxes, grid cells and the commands that change a grid's rows), changed with keys and clicks,
//   is unsaved work of the ledger, unless it is in its file at once;
// - after every control was changed, the autosave and a kill -9 right after it, the next start's
//   recovery shows every control as the user finds it on coming back to the window in the
//   program that was not killed.
// The controls that change no work (navigation, views, searches, the program's settings) stand
// in tests/data/app/controls-without-work.txt with their reasons; the test reads the list and
// finds everything else itself, so that a window or control added later is covered.

namespace {

const QString kApplication = u"Bewerbung Industriekaufmann.kvf"_s;

// An entry of the list of controls that change no work.
struct WithoutWork
{
    QRegularExpression window;
    QRegularExpression control;
    QString kind;
    QString reason;
};

const QList<WithoutWork> &withoutWork()
{
    static const QList<WithoutWork> list = [] {
        QList<WithoutWork> entries;
        QFile file(kd::test::dataPath(QStringLiteral("app/controls-without-work.txt")));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("controls-without-work.txt cannot be read");
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const QStringList fields = line.split(u'\t', Qt::SkipEmptyParts);
            const QString where = fields.value(0);
            const auto pattern = [](const QString &wildcard) {
                return QRegularExpression(QRegularExpression::wildcardToRegularExpression(
                    wildcard, QRegularExpression::UnanchoredWildcardConversion));
            };
            if (fields.size() < 3 || !where.contains(u'/') || fields.value(2).trimmed().isEmpty())
                qFatal("controls-without-work.txt: a line without window/control, kind and reason: %s", qPrintable(line));
            entries.append({QRegularExpression(u'^' + pattern(where.section(u'/', 0, 0)).pattern() + u'$'),
                            QRegularExpression(u'^' + pattern(where.section(u'/', 1)).pattern() + u'$'), fields.at(1),
                            fields.at(2)});
        }
        return entries;
    }();
    return list;
}

// The entry of the control; with `openCell` the one that leaves its grid out of the walk with
// a cell's editor left open (kind "open cell"), which no other look-up sees.
const WithoutWork *listed(const QString &window, const QString &control, bool openCell = false)
{
    for (const WithoutWork &entry : withoutWork()) {
        if ((entry.kind == u"open cell") != openCell)
            continue;
        if (entry.window.match(window).hasMatch() && entry.control.match(control).hasMatch())
            return &entry;
    }
    return nullptr;
}

bool isNavigation(const QString &window, const QString &control)
{
    const WithoutWork *entry = listed(window, control);
    return entry && entry->kind == u"navigation";
}

bool isBack(const QString &window, const QString &control)
{
    const WithoutWork *entry = listed(window, control);
    return entry && entry->kind == u"back";
}

// A listed control whose kind says that changing it leaves the application as it was: it is
// changed as the others are, and must leave no unsaved work. The kinds that lead elsewhere
// (navigation, back, opens, command) and those kept beside the record (run, secret, untraced)
// are left alone.
const WithoutWork *claimedWithoutWork(const QString &window, const QString &control)
{
    static const QStringList kinds{u"view"_s, u"format"_s, u"search"_s, u"setting"_s, u"choice"_s, u"message"_s};
    const WithoutWork *entry = listed(window, control);
    return entry && kinds.contains(entry->kind) ? entry : nullptr;
}

template<class T>
T *ancestor(const QWidget *w, const QWidget *top)
{
    for (QWidget *p = w->parentWidget(); p && p != top; p = p->parentWidget()) {
        if (auto *found = qobject_cast<T *>(p))
            return found;
    }
    return nullptr;
}

// A control's name: its object name, or for an unnamed one the named control it lies in with
// its class and place.
QString nameOf(const QWidget *w, const QWidget *window)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    QString path = QString::fromLatin1(w->metaObject()->className()).section(u"::"_s, -1);
    if (const QWidget *parent = w->parentWidget()) {
        const QList<QWidget *> siblings = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        path += u'#' + QString::number(siblings.indexOf(const_cast<QWidget *>(w)));
        if (parent != window)
            path = nameOf(parent, window) + u'.' + path;
    }
    return path;
}

enum class Kind { Line, Text, Check, Option, List, Spin, Grid, Command };

struct Control
{
    Kind kind;
    QPointer<QWidget> widget;
    QString name;
    // A command's grid: what the command changes.
    QPointer<QAbstractItemView> grid = {};
    // Listed as changing no work (claimedWithoutWork).
    const WithoutWork *claimed = nullptr;
    // A command's window.
    QString window = {};
};

bool hasEditableCell(const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model || view->editTriggers() == QAbstractItemView::NoEditTriggers)
        return false;
    for (int row = 0; row < std::min(model->rowCount(), 3); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            if (model->flags(model->index(row, column)) & Qt::ItemIsEditable)
                return true;
        }
    }
    return false;
}

// The controls of `window` a user can change now: shown, enabled and writable, each once (the
// line of a list or spin box is part of it, the tabs of a strip are navigation). With
// `withClaimed`, the listed ones that claim to change no work as well.
QList<Control> changeable(QWidget *window, const QString &windowName, bool withClaimed = false)
{
    QList<Control> found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled() || w->window() != window)
            continue;
        if (ancestor<QAbstractItemView>(w, window) || ancestor<QComboBox>(w, window) || ancestor<QAbstractSpinBox>(w, window)
            || ancestor<WrappingTabBar>(w, window) || ancestor<QTabBar>(w, window))
            continue;
        if (const RichTextEditor *editor = ancestor<RichTextEditor>(w, window); editor)
            continue;
        std::optional<Kind> kind;
        if (auto *line = qobject_cast<QLineEdit *>(w); line && !line->isReadOnly())
            kind = Kind::Line;
        else if (auto *text = qobject_cast<QTextEdit *>(w); text && !text->isReadOnly())
            kind = Kind::Text;
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(w); plain && !plain->isReadOnly())
            kind = Kind::Text;
        else if (auto *rich = qobject_cast<RichTextEditor *>(w); rich && !rich->isReadOnly())
            kind = Kind::Text;
        else if (qobject_cast<QRadioButton *>(w))
            kind = Kind::Option;
        else if (auto *button = qobject_cast<QAbstractButton *>(w); button && button->isCheckable())
            kind = Kind::Check;
        else if (qobject_cast<QComboBox *>(w))
            kind = Kind::List;
        else if (qobject_cast<QAbstractSpinBox *>(w))
            kind = Kind::Spin;
        else if (auto *view = qobject_cast<QAbstractItemView *>(w); view && hasEditableCell(view))
            kind = Kind::Grid;
        if (!kind)
            continue;
        const QString name = nameOf(w, window);
        if (!listed(windowName, name))
            found.append({*kind, w, name});
        else if (const WithoutWork *claim = withClaimed ? claimedWithoutWork(windowName, name) : nullptr)
            found.append({*kind, w, name, {}, claim});
    }
    // Beside what a user can change, the window's buttons are commands that may change it (add,
    // delete, sort a grid's rows, clear or fill boxes): each is tried, and what changes the grid,
    // or else any control the window shows, is work.
    const auto changes = [](const Control &c) { return !c.claimed; };
    if (std::ranges::none_of(found, changes))
        return found;
    const auto grid = std::ranges::find_if(found, [](const Control &c) { return c.kind == Kind::Grid && !c.claimed; });
    QAbstractItemView *view = grid == found.end() ? nullptr : static_cast<QAbstractItemView *>(grid->widget.data());
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (!button->isVisible() || !button->isEnabled() || button->isCheckable() || button->window() != window
            || ancestor<QAbstractItemView>(button, window))
            continue;
        const QString name = nameOf(button, window);
        if (!listed(windowName, name))
            found.append({Kind::Command, button, name, view, nullptr, windowName});
    }
    return found;
}

// What the window of a command without a grid shows: each control's value by its name.
QMap<QString, QString> windowValues(QWidget *window, const QString &windowName);

QString gridText(const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join(u'|');
    }
    return rows.join(u'\n');
}

// What the control shows, as the user reads it.
QString valueOf(const Control &c)
{
    QWidget *w = c.widget;
    if (!w)
        return u"<gone>"_s;
    switch (c.kind) {
    case Kind::Line:
        return static_cast<QLineEdit *>(w)->text();
    case Kind::Text:
        if (auto *text = qobject_cast<QTextEdit *>(w))
            return text->toPlainText();
        if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
            return plain->toPlainText();
        return static_cast<RichTextEditor *>(w)->plainText();
    case Kind::Check:
    case Kind::Option:
        return static_cast<QAbstractButton *>(w)->isChecked() ? u"an"_s : u"aus"_s;
    case Kind::List:
        return static_cast<QComboBox *>(w)->currentText();
    case Kind::Spin:
        return static_cast<QAbstractSpinBox *>(w)->text();
    case Kind::Grid:
        return gridText(static_cast<QAbstractItemView *>(w));
    case Kind::Command: {
        if (c.grid)
            return gridText(c.grid);
        QStringList lines;
        const QMap<QString, QString> values = windowValues(w->window(), c.window);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            lines << it.key() + u'=' + QString(it.value()).replace(u'\n', u"⏎"_s);
        return lines.join(u'\n');
    }
    }
    return {};
}

QMap<QString, QString> windowValues(QWidget *window, const QString &windowName)
{
    QMap<QString, QString> values;
    for (const Control &c : changeable(window, windowName)) {
        if (c.kind != Kind::Command)
            values.insert(c.name, valueOf(c));
    }
    return values;
}

// A command without a grid changed what its window shows: a control shown before and after.
bool commandChanged(const QString &before, const QString &after)
{
    QMap<QString, QString> was;
    for (const QString &line : before.split(u'\n'))
        was.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    for (const QString &line : after.split(u'\n')) {
        const QString name = line.section(u'=', 0, 0);
        if (was.contains(name) && was.value(name) != line.section(u'=', 1))
            return true;
    }
    return false;
}

void focusByClick(QWidget *w)
{
    w->window()->activateWindow();
    (void)QTest::qWaitForWindowActive(w->window(), 2000);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(w->width() - 2, 10), w->height() / 2));
    if (QApplication::focusWidget() != w && w->focusPolicy() != Qt::NoFocus)
        w->setFocus(Qt::MouseFocusReason);
}

// Where the keys go now.
QWidget *focused(QWidget *fallback)
{
    QWidget *w = QApplication::focusWidget();
    return w ? w : fallback;
}

// The grid's open cell editor: the widget on its viewport; null when no cell is being edited.
QWidget *cellEditor(const QAbstractItemView *view)
{
    for (QWidget *w : view->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isVisible())
            return w;
    }
    return nullptr;
}

// The cell opened for typing as the user opens it: chosen, then F2 or a double click. Its
// editor, or null where the grid refused the edit.
QWidget *openCell(QAbstractItemView *view, const QModelIndex &cell)
{
    if (!(view->model()->flags(cell) & Qt::ItemIsEditable))
        return nullptr;
    if (auto *table = qobject_cast<QTableView *>(view); table && table->isColumnHidden(cell.column()))
        return nullptr;
    const QRect place = view->visualRect(cell);
    if (!place.isValid() || !view->viewport()->rect().intersects(place))
        view->scrollTo(cell);
    const QPoint at = view->visualRect(cell).center();
    view->window()->activateWindow();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (view->editTriggers() & QAbstractItemView::EditKeyPressed)
        QTest::keyClick(view, Qt::Key_F2);
    else
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QWidget *editor = cellEditor(view);
    if (editor && QApplication::focusWidget() != editor)
        editor->setFocus(Qt::OtherFocusReason);
    return editor;
}

// One cell of each column of the grid's first row, edited as the user does: the cell opened,
// a letter typed into its box or the next entry of its list chosen, Enter.
void editCells(QAbstractItemView *view)
{
    QAbstractItemModel *model = view->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        QWidget *editor = openCell(view, model->index(0, column));
        if (!editor)
            continue;
        if (auto *list = qobject_cast<QComboBox *>(editor); list && !list->isEditable()) {
            QTest::keyClick(editor, Qt::Key_Down);
        } else {
            QTest::keyClick(editor, Qt::Key_End);
            QTest::keyClicks(editor, u"x"_s);
        }
        if (cellEditor(view))
            QTest::keyClick(cellEditor(view), Qt::Key_Return);
        settle();
    }
}

// The control changed last, for the modal windows its change opened.
QString lastChanged;

// Changes the control as a user does; false when it shows nothing else afterwards.
bool change(const Control &c)
{
    QWidget *w = c.widget;
    if (!w)
        return false;
    lastChanged = c.name;
    const QString before = valueOf(c);
    switch (c.kind) {
    case Kind::Line: {
        auto *line = static_cast<QLineEdit *>(w);
        focusByClick(line);
        QTest::keyClick(line, Qt::Key_End);
        // A digit: what number, date and name boxes all take.
        QTest::keyClicks(line, u"1"_s);
        // On to the next control: the boxes that store only when left have stored.
        QTest::keyClick(focused(line), Qt::Key_Tab);
        break;
    }
    case Kind::Text:
        focusByClick(w);
        QTest::keyClick(focused(w), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(focused(w), u" Notiz"_s);
        break;
    case Kind::Check:
    case Kind::Option: {
        auto *button = static_cast<QAbstractButton *>(w);
        if (c.kind == Kind::Option && button->isChecked())
            return false;
        const bool marked = qobject_cast<QRadioButton *>(button) || qobject_cast<QCheckBox *>(button);
        button->window()->activateWindow();
        QTest::mouseClick(button, Qt::LeftButton, {}, marked ? QPoint(8, button->height() / 2) : button->rect().center());
        break;
    }
    case Kind::List: {
        auto *list = static_cast<QComboBox *>(w);
        focusByClick(list);
        if (list->isEditable()) {
            QTest::keyClick(focused(list), Qt::Key_End);
            QTest::keyClicks(focused(list), u"x"_s);
            QTest::keyClick(focused(list), Qt::Key_Tab);
        } else {
            list->hidePopup();
            list->setFocus(Qt::TabFocusReason);
            QTest::keyClick(list, list->currentIndex() + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up);
        }
        break;
    }
    case Kind::Spin:
        focusByClick(w);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, Qt::Key_Up);
        QTest::keyClick(focused(w), Qt::Key_Tab);
        break;
    case Kind::Grid:
        editCells(static_cast<QAbstractItemView *>(w));
        break;
    case Kind::Command: {
        // The grid's first row marked, then the command; a command that closes the window
        // changes nothing of it.
        if (QAbstractItemView *grid = c.grid) {
            if (grid->model()->rowCount() == 0)
                return false;
            for (int column = 0; column < grid->model()->columnCount(); ++column) {
                const QRect cell = grid->visualRect(grid->model()->index(0, column));
                if (cell.width() > 2) {
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
                    break;
                }
            }
            settle();
        }
        w->window()->activateWindow();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        break;
    }
    }
    settle();
    const QString after = valueOf(c);
    if (c.kind == Kind::Command && !c.grid)
        return c.widget && commandChanged(before, after);
    return after != before && after != u"<gone>";
}

// Ends any modal window a change opened (a change must not wait for an answer no one gives),
// and tells which.
class ModalWatch
{
public:
    ModalWatch()
    {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                opened << QString::fromLatin1(dialog->metaObject()->className()) + u' ' + dialog->windowTitle() + u" ("_s
                        + lastChanged + u')';
                dialog->reject();
            } else if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                menu->close();
            }
        });
        m_timer.start();
    }
    QStringList opened;

private:
    QTimer m_timer;
};

// The way to one state of a window: steps of WindowSteps, and "wtab:Name:i" (the tab of a
// wrapping strip) and "press:Name" (a shown button clicked with the mouse).
bool go(ProgramFixture &p, const QString &window, const Steps &steps)
{
    // A page chosen by a button is chosen from the window's first page: back there first, with
    // the window's own ways back, or else the window opened anew.
    const auto firstPress = std::ranges::find_if(
        steps, [](const QString &step) { return step.startsWith(u"press:") || step.startsWith(u"later:"); });
    {
        for (int round = 0; round < 5; ++round) {
            auto *w = dynamic_cast<QWidget *>(p.windows.find(window));
            QAbstractButton *back = nullptr;
            for (QAbstractButton *button : w ? w->findChildren<QAbstractButton *>() : QList<QAbstractButton *>()) {
                if (button->isVisible() && button->isEnabled() && isBack(window, nameOf(button, w)))
                    back = button;
            }
            if (!back)
                break;
            QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
            settle();
        }
        auto *w = dynamic_cast<QWidget *>(p.windows.find(window));
        const QString first = firstPress == steps.end() ? QString() : firstPress->section(u':', 1);
        auto *button = w && !first.isEmpty() ? w->findChild<QAbstractButton *>(first) : nullptr;
        if (w && !first.isEmpty() && (!button || !button->isVisible())) {
            p.windows.unload(window);
            settle();
        }
    }
    for (const QString &step : steps) {
        const QString what = step.section(u':', 0, 0);
        const QString name = step.section(u':', 1, 1);
        if (what == u"wtab" || what == u"press" || what == u"later") {
            // A page that is shown already: the window may show it again by itself (the jobs'
            // overview opens again with the jobs' step).
            QWidget *target = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                for (QWidget *found : top->findChildren<QWidget *>(name)) {
                    if (found->isVisible() && (what == u"wtab" ? bool(qobject_cast<WrappingTabBar *>(found))
                                                               : bool(qobject_cast<QAbstractButton *>(found))))
                        target = found;
                }
            }
            if (!target) {
                if (what == u"press")
                    continue;
                return false;
            }
            // A page the window opens only once the user gave what it needs.
            if (what == u"later" && !target->isEnabled())
                return false;
            if (auto *tabs = qobject_cast<WrappingTabBar *>(target))
                target = tabs->tabButton(step.section(u':', 2).toInt());
            target->window()->activateWindow();
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
            settle();
        } else {
            WindowSteps::take(p, step);
        }
        if (QTest::currentTestFailed())
            return false;
    }
    settle();
    return true;
}

// While the test settles the work between two controls, the questions let it go: "Nein" to
// "save?", "Ja" to "go on without it?".
bool letGo = false;

// The program started over `root` (a fresh one when empty). The questions a change brings are
// answered "Ja", and so is the offer of an autosave when `recover`.
std::unique_ptr<ProgramFixture> startProgram(const QString &root = QString(), bool recover = true)
{
    auto p = std::make_unique<ProgramFixture>(root);
    p->asker.responder = [recover](const Prompt &prompt) -> std::optional<Prompt::Answer> {
        if (isCrashNotice(prompt))
            return recover ? Prompt::Answer::Yes : Prompt::Answer::No;
        if (prompt.buttons == Prompt::Buttons::YesNoCancel)
            return letGo ? Prompt::Answer::No : Prompt::Answer::Yes;
        if (prompt.buttons == Prompt::Buttons::YesNo)
            return Prompt::Answer::Yes;
        return std::nullopt;
    };
    p->start();
    settle();
    return p;
}

// The application opened from the welcome dialog, as the user opens it; `saved` fresh from the
// tests' data first.
bool openApplication(ProgramFixture &p, bool fresh = true)
{
    const QString path = p.dataFile(kApplication);
    if (fresh) {
        QDir().mkpath(p.paths().datenOrdner());
        QFile::remove(path);
        if (!QFile::copy(kd::test::dataPath(QStringLiteral("applications/berufserfahren.kvf")), path))
            return false;
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
    p.dialogs.paths << path;
    if (!click(p, WindowNames::NeuAlt, u"Command2"_s) || !click(p, WindowNames::NeuAlt, u"VorhandeneBewerbungButton"_s))
        return false;
    settle();
    return p.state.app.file.AktuelleDatenDatei == path;
}

bool clean(ProgramFixture &p)
{
    return p.ctx.ledger.modified().empty();
}

QString unsavedWork(ProgramFixture &p)
{
    QStringList names;
    for (const WorkHolder *holder : p.ctx.ledger.modified())
        names << holder->workName();
    return names.join(u", "_s);
}

// The ways to the states of a window, one for each page a user chooses in it.
QList<Steps> openings(const QString &window)
{
    QList<Steps> ways;
    for (const WindowSteps::WizardStep &step : WindowSteps::wizardSteps()) {
        if (step.window == window && step.steps.constFirst() == u"file:muster")
            ways << step.steps.mid(1);
    }
    if (ways.isEmpty()) {
        Steps way;
        for (const QString &step : WindowSteps::showing(window)) {
            if (!step.startsWith(u"file:"))
                way << step;
        }
        ways << way;
    }
    return ways;
}

QWidget *windowOf(ProgramFixture &p, const QString &window)
{
    auto *w = dynamic_cast<QWidget *>(p.windows.find(window));
    return w && w->isVisible() ? w : nullptr;
}

// What the window shows in a state: its changeable controls and its ways on.
QString signature(QWidget *w, const QString &window)
{
    QStringList names;
    for (const Control &c : changeable(w, window)) {
        if (c.kind != Kind::Command || c.grid)
            names << c.name;
    }
    for (QAbstractButton *button : w->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && isNavigation(window, nameOf(button, w)))
            names << u'>' + button->objectName();
    }
    names.sort();
    return names.join(u',');
}

// Every state of the window: each way in, and in it each tab and each page that a listed
// navigation control chooses, and the pages behind those.
QList<Steps> statesOf(ProgramFixture &p, const QString &window)
{
    QList<Steps> states;
    QList<Steps> later;
    QStringList seen;
    QList<Steps> queue = openings(window);
    const qsizetype ways = queue.size();
    for (qsizetype i = 0; i < queue.size(); ++i) {
        const Steps way = queue.at(i);
        if (!go(p, window, way))
            continue;
        QWidget *w = windowOf(p, window);
        if (!w)
            continue;
        const QString shown = signature(w, window);
        // A way in is a state of its own; a page that shows what another showed is not.
        if (i >= ways && seen.contains(shown))
            continue;
        seen << shown;
        states << way;
        for (QTabBar *tabs : w->findChildren<QTabBar *>()) {
            if (!tabs->isVisible() || tabs->objectName().isEmpty() || ancestor<QAbstractItemView>(tabs, w))
                continue;
            for (int t = 0; t < tabs->count(); ++t) {
                if (tabs->isTabEnabled(t) && tabs->isTabVisible(t) && t != tabs->currentIndex())
                    queue << (way + Steps{u"tab:%1:%2"_s.arg(tabs->objectName()).arg(t)});
            }
        }
        for (WrappingTabBar *tabs : w->findChildren<WrappingTabBar *>()) {
            if (!tabs->isVisible() || tabs->objectName().isEmpty())
                continue;
            for (int t = 0; t < tabs->count(); ++t) {
                if (t != tabs->currentIndex() && tabs->tabButton(t)->isEnabled())
                    queue << (way + Steps{u"wtab:%1:%2"_s.arg(tabs->objectName()).arg(t)});
            }
        }
        for (QAbstractButton *button : w->findChildren<QAbstractButton *>()) {
            const Steps next = way + Steps{u"press:"_s + button->objectName()};
            if (!button->isVisible() || button->objectName().isEmpty() || way.contains(next.constLast())
                || !isNavigation(window, nameOf(button, w)))
                continue;
            if (button->isEnabled()) {
                queue << next;
                continue;
            }
            // Once from the way in: a page the window opens later is the same from any page.
            Steps from = openings(window).constFirst();
            from << u"later:"_s + button->objectName();
            if (!later.contains(from))
                later << from;
        }
    }
    // The pages a user reaches once the window has what they need (a name typed): tried after
    // the changes of the pages before them.
    for (const Steps &way : std::as_const(later)) {
        if (!states.contains(way))
            states << way;
    }
    return states;
}

QString stateName(const Steps &steps)
{
    return steps.join(u" › "_s);
}

// The control of that name the window shows now.
std::optional<Control> findControl(QWidget *window, const QString &windowName, const QString &name)
{
    for (const Control &c : changeable(window, windowName, true)) {
        if (c.name == name)
            return c;
    }
    return std::nullopt;
}

QString shorten(const QString &text)
{
    QString line = text;
    line.replace(u'\n', u"⏎"_s);
    return line.size() > 60 ? line.left(57) + u"..."_s : line;
}

// One window's run: the program, the window's states, what went wrong.
class WindowRun
{
public:
    explicit WindowRun(const QString &window) : m_window(window) {}

    QStringList faults;
    QList<Steps> states;
    int changed = 0;

    // Opened and closed without a change: no work.
    void openAndClose()
    {
        if (!start())
            return;
        if (!clean(*m_p))
            faults << u"unsaved work after the application opened: "_s + unsavedWork(*m_p);
        const QList<Steps> ways = openings(m_window);
        if (!go(*m_p, m_window, ways.constFirst()) || !windowOf(*m_p, m_window)) {
            faults << u"the window did not open (%1)"_s.arg(stateName(ways.constFirst()));
            return;
        }
        if (!clean(*m_p))
            faults << u"opened: unsaved work without a change: "_s + unsavedWork(*m_p);
        if (m_window != WindowNames::Vantor) {
            windowOf(*m_p, m_window)->close();
            settle();
            if (!clean(*m_p))
                faults << u"closed: unsaved work without a change: "_s + unsavedWork(*m_p);
        }
        states = statesOf(*m_p, m_window);
        if (states.isEmpty())
            faults << u"opened once, the window could not be reached again"_s;
    }

    // Each control changed alone is unsaved work, unless a kill -9 right after the change keeps
    // it too: it is in its file at once; a listed control that claims to change no work leaves
    // none. Between two controls the work is saved as the user saves, and what that leaves is
    // settled as the ending paths settle it.
    void eachChangeIsWork()
    {
        // The controls first, then the buttons, then the listed ones: a button that fills a box
        // or a choice held for the run would change what a later box shows.
        const auto inPass = [](const Control &c, int pass) {
            return pass == 2 ? c.claimed != nullptr : !c.claimed && (c.kind == Kind::Command) == (pass == 1);
        };
        QStringList seen;
        for (int pass = 0; pass < 3; ++pass)
        for (const Steps &state : std::as_const(states)) {
            if (!m_p && !start())
                return;
            QWidget *w = reach(*m_p, state);
            if (!w)
                continue;
            for (const Control &shown : changeable(w, m_window, true)) {
                if (seen.contains(shown.name) || !inPass(shown, pass))
                    continue;
                seen << shown.name;
                if (!m_p || !clean(*m_p)) {
                    if (m_p) {
                        m_p->vantor()->pressControl(u"MenueSpeichern"_s);
                        settle();
                        if (!clean(*m_p)) {
                            const QScopedValueRollback going(letGo, true);
                            (void)m_p->ctx.ledger.settle(u"Speichern"_s);
                            settle();
                        }
                    }
                    if ((!m_p || !clean(*m_p)) && !start())
                        return;
                }
                std::optional<Control> c = control(*m_p, state, shown.name);
                if (!c || !change(*c))
                    continue;
                if (c->claimed) {
                    if (!clean(*m_p))
                        faults << u"%1 in %2: listed as \"%3\" (%4), but the change is unsaved work: %5"_s.arg(
                            c->name, stateName(state), c->claimed->kind, c->claimed->reason, unsavedWork(*m_p));
                    continue;
                }
                ++changed;
                if (clean(*m_p) && !inFileAtOnce(state, *c))
                    faults << u"%1 in %2: the change is neither unsaved work nor in its file"_s.arg(c->name, stateName(state));
            }
        }
    }

    // Every control changed, the autosave, a kill -9: the next start's recovery shows each
    // control as the user finds it on coming back to the window without the kill.
    void recoveryBringsBack()
    {
        if (!m_p && !start())
            return;
        QStringList names;
        for (const Steps &state : std::as_const(states)) {
            QWidget *w = reach(*m_p, state);
            for (const Control &shown : w ? changeable(w, m_window) : QList<Control>()) {
                if (names.contains(shown.name))
                    continue;
                names << shown.name;
                // The buttons without a grid are tried one by one (eachChangeIsWork): one that
                // closes the window would leave the rest unchanged.
                if (shown.kind == Kind::Command && !shown.grid)
                    continue;
                if (std::optional<Control> c = control(*m_p, state, shown.name))
                    change(*c);
            }
        }
        const bool work = !clean(*m_p);
        m_p->timers.advance(30000); // the autosave's tick
        settle();
        QTemporaryDir crashed;
        if (!copyFolder(m_p->root, crashed.path())) {
            faults << u"the disk after the autosave could not be copied"_s;
            return;
        }
        // What the user sees, and what the user finds on coming back to the window, shown as
        // the window shows what it reads ("3,00" for a rate typed as "3"), in the program that
        // was not killed: the recovery shows one of them.
        const QHash<QString, QString> left = shownValues(*m_p);
        if (m_window != WindowNames::Vantor)
            m_p->windows.unload(m_window);
        settle();
        const QHash<QString, QString> reopened = shownValues(*m_p, left.keys());
        m_p.reset();
        m_p = startProgram(crashed.path(), true);
        if (work && !crashNoticeAsked(*m_p))
            faults << u"the autosave was not offered"_s;
        const QHash<QString, QString> recovered = shownValues(*m_p, left.keys());
        m_p.reset();
        QStringList lost;
        for (auto it = left.cbegin(); it != left.cend(); ++it) {
            const QString now = recovered.value(it.key(), u"<not shown>"_s);
            if (now != it.value() && now != reopened.value(it.key(), it.value()))
                lost << u"%1: „%2“ after the recovery, „%3“ before"_s.arg(it.key(), shorten(now), shorten(it.value()));
        }
        lost.sort();
        faults << lost;
    }

    // Every control changed, then "Bewerbungsdaten öffnen" of another application, the
    // question answered "Ja": nothing typed before lands in the other application, neither in
    // what the program holds of it nor in its files once the window is closed and it is saved.
    void openAnotherApplication()
    {
        if (!start())
            return;
        const QString other = m_p->dataFile(u"Andere Bewerbung.kvf"_s);
        if (!QFile::copy(kd::test::dataPath(QStringLiteral("applications/absolvent.kvf")), other)) {
            faults << u"the other application could not be made"_s;
            return;
        }
        QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner);
        Bewerbungsdaten expected;
        (void)DataFileReader::readFile(other, expected);
        QStringList names;
        for (const Steps &state : std::as_const(states)) {
            QWidget *w = reach(*m_p, state);
            for (const Control &shown : w ? changeable(w, m_window) : QList<Control>()) {
                if (names.contains(shown.name))
                    continue;
                names << shown.name;
                // The buttons without a grid are tried one by one (eachChangeIsWork): one that
                // closes the window would leave the rest unchanged.
                if (shown.kind == Kind::Command && !shown.grid)
                    continue;
                if (std::optional<Control> c = control(*m_p, state, shown.name))
                    change(*c);
            }
        }
        m_p->dialogs.paths << other;
        m_p->vantor()->pressControl(u"MenueDatenOeffnen"_s);
        settle();
        // Work that "Ja" could not save (a name box changed to no name) holds the path up: the
        // user lets it go and opens the other application all the same.
        if (m_p->state.app.file.AktuelleDatenDatei != other) {
            const QScopedValueRollback going(letGo, true);
            m_p->dialogs.paths.clear();
            m_p->dialogs.paths << other;
            m_p->vantor()->pressControl(u"MenueDatenOeffnen"_s);
            settle();
        }
        if (m_p->state.app.file.AktuelleDatenDatei != other) {
            faults << u"the other application did not open"_s;
            m_p.reset();
            return;
        }
        // Compared as the data file holds them: the fields it does not carry are the user's
        // settings, not the application's.
        const auto landed = [this, &expected](const Bewerbungsdaten &record, const QString &where) {
            QTemporaryDir compared;
            const QString was = compared.filePath(u"erwartet.kvf"_s);
            const QString is = compared.filePath(u"gefunden.kvf"_s);
            if (!DataFileWriter::write(was, expected, DataFileLayout::Data)
                || !DataFileWriter::write(is, record, DataFileLayout::Data)) {
                faults << u"the other application could not be compared"_s;
                return;
            }
            QFile a(was);
            QFile b(is);
            if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.readAll() != b.readAll())
                faults << u"typed work landed in the other application (%1)"_s.arg(where);
        };
        landed(m_p->state.record, u"in the program"_s);
        if (m_window != WindowNames::Vantor && windowOf(*m_p, m_window))
            windowOf(*m_p, m_window)->close();
        settle();
        m_p->vantor()->pressControl(u"MenueSpeichern"_s);
        settle();
        Bewerbungsdaten saved;
        (void)DataFileReader::readFile(other, saved);
        landed(saved, u"in its file"_s);
        const Expected<QString, ReadError> notes = NotesFile::read(m_p->paths().notizenDatei(other));
        if (notes && !notes->isEmpty())
            faults << u"typed notes landed in the other application's notes file"_s;
        m_p.reset();
    }

    // A cell of each grid typed into, its editor left open: unsaved work, which the autosave
    // holds (a kill -9 after the tick) and the end of the desktop session too (SIGTERM with the
    // editor still open); the next start brings the cell back as typed.
    void openCellsAreKept()
    {
        for (const Steps &state : std::as_const(states)) {
            if ((!m_p || !clean(*m_p)) && !start())
                return;
            QWidget *w = reach(*m_p, state);
            QStringList grids;
            for (const Control &c : w ? changeable(w, m_window) : QList<Control>()) {
                if (c.kind == Kind::Grid && !listed(m_window, c.name, true))
                    grids << c.name;
            }
            for (const QString &grid : std::as_const(grids)) {
                if ((!m_p || !clean(*m_p)) && !start())
                    return;
                const std::optional<TypedCell> typed = typeIntoCell(state, grid);
                if (!typed)
                    continue;
                const QString where = u"%1 in %2, cell %3/%4"_s.arg(grid, stateName(state)).arg(typed->row).arg(typed->column);
                if (clean(*m_p))
                    faults << where + u": the text typed into the open cell is no unsaved work"_s;
                m_p->timers.advance(30000); // the autosave's tick
                settle();
                QTemporaryDir killed;
                QTemporaryDir terminated;
                if (!copyFolder(m_p->root, killed.path())) {
                    faults << u"the disk after the autosave could not be copied"_s;
                    return;
                }
                // The end of the desktop session as SIGTERM begins it, the editor still open.
                VantorClose::sessionEnd(m_p->ctx);
                settle();
                const bool copied = copyFolder(m_p->root, terminated.path());
                m_p.reset();
                if (!copied) {
                    faults << u"the disk after the session's end could not be copied"_s;
                    return;
                }
                for (const auto &[end, root] : {std::pair{u"kill -9 after the autosave"_s, killed.path()},
                                                std::pair{u"SIGTERM"_s, terminated.path()}}) {
                    m_p = startProgram(root, true);
                    QWidget *again = crashNoticeAsked(*m_p) ? reach(*m_p, state) : nullptr;
                    const std::optional<Control> shown = again ? findControl(again, m_window, grid) : std::nullopt;
                    const QString now = shown && shown->kind == Kind::Grid
                        ? static_cast<QAbstractItemView *>(shown->widget.data())->model()->index(typed->row, typed->column).data().toString()
                        : u"<not offered>"_s;
                    m_p.reset();
                    // What the cell takes on Enter in a program that is not ended: a row the
                    // grid only shows (beyond its table's rows) keeps nothing.
                    if (now != typed->text && now != keptOnEnter(state, grid, *typed))
                        faults << u"%1, %2: „%3“ after the recovery, „%4“ typed"_s.arg(where, end, shorten(now), shorten(typed->text));
                }
            }
        }
    }

    // A box or a cell typed into, the autosave, Esc that brings back the stored value, another
    // tick, a kill -9: the next start offers nothing, the edit was taken back.
    void undoneWithEscIsNotOffered()
    {
        int tries = 0;
        for (const Steps &state : std::as_const(states)) {
            if ((!m_p || !clean(*m_p)) && !start())
                return;
            QWidget *w = reach(*m_p, state);
            QList<Control> typable;
            for (const Control &c : w ? changeable(w, m_window) : QList<Control>()) {
                if (c.kind == Kind::Line || c.kind == Kind::Grid)
                    typable << c;
            }
            for (const Control &shown : std::as_const(typable)) {
                // Boxes whose Esc means something else (the window closes) are tried a few times only.
                if (tries >= 3)
                    return;
                if ((!m_p || !clean(*m_p)) && !start())
                    return;
                QWidget *box = nullptr;
                QString before;
                std::function<QString()> shows;
                if (shown.kind == Kind::Grid) {
                    const std::optional<TypedCell> typed = typeIntoCell(state, shown.name);
                    if (!typed)
                        continue;
                    box = typed->editor;
                    before = typed->before;
                    QPointer<QAbstractItemView> view = typed->view;
                    shows = [view, typed] { return view ? view->model()->index(typed->row, typed->column).data().toString() : u"<gone>"_s; };
                } else {
                    std::optional<Control> c = control(*m_p, state, shown.name);
                    if (!c)
                        continue;
                    auto *line = static_cast<QLineEdit *>(c->widget.data());
                    before = line->text();
                    focusByClick(line);
                    QTest::keyClick(line, Qt::Key_End);
                    QTest::keyClicks(line, u"1"_s);
                    // A box that stores into the record as it is typed: Esc has nothing to take
                    // back; the digit goes again.
                    if (ApplicationWork::record(m_p->ctx)->isModified()) {
                        QTest::keyClick(line, Qt::Key_Backspace);
                        settle();
                        continue;
                    }
                    box = line;
                    QPointer<QLineEdit> kept = line;
                    shows = [kept] { return kept ? kept->text() : u"<gone>"_s; };
                }
                if (clean(*m_p))
                    continue; // stored at once in its file: nothing for Esc to take back
                m_p->timers.advance(30000); // the autosave's tick
                settle();
                QTest::keyClick(box, Qt::Key_Escape);
                settle();
                if (!windowOf(*m_p, m_window) || shows() != before || !clean(*m_p)) {
                    ++tries;
                    m_p.reset();
                    continue; // Esc means something else here
                }
                m_p->timers.advance(30000);
                settle();
                QTemporaryDir killed;
                if (!copyFolder(m_p->root, killed.path())) {
                    faults << u"the disk after the autosave could not be copied"_s;
                    return;
                }
                m_p.reset();
                m_p = startProgram(killed.path(), true);
                if (crashNoticeAsked(*m_p))
                    faults << u"%1 in %2: the edit taken back with Esc is offered after a kill -9"_s.arg(shown.name, stateName(state));
                m_p.reset();
                return;
            }
        }
    }

private:
    struct TypedCell
    {
        QPointer<QAbstractItemView> view;
        QPointer<QWidget> editor;
        int row = 0;
        int column = 0;
        QString before;
        QString text;
    };

    // The cell typed into as before in a program of its own, then Enter: what it shows then.
    QString keptOnEnter(const Steps &state, const QString &grid, const TypedCell &cell)
    {
        if (!start())
            return u"<not started>"_s;
        QWidget *w = reach(*m_p, state);
        const std::optional<Control> c = w ? findControl(w, m_window, grid) : std::nullopt;
        QString kept = u"<not reached>"_s;
        if (c && c->kind == Kind::Grid) {
            auto *view = static_cast<QAbstractItemView *>(c->widget.data());
            const QModelIndex index = view->model()->index(cell.row, cell.column);
            if (QWidget *editor = openCell(view, index)) {
                QTest::keyClick(editor, Qt::Key_End);
                QTest::keyClicks(editor, u"-Nord"_s);
                QTest::keyClick(editor, Qt::Key_Return);
                settle();
                kept = index.data().toString();
            }
        }
        m_p.reset();
        return kept;
    }

    // The first cell of the grid's first row whose editor is a box, opened and typed into; the
    // editor stays open. Nothing where no cell opens a box.
    std::optional<TypedCell> typeIntoCell(const Steps &state, const QString &grid)
    {
        QWidget *w = reach(*m_p, state);
        const std::optional<Control> c = w ? findControl(w, m_window, grid) : std::nullopt;
        if (!c || c->kind != Kind::Grid)
            return std::nullopt;
        auto *view = static_cast<QAbstractItemView *>(c->widget.data());
        QAbstractItemModel *model = view->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(0, column);
            QWidget *editor = openCell(view, cell);
            auto *box = qobject_cast<QLineEdit *>(editor);
            if (!box) {
                if (editor)
                    QTest::keyClick(editor, Qt::Key_Escape);
                settle();
                continue;
            }
            const QString before = cell.data().toString();
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClicks(box, u"-Nord"_s);
            return TypedCell{view, box, 0, column, before, box->text()};
        }
        faults << u"%1 in %2: no cell of the first row opened a box to type into"_s.arg(grid, stateName(state));
        return std::nullopt;
    }

    bool start()
    {
        m_p = startProgram();
        if (openApplication(*m_p))
            return true;
        faults << u"the application did not open"_s;
        m_p.reset();
        return false;
    }

    // The window in `state`; null (and a fault) when it cannot be reached.
    QWidget *reach(ProgramFixture &p, const Steps &state)
    {
        if (!go(p, m_window, state) || !windowOf(p, m_window)) {
            if (!state.constLast().startsWith(u"later:"))
                faults << u"%1: not reached"_s.arg(stateName(state));
            return nullptr;
        }
        return windowOf(p, m_window);
    }

    // The control in `state`, reached again when the window no longer shows it.
    std::optional<Control> control(ProgramFixture &p, const Steps &state, const QString &name)
    {
        QWidget *w = windowOf(p, m_window);
        std::optional<Control> c = w ? findControl(w, m_window, name) : std::nullopt;
        if (!c && (w = reach(p, state)))
            c = findControl(w, m_window, name);
        return c;
    }

    // What every control shows, in the first state that shows it. A second round finds the
    // controls `wanted` that a first opening hid (under a notice shown once).
    QHash<QString, QString> shownValues(ProgramFixture &p, const QStringList &wanted = {})
    {
        QHash<QString, QString> values;
        for (int round = 0; round < 2; ++round) {
            for (const Steps &state : std::as_const(states)) {
                QWidget *w = reach(p, state);
                for (const Control &c : w ? changeable(w, m_window) : QList<Control>()) {
                    if (c.kind != Kind::Command && !values.contains(c.name))
                        values.insert(c.name, valueOf(c));
                }
            }
            if (std::ranges::all_of(wanted, [&values](const QString &name) { return values.contains(name); }))
                break;
        }
        return values;
    }

    // A change the ledger does not hold: a kill -9 now, and the next start shows it all the same.
    // The program is gone afterwards.
    bool inFileAtOnce(const Steps &state, const Control &c)
    {
        const QString value = valueOf(c);
        QTemporaryDir crashed;
        if (!copyFolder(m_p->root, crashed.path()))
            return false;
        m_p.reset();
        m_p = startProgram(crashed.path(), false);
        bool shown = false;
        if (openApplication(*m_p, false) && go(*m_p, m_window, state)) {
            QWidget *w = windowOf(*m_p, m_window);
            if (const std::optional<Control> again = w ? findControl(w, m_window, c.name) : std::nullopt)
                shown = valueOf(*again) == value;
        }
        m_p.reset();
        return shown;
    }

    QString m_window;
    std::unique_ptr<ProgramFixture> m_p;
};

} // namespace

class TestWindowWork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The list is read before any window is: a line it cannot read fails at once.
        QVERIFY(!withoutWork().isEmpty());
    }

    void everyWindowsWork_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : WindowNames::all()) {
            if (!proceduresWithoutWindow().contains(name))
                QTest::newRow(qPrintable(name)) << name;
        }
    }
    void everyWindowsWork()
    {
        QFETCH(QString, window);
        // A window left out whole stands in the list with its reason.
        if (const WithoutWork *out = listed(window, QString()); out && out->kind == u"window")
            QSKIP(qPrintable(out->reason));
        QElapsedTimer clock;
        clock.start();
        ModalWatch modals;
        WindowRun run(window);
        run.openAndClose();
        run.eachChangeIsWork();
        run.openCellsAreKept();
        run.undoneWithEscIsNotOffered();
        const qint64 ledger = clock.elapsed();
        if (run.changed > 0) {
            run.recoveryBringsBack();
            run.openAnotherApplication();
        }
        qInfo("%s: %lld states, %lld + %lld ms", qPrintable(window), qlonglong(run.states.size()), qlonglong(ledger),
              qlonglong(clock.elapsed() - ledger));
        if (!modals.opened.isEmpty())
            run.faults << u"modal windows opened by changes: "_s + modals.opened.join(u", "_s);
        // One line each: the test's own message would cut a long list.
        for (const QString &fault : std::as_const(run.faults))
            qWarning("%s", qPrintable(fault));
        QVERIFY2(run.faults.isEmpty(), qPrintable(u"%1 faults, listed above"_s.arg(run.faults.size())));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestWindowWork test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowwork.moc"
