#include "ProgramFixture.h"
#include "EventQueue.h"
#include "TestSupport.h"

#include "cv/CvEntryBoxes.h"
#include "cv/ui/CvStepPage.h"
#include "cv/ui/LebenAssi.h"
#include "record/DataFileReader.h"
#include "record/FileErrorText.h"
#include "cv/ui/SlotBar.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

const QColor kGreen(0x00, 0x80, 0x00);

// The program's real windows with the main window loaded, a first user of the default name.
struct Program : ProgramFixture
{
    Program()
    {
        QDir().mkpath(paths().datenOrdner());
        state.userCfg.Benutzer1Name = u"Benutzer1"_s;
        state.AktuellerBenutzer = u"Benutzer1"_s;
        state.language.setEingabeSprache(u"DE"_s);
        windows.load(u"Vantor"_s);
    }

    LebenAssi *wizard() { return windows.find<LebenAssi>(u"Leben_Assi"_s); }

    // The step entry of the status panel, as the user clicks it.
    LebenAssi *openStep(int step)
    {
        main().set(u"AssistentStatus_0"_s, ControlProperty::Value, true);
        main().set(u"AssistentStatusLeben_%1"_s.arg(step), ControlProperty::Value, true);
        LebenAssi *w = wizard();
        return w && QTest::qWaitForWindowActive(w, test::HangLimitMs) ? w : nullptr;
    }
    bool tick(int step) { return main().get(u"LebenslaufErledigtFlag_%1"_s.arg(step), ControlProperty::Value).toBool(); }
    QString field(const QString &tag)
    {
        QString Bewerbungsdaten::*member = CvEntryBoxes::textField(tag);
        return member ? state.record.*member : u"<no field %1>"_s.arg(tag);
    }
    int flag(const QString &tag)
    {
        qint16 Bewerbungsdaten::*member = CvEntryBoxes::intField(tag);
        return member ? state.record.*member : -99;
    }
};

