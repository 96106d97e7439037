#include "EventQueue.h"
#include "ProgramFixture.h"
#include "../CvWindowFixture.h"

#include "app/WindowSetup.h"
#include "cv/CvEntryBoxes.h"
#include "cv/ui/EditorPreviewTarget.h"
#include "cv/ui/LebenAssi.h"
#include "cv/ui/SlotBar.h"
#include "frame/panels/DoneMarks.h"
#include "record/DataFileReader.h"
#include "richtext/FontTextMeasurer.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// The program's real windows, with the main window loaded.
struct Program : ProgramFixture
{
    Program()
    {
        QDir().mkpath(paths().datenOrdner());
        state.AktuellerBenutzer = u"Benutzer1"_s;
        state.language.setEingabeSprache(u"DE"_s);
        windows.load(u"Vantor"_s);
    }

    MainWindow main() { return MainWindow(windows); }
    LebenAssi *wizard() { return windows.find<LebenAssi>(u"Leben_Assi"_s); }

    // As a new user does: the welcome dialog, a new application, then the wizard's welcome page.
    LebenAssi *newApplication()
    {
        ManagedWindow *welcome = windows.load(u"NeuAlt"_s);
        if (!welcome)
            return nullptr;
        welcome->showWindow();
        auto *dialog = dynamic_cast<QWidget *>(welcome);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"command1"_s), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"command7"_s), Qt::LeftButton);
        const bool closed = test::waitFor([this] { return !windows.isLoaded(u"NeuAlt"_s); }, 2000);
        return closed ? wizard() : nullptr;
    }

    // A new application's wizard walked by "Weiter" from the welcome page to a step, with the
    // window active; null when it does not get there.
    LebenAssi *newApplicationAtStep(int step)
    {
        LebenAssi *w = newApplication();
        if (!w || !QTest::qWaitForWindowActive(w, test::HangLimitMs))
            return nullptr;
        QTest::mouseClick(w->findChild<QPushButton *>(u"Command3"_s), Qt::LeftButton);
        while (state.wizards.LebenslaufSchritt != step) {
            QTest::mouseClick(w->findChild<QPushButton *>(u"weiter"_s), Qt::LeftButton);
            if (state.wizards.LebenslaufSchritt > step)
                return nullptr;
        }
        QCoreApplication::processEvents();
        return w;
    }

    // The CV entry of the status panel, then a step entry.
    LebenAssi *openStep(int step)
    {
        main().set(u"AssistentStatus_0"_s, ControlProperty::Value, true);
        main().set(u"AssistentStatusLeben_%1"_s.arg(step), ControlProperty::Value, true);
        return wizard();
    }
};

template <class T = QWidget>
T *child(QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

QStringList shownPages(QWidget *w)
{
    QStringList list;
    for (const char16_t *page : {u"AssiGrunddaten", u"AssiPersoenlicheDaten", u"AssiSchulbildung", u"AssiStudium",
                                 u"AssiAusbildung", u"AssiBeruf", u"AssiWeiterbildung", u"AssiWehrdienst",
                                 u"AssiFreizeit", u"AssiWillkommenPicture"}) {
        if (!child(w, QString::fromUtf16(page))->isHidden())
            list << QString::fromUtf16(page);
    }
    return list;
}

struct Step
{
    int step;
    const char16_t *page;
    const char16_t *title;
};
const Step kSteps[] = {
    {0, u"AssiGrunddaten", u"Lebenslauf - Grunddaten"},
    {1, u"AssiPersoenlicheDaten", u"Lebenslauf - Persönliche Daten"},
    {2, u"AssiSchulbildung", u"Lebenslauf - Schulbildung"},
    {3, u"AssiStudium", u"Lebenslauf  - Studium"},
    {4, u"AssiAusbildung", u"Lebenslauf - Ausbildung"},
    {5, u"AssiBeruf", u"Lebenslauf - Berufstätigkeit"},
    {6, u"AssiWeiterbildung", u"Lebenslauf - Weiterbildung"},
    {7, u"AssiAusbildung", u"Lebenslauf - Praktikum"},
    {8, u"AssiWehrdienst", u"Lebenslauf - Wehr-/Ersatzdienst"},
    {9, u"AssiFreizeit", u"Lebenslauf - Hobbys/Interessen"},
};

} // namespace

