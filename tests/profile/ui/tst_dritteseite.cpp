#include "../../output/ui/OutputProgram.h"
#include "WindowFit.h"

#include "profile/ui/DritteSeite.h"
#include "richtext/RichDocument.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/MainWindow.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

const QStringList kPages = {u"QualifikationPicture"_s, u"BisherigeTaetigkeitenPicture"_s,
                            u"FachlicheFaehigkeitenPicture"_s, u"SprachenPicture"_s, u"EDVPicture"_s,
                            u"StaerkenPicture"_s, u"FreizeitPicture"_s, u"GrundPicture"_s};

QStringList shownPages(QWidget *w)
{
    QStringList shown;
    for (const QString &page : kPages + QStringList{u"InfoPicture"_s}) {
        if (!w->findChild<QWidget *>(page)->isHidden())
            shown << page;
    }
    return shown;
}

QString previewText(DritteSeite *w)
{
    return w->previewEditor()->document().body()->toPlainText();
}


// The wizard loaded without the notice, for the field tests.
DritteSeite *openWizard(OutputProgram &p)
{
    p.state.vantorCfg.DritteSeiteHinweisAusFlag = -1;
    MainWindow(p.windows).set(u"AssistentStatus_2"_s, ControlProperty::Value, true);
    OutputProgram::settle();
    return p.windows.find<DritteSeite>(u"DritteSeite"_s);
}

} // namespace