template <class T = QWidget>
T *child(QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

QString previewText(LebenAssi *w)
{
    return w->previewEditor()->document().body()->toPlainText();
}

// Types into a box as the user does: click into it, type, leave it by Tab.
void type(LebenAssi *w, const QString &box, const QString &text)
{
    auto *edit = child<QLineEdit>(w, box);
    QVERIFY2(edit, qPrintable(box));
    QVERIFY2(edit->isVisible(), qPrintable(box));
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

void leave(LebenAssi *w, const QString &box)
{
    auto *edit = child<QLineEdit>(w, box);
    QTest::keyClick(edit, Qt::Key_Tab);
}

void clickOption(LebenAssi *w, const QString &name)
{
    auto *option = child<QRadioButton>(w, name);
    QVERIFY2(option && option->isVisible(), qPrintable(name));
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The status panel's tick of a step once the panel shows another step.
struct DoneMarksProbe
{
    static bool ticked(Program &p, int step)
    {
        p.main().set(u"AssistentStatusLeben_%1"_s.arg(step == 0 ? 1 : 0), ControlProperty::Value, true);
        return p.tick(step);
    }
};

// A box of a slot page: its name ("#" the slot), its field, and what the user types ("%1" the
// slot).
struct PageBox
{
    QString box;
    QString field;
    QString typed;
};

} // namespace

class TestLebenAssiPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every slot page: two slots filled by typing and chosen back and forth on the bar. The
    // record holds both slots with their flags, refilling a slot writes nothing, the bar colours
    // the filled slots and opens the next one, the step's tick follows, and the preview shows
    // both entries.
    // The basic data: what each box stores and when, the checks on leaving a box, the tick of
    // step 0 from the job box.
    void basicData()
    {
        Program p;
        Bewerbungsdaten &r = p.state.record;
        LebenAssi *w = p.openStep(0);
        QVERIFY(w);
        type(w, u"NameBox"_s, u"Berg"_s);
        QCOMPARE(r.NName, u"Berg"_s);
        QVERIFY2(previewText(w).contains(u"Berg"_s), qPrintable(previewText(w)));
        QCOMPARE(r.FlagGr, 0);
        leave(w, u"NameBox"_s);
        QCOMPARE(r.FlagGr, 1);
        QCOMPARE(r.Statusleben, 1);
        QCOMPARE(r.StatusSchreiben, 1);
        QCOMPARE(r.StatusDeck, 1);

        // The job title and the mail address are taken only when their box is left; typing the
        // job ticks step 0 at once.
        type(w, u"BerufBox"_s, u"Koch"_s);
        QVERIFY(r.Beruf.isEmpty());
        QVERIFY(p.tick(0));
        leave(w, u"BerufBox"_s);
        QCOMPARE(r.Beruf, u"Koch"_s);
        type(w, u"EmailAdresseBox"_s, u"anna@aol.de"_s);
        QVERIFY(r.EmailAdresse.isEmpty());
        QVERIFY(p.asker.asked.isEmpty());
        leave(w, u"EmailAdresseBox"_s);
        QCOMPARE(r.EmailAdresse, u"anna@aol.de"_s);
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.asker.asked.last().text, u"Vermutlich muss es 'aol.com' heissen. Bitte prüfen!"_s);
        QCOMPARE(p.asker.asked.last().buttons, Prompt::Buttons::Ok);

        // The street spelling is offered once a run; Yes corrects record and box.
        p.asker.answers.enqueue(Prompt::Answer::Yes);
        type(w, u"StrasseBox"_s, u"Hauptstrasse 5"_s);
        leave(w, u"StrasseBox"_s);
        QCOMPARE(r.Strasse, u"Hauptstraße 5"_s);
        QCOMPARE(child<QLineEdit>(w, u"StrasseBox"_s)->text(), u"Hauptstraße 5"_s);
        QCOMPARE(p.asker.asked.size(), 2);
        child<QLineEdit>(w, u"StrasseBox"_s)->clear();
        type(w, u"StrasseBox"_s, u"Ringstr. 2"_s);
        leave(w, u"StrasseBox"_s);
        QCOMPARE(r.Strasse, u"Ringstr. 2"_s);
        QCOMPARE(p.asker.asked.size(), 2);
        QCOMPARE(p.asker.unexpected, 0);
    }

    // The first name names user 1 only through the users' rule: the user's files move with it;
    // a name whose files exist already leaves user 1 and its files as they are.
    void firstNameNamesUserOne_data()
    {
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<bool>("taken"); // a file of that name exists
        QTest::addColumn<QString>("user");
        QTest::newRow("free name") << u"Anna"_s << false << u"Anna"_s;
        QTest::newRow("files exist") << u"Anna"_s << true << u"Benutzer1"_s;
        QTest::newRow("refused name") << u"A/B"_s << false << u"Benutzer1"_s;
    }
    void firstNameNamesUserOne()
    {
        QFETCH(QString, firstName);
        QFETCH(bool, taken);
        QFETCH(QString, user);
        Program p;
        const QString own = p.paths().grunddatenDatei(u"Benutzer1"_s);
        QDir().mkpath(QFileInfo(own).absolutePath());
        QVERIFY(writeFile(own, "own"));
        if (taken)
            QVERIFY(writeFile(p.paths().grunddatenDatei(firstName), "other"));
        LebenAssi *w = p.openStep(0);
        QVERIFY(w);
        type(w, u"VornameBox"_s, firstName);
        leave(w, u"VornameBox"_s);
        QCOMPARE(p.state.record.Vorname, firstName);
        QCOMPARE(p.state.userCfg.Benutzer1Name, user);
        QCOMPARE(p.state.AktuellerBenutzer, user);
        QCOMPARE(readFile(p.paths().grunddatenDatei(user)), QByteArray("own"));
        if (taken)
            QCOMPARE(readFile(p.paths().grunddatenDatei(firstName)), QByteArray("other"));
        // The order options show once a first name exists.
        QVERIFY(!child(w, u"ChronologieLabel"_s)->isHidden());
    }

    // Entering the birth date checks the basic data once a run: Yes goes back to them, No stays.
    void plausibilityOncePerRun_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void plausibilityOncePerRun()
    {
        QFETCH(bool, yes);
        Program p;
        p.state.record.NName = u"Xz"_s;
        p.state.record.Vorname = u"Anna"_s;
        p.asker.answers.enqueue(yes ? Prompt::Answer::Yes : Prompt::Answer::No);
        LebenAssi *w = p.openStep(1);
        QVERIFY(w);
        QTRY_COMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.asker.asked[0].title, u"Hinweis"_s);
        QVERIFY(p.asker.asked[0].text.contains(u"Ziel-Beruf"_s));
        QCOMPARE(p.state.wizards.LebenslaufSchritt, yes ? 0 : 1);
        QCOMPARE(p.state.wizards.GrunddatenGeprueftFlag, 1);
        // Again in this run, also after a new start of the wizard: no question.
        QVERIFY(p.openStep(2));
        LebenAssi *again = p.openStep(1);
        QVERIFY(again);
        // The question would follow the birth date box's focus, queued: once the box has the
        // focus and the queue is worked off, a second one would have been asked.
        QTRY_VERIFY(child(again, u"GeburtsdatumBox"_s)->hasFocus());
        workOffQueue();
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.asker.unexpected, 0);
    }

    // Leaving the birth date sets the age in completed years; the age box follows at the next
    // load only. The marital status keeps one choice and ticks step 1.
    void personalData()
    {
        Program p;
        p.state.wizards.GrunddatenGeprueftFlag = 1;
        Bewerbungsdaten &r = p.state.record;
        r.Vorname = u"Anna"_s;
        r.NName = u"Berg"_s;
        r.Alter = u"5"_s;
        LebenAssi *w = p.openStep(1);
        QVERIFY(w);
        const QDate today = QDate::currentDate();
        const QDate birth = today.addYears(-27).addDays(15);
        type(w, u"GeburtsdatumBox"_s, birth.toString(u"dd.MM.yyyy"_s));
        leave(w, u"GeburtsdatumBox"_s);
        QCOMPARE(r.FlagPerson, 1);
        QCOMPARE(r.Alter, u"26"_s);
        QCOMPARE(child<QLineEdit>(w, u"AlterBox"_s)->text(), u"5"_s);
        // A birth date in the future gives no age.
        auto *box = child<QLineEdit>(w, u"GeburtsdatumBox"_s);
        box->clear();
        type(w, u"GeburtsdatumBox"_s, today.addYears(2).toString(u"d.M.yyyy"_s));
        leave(w, u"GeburtsdatumBox"_s);
        QCOMPARE(r.Alter, u"26"_s);

        clickOption(w, u"Familienstand_3"_s);
        clickOption(w, u"Familienstand_4"_s);
        QCOMPARE(QStringList({r.ledig, r.verheiratet, r.getrenntlebend, r.geschieden, r.verwitwet}),
                 QStringList({QString(), QString(), QString(), QString(), u"j"_s}));
        QVERIFY(p.tick(1));
        QVERIFY2(previewText(w).contains(u"verwitwet"_s), qPrintable(previewText(w)));
        type(w, u"KinderBox"_s, u"zwei"_s);
        QCOMPARE(r.Kinder, u"zwei"_s);
        QCOMPARE(p.asker.asked.size(), 0);
    }

    // The school's qualification: "nein" hides the designation but keeps it, also when the
    // slots are changed; "ja" shows it again with the stored text.
    void schoolQualification()
    {
        Program p;
        Bewerbungsdaten &r = p.state.record;
        LebenAssi *w = p.openStep(2);
        QVERIFY(w);
        type(w, u"SchuleBox"_s, u"Gymnasium"_s);
        clickOption(w, u"AbschlussJaOption"_s);
        QCOMPARE(r.Abschluss1, u"j"_s);
        QVERIFY(child<QLineEdit>(w, u"BezeichnungBox"_s)->isVisible());
        QCOMPARE(w->focusWidget(), child<QLineEdit>(w, u"BezeichnungBox"_s));
        type(w, u"BezeichnungBox"_s, u"Abitur"_s);
        QVERIFY2(previewText(w).contains(u"Abitur"_s), qPrintable(previewText(w)));
        clickOption(w, u"AbschlussNeinOption"_s);
        QCOMPARE(r.Abschluss1, u"n"_s);
        QVERIFY(child<QLineEdit>(w, u"BezeichnungBox"_s)->isHidden());
        QCOMPARE(r.Bezeichnung1, u"Abitur"_s);

        SlotBar *bar = w->slotBar(CvEntryBoxes::Slot::School);
        QTest::mouseClick(bar->button(u"btn2"_s), Qt::LeftButton);
        QVERIFY(!child<QRadioButton>(w, u"AbschlussJaOption"_s)->isChecked());
        QVERIFY(!child<QRadioButton>(w, u"AbschlussNeinOption"_s)->isChecked());
        QTest::mouseClick(bar->button(u"btn1"_s), Qt::LeftButton);
        QCOMPARE(r.Bezeichnung1, u"Abitur"_s);
        QVERIFY(child<QRadioButton>(w, u"AbschlussNeinOption"_s)->isChecked());
        QVERIFY(child<QLineEdit>(w, u"BezeichnungBox"_s)->isHidden());
        QCOMPARE(w->focusWidget(), child<QLineEdit>(w, u"SchuleBox"_s));
        clickOption(w, u"AbschlussJaOption"_s);
        QCOMPARE(child<QLineEdit>(w, u"BezeichnungBox"_s)->text(), u"Abitur"_s);
    }

    // The first visit of the school page shows school 1's stored answer, "nein" as "ja"; an
    // unanswered school shows neither.
    void schoolQualificationOnTheFirstVisit_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("ja") << u"j"_s;
        QTest::newRow("nein") << u"n"_s;
        QTest::newRow("not answered") << QString();
    }
    void schoolQualificationOnTheFirstVisit()
    {
        QFETCH(QString, stored);
        Program p;
        Bewerbungsdaten &r = p.state.record;
        r.Flagschule1 = 1;
        r.Schule1 = u"Grundschule am Wiesenweg"_s;
        r.Abschluss1 = stored;
        r.Bezeichnung1 = u"Hauptschulabschluss"_s;
        LebenAssi *w = p.openStep(2);
        QVERIFY(w);
        QCOMPARE(child<QRadioButton>(w, u"AbschlussJaOption"_s)->isChecked(), stored == u"j");
        QCOMPARE(child<QRadioButton>(w, u"AbschlussNeinOption"_s)->isChecked(), stored == u"n");
        QCOMPARE(child<QLineEdit>(w, u"BezeichnungBox"_s)->isVisible(), stored == u"j");
        QCOMPARE(r.Abschluss1, stored);
    }

    // The next-slot buttons show after the "bis" entry of any slot but the last, move one slot
    // on and hide; a first entry of one blank is none once its box is left.
    void nextSlotButtons_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("until");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("blankFlag"); // slot 1's flag after a blank
        QTest::newRow("school") << 2 << u"SchuleBox"_s << u"SbisBox"_s << u"ButtonSchuleWeiter"_s << u"Flagschule1"_s << 8 << 0;
        QTest::newRow("training") << 4 << u"AusbildungBezeichnungBox"_s << u"AbisBox"_s << u"ButtonAusbildungWeiter"_s
                                  << u"Flagausbildung1"_s << 4 << 1;
        QTest::newRow("further training") << 6 << u"WeiterbildungBox"_s << u"WeiterbildungBisBox"_s
                                          << u"ButtonWeiterbildungWeiter"_s << u"FlagWeiterbildung1"_s << 10 << 0;
    }
    void nextSlotButtons()
    {
        QFETCH(int, step);
        QFETCH(QString, first);
        QFETCH(QString, until);
        QFETCH(QString, next);
        QFETCH(QString, flag);
        QFETCH(int, last);
        QFETCH(int, blankFlag);
        Program p;
        LebenAssi *w = p.openStep(step);
        QVERIFY(w);
        auto *button = child<QPushButton>(w, next);
        QVERIFY(button->isHidden());
        for (int slot = 1; slot <= last; ++slot) {
            type(w, first, slot == 1 ? u" "_s : u"Eintrag %1"_s.arg(slot));
            type(w, until, u"2000"_s);
            QCOMPARE(button->isVisible(), slot != last);
            if (slot == last)
                break;
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(button->isHidden());
            QCOMPARE(w->currentSlot(step == 2 ? CvEntryBoxes::Slot::School
                                    : step == 4 ? CvEntryBoxes::Slot::Training
                                                : CvEntryBoxes::Slot::FurtherTraining),
                     slot + 1);
        }
        QCOMPARE(p.flag(flag), blankFlag);
        QCOMPARE(p.flag(QString(flag).replace(u'1', u'2')), 1);
    }

    // The completion of an apprenticeship is answered by mouse only; in pupil mode a designation
    // also marks the pupil's internship.
    void trainingCompletion()
    {
        Program p;
        p.state.SchuelerversionFlag = 1;
        Bewerbungsdaten &r = p.state.record;
        LebenAssi *w = p.openStep(4);
        QVERIFY(w);
        type(w, u"AusbildungBezeichnungBox"_s, u"Tischlerei"_s);
        QCOMPARE(r.Flagausbildung1, 1);
        QCOMPARE(r.FlagPraktikum1, 1);
        child<QLineEdit>(w, u"AusbildungBezeichnungBox"_s)->clear();
        QCOMPARE(r.FlagPraktikum1, 0);

        Program q;
        LebenAssi *v = q.openStep(4);
        QVERIFY(v);
        auto *yes = child<QRadioButton>(v, u"AusbildungOptionJa"_s);
        yes->setFocus();
        QTest::keyClick(yes, Qt::Key_Space);
        QVERIFY(yes->isChecked());
        QVERIFY(q.state.record.AusbildungAbschluss1.isEmpty());
        clickOption(v, u"AusbildungOptionNein"_s);
        QCOMPARE(q.state.record.AusbildungAbschluss1, u"n"_s);
        QCOMPARE(v->focusWidget(), child<QLineEdit>(v, u"AusbildungBezeichnungBox"_s));
    }

    // The studies: a degree "ja" shows its box, the second study opens with the first's end.
    void studyDegree()
    {
        Program p;
        Bewerbungsdaten &r = p.state.record;
        LebenAssi *w = p.openStep(3);
        QVERIFY(w);
        type(w, u"Studium1Box"_s, u"Chemie"_s);
        clickOption(w, u"Studium1OptionJa"_s);
        QCOMPARE(r.StudAbschluss1, u"j"_s);
        QCOMPARE(w->focusWidget(), child<QLineEdit>(w, u"StudiumAbschluss1Box"_s));
        QTest::keyClicks(w->focusWidget(), u"Diplom"_s);
        QCOMPARE(r.StudiumAbschluss1, u"Diplom"_s);
        QVERIFY2(previewText(w).contains(u"Diplom"_s), qPrintable(previewText(w)));
        clickOption(w, u"Studium1OptionNein"_s);
        QCOMPARE(r.StudAbschluss1, u"n"_s);
        QCOMPARE(r.StudiumAbschluss1, u"Diplom"_s);
        QVERIFY(child(w, u"StudiumAbschluss1Box"_s)->isHidden());
        QCOMPARE(r.Flagstudium1, 1);
    }

    // The service options show their frames and set their fields; the period and the
    // organisations reach the record and the preview; step 8 is ticked.
    void service()
    {
        Program p;
        Bewerbungsdaten &r = p.state.record;
        r.Vorname = u"Anna"_s;
        LebenAssi *w = p.openStep(8);
        QVERIFY(w);
        const auto shown = [w](const char16_t *name) { return child(w, QString::fromUtf16(name))->isVisible(); };
        QVERIFY(!shown(u"WehrdienstFrame") && !shown(u"ErsatzdienstFrame") && !shown(u"DienstvonBox"));
        clickOption(w, u"WehrdienstOption"_s);
        QVERIFY(shown(u"WehrdienstFrame") && !shown(u"ErsatzdienstFrame") && shown(u"DienstvonBox"));
        QCOMPARE(r.FlagWehrdienst, 1);
        QCOMPARE(r.Statusleben, 1);
        clickOption(w, u"WehrOrganisationOption"_s);
        QCOMPARE(w->focusWidget(), child<QLineEdit>(w, u"WehrOrganisationBox"_s));
        QTest::keyClicks(w->focusWidget(), u"THW"_s);
        QCOMPARE(r.WehrOrganisation, u"THW"_s);
        clickOption(w, u"BundeswehrOption"_s);
        QCOMPARE(r.Bundeswehr, u"j"_s);
        QVERIFY(r.WehrOrganisation.isEmpty());
        QVERIFY(!shown(u"WehrOrganisationBox"));
        QCOMPARE(w->focusWidget(), child<QLineEdit>(w, u"DienstvonBox"_s));
        type(w, u"DienstvonBox"_s, u"07/2005"_s);
        type(w, u"DienstBisBox"_s, u"03/2006"_s);
        QVERIFY(p.tick(8));
        QVERIFY2(previewText(w).contains(u"07/2005"_s), qPrintable(previewText(w)));

        clickOption(w, u"ErsatzdienstOption"_s);
        QVERIFY(!shown(u"WehrdienstFrame") && shown(u"ErsatzdienstFrame") && shown(u"DienstvonBox"));
        QCOMPARE(w->focusWidget(), child<QLineEdit>(w, u"ErsatzdienstBox"_s));
        QTest::keyClicks(w->focusWidget(), u"Caritas"_s);
        QCOMPARE(QStringList({r.Wehrdienst, r.Ersatz, r.Bundeswehr, r.Ersatzdienst}),
                 QStringList({u"n"_s, u"j"_s, u"j"_s, u"Caritas"_s}));
        QVERIFY2(previewText(w).contains(u"Caritas"_s), qPrintable(previewText(w)));
        QCOMPARE(r.Statusleben, 1);

        clickOption(w, u"KeinWehrErsatzOption"_s);
        QVERIFY(!shown(u"WehrdienstFrame") && !shown(u"ErsatzdienstFrame") && !shown(u"DienstvonBox"));
        QCOMPARE(QStringList({r.Wehrdienst, r.Ersatz, r.Bundeswehr, r.Ersatzdienst, r.DienstVon}),
                 QStringList({QString(), QString(), QString(), QString(), u"07/2005"_s}));
        QCOMPARE(r.FlagWehrdienst, 0);
        QVERIFY(!previewText(w).contains(u"Caritas"_s));
        // Again while no service is chosen: counted again.
        clickOption(w, u"KeinWehrErsatzOption"_s);
        QCOMPARE(r.Statusleben, 2);
    }

    // Only the first two hobbies count for the step's tick; every hobby reaches the preview.
    void hobbies()
    {
        Program p;
        Bewerbungsdaten &r = p.state.record;
        r.Vorname = u"Anna"_s;
        LebenAssi *w = p.openStep(9);
        QVERIFY(w);
        type(w, u"FreizeitBox_3"_s, u"Segeln"_s);
        QCOMPARE(r.Hobby3, u"Segeln"_s);
        QCOMPARE(r.FlagFreizeit, 0);
        QVERIFY2(previewText(w).contains(u"Segeln"_s), qPrintable(previewText(w)));
        QVERIFY(p.openStep(8));
        QVERIFY(!p.tick(9));
        QVERIFY(p.openStep(9));
        type(w, u"FreizeitBox_2"_s, u"Schach"_s);
        QCOMPARE(r.FlagFreizeit, 1);
        QVERIFY(p.openStep(8));
        QVERIFY(p.tick(9));
    }

    // A new user types a whole CV in the wizard, page by page with "Weiter"; every entry
    // reaches the preview, in the order the CV order option asks for.
    void completeCvByTyping()
    {
        Program p;
        LebenAssi *w = nullptr;
        {
            ManagedWindow *welcome = p.windows.load(u"NeuAlt"_s);
            QVERIFY(welcome);
            welcome->showWindow();
            auto *dialog = dynamic_cast<QWidget *>(welcome);
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"command1"_s), Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"command7"_s), Qt::LeftButton);
            QTRY_VERIFY(!p.windows.isLoaded(u"NeuAlt"_s));
            w = p.wizard();
            QVERIFY(w);
            QVERIFY(QTest::qWaitForWindowActive(w, test::HangLimitMs));
        }
        const auto weiter = [&](int step) {
            QTest::mouseClick(child<QPushButton>(w, u"weiter"_s), Qt::LeftButton);
            QCOMPARE(p.state.wizards.LebenslaufSchritt, step);
        };
        const auto typeAll = [&](const QList<std::pair<const char16_t *, const char16_t *>> &entries) {
            for (const auto &[box, text] : entries) {
                type(w, QString::fromUtf16(box), QString::fromUtf16(text));
                if (QTest::currentTestFailed())
                    return;
                leave(w, QString::fromUtf16(box));
            }
        };
        QTest::mouseClick(child<QPushButton>(w, u"Command3"_s), Qt::LeftButton);
        QCOMPARE(p.state.wizards.LebenslaufSchritt, 0);
        typeAll({{u"VornameBox", u"Anna"}, {u"NameBox", u"Berg"}, {u"PostleitzahlBox", u"34117"}, {u"WohnortBox", u"Kassel"},
                 {u"BerufBox", u"Kuechenchefin"}});
        weiter(1);
        typeAll({{u"GeburtsdatumBox", u"01.02.1990"}, {u"GeburtsortBox", u"Fulda"}});
        clickOption(w, u"Familienstand_0"_s);
        weiter(2);
        typeAll({{u"SchuleBox", u"Grundschule Nord"}, {u"SvonBox", u"1996"}, {u"SbisBox", u"2000"}});
        QTest::mouseClick(child<QPushButton>(w, u"ButtonSchuleWeiter"_s), Qt::LeftButton);
        typeAll({{u"SchuleBox", u"Realschule Sued"}, {u"SvonBox", u"2000"}, {u"SbisBox", u"2006"}});
        weiter(3);
        typeAll({{u"Studium1Box", u"Ernaehrungslehre"}, {u"Stvon1Box", u"2009"}, {u"StBis1Box", u"2012"}});
        weiter(4);
        typeAll({{u"AusbildungBezeichnungBox", u"Koechin"}, {u"AvonBox", u"2006"}, {u"AbisBox", u"2009"}});
        weiter(5);
        weiter(6);
        typeAll({{u"WeiterbildungBox", u"Hygienekurs"}, {u"WeiterbildungVonBox", u"2013"}});
        weiter(7);
        typeAll({{u"AusbildungBezeichnungBox", u"Kuechenpraktikum"}, {u"AvonBox", u"2005"}});
        weiter(8);
        clickOption(w, u"ErsatzdienstOption"_s);
        typeAll({{u"ErsatzdienstBox", u"Tafel Kassel"}, {u"DienstvonBox", u"2012"}});
        weiter(9);
        typeAll({{u"FreizeitBox_1", u"Schach"}});

        // Every step with data is ticked, the record is complete for the output.
        for (int step : {0, 1, 2, 3, 4, 6, 7, 8, 9})
            QVERIFY2(DoneMarksProbe::ticked(p, step), qPrintable(QString::number(step)));

        const QStringList entries = {u"Anna"_s, u"Fulda"_s, u"ledig"_s, u"Grundschule Nord"_s, u"Realschule Sued"_s,
                                     u"Ernaehrungslehre"_s, u"Koechin"_s, u"Hygienekurs"_s, u"Kuechenpraktikum"_s,
                                     u"Tafel Kassel"_s, u"Schach"_s};
        const auto at = [&](const QString &entry) { return previewText(w).indexOf(entry); };
        for (int order : {1, 2, 3}) {
            QTest::mouseClick(child<QRadioButton>(w, u"ChronologieOption_%1"_s.arg(order)), Qt::LeftButton);
            QCOMPARE(p.state.record.LebenslaufChronologischFlag, order - 1);
            for (const QString &entry : entries)
                QVERIFY2(at(entry) >= 0, qPrintable(entry + u"\n" + previewText(w)));
            switch (order) {
            case 1: // oldest first, school before training
                QVERIFY(at(u"Grundschule Nord"_s) < at(u"Realschule Sued"_s));
                QVERIFY(at(u"Realschule Sued"_s) < at(u"Ernaehrungslehre"_s));
                break;
            case 2: // newest first within each section
                QVERIFY(at(u"Realschule Sued"_s) < at(u"Grundschule Nord"_s));
                break;
            case 3: // studies and training before school
                QVERIFY(at(u"Ernaehrungslehre"_s) < at(u"Realschule Sued"_s));
                break;
            }
        }
        QCOMPARE(p.asker.unexpected, 0);
    }

    // The load shows what the record holds: the bars open the slot after each filled one and
    // colour the filled ones (training slots of either family), a stored school end offers the
    // next school, the first school's qualification shows its answer and name on the first
    // visit, the service frames follow the stored answers. Emptying a school in the middle
    // closes the slot after it but keeps that slot's data and colour.
    void loadShowsStoredEntries()
    {
        Program p;
        Bewerbungsdaten &r = p.state.record;
        r.Abschluss1 = u"j"_s;
        r.Bezeichnung1 = u"Hauptschulabschluss"_s;
        r.Schule1 = u"Grundschule"_s;
        r.Schule2 = u"Realschule"_s;
        r.Schule3 = u"Berufsschule"_s;
        r.Flagschule1 = r.Flagschule2 = r.Flagschule3 = 1;
        r.Sbis1 = u"2000"_s;
        r.BerufsPraktikumBezeichnung1 = u"Labor"_s;
        r.FlagBerufsPraktikum1 = 1;
        r.Wehrdienst = u"j"_s;
        r.Ersatz = u"n"_s;
        r.Bundeswehr = u"n"_s;
        r.WehrOrganisation = u"THW"_s;
        r.FlagWehrdienst = 1;
        LebenAssi *w = p.openStep(2);
        QVERIFY(w);
        SlotBar *school = w->slotBar(CvEntryBoxes::Slot::School);
        for (int n = 1; n <= 8; ++n) {
            QCOMPARE(school->isButtonEnabled(u"btn%1"_s.arg(n)), n <= 4);
            QCOMPARE(school->buttonColor(u"btn%1"_s.arg(n)) == kGreen, n <= 3);
        }
        QVERIFY(child(w, u"ButtonSchuleWeiter"_s)->isVisible());
        QVERIFY(child(w, u"HinweisChronologischSchuleLabel"_s)->isHidden());
        QVERIFY(child<QRadioButton>(w, u"AbschlussJaOption"_s)->isChecked());
        QVERIFY(!child<QRadioButton>(w, u"AbschlussNeinOption"_s)->isChecked());
        QVERIFY(child(w, u"BezeichnungBox"_s)->isVisible());
        QCOMPARE(child<QLineEdit>(w, u"BezeichnungBox"_s)->text(), u"Hauptschulabschluss"_s);
        SlotBar *training = w->slotBar(CvEntryBoxes::Slot::Training);
        QVERIFY(training->isButtonEnabled(u"btn2"_s));
        QCOMPARE(training->buttonColor(u"btn1"_s), kGreen);

        QTest::mouseClick(school->button(u"btn2"_s), Qt::LeftButton);
        auto *box = child<QLineEdit>(w, u"SchuleBox"_s);
        QCOMPARE(box->text(), u"Realschule"_s);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(r.Flagschule2, 0);
        QVERIFY(!school->isButtonEnabled(u"btn3"_s));
        QCOMPARE(school->buttonColor(u"btn3"_s), kGreen);
        QCOMPARE(r.Schule3, u"Berufsschule"_s);
        QCOMPARE(r.Flagschule3, 1);

        QVERIFY(p.openStep(8));
        QVERIFY(child(w, u"WehrdienstFrame"_s)->isVisible());
        QVERIFY(child(w, u"WehrOrganisationBox"_s)->isVisible());
        QVERIFY(child(w, u"ErsatzdienstFrame"_s)->isHidden());
        QCOMPARE(child<QLineEdit>(w, u"WehrOrganisationBox"_s)->text(), u"THW"_s);
    }

    // Every page the wizard has, on every step that shows it, filled from a real application:
    // each box bound to the record shows its field (the entry's that the slot bar chose, the
    // internship's on step 7), and a text typed into it reaches that field, at once or, for a
    // box that stores only when left, when the program takes the pending input (as a save does).
    void everyPageShowsAndTakesItsRecord()
    {
        Program p;
        const Expected<DataFileKind, ReadError> kind =
            DataFileReader::readFile(dataPath(u"applications/berufserfahren.kvf"_s), p.state.record);
        QVERIFY2(kind, qPrintable(kind ? QString() : fileErrorText(kind.error())));
        const Bewerbungsdaten &r = p.state.record;
        LebenAssi *w = p.openStep(0);
        QVERIFY(w);
        QVERIFY(!w->stepPages().isEmpty());
        QSet<CvStepPage *> visited;
        int shownValues = 0;
        for (int step = 0; step <= 9; ++step) {
            QVERIFY(p.openStep(step));
            for (CvStepPage *page : w->stepPages()) {
                if (!page->isVisible())
                    continue;
                visited.insert(page);
                for (QLineEdit *box : page->boxes()) {
                    if (!box->isVisible())
                        continue;
                    const QString where = u"step %1 %2"_s.arg(step).arg(box->objectName());
                    const CvEntryBoxes::BoxRule *rule = CvEntryBoxes::find(box->objectName());
                    QVERIFY2(rule, qPrintable(where));
                    QString Bewerbungsdaten::*field = CvEntryBoxes::field(*rule, w->currentSlot(rule->slot), step == 7);
                    QVERIFY2(field, qPrintable(where));
                    QVERIFY2(box->text() == r.*field, qPrintable(where + u": "_s + box->text() + u" / "_s + r.*field));
                    if (!(r.*field).isEmpty())
                        ++shownValues;

                    const QString typed = u"Neu"_s + QChar(char16_t(u'a' + visited.size())) + QChar(char16_t(u'a' + page->boxes().indexOf(box)));
                    box->setFocus();
                    box->selectAll();
                    QTest::keyClicks(box, typed);
                    QCOMPARE(box->text(), typed);
                    w->commitPending();
                    QVERIFY2(r.*field == typed, qPrintable(where + u": "_s + r.*field));
                }
            }
        }
        for (CvStepPage *page : w->stepPages())
            QVERIFY2(visited.contains(page), qPrintable(page->objectName()));
        // The application fills most boxes: the pages showed its values, not empty boxes alike.
        QVERIFY2(shownValues >= 20, qPrintable(QString::number(shownValues)));
    }

    // Captions that read wrong before: the internship step's labels and button, the marital
    // status and the hobbies' title in English, which keeps the German word before it.
    void correctedCaptions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("internship company") << u"DE"_s << 7 << u"Label_83"_s << u"Praktikumsstelle:"_s;
        QTest::newRow("apprenticeship town") << u"DE"_s << 4 << u"Label_9"_s << u"Ausbildungsort:"_s;
        QTest::newRow("next internship") << u"EN"_s << 7 << u"ButtonAusbildungWeiter"_s << u"To the next internship"_s;
        QTest::newRow("separated") << u"EN"_s << 1 << u"Familienstand_2"_s << u"legally separated"_s;
        QTest::newRow("hobbies title") << u"EN"_s << 9 << u"KopfzeileLinksLabel"_s << u"Lebenslauf - Hobbies and other interests"_s;
        QTest::newRow("school title") << u"EN"_s << 2 << u"KopfzeileLinksLabel"_s << u"CV - School education"_s;
    }
    void correctedCaptions()
    {
        QFETCH(QString, language);
        QFETCH(int, step);
        QFETCH(QString, control);
        QFETCH(QString, text);
        Program p;
        p.state.language.setEingabeSprache(language);
        p.state.wizards.GrunddatenGeprueftFlag = 1;
        LebenAssi *w = p.openStep(step);
        QVERIFY(w);
        auto *widget = child(w, control);
        QVERIFY(widget);
        const QString shown = qobject_cast<QLabel *>(widget) ? qobject_cast<QLabel *>(widget)->text()
                                                             : qobject_cast<QAbstractButton *>(widget)->text();
        QCOMPARE(shown, text);
    }

    // A pupil's internships, on the apprenticeships' page: its heading, labels and button speak
    // of internships, the caption "Lebenslauf -Praktikum" stays with that page, and the CV's
    // order, which a pupil's CV keeps, shows neither options nor their note on any page.
    void pupilInternshipPage()
    {
        Program p;
        p.state.SchuelerversionFlag = 1;
        p.state.wizards.GrunddatenGeprueftFlag = 1;
        p.state.record.Schule1 = u"Gesamtschule Ost"_s;
        p.state.record.Flagschule1 = 1;
        LebenAssi *w = p.openStep(4);
        QVERIFY(w);
        const auto text = [w](const QString &name) {
            QWidget *widget = child(w, name);
            if (auto *label = qobject_cast<QLabel *>(widget))
                return label->text();
            auto *button = qobject_cast<QAbstractButton *>(widget);
            return button ? button->text() : u"<none>"_s;
        };
        QCOMPARE(text(u"KopfzeileLinksLabel"_s), u"Lebenslauf - Praktikum"_s);
        QCOMPARE(text(u"ButtonAusbildungWeiter"_s), u"Zum nächsten Praktikum"_s);
        for (const QString &label : {u"Coolbar5"_s, u"Label_82"_s, u"Label_83"_s, u"Label_9"_s})
            QVERIFY2(!text(label).contains(u"Ausbildung"_s), qPrintable(label + u": "_s + text(label)));
        QCOMPARE(w->windowTitle(), u"Lebenslauf -Praktikum"_s);
        for (int step : {6, 9, 2}) {
            QVERIFY(p.openStep(step));
            QVERIFY2(!w->windowTitle().contains(u"Praktikum"_s), qPrintable(u"step %1: "_s.arg(step) + w->windowTitle()));
            auto *note = child(w, u"Label1_162"_s);
            QVERIFY(note);
            QVERIFY2(!note->isVisible(), qPrintable(u"step %1"_s.arg(step)));
        }
    }

    void twoSlotsByTyping_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<PageBox>>("boxes");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("colours");
        QTest::newRow("school") << 2 << u"CoolbarSchule"_s << QStringList{u"btn1"_s, u"btn2"_s, u"btn3"_s}
                                << QList<PageBox>{{u"SchuleBox"_s, u"Schule#"_s, u"Schule Nummer %1"_s},
                                                  {u"OrtSchuleBox"_s, u"OrtSchule#"_s, u"Kassel%1"_s},
                                                  {u"SvonBox"_s, u"Svon#"_s, u"199%1"_s},
                                                  {u"SbisBox"_s, u"Sbis#"_s, u"200%1"_s}}
                                << u"Flagschule#"_s << true;
        QTest::newRow("studies") << 3 << u"Coolbar1"_s << QStringList{u"btnStudium1"_s, u"btnStudium2"_s, QString()}
                                 << QList<PageBox>{{u"Studium#Box"_s, u"Studium#"_s, u"Studienfach Nummer %1"_s},
                                                   {u"Uni#Box"_s, u"Uni#"_s, u"Uni Bonn %1"_s},
                                                   {u"StOrt#Box"_s, u"StOrt#"_s, u"Bonn%1"_s},
                                                   {u"Stvon#Box"_s, u"Stvon#"_s, u"200%1"_s},
                                                   {u"StBis1Box|Stbis2Box"_s, u"Stbis#"_s, u"201%1"_s}}
                                 << u"Flagstudium#"_s << false;
        const QList<PageBox> training = {{u"AusbildungBezeichnungBox"_s, u"AusbildungBezeichnung#"_s, u"Lehrberuf Nummer %1"_s},
                                         {u"AusbildungsStelleBox"_s, u"Ausbildungsstelle#"_s, u"Firma %1"_s},
                                         {u"AusbildungsOrtBox"_s, u"Ausbildungsort#"_s, u"Kiel%1"_s},
                                         {u"AvonBox"_s, u"Avon#"_s, u"200%1"_s},
                                         {u"AbisBox"_s, u"Abis#"_s, u"201%1"_s}};
        QList<PageBox> internships = training;
        for (PageBox &b : internships)
            b.field.replace(u"AusbildungBezeichnung"_s, u"BerufsPraktikumBezeichnung"_s)
                .replace(u"Ausbildungsstelle"_s, u"BerufsPraktikumStelle"_s)
                .replace(u"Ausbildungsort"_s, u"BerufsPraktikumOrt"_s)
                .replace(u"Avon"_s, u"BerufsPraktikumVon"_s)
                .replace(u"Abis"_s, u"BerufsPraktikumBis"_s);
        internships[0].typed = u"Praktikum Nummer %1"_s;
        QTest::newRow("apprenticeships") << 4 << u"AusbildungCoolbar"_s << QStringList{u"btn1"_s, u"btn2"_s, u"btn3"_s}
                                         << training << u"Flagausbildung#"_s << true;
        QTest::newRow("internships") << 7 << u"AusbildungCoolbar"_s << QStringList{u"btn1"_s, u"btn2"_s, u"btn3"_s}
                                     << internships << u"FlagBerufsPraktikum#"_s << true;
        QTest::newRow("further training") << 6 << u"Coolbarweiterbildung"_s << QStringList{u"btn1"_s, u"btn2"_s, u"btn3"_s}
                                          << QList<PageBox>{{u"WeiterbildungBox"_s, u"Weiterbildung#"_s, u"Kurs Nummer %1"_s},
                                                            {u"WeiterbildungVonBox"_s, u"Weiterbildungvon#"_s, u"200%1"_s},
                                                            {u"WeiterbildungBisBox"_s, u"Weiterbildungbis#"_s, u"201%1"_s}}
                                          << u"FlagWeiterbildung#"_s << true;
    }
    void twoSlotsByTyping()
    {
        QFETCH(int, step);
        QFETCH(QString, bar);
        QFETCH(QStringList, keys);
        QFETCH(QList<PageBox>, boxes);
        QFETCH(QString, flag);
        QFETCH(bool, colours);
        Program p;
        p.state.record.Vorname = u"Anna"_s;
        LebenAssi *w = p.openStep(step);
        QVERIFY(w);
        auto *slotBar = child<SlotBar>(w, bar);
        QVERIFY(slotBar);
        const auto boxName = [](const PageBox &b, int slot) {
            const QStringList names = b.box.split(u'|');
            return QString(names.size() > 1 ? names[slot - 1] : names[0]).replace(u'#', QString::number(slot));
        };
        const auto tag = [](const QString &pattern, int slot) { return QString(pattern).replace(u'#', QString::number(slot)); };
        const auto green = [&](int slot) { return slotBar->buttonColor(keys[slot - 1]) == kGreen; };

        QCOMPARE(slotBar->checkedKey(), keys[0]);
        QVERIFY(!slotBar->isButtonEnabled(keys[1]));
        for (int slot : {1, 2}) {
            if (slot == 2) {
                QTest::mouseClick(slotBar->button(keys[1]), Qt::LeftButton);
                QCOMPARE(slotBar->checkedKey(), keys[1]);
            }
            for (const PageBox &b : boxes) {
                QVERIFY2(child<QLineEdit>(w, boxName(b, slot))->text().isEmpty(), qPrintable(boxName(b, slot)));
                type(w, boxName(b, slot), b.typed.arg(slot));
                if (QTest::currentTestFailed())
                    return;
                // The designation opens the next slot on its key release.
                if (&b == &boxes.first() && !keys[slot].isEmpty()) {
                    QVERIFY(slotBar->isButtonEnabled(keys[slot]) || !colours);
                    QCOMPARE(green(slot), colours);
                }
            }
            leave(w, boxName(boxes.last(), slot));
            QCOMPARE(p.flag(tag(flag, slot)), 1);
        }
        // Back to slot 1 and on to slot 2: each shows its own entries, nothing is written.
        const Bewerbungsdaten before = p.state.record;
        for (int slot : {1, 2}) {
            QTest::mouseClick(slotBar->button(keys[slot - 1]), Qt::LeftButton);
            for (const PageBox &b : boxes)
                QCOMPARE(child<QLineEdit>(w, boxName(b, slot))->text(), b.typed.arg(slot));
        }
        QVERIFY(p.state.record == before);
        for (int slot : {1, 2}) {
            for (const PageBox &b : boxes)
                QCOMPARE(p.field(tag(b.field, slot)), b.typed.arg(slot));
            QCOMPARE(p.flag(tag(flag, slot)), 1);
            QCOMPARE(green(slot), colours);
        }
        if (!keys[2].isEmpty()) {
            QVERIFY(slotBar->isButtonEnabled(keys[2]));
            QVERIFY(!slotBar->isButtonEnabled(u"btn4"_s));
        }
        // Both entries in the preview, the older first.
        const QString shown = previewText(w);
        const qsizetype first = shown.indexOf(boxes.first().typed.arg(1));
        QVERIFY2(first >= 0, qPrintable(shown));
        QVERIFY2(shown.indexOf(boxes.first().typed.arg(2)) > first, qPrintable(shown));
        // The step is ticked once the status panel shows another step.
        QVERIFY(p.openStep(step == 0 ? 1 : 0));
        QVERIFY(p.tick(step));
    }
};

QTEST_MAIN(TestLebenAssiPages)
#include "tst_lebenassipages.moc"