class TestLebenAssi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A first name that cannot become the user's name ("Ş" has no place in the user files) is
    // told once per name while the program runs, not at every opening of the wizard, and only
    // after the click that left its box has done its work.
    void refusedFirstNameToldOnceAfterTheClick()
    {
        Program p;
        p.state.userCfg.Benutzer1Name = u"Benutzer1"_s;
        const auto told = [&p] {
            qsizetype n = 0;
            for (const Prompt &prompt : std::as_const(p.asker.asked))
                n += prompt.text.contains(u"wird nicht als Benutzername übernommen"_s) ? 1 : 0;
            return n;
        };
        for (int opening = 0; opening < 2; ++opening) {
            LebenAssi *w = opening == 0 ? p.newApplicationAtStep(0) : p.openStep(0);
            QVERIFY(w);
            w->showWindow();
            QVERIFY(QTest::qWaitForWindowActive(w, test::HangLimitMs));
            auto *box = child<QLineEdit>(w, u"VornameBox"_s);
            QVERIFY(box && box->isVisible());
            box->setFocus();
            if (opening == 0) {
                box->selectAll();
                box->insert(u"Şahin"_s);
            }
            // The step the click goes to is reached before the note is read.
            int stepWhenTold = -1;
            p.asker.whileOpen = [&p, &stepWhenTold](const Prompt &prompt) {
                if (prompt.text.contains(u"Benutzername"_s))
                    stepWhenTold = p.state.wizards.LebenslaufSchritt;
            };
            QTest::mouseClick(child<QPushButton>(w, u"weiter"_s), Qt::LeftButton);
            QCOMPARE(p.state.wizards.LebenslaufSchritt, 1);
            QTRY_COMPARE(told(), 1);
            if (opening == 0)
                QCOMPARE(stepWhenTold, 1);
            p.asker.whileOpen = {};
            // A note still on its way comes before the wizard goes.
            workOffQueue();
            p.windows.unload(u"Leben_Assi"_s);
        }
        QCOMPARE(told(), 1);
        QCOMPARE(p.state.record.Vorname, u"Şahin"_s);
    }

    // A new user's application: the welcome page, then every step forward and back by the
    // wizard's buttons; each step shows its page and title, the status panel marks the step and
    // ticks what the record holds. Closing enables the CV output when the data allow it.
    void walkSteps_data()
    {
        QTest::addColumn<bool>("pupil");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<bool>("outputEnabled");
        QTest::newRow("standard") << false << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << true;
        QTest::newRow("pupil") << true << QList<int>{0, 1, 2, 4, 6, 9} << false;
    }
    void walkSteps()
    {
        QFETCH(bool, pupil);
        QFETCH(QList<int>, order);
        QFETCH(bool, outputEnabled);
        Program p;
        p.state.SchuelerversionFlag = pupil ? 1 : 0;
        LebenAssi *w = p.newApplication();
        QVERIFY(w);
        QCOMPARE(shownPages(w), QStringList{u"AssiWillkommenPicture"_s});
        // Data entered earlier in this application: the marks follow the record.
        Bewerbungsdaten &r = p.state.record;
        r.FlagGr = 1;
        r.NName = u"Muster"_s;
        r.Geburtsdatum = u"01.02.1990"_s;
        r.Flagschule1 = 1;
        r.Schule1 = pupil ? QString() : u"Realschule"_s;
        r.FlagStelle1 = 1;
        r.FlagFreizeit = 1;

        QTest::mouseClick(child<QPushButton>(w, u"Command3"_s), Qt::LeftButton);
        const auto check = [&](int step) {
            const Step &s = kSteps[step];
            QCOMPARE(shownPages(w), QStringList{QString::fromUtf16(s.page)});
            // A pupil's internships have the apprenticeships' page, under their own title.
            const QString title = pupil && step == 4 ? u"Lebenslauf - Praktikum"_s : QString::fromUtf16(s.title);
            QCOMPARE(child<QLabel>(w, u"KopfzeileLinksLabel"_s)->text(), title);
            QCOMPARE(p.state.wizards.LebenslaufSchritt, step);
            for (int k = 0; k < 10; ++k) {
                QCOMPARE(p.main().get(u"AssistentStatusLeben_%1"_s.arg(k), ControlProperty::Value).toBool(), k == step);
                QCOMPARE(p.main().get(u"LebenslaufErledigtFlag_%1"_s.arg(k), ControlProperty::Value).toBool(),
                         DoneMarks::cv(r, k, pupil));
            }
        };
        for (int step : order) {
            check(step);
            if (QTest::currentTestFailed())
                return;
            if (step != order.last())
                QTest::mouseClick(child<QPushButton>(w, u"weiter"_s), Qt::LeftButton);
        }
        for (qsizetype i = order.size() - 1; i > 0; --i) {
            QTest::mouseClick(child<QPushButton>(w, u"Zurueck"_s), Qt::LeftButton);
            check(order.at(i - 1));
            if (QTest::currentTestFailed())
                return;
        }
        p.main().set(u"AusgabeLebenslaufButton"_s, ControlProperty::Enabled, false);
        QTest::mouseClick(child<QPushButton>(w, u"ok"_s), Qt::LeftButton);
        QTRY_VERIFY(!p.windows.isLoaded(u"Leben_Assi"_s));
        QCOMPARE(p.state.LebenAssiOffenFlag(), 0);
        QCOMPARE(p.state.wizards.AssistentModusFlag, 0);
        // Surname, birth date and a first school make the CV ready for output.
        QCOMPARE(p.main().get(u"AusgabeLebenslaufButton"_s, ControlProperty::Enabled).toBool(), outputEnabled);
        QVERIFY(p.main().get(u"OnlineButton"_s, ControlProperty::Enabled).toBool());
    }

    // Typing right after "Weiter" goes where the page looks ready for it: every step's first
    // control has the keyboard focus, it is the one box painted as focused, and the first word
    // lands in it whole (the rest goes on to the next box with Tab).
    void typingAtOnceAfterWeiter_data()
    {
        QTest::addColumn<bool>("pupil");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("first");
        const QList<std::tuple<int, const char16_t *>> standard = {
            {0, u"VornameBox"}, {1, u"GeburtsdatumBox"}, {2, u"SchuleBox"}, {3, u"Uni1Box"},
            {4, u"AusbildungBezeichnungBox"}, {5, u"StelleBox"}, {6, u"WeiterbildungBox"},
            {7, u"AusbildungBezeichnungBox"}, {8, u"WehrdienstOption"}, {9, u"FreizeitBox_1"},
        };
        for (const auto &[step, first] : standard)
            QTest::addRow("step %d", step) << false << step << QString::fromUtf16(first);
        for (int step : {4, 6, 9}) {
            const auto &[index, first] = standard[size_t(step)];
            QTest::addRow("pupil step %d", index) << true << index << QString::fromUtf16(first);
        }
    }
    void typingAtOnceAfterWeiter()
    {
        QFETCH(bool, pupil);
        QFETCH(int, step);
        QFETCH(QString, first);
        Program p;
        p.state.SchuelerversionFlag = pupil ? 1 : 0;
        LebenAssi *w = p.newApplicationAtStep(step);
        QVERIFY(w);

        QWidget *focused = QApplication::focusWidget();
        QVERIFY2(focused, "no keyboard focus");
        QCOMPARE(focused->objectName(), first);
        QVERIFY(focused->isVisible());
        const QColor plain = QApplication::palette().color(QPalette::Base);
        for (QLineEdit *box : w->findChildren<QLineEdit *>()) {
            if (box->isVisible() && box->palette().color(QPalette::Base) != plain)
                QCOMPARE(box->objectName(), focused->objectName());
        }
        auto *edit = qobject_cast<QLineEdit *>(focused);
        if (!edit)
            return; // a choice of options: nothing to type
        const QString word = step == 1 ? u"01.02.1990"_s : u"Lagerist"_s;
        QTest::keyClicks(focused, word);
        QCOMPARE(edit->text(), word);
        const CvEntryBoxes::BoxRule *boxRule = CvEntryBoxes::find(first);
        QVERIFY(boxRule);
        QCOMPARE(p.state.record.*CvEntryBoxes::field(*boxRule, 1, step == 7), word);
    }

    // Only the box with the keyboard focus looks focused, on every step and for every box: each
    // box clicked into is the one painted, and the box left for the wizard's button goes back
    // to normal, so no box looks ready for typing that is not.
    void onlyTheFocusedBoxLooksFocused_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("option"); // chosen first, for the boxes it shows
        for (int step = 0; step <= 9; ++step)
            QTest::addRow("step %d", step) << step << (step == 8 ? u"ErsatzdienstOption"_s : QString());
    }
    void onlyTheFocusedBoxLooksFocused()
    {
        QFETCH(int, step);
        QFETCH(QString, option);
        Program p;
        LebenAssi *w = p.newApplicationAtStep(step);
        QVERIFY(w);
        if (!option.isEmpty()) {
            auto *choice = child<QRadioButton>(w, option);
            QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2));
            QVERIFY(choice->isChecked());
        }
        const QColor plain = QApplication::palette().color(QPalette::Base);
        const auto painted = [w, plain] {
            QStringList names;
            for (QLineEdit *box : w->findChildren<QLineEdit *>()) {
                if (box->isVisible() && box->palette().color(QPalette::Base) != plain)
                    names << box->objectName();
            }
            return names;
        };

        int boxes = 0;
        for (QLineEdit *box : w->findChildren<QLineEdit *>()) {
            if (!box->isVisible() || !box->isEnabled() || !CvEntryBoxes::find(box->objectName()))
                continue;
            QTest::mouseClick(box, Qt::LeftButton);
            QCOMPARE(w->focusWidget(), box);
            QCOMPARE(painted(), QStringList{box->objectName()});
            ++boxes;
        }
        QVERIFY(boxes > 0);
        child<QPushButton>(w, u"weiter"_s)->setFocus(Qt::TabFocusReason);
        QCOMPARE(painted(), QStringList());
    }

    // What the user types reaches the record at once and the preview on the key's release, with
    // the caret where the generator counted; Esc shows the stored value.
    void typingReachesRecordAndPreview_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        // Employers whose name keeps its form after the preposition ("bei der Korn KG", "im
        // Autohaus Nord") and fits the preview's line.
        const QList<std::tuple<int, const char16_t *, const char16_t *>> rows = {
            {0, u"NameBox", u"Muster"},           {1, u"GeburtsortBox", u"Goettingen"},
            {2, u"SchuleBox", u"Realschule Sued"}, {3, u"Uni1Box", u"TU Bonn"},
            {4, u"AusbildungsStelleBox", u"Korn KG"}, {5, u"StelleBox", u"Autohaus Nord"},
            {6, u"WeiterbildungBox", u"Schweisskurs"},   {7, u"AusbildungsStelleBox", u"Praxis Dr. Klein"},
            {8, u"DienstvonBox", u"07/2005"},           {9, u"FreizeitBox_1", u"Schach"},
        };
        for (const auto &[step, box, typed] : rows)
            QTest::addRow("step %d", step) << step << QString::fromUtf16(box) << QString::fromUtf16(typed);
    }
    void typingReachesRecordAndPreview()
    {
        QFETCH(int, step);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        Program p;
        Bewerbungsdaten &r = p.state.record;
        // Entries around the edited one, so that the preview prints its section.
        r.Vorname = u"Anna"_s;
        r.Geburtsdatum = u"01.02.1990"_s;
        r.Flagschule1 = 1;
        r.Svon1 = u"1996"_s;
        r.Sbis1 = u"2006"_s;
        r.OrtSchule1 = u"Kassel"_s;
        r.Flagstudium1 = 1;
        r.Studium1 = u"Chemie"_s;
        r.Stvon1 = u"2006"_s;
        r.Stbis1 = u"2011"_s;
        r.Flagausbildung1 = 1;
        r.AusbildungBezeichnung1 = u"Bäcker"_s;
        r.Avon1 = u"2011"_s;
        r.Abis1 = u"2014"_s;
        r.FlagStelle1 = 1;
        r.Taetigkeit1 = u"Monteur"_s;
        r.Bvon1 = u"2014"_s;
        r.Bbis1 = u"2020"_s;
        r.FlagWeiterbildung1 = 1;
        r.Weiterbildungvon1 = u"2015"_s;
        r.FlagBerufsPraktikum1 = 1;
        r.BerufsPraktikumBezeichnung1 = u"Praktikantin"_s;
        r.BerufsPraktikumVon1 = u"2005"_s;
        r.Wehrdienst = u"j"_s;
        r.Ersatz = u"n"_s;
        r.Bundeswehr = u"j"_s;
        r.FlagWehrdienst = 1;
        r.FlagFreizeit = 1;
        r.Hobby2 = u"Lesen"_s;

        LebenAssi *w = p.openStep(step);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w, test::HangLimitMs));
        auto *edit = child<QLineEdit>(w, box);
        QVERIFY(edit);
        QVERIFY(edit->isVisible());
        edit->setFocus();
        QVERIFY(edit->text().isEmpty());
        QTest::keyClicks(edit, typed);

        // The record holds the text; the preview shows it with the caret behind the item.
        const CvEntryBoxes::BoxRule *boxRule = CvEntryBoxes::find(box);
        QString Bewerbungsdaten::*field = CvEntryBoxes::field(*boxRule, 1, step == 7);
        QCOMPARE(r.*field, typed);
        RichTextEditor *pane = w->previewEditor();
        // Counted as the caret counts: one character per paragraph break.
        const QString shown = pane->document().body()->toPlainText();
        const qsizetype at = shown.indexOf(typed);
        QVERIFY2(at >= 0, qPrintable(shown));
        QVERIFY(pane->isReadOnly());
        // The page's whole width in the pane.
        QVERIFY(RichDocument::toUnits(pane->document().pageSetup().paperWidth) * pane->zoom() / 100.0
                <= pane->viewport()->width());
        // The page of the CV itself, so that the preview breaks its pages where the CV does.
        QCOMPARE(pane->document().pageSetup().marginLeft, 1417);
        QCOMPARE(pane->document().pageSetup().marginTop, 1417);
        QCOMPARE(pane->document().pageSetup().marginBottom, 1134);
        auto *target = dynamic_cast<EditorPreviewTarget *>(w->previewTarget());
        QVERIFY(target->error().isEmpty());
        QCOMPARE(pane->caretPosition(), std::min(target->caret(), int(pane->document().body()->characterCount())));
        QVERIFY(pane->caretPosition() > at);

        // Esc puts back the stored value: the record already holds what was typed, so nothing
        // typed is lost.
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(edit->text(), typed);
        QCOMPARE(r.*field, typed);
    }

    // Steps 4 and 7 share a page: the step relabels it, in German unless the interface is
    // English; the pupils' internship page does not show an apprenticeship entered before.
    void stepCaptions()
    {
        {
            Program p;
            p.state.language.setEingabeSprache(u"FR"_s);
            LebenAssi *w = p.openStep(7);
            QCOMPARE(child<QLabel>(w, u"Label_82"_s)->text(), u"Praktikumstätigkeit:"_s);
            QCOMPARE(child<QLabel>(w, u"KopfzeileLinksLabel"_s)->text(), u"Lebenslauf - Praktikum"_s);
            QVERIFY(child(w, u"Frame1_1"_s)->isHidden());
            p.main().set(u"AssistentStatusLeben_6"_s, ControlProperty::Value, true);
            QCOMPARE(child<QLabel>(w, u"KopfzeileLinksLabel"_s)->text(), u"CV - Training"_s);
        }
        {
            Program p;
            p.state.language.setEingabeSprache(u"EN"_s);
            LebenAssi *w = p.openStep(7);
            QCOMPARE(child<QLabel>(w, u"Label_82"_s)->text(), u"Internship:"_s);
            QCOMPARE(child<QLabel>(w, u"KopfzeileLinksLabel"_s)->text(), u"CV - Internship"_s);
            QCOMPARE(child<QPushButton>(w, u"weiter"_s)->text().remove(u'&'), u"Next"_s);
        }
        {
            Program p;
            p.state.SchuelerversionFlag = 1;
            Bewerbungsdaten &r = p.state.record;
            r.Flagausbildung1 = 1;
            r.AusbildungBezeichnung1 = u"Bäcker"_s;
            LebenAssi *w = p.openStep(4);
            QCOMPARE(child<QLineEdit>(w, u"AusbildungBezeichnungBox"_s)->text(), QString());
            QCOMPARE(r.AusbildungBezeichnung1, u"Bäcker"_s);
            QCOMPARE(w->windowTitle(), u"Lebenslauf -Praktikum"_s);
        }
    }

    // The preview lays the CV out on the CV's own page, so that it breaks its pages where the
    // CV's PDF does: careers of several lengths begin each page with the same entry in both.
    void previewBreaksAsTheCv_data()
    {
        QTest::addColumn<int>("jobs");
        for (const int jobs : {4, 11, 19})
            QTest::addRow("%d jobs", jobs) << jobs;
    }
    void previewBreaksAsTheCv()
    {
        QFETCH(int, jobs);
        const auto pageStarts = [](const RichDocument &document) {
            const double sheet = RichDocument::twipsToLayout(document.pageSetup().paperHeight);
            QStringList starts;
            for (QTextBlock b = document.body()->begin(); b.isValid(); b = b.next()) {
                const int page = int(RichDocument::firstLineTop(b) / sheet);
                if (!b.text().trimmed().isEmpty() && page == starts.size())
                    starts << b.text().simplified();
            }
            return starts;
        };
        Program p;
        DataFileReader::readFile(test::dataPath(u"cv/lebenslauf.kvf"_s), p.state.record);
        cvfixtures::fillCareer(p.state.record, jobs);
        LebenAssi *w = p.openStep(2);
        QVERIFY(w);
        RichTextEditor *pane = w->previewEditor();
        QVERIFY(test::waitFor([pane] { return pane->plainText().contains(u"Hansen"_s); }, 10000));
        const QStringList preview = pageStarts(pane->document());
        // The CV as its generator makes it for the output window, laid out as its PDF is.
        cvfixtures::Window generator;
        FontTextMeasurer fonts;
        generator.measurer.fonts = &fonts;
        generator.state.record = p.state.record;
        QVERIFY(generator.window.OK());
        RichDocument saved;
        QVERIFY(saved.load(generator.paths.tempDocument(Paths::TempDocument::LebenslaufTMP)));
        QVERIFY(saved.plainText().contains(u"Hansen"_s));
        const QStringList cv = pageStarts(saved);
        QVERIFY(cv.size() >= 2);
        QCOMPARE(preview, cv);
    }

    // The CV options regenerate the preview at once, the order with the caret at the top; a
    // choice by keyboard counts like one by mouse.
    void optionsRegenerateThePreview()
    {
        Program p;
        p.state.record.Vorname = u"Anna"_s;
        LebenAssi *w = p.openStep(2);
        auto *european = child<QRadioButton>(w, u"ChronologieOption_3"_s);
        QVERIFY(european->isVisible());
        QTest::keyClick(european, Qt::Key_Space);
        QCOMPARE(p.state.record.LebenslaufChronologischFlag, 2);
        QCOMPARE(w->previewEditor()->caretPosition(), 1);

        auto *bold = child<QCheckBox>(w, u"FettschriftCheck"_s);
        QVERIFY(bold->isChecked());
        QTest::keyClick(bold, Qt::Key_Space);
        QCOMPARE(p.state.wizards.OhneFettschriftFlag, -1);
        QTest::mouseClick(bold, Qt::LeftButton);
        QCOMPARE(p.state.wizards.OhneFettschriftFlag, 0);

        // A click on the preview shows its notice for five seconds.
        QWidget *notice = child(w, u"TXTInfo"_s);
        QTest::mouseClick(w->previewEditor()->viewport(), Qt::LeftButton);
        QVERIFY(!notice->isHidden());
        p.timers.advance(5000);
        QVERIFY(notice->isHidden());
    }

    // A record of the largest kind (here its size lies in a letter's field, so that the CV stays
    // short): the wizard opens at once with the note "Die Vorschau wird erstellt …" over its
    // empty preview, and shows the preview once its window is painted, with the step's caret, as
    // for a small record.
    void largeRecordShowsTheWindowBeforeThePreview()
    {
        Program small;
        small.state.record.Vorname = u"Anna"_s;
        small.state.record.Flagschule1 = 1;
        small.state.record.Schule1 = u"Gymnasium am Markt"_s;
        LebenAssi *reference = small.openStep(2);
        QVERIFY(reference && reference->isVisible());
        const QString text = reference->previewEditor()->plainText();
        const int caret = reference->previewEditor()->caretPosition();
        QVERIFY(text.contains(u"Gymnasium am Markt"_s));
        QVERIFY(!child(reference, u"VorschauWartenPicture"_s));

        Program large;
        large.state.record = small.state.record;
        large.state.record.Einleitungssatz1 = QString(310'000, u'x');
        LebenAssi *w = large.openStep(2);
        QVERIFY(w && w->isVisible());
        QWidget *note = child(w, u"VorschauWartenPicture"_s);
        QVERIFY(note && note->isVisible());
        QCOMPARE(child<QLabel>(note, u"VorschauWartenLabel"_s)->text(), u"Die Vorschau wird erstellt …"_s);
        QVERIFY(w->previewEditor()->plainText().isEmpty());
        QTRY_COMPARE(w->previewEditor()->plainText(), text);
        QVERIFY(!note->isVisible());
        QCOMPARE(w->previewEditor()->caretPosition(), caret);
    }

    // Up and Down move the focus by the box's rule; Enter moves on without a preview of its own.
    void arrowKeysMoveTheFocus()
    {
        Program p;
        LebenAssi *w = p.openStep(0);
        QVERIFY(QTest::qWaitForWindowActive(w, test::HangLimitMs));
        auto *first = child<QLineEdit>(w, u"VornameBox"_s);
        auto *second = child<QLineEdit>(w, u"NameBox"_s);
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Up); // first box of its group: stays
        QCOMPARE(w->focusWidget(), first);
        QTest::keyClick(first, Qt::Key_Down);
        QCOMPARE(w->focusWidget(), second);
        QTest::keyClick(second, Qt::Key_Up);
        QCOMPARE(w->focusWidget(), first);
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(w->focusWidget(), second);
        // The focused box is highlighted, the one left returns to normal.
        QCOMPARE(second->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
        QCOMPARE(first->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    }

    // The box left for another window keeps its highlight, as it would get the focus back; when
    // the wizard comes back with the focus in another box, the one highlighted before returns to
    // normal: only the box with the focus is ever highlighted.
    void onlyTheFocusedBoxIsHighlightedAfterAnotherWindow()
    {
        Program p;
        LebenAssi *w = p.openStep(0);
        QVERIFY(QTest::qWaitForWindowActive(w, test::HangLimitMs));
        auto *second = child<QLineEdit>(w, u"NameBox"_s);
        const QColor highlight(0xFF, 0xFF, 0xC0);
        second->setFocus();
        QCOMPARE(second->palette().color(QPalette::Base), highlight);

        QWidget other;
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other, test::HangLimitMs));
        QCOMPARE(second->palette().color(QPalette::Base), highlight);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w, test::HangLimitMs));
        QCoreApplication::processEvents();
        const QList<QLineEdit *> boxes = w->findChildren<QLineEdit *>();
        for (QLineEdit *box : boxes) {
            QVERIFY2((box->palette().color(QPalette::Base) == highlight) == (box == w->focusWidget()),
                     qPrintable(box->objectName()));
        }
    }

    // Esc in a box that stores only when it is left brings the stored age back; Enter in the
    // second study's degree box keeps the focus there, in the first it moves on.
    void escapeAndEnter()
    {
        Program p;
        p.state.record.Alter = u"33"_s;
        p.state.record.StudAbschluss1 = u"j"_s;
        p.state.record.StudAbschluss2 = u"j"_s;
        p.state.record.Stbis1 = u"2011"_s; // the second study opens after the first
        LebenAssi *w = p.openStep(0);
        QVERIFY(QTest::qWaitForWindowActive(w, test::HangLimitMs));
        auto *age = child<QLineEdit>(w, u"AlterBox"_s);
        age->setFocus();
        age->end(false);
        QTest::keyClicks(age, u"4"_s);
        QCOMPARE(age->text(), u"334"_s);
        QTest::keyClick(age, Qt::Key_Escape);
        QCOMPARE(age->text(), u"33"_s);
        QCOMPARE(p.state.record.Alter, u"33"_s);

        w = p.openStep(3);
        QVERIFY(w);
        for (const auto &[name, stays] : {std::pair{u"StudiumAbschluss1Box"_s, false}, std::pair{u"StudiumAbschluss2Box"_s, true}}) {
            child<SlotBar>(w, u"Coolbar1"_s)->check(name.endsWith(u"2Box") ? u"btnStudium2"_s : u"btnStudium1"_s);
            auto *degree = child<QLineEdit>(w, name);
            QVERIFY2(degree && degree->isVisible(), qPrintable(name));
            degree->setFocus();
            QTest::keyClick(degree, Qt::Key_Return);
            QCOMPARE(w->focusWidget() == degree, stays);
        }
    }
};

QTEST_MAIN(TestLebenAssi)
#include "tst_lebenassi.moc"
