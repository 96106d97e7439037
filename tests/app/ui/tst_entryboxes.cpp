#include "../../output/ui/OutputProgram.h"

#include "record/FileErrorText.h"
#include "record/DataFileReader.h"
#include "record/FieldTable.h"
#include "session/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// A data-entry window as the main window's status panel opens it, with its step entries.
struct EntryWindow
{
    QString name;
    QString documentEntry;
    QString stepEntry; // "" for a window without steps
    int steps;
};

// The record as the data file writes it, field by field.
QHash<QString, QString> fieldValues(const Bewerbungsdaten &r)
{
    QHash<QString, QString> values;
    for (const FieldInfo &field : fieldTable())
        values.insert(field.tag.toString(), fieldValueText(r, field));
    return values;
}

QStringList changedFields(const QHash<QString, QString> &before, const QHash<QString, QString> &after)
{
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.value(it.key()) != it.value())
            changed << it.key();
    }
    changed.sort();
    return changed;
}

// One key as the user presses it: the press goes to the control with the focus, the release to
// the one that has it then (after Tab, the next control).
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWidget *w = QApplication::focusWidget())
        QTest::keyPress(w, key, modifiers);
    if (QWidget *w = QApplication::focusWidget())
        QTest::keyRelease(w, key, modifiers);
}

QString boxName(const QLineEdit *box)
{
    // An editable combo box's line has no name of its own.
    if (box->objectName().isEmpty() && qobject_cast<const QComboBox *>(box->parentWidget()))
        return box->parentWidget()->objectName();
    return box->objectName();
}

// The entry boxes the user can type into now: shown, enabled, writable, not the preview's.
QList<QLineEdit *> shownBoxes(QWidget *window)
{
    QList<QLineEdit *> boxes;
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        bool inPreview = false;
        for (QWidget *p = box->parentWidget(); p && p != window; p = p->parentWidget())
            inPreview = inPreview || p->inherits("kd::RichTextEditor");
        if (!inPreview && box->isVisible() && box->isEnabled() && !box->isReadOnly())
            boxes << box;
    }
    return boxes;
}

// The fields a box writes besides its own, as its window's rules name them: slot flags kept from
// the slot's text, counters of filled boxes, values derived from the one typed.
const QHash<QString, QStringList> &alsoWritten()
{
    static const QHash<QString, QStringList> also = {
        // CV wizard: the studies count as one item; a slot's first box keeps its slot flag.
        {u"Studium1Box"_s, {u"Flagstudium1"_s, u"Statusleben"_s}},
        {u"Studium2Box"_s, {u"Flagstudium2"_s, u"Statusleben"_s}},
        {u"SchuleBox"_s, {u"Flagschule1"_s}},
        {u"AusbildungBezeichnungBox"_s, {u"Flagausbildung1"_s, u"FlagBerufsPraktikum1"_s}},
        {u"StelleBox"_s, {u"FlagStelle1"_s}},
        {u"WeiterbildungBox"_s, {u"FlagWeiterbildung1"_s}},
        {u"FreizeitBox_1"_s, {u"FlagFreizeit"_s}},
        {u"FreizeitBox_2"_s, {u"FlagFreizeit"_s}},
        // Letter wizard: the knowledge flags, and the step's first answer counts.
        {u"SonstigeKenntnisseBox_1"_s, {u"FlagSonstigekenntnisse1"_s, u"StatusSchreiben"_s}},
        {u"SonstigeKenntnisseBox_2"_s, {u"FlagSonstigekenntnisse2"_s, u"StatusSchreiben"_s}},
        {u"SonstigeKenntnisseBox_3"_s, {u"FlagSonstigekenntnisse3"_s, u"StatusSchreiben"_s}},
        {u"SonstigeKenntnisseBox_4"_s, {u"FlagSonstigekenntnisse4"_s, u"StatusSchreiben"_s}},
        // Cover sheet: an enclosure typed is marked as given.
        {u"Anlage1Box"_s, {u"FlagAnlagen1"_s}},
        {u"Anlage2Box"_s, {u"FlagAnlagen2"_s}},
        {u"Anlage3Box"_s, {u"FlagAnlagen3"_s}},
        {u"Anlage4Box"_s, {u"FlagAnlagen4"_s}},
    };
    return also;
}

} // namespace

Q_DECLARE_METATYPE(EntryWindow)

class TestEntryBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every entry box of every page of the data-entry windows, found in the windows themselves:
    // one character typed at the end of its text, the focus moved on with Tab and back with
    // Shift+Tab. Only the box's own field changes, and holds what the box shows; nothing the
    // keys merely pass through changes the record.
    void typedCharacterReachesOnlyItsField_data()
    {
        QTest::addColumn<EntryWindow>("window");
        QTest::newRow("CV wizard") << EntryWindow{u"Leben_Assi"_s, u"AssistentStatus_0"_s, u"AssistentStatusLeben_"_s, 10};
        QTest::newRow("letter wizard")
            << EntryWindow{u"Schreiben_Assi"_s, u"AssistentStatus_1"_s, u"AssistentStatusSchreiben_"_s, 10};
        QTest::newRow("third-page wizard")
            << EntryWindow{u"DritteSeite"_s, u"AssistentStatus_2"_s, u"AssistentStatusDritteSeite_"_s, 8};
        QTest::newRow("cover sheet") << EntryWindow{u"DECK"_s, u"AssistentStatus_3"_s, QString(), 1};
    }
    void typedCharacterReachesOnlyItsField()
    {
        QFETCH(EntryWindow, window);
        OutputProgram p;
        const Expected<DataFileKind, ReadError> kind = DataFileReader::readFile(dataPath(u"applications/berufserfahren.kvf"_s), p.state.record);
        QVERIFY2(kind, qPrintable(kind ? QString() : fileErrorText(kind.error())));
        // The windows' first-use notices stay away; the sweep is about the boxes.
        p.state.vantorCfg.DritteSeiteHinweisAusFlag = -1;
        const MainWindow main(p.windows);
        main.set(window.documentEntry, ControlProperty::Value, true);
        OutputProgram::settle();
        ManagedWindow *managed = p.windows.find(window.name);
        QVERIFY2(managed, qPrintable(window.name));
        auto *w = dynamic_cast<QWidget *>(managed);
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w, test::HangLimitMs));

        QStringList faults;
        int swept = 0;
        for (int step = 0; step < window.steps; ++step) {
            if (!window.stepEntry.isEmpty()) {
                main.set(window.stepEntry + QString::number(step), ControlProperty::Value, true);
                OutputProgram::settle();
            }
            // The pages of a step's tab strips, one after the other.
            QList<QPair<QTabBar *, int>> pages = {{nullptr, 0}};
            for (QTabBar *bar : w->findChildren<QTabBar *>()) {
                if (bar->isVisible()) {
                    for (int i = 0; i < bar->count(); ++i)
                        pages.append({bar, i});
                }
            }
            for (const auto &[bar, index] : pages) {
                if (bar) {
                    bar->setCurrentIndex(index);
                    OutputProgram::settle();
                }
                for (QLineEdit *box : shownBoxes(w)) {
                    if (!box->isVisible())
                        continue;
                    const QString where = u"%1 step %2%3 %4"_s.arg(window.name).arg(step).arg(
                        bar ? u" tab %1"_s.arg(index) : QString(), boxName(box));
                    const QHash<QString, QString> before = fieldValues(p.state.record);
                    // An editable combo box takes the focus for its line.
                    auto *combo = qobject_cast<QComboBox *>(box->parentWidget());
                    QWidget *target = combo && combo->lineEdit() == box ? static_cast<QWidget *>(combo) : box;
                    target->setFocus();
                    if (QApplication::focusWidget() != target && QApplication::focusWidget() != box) {
                        faults << where + u": takes no focus"_s;
                        continue;
                    }
                    box->end(false);
                    const QString shownBefore = box->text();
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
                    const bool typed = box->text() != shownBefore;
                    const QString shown = box->text();
                    press(Qt::Key_Tab);
                    press(Qt::Key_Backtab, Qt::ShiftModifier);
                    OutputProgram::settle();
                    ++swept;

                    const QHash<QString, QString> after = fieldValues(p.state.record);
                    QStringList changed = changedFields(before, after);
                    QStringList own;
                    for (const QString &tag : std::as_const(changed)) {
                        // The country is kept in capitals; every other field as shown.
                        if (after.value(tag).compare(shown, Qt::CaseInsensitive) == 0)
                            own << tag;
                    }
                    const QStringList also = alsoWritten().value(boxName(box));
                    QStringList others;
                    for (const QString &tag : std::as_const(changed)) {
                        if (!own.contains(tag) && !also.contains(tag))
                            others << tag;
                    }
                    if (typed && own.size() != 1)
                        faults << where + u": own field %1 of changed %2"_s.arg(own.join(u','), changed.join(u','));
                    else if (!others.isEmpty())
                        faults << where + u": also changed %1 (%2 -> %3)"_s.arg(others.join(u','),
                                                                              before.value(others.first()),
                                                                              after.value(others.first()));
                }
            }
        }
        QVERIFY2(swept > 0, qPrintable(window.name));
        QVERIFY2(faults.isEmpty(), qPrintable(u"\n"_s + faults.join(u'\n')));
    }
};

QTEST_MAIN(TestEntryBoxes)
#include "tst_entryboxes.moc"