class TestDritteSeite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new user walks the eight steps: the notice first, then each page answered; the record,
    // the done marks and the preview follow every answer; closing enables the third page's
    // output, which opens in the output window and saves as PDF.
    void walkStepsAndOutput()
    {
        OutputProgram p;
        const MainWindow main(p.windows);
        Bewerbungsdaten &r = p.state.record;
        r.Vorname = u"Anna"_s;
        r.NName = u"Muster"_s;
        p.state.vantorCfg.DritteSeiteHinweisAusFlag = 0;
        main.set(u"AssistentStatus_2"_s, ControlProperty::Value, true);
        OutputProgram::settle();
        auto *w = p.windows.find<DritteSeite>(u"DritteSeite"_s);
        QVERIFY(w);
        QCOMPARE(p.state.DritteSeiteAssiOffenFlag(), qint16(1));
        QCOMPARE(shownPages(w), QStringList{u"InfoPicture"_s});
        QTest::mouseClick(w->findChild<QPushButton *>(u"OK"_s), Qt::LeftButton);
        OutputProgram::settle();

        struct Answer
        {
            const char16_t *box;
            const char16_t *typed;
            QString Bewerbungsdaten::*field;
        };
        const QList<Answer> answers = {
            {u"AbschlussBox_0", u"Industriekauffrau", &Bewerbungsdaten::AbschlussDritteSeite1},
            {u"Branche1Box", u"Maschinenbau", &Bewerbungsdaten::Branche1},
            {u"FachwissenBox_0", u"Kostenrechnung", &Bewerbungsdaten::Fachwissen1},
            {u"Sprache1Box", u"Englisch", &Bewerbungsdaten::Sprache1},
            {u"EDVKenntnisseBox_1", u"Tabellenkalkulation", &Bewerbungsdaten::EDVKenntnisse1},
            {u"StaerkenBox_1", u"Ausdauer", &Bewerbungsdaten::Staerke1},
            {u"HobbyBox_0", u"Segeln", &Bewerbungsdaten::Hobby1DritteSeite},
            {u"GrundEigeneFormulierungBox", u"Ich suche neue Aufgaben.", &Bewerbungsdaten::GrundEigeneFormulierung},
        };
        for (int step = 0; step < 8; ++step) {
            QCOMPARE(shownPages(w), QStringList{kPages[step]});
            QCOMPARE(p.state.wizards.DritteSeiteSchritt, step);
            const Answer &a = answers[step];
            auto *box = w->findChild<QLineEdit *>(QString::fromUtf16(a.box));
            QVERIFY(box);
            box->setFocus();
            QTest::keyClicks(box, QString::fromUtf16(a.typed));
            QCOMPARE(r.*a.field, QString::fromUtf16(a.typed));
            QVERIFY2(previewText(w).contains(QString::fromUtf16(a.typed)), qPrintable(previewText(w)));
            if (step == 3) {
                // A level chosen with the keyboard counts like a click.
                auto *good = w->findChild<QRadioButton *>(u"WerdegangSpracheOptionGut_1"_s);
                good->setFocus();
                QTest::keyClick(good, Qt::Key_Space);
                QCOMPARE(r.WerdegangSprache1, u"g"_s);
                QVERIFY(previewText(w).contains(u"Englisch (gut)"));
            }
            if (step == 7) {
                auto *jobless = w->findChild<QRadioButton *>(u"Option1"_s);
                // On the option's circle: a click beside its caption is no click on it.
                QTest::mouseClick(jobless, Qt::LeftButton, {}, QPoint(6, jobless->height() / 2));
                QVERIFY(optionChosen(r.ArbeitslosFlag));
                QVERIFY(w->findChild<QRadioButton *>(u"EigeneKuendigungOption"_s)->isEnabled());
                QVERIFY(!w->findChild<QCheckBox *>(u"Check1"_s)->isEnabled());
                QVERIFY(previewText(w).contains(u"Ich bin zurzeit arbeitslos"));
                QVERIFY(w->findChild<QPushButton *>(u"OK"_s)->isHidden());
                break;
            }
            QTest::mouseClick(w->findChild<QPushButton *>(u"OK"_s), Qt::LeftButton);
            OutputProgram::settle();
            // The step switch evaluates the done marks.
            QVERIFY(main.get(u"DritteSeiteErledigtFlag_%1"_s.arg(step), ControlProperty::Value).toBool());
        }
        QVERIFY(main.get(u"DritteSeiteErledigtFlag_7"_s, ControlProperty::Value).toBool());
        QCOMPARE(previewText(w).count(u"Anna Muster"), 1);

        main.set(u"AusgabeDritteSeiteButton"_s, ControlProperty::Enabled, false);
        QTest::mouseClick(w->findChild<QPushButton *>(u"Beenden"_s), Qt::LeftButton);
        OutputProgram::settle();
        QVERIFY(!p.windows.isLoaded(u"DritteSeite"_s));
        QCOMPARE(p.state.DritteSeiteAssiOffenFlag(), qint16(0));
        QVERIFY(main.get(u"AusgabeDritteSeiteButton"_s, ControlProperty::Enabled).toBool());

        // The third page in the output window, saved as PDF.
        p.vantor->pressControl(u"AusgabeDritteSeiteButton"_s);
        OutputProgram::settle();
        TextausgabeForm *out = p.output();
        QVERIFY(out);
        QCOMPARE(p.state.app.handOver.AusgabeDritteSeiteAktiv, qint16(-1));
        const QString folder = p.dir.path() + u"/ausgabe/"_s;
        QCOMPARE(out->controlProperty(u"TextLadenSpeichernNameBox"_s, ControlProperty::Text).toString(),
                 u"DritteSeite_Anna_Muster"_s);
        out->setControlProperty(u"TextLadenSpeichernPfadBox"_s, ControlProperty::Text, folder);
        out->setControlProperty(u"PDFCheck"_s, ControlProperty::Value, true);
        p.asker.answers << Prompt::Answer::Yes << Prompt::Answer::Yes;
        out->pressControl(u"SpeichernButton"_s);
        const QString pdf = folder + u"DritteSeite_Anna_Muster.pdf";
        QVERIFY(pdfPages(pdf) >= 1);
        const QString text = pdfText(pdf);
        // The title the wizard showed by default heads the saved page; the record stays untitled
        // until the user chooses a title.
        QVERIFY(r.DritteSeiteTitel.isEmpty());
        for (const QString &word : {u"Anna Muster"_s, u"Mein persönliches Profil"_s, u"Industriekauffrau"_s,
                                    u"Ich bin zurzeit arbeitslos"_s})
            QVERIFY2(text.contains(word), qPrintable(text));
    }

    // Filling the pages from the record writes nothing back; a stored job change enables its
    // check boxes.
    void loadingWritesNothing()
    {
        OutputProgram p;
        Bewerbungsdaten &r = p.state.record;
        r.Sprache1 = u"Englisch"_s;
        r.WerdegangSprache1 = u"f"_s;
        r.StellenwechselFlag = optionValue(true);
        r.AufstiegFlag = optionValue(true);
        r.DritteSeiteTitel = u"Über mich"_s;
        const Bewerbungsdaten before = r;
        p.state.vantorCfg.DritteSeiteHinweisAusFlag = -1;
        auto *w = p.windows.load<DritteSeite>(u"DritteSeite"_s);
        QVERIFY(w);
        OutputProgram::settle();
        QCOMPARE(r, before);
        QVERIFY(w->findChild<QRadioButton *>(u"WerdegangSpracheOptionFliessend_1"_s)->isChecked());
        QVERIFY(w->findChild<QCheckBox *>(u"Check3"_s)->isChecked());
        QVERIFY(w->findChild<QCheckBox *>(u"Check1"_s)->isEnabled());
        QVERIFY(!w->findChild<QRadioButton *>(u"BetriebsbedingtOption"_s)->isEnabled());
        QCOMPARE(w->findChild<QComboBox *>(u"DritteSeiteTitelBox"_s)->currentText(), u"Über mich"_s);
        QVERIFY(previewText(w).contains(u"Über mich"));

        // Emptying the language clears its level and its options.
        auto *box = w->findChild<QLineEdit *>(u"Sprache1Box"_s);
        box->clear();
        QVERIFY(r.WerdegangSprache1.isEmpty());
        QVERIFY(!w->findChild<QRadioButton *>(u"WerdegangSpracheOptionFliessend_1"_s)->isChecked());
    }

    // Arrow keys move within a page as far as the page goes; Enter moves on; the focused box is
    // coloured and gives its colour back when the focus moves on.
    void keyboardAndFocusColour()
    {
        OutputProgram p;
        DritteSeite *w = openWizard(p);
        QVERIFY(w);
        main(p).set(u"AssistentStatusDritteSeite_5"_s, ControlProperty::Value, true);
        OutputProgram::settle();
        auto *first = w->findChild<QLineEdit *>(u"StaerkenBox_1"_s);
        auto *second = w->findChild<QLineEdit *>(u"StaerkenBox_2"_s);
        auto *last = w->findChild<QLineEdit *>(u"StaerkenBox_10"_s);
        w->activateWindow();
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        QVERIFY(first->styleSheet().contains(u"#FFFFC0"));
        QTest::keyClick(first, Qt::Key_Up);
        QVERIFY(first->hasFocus());
        QTest::keyClick(first, Qt::Key_Down);
        QVERIFY(second->hasFocus());
        QVERIFY(second->styleSheet().contains(u"#FFFFC0"));
        QVERIFY(first->styleSheet().isEmpty());
        QTest::keyClick(second, Qt::Key_Up);
        QVERIFY(first->hasFocus());
        QTest::keyClick(first, Qt::Key_Return);
        QVERIFY(second->hasFocus());
        last->setFocus();
        QTest::keyClick(last, Qt::Key_Up);
        QVERIFY(last->hasFocus());
        QTest::keyClick(last, Qt::Key_Down);
        QVERIFY(!last->hasFocus());
    }

    // A click on the preview shows the notice that it cannot be edited; a click on the notice,
    // or on the preview again, hides it.
    void previewNotice()
    {
        OutputProgram p;
        DritteSeite *w = openWizard(p);
        QVERIFY(w);
        auto *notice = w->findChild<QLabel *>(u"TXTInfo"_s);
        QVERIFY(notice && notice->isHidden());
        QVERIFY(notice->text().startsWith(u"Hier in der Textvorschau sind keine Änderungen möglich."_s));
        QWidget *preview = w->previewEditor()->viewport();
        QTest::mouseClick(preview, Qt::LeftButton);
        QVERIFY(!notice->isHidden());
        WindowFit::saveShot(w, u"DritteSeite preview notice"_s);
        QTest::mouseClick(notice, Qt::LeftButton);
        QVERIFY(notice->isHidden());
        QTest::mouseClick(preview, Qt::LeftButton);
        QVERIFY(!notice->isHidden());
        QTest::mouseClick(preview, Qt::LeftButton);
        QVERIFY(notice->isHidden());
    }

    // After a text opened without data the main window's caption says so; the first box of a
    // list puts the caption back, its second box does not.
    void captionRestored()
    {
        OutputProgram p;
        DritteSeite *w = openWizard(p);
        QVERIFY(w);
        p.state.TextGeoeffnetFlag = -1;
        p.state.app.VantorTitel = u"KARVOLINDEXAMORA"_s;
        const QString marked = u"KARVOLINDEXAMORA   - Dritte Seite geöffnet / Keine Daten geladen -"_s;
        main(p).setCaption(marked);
        w->findChild<QLineEdit *>(u"Branche2Box"_s)->setText(u"Handel"_s);
        QCOMPARE(main(p).caption(), marked);
        w->findChild<QLineEdit *>(u"Branche1Box"_s)->setText(u"Bau"_s);
        QCOMPARE(main(p).caption(), u"KARVOLINDEXAMORA"_s);
    }

    // The English interface: English captions; the title box writes the record's title.
    void englishCaptionsAndTitle()
    {
        OutputProgram p;
        p.state.language.setEingabeSprache(u"EN"_s);
        DritteSeite *w = openWizard(p);
        QVERIFY(w);
        QCOMPARE(w->findChild<QPushButton *>(u"OK"_s)->text().remove(u'&'), u"Next/Continue"_s);
        QCOMPARE(w->findChild<QRadioButton *>(u"EDVsuperOption_0"_s)->text(), u"very good"_s);
        QCOMPARE(w->findChild<QRadioButton *>(u"Option1"_s)->text(), u"I am jobless"_s);
        w->findChild<QComboBox *>(u"DritteSeiteTitelBox"_s)->setEditText(u"Mein Profil"_s);
        QCOMPARE(p.state.record.DritteSeiteTitel, u"Mein Profil"_s);
    }

    // Every application of the test data (and of KD_EXTRA_APPLICATIONS) gives its third page as
    // PDF with the applicant's name.
    void thirdPageOfEveryApplication_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = applicationFiles();
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
    }
    void thirdPageOfEveryApplication()
    {
        QFETCH(QString, file);
        OutputProgram p;
        QVERIFY2(p.openCopy(file), qPrintable(u"not opened: " + file));
        p.vantor->pressControl(u"AusgabeDritteSeiteButton"_s);
        OutputProgram::settle();
        TextausgabeForm *out = p.output();
        QVERIFY2(out, qPrintable(file));
        QCOMPARE(p.state.app.handOver.AusgabeDritteSeiteAktiv, qint16(-1));

        const QString stem = QFileInfo(file).completeBaseName() + u"_DritteSeite_DE";
        const QString pdf = p.saveAsPdf(out, stem);
        QVERIFY2(pdfPages(pdf) >= 1, qPrintable(u"no PDF for " + file));
        const QString text = pdfText(pdf);
        const Bewerbungsdaten &r = p.state.record;
        for (const QString &word : {r.Vorname.simplified(), r.NName.simplified()}) {
            if (!word.isEmpty())
                QVERIFY2(text.contains(word), qPrintable(file + u": \"" + word + u"\" missing in " + text));
        }
    }

private:
    static MainWindow main(OutputProgram &p) { return MainWindow(p.windows); }
};

QTEST_MAIN(TestDritteSeite)
#include "tst_dritteseite.moc"
