#include "ProgramFixture.h"
#include "WindowFit.h"

#include "management/ApplicationTableFile.h"
#include "management/JobAgencyList.h"
#include "management/VerwaltungCfg.h"
#include "management/ui/Verwaltung.h"
#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "richtext/RichDocument.h"
#include "richtext/RtfPdfConverter.h"
#include "richtext/ui/RichTextEditor.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

using Cells = ApplicationTable::Cells;

// The output window as the lists reach it: converts what it is given to PDF and records it.
class PdfSavingOutput : public DocumentOutputWindow
{
public:
    QStringList loaded;
    QString pdf;
    bool converts = true;
    void loadDocument(const QString &rtfPath, const QString &, const QString &) override
    {
        loaded << rtfPath;
        if (!converts)
            return;
        pdf = QString(rtfPath.chopped(4) + u".pdf");
        if (const RichTextDone written = RtfPdfConverter::convertFile(rtfPath, pdf); !written)
            qWarning() << richTextErrorText(written.error());
    }
    void setSaveName(const QString &, const QString &) override {}
    void showOutput() override {}
    void setProgress(int) override {}
};

Cells application(const QString &employer, const QString &date, const QString &km,
                  const QString &town = u"Beispielstadt"_s)
{
    Cells cells;
    cells[Spalte::SpalteBewerbungAls - 1] = u"Koch"_s;
    cells[Spalte::SpalteArbeitgeber - 1] = employer;
    cells[Spalte::SpaltePLZ - 1] = u"54321"_s;
    cells[Spalte::SpalteOrt - 1] = town;
    cells[Spalte::SpalteStrasse - 1] = u"Am Ring 7"_s;
    cells[Spalte::SpalteBeworbenAm - 1] = date;
    cells[Spalte::SpalteFahrtstrecke - 1] = km;
    cells[Spalte::SpalteStatusBewerbung - 1] = u"offen"_s;
    return cells;
}

QString thisYear()
{
    return QString::number(QDate::currentDate().year());
}

struct Costs
{
    // `town`: the town of the application without travel data.
    explicit Costs(const QString &town = u"Beispielstadt"_s)
        : Costs({application(u"Muster GmbH"_s, u"05.03."_s + thisYear(), QString(), town),
                 application(u"Beispiel AG"_s, u"10.04."_s + thisYear(), u"45"_s),
                 application(u"Testfirma"_s, u"nur Testmail"_s, u"1"_s)})
    {
    }
    explicit Costs(const QList<Cells> &rows)
    {
        auto out = std::make_unique<PdfSavingOutput>();
        output = out.get();
        p.ctx.letterOutput = std::move(out);
        QDir().mkpath(p.paths().datenOrdner());
        written = AtomicFile::write(p.paths().verwaltungDatDatei(u"Benutzer1"_s), ApplicationTableFile::format(rows, false))
                      .has_value();
        p.start();
    }
    Verwaltung *window() const { return p.windows.find<Verwaltung>(u"Verwaltung"_s); }
    bool shown(const QString &control) const { return window()->controlProperty(control, ControlProperty::Visible).toBool(); }
    void press(const QString &control) const
    {
        auto *b = window()->findChild<QAbstractButton *>(control);
        QVERIFY2(b && b->isVisible(), qPrintable(control));
        // An option reacts on its text, not on the middle of a wide row: clicked as the program does.
        if (qobject_cast<QRadioButton *>(b))
            b->click();
        else
            QTest::mouseClick(b, Qt::LeftButton);
    }
    void type(const QString &box, const QString &text) const
    {
        auto *edit = window()->findChild<QLineEdit *>(box);
        QVERIFY2(edit && edit->isVisible(), qPrintable(box));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    const ApplicationTable *table() const
    {
        return dynamic_cast<const ApplicationTable *>(window()->findChild<QTableView *>(u"Grid"_s)->model());
    }

    ProgramFixture p;
    PdfSavingOutput *output = nullptr;
    bool written = false;
};

} // namespace

class TestCostPanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // From the main window's menu to the tax-office list: the rates, the other costs' label, the
    // travel prompt for the row without travel data, the list written and opened as a copy.
    void taxOfficeList()
    {
        Costs c;
        QVERIFY(c.written);
        c.p.state.record.Vorname = u"Erika"_s;
        c.p.state.record.NName = u"Muster"_s;
        c.p.vantor()->pressControl(u"MenueKostenFinanzamt"_s);
        QVERIFY(c.window() && c.window()->isVisible());
        QVERIFY(c.shown(u"FinanzamtPicture"_s));
        QVERIFY(!c.shown(u"NachfrageEinstellungenPicture"_s));
        c.press(u"GrunddatenKostenCommand"_s);
        QVERIFY(c.shown(u"KostengrunddatenPicture"_s));
        // The rates read as a German reader writes them; typed with a comma, stored with a point.
        const auto box = [&c](const QString &name) {
            return c.window()->controlProperty(name, ControlProperty::Text).toString();
        };
        QCOMPARE(box(u"KostenPortoBox"_s), u"3,44"_s);
        QCOMPARE(box(u"KostenKilometerpauschaleBox"_s), u"0,30"_s);
        QCOMPARE(box(u"KostenMappeBox"_s), u"2,00"_s);
        c.type(u"KostenPortoBox"_s, u"3,45"_s);
        QCOMPARE(box(u"KostenPortoBox"_s), u"3,45"_s);
        c.type(u"KostenPortoBox"_s, u"3,44"_s);
        QCOMPARE(box(u"KostenPortoBox"_s), u"3,44"_s);
        c.type(u"SonstigeKostenBox"_s, u"5"_s);
        c.press(u"Command2"_s);
        QCOMPARE(c.p.asker.asked.last().text, u"Bitte Bezeichnung für 'Sonstige Kosten' eingeben!"_s);
        QVERIFY(c.shown(u"KostengrunddatenPicture"_s));
        c.type(u"SonstigeKostenBezeichnungBox"_s, u"Fahrkarten"_s);
        c.press(u"Command2"_s);
        QVERIFY(c.shown(u"KostenFinanzamtPicture"_s));
        // The tax years are this year by the clock and the two before, this one chosen.
        auto *years = c.window()->findChild<QComboBox *>(u"Combo1"_s);
        QVERIFY(years);
        const int year = thisYear().toInt();
        QCOMPARE(years->count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(years->itemText(i), QString::number(year - i));
        QCOMPARE(years->currentText(), thisYear());
        c.type(u"FinanzamtBox"_s, u"Musterstadt"_s);

        c.press(u"AusgabekostenlisteFinanzamtCommand"_s);
        QVERIFY(c.shown(u"FahrtkostenPicture"_s));
        QCOMPARE(c.window()->controlProperty(u"FahrtkostenFirmaLabel"_s, ControlProperty::Text).toString(),
                 u"Muster GmbH in Beispielstadt"_s);
        c.press(u"OptionPKW"_s);
        QCOMPARE(c.window()->controlProperty(u"FahrtkostenEinheitLabel"_s, ControlProperty::Text).toString(),
                 u"Gefahrene Kilometer eingeben"_s);
        c.type(u"FahrtkostenBox"_s, u"40"_s);
        c.press(u"Command5"_s);

        QCOMPARE(c.table()->text(0, Spalte::SpalteFahrtstrecke), u"40"_s);
        const QString copy = c.p.paths().programmDatenOrdner() + u"KostenerstattungFinanzamt_Benutzer1.rtf";
        QCOMPARE(c.output->loaded, QStringList{copy});
        QVERIFY(QFile::exists(c.p.paths().datenOrdner() + u"KostenerstattungFinanzamt_Benutzer1.rtf"));
        const QString rtf = Cp1252Codec::decode(AtomicFile::read(copy, test::AnyFileBytes).value_or(QByteArray()));
        // 3 + 3 + 3,44 + 2 + 5 + 40 km × 0,30 = 28,44; 45 km: 13,50 and 29,94; total 58,38.
        QVERIFY(rtf.contains(u"Summe Kosten: \r\n\\tab \r\n28,44"_s));
        QVERIFY(rtf.contains(u"Summe Kosten: \r\n\\tab \r\n29,94"_s));
        QVERIFY(rtf.contains(u"Summe Kosten: \r\n\\tab \r\n58,38"_s));
        QVERIFY(rtf.contains(u"Finanzamt Musterstadt"_s));
        QVERIFY(!rtf.contains(u"Testfirma"_s));
        QVERIFY(AtomicFile::read(c.output->pdf, test::AnyFileBytes).value_or(QByteArray()).startsWith("%PDF"));
        QVERIFY(c.shown(u"NachfrageEinstellungenPicture"_s));
        QCOMPARE(c.p.asker.unexpected, 0);

        // The settings file keeps its decimal points; the rate nobody typed keeps its text.
        c.p.windows.unload(u"Verwaltung"_s);
        VerwaltungCfg stored;
        stored.read(c.p.paths().verwaltungCfgDatei(u"Benutzer1"_s));
        QCOMPARE(stored.KostenPorto, u"3.44"_s);
        QCOMPARE(stored.KostenKilometerpauschale, u"0.3"_s);
    }

    // A year of 1 100 applications: the list goes into three files, each one the program shows;
    // the user is told the first and the last and their folder, in a message that does not grow
    // with their number, and the output window shows the first.
    void longTaxOfficeListIsShownInParts()
    {
        QList<Cells> rows;
        for (int i = 0; i < 1100; ++i)
            rows << application(u"Firma %1"_s.arg(i), u"05.03."_s + thisYear(), u"10"_s);
        Costs c(rows);
        QVERIFY(c.written);
        c.output->converts = false;
        c.p.vantor()->pressControl(u"MenueKostenFinanzamt"_s);
        c.press(u"GrunddatenKostenCommand"_s);
        c.press(u"Command2"_s);
        c.press(u"AusgabekostenlisteFinanzamtCommand"_s);

        QCOMPARE(c.output->loaded, QStringList{c.p.paths().programmDatenOrdner() + u"KostenerstattungFinanzamt_Benutzer1.rtf"});
        QVERIFY(!c.p.asker.asked.isEmpty());
        const QString told = c.p.asker.asked.last().text;
        QVERIFY2(told.startsWith(u"Die Detailliste umfasst 1100 Bewerbungen."_s), qPrintable(told));
        QVERIFY2(told.contains(u"3 Dateien"_s), qPrintable(told));
        QVERIFY2(told.contains(u"„"_s + QDir::toNativeSeparators(QDir::cleanPath(c.p.paths().datenOrdner())) + u"“"),
                 qPrintable(told));
        const QString first = u"KostenerstattungFinanzamt_Benutzer1.rtf"_s;
        const QString middle = u"KostenerstattungFinanzamt_Benutzer1_Teil2.rtf"_s;
        const QString last = u"KostenerstattungFinanzamt_Benutzer1_Teil3.rtf"_s;
        QVERIFY2(told.contains(u"„" + first + u"“") && told.contains(u"„" + last + u"“"), qPrintable(told));
        QVERIFY2(!told.contains(middle), qPrintable(told));
        QVERIFY2(told.count(u'\n') <= 4, qPrintable(told));
        for (const QString &name : {first, middle, last}) {
            RichDocument part(RichDocument::Layout::None);
            QVERIFY2(part.load(c.p.paths().datenOrdner() + name), qPrintable(name));
        }

        // The further parts open as the first does, in the program, through the main window's
        // "Früheren Bewerbungstext öffnen", and the summary of the year ends the last.
        const qsizetype toldBefore = c.p.asker.asked.size();
        for (const QString &name : {middle, last}) {
            const QString part = c.p.paths().datenOrdner() + name;
            c.p.dialogs.paths.enqueue(part);
            c.p.vantor()->pressControl(u"MenueDruckenvorhanden"_s);
            QTRY_COMPARE(c.output->loaded.last(), part);
        }
        const QString lastText = Cp1252Codec::decode(
            AtomicFile::read(c.output->loaded.last(), test::AnyFileBytes).value_or(QByteArray()));
        QVERIFY(lastText.contains(u"Zusammenfassung Bewerbungskosten "_s + thisYear()));
        QCOMPARE(c.p.asker.asked.size(), toldBefore);
        QVERIFY(static_cast<RecordingDesktop *>(c.p.platform.desktop.get())->calls.isEmpty());
        QCOMPARE(c.p.asker.unexpected, 0);
    }

    // The travel prompt names the application it asks about: the employer in its town, or the
    // employer alone where the table has no town.
    void travelPromptNamesTheApplication_data()
    {
        QTest::addColumn<QString>("town");
        QTest::addColumn<QString>("named");
        QTest::newRow("with its town") << u"Beispielstadt"_s << u"Muster GmbH in Beispielstadt"_s;
        QTest::newRow("without a town") << QString() << u"Muster GmbH"_s;
        QTest::newRow("a blank for a town") << u" "_s << u"Muster GmbH"_s;
    }
    void travelPromptNamesTheApplication()
    {
        QFETCH(QString, town);
        QFETCH(QString, named);
        Costs c(town);
        QVERIFY(c.written);
        c.p.vantor()->pressControl(u"MenueKostenFinanzamt"_s);
        c.press(u"GrunddatenKostenCommand"_s);
        c.press(u"Command2"_s);
        QVERIFY(c.shown(u"KostenFinanzamtPicture"_s));
        c.press(u"AusgabekostenlisteFinanzamtCommand"_s);
        QVERIFY(c.shown(u"FahrtkostenPicture"_s));
        QCOMPARE(c.window()->controlProperty(u"FahrtkostenFirmaLabel"_s, ControlProperty::Text).toString(), named);
        WindowFit::saveShot(c.window(), u"Verwaltung travel prompt "_s + QString::fromLatin1(QTest::currentDataTag()));
    }

    // The job agency's list: names asked for first, rows marked after the list, a partial
    // list right after finds nothing new.
    void jobAgencyList()
    {
        Costs c;
        c.p.vantor()->pressControl(u"MenueKostenArbeitsagentur"_s);
        QVERIFY(c.shown(u"ArbeitsamtPicture"_s));
        c.press(u"ArbeitsamtKostenListe"_s);
        QVERIFY(c.shown(u"ArbeitsamtAusgabePicture"_s));
        c.press(u"ArbeitsamtTeillisteOption"_s);
        c.press(u"AusgabekostenlisteArbeitsamtCommandSub"_s);
        QCOMPARE(c.p.asker.asked.last().text, u"Bitte Name und Vorname eingeben"_s);
        QVERIFY(c.shown(u"NameFrame"_s));
        QVERIFY(c.output->loaded.isEmpty());

        c.type(u"VornameArbeitsamtBox"_s, u"Erika"_s);
        c.type(u"NameArbeitsamtBox"_s, u"Muster"_s);
        c.type(u"ArbeitsamtnummerBox"_s, u"123D456"_s);
        // The third page was the output window's document before: the list takes none of the
        // documents' places, so saving it cannot file it under the third page.
        auto &handOver = c.p.state.app.handOver;
        handOver.AusgabeDritteSeiteAktiv = -1;
        handOver.AusgabeTextArt = 3;
        c.press(u"Command6"_s);
        const QString copy = c.p.paths().programmDatenOrdner() + u"KostenerstattungArbeitsagentur_Benutzer1.rtf";
        QCOMPARE(c.output->loaded, QStringList{copy});
        QCOMPARE(handOver.AusgabeDritteSeiteAktiv, qint16(0));
        QCOMPARE(handOver.AusgabeTextArt, qint16(0));
        const QString rtf = Cp1252Codec::decode(AtomicFile::read(copy, test::AnyFileBytes).value_or(QByteArray()));
        QVERIFY(rtf.contains(u"Kundennummer: 123D456"_s));
        QVERIFY(rtf.contains(u"\\landscape"_s));
        // The editor shows the list on the landscape sheet it is printed on.
        RichTextEditor editor;
        QVERIFY(editor.loadFile(copy));
        QVERIFY(editor.document().pageSetup().paperWidth > editor.document().pageSetup().paperHeight);
        QVERIFY(!rtf.contains(u"Testfirma"_s));
        QCOMPARE(c.table()->text(0, Spalte::SpalteArbeitsagentur), JobAgencyList::kListed);
        QCOMPARE(c.table()->text(1, Spalte::SpalteArbeitsagentur), JobAgencyList::kListed);
        QCOMPARE(c.table()->text(2, Spalte::SpalteArbeitsagentur), QString());
        QVERIFY(c.shown(u"NachfrageEinstellungenPicture"_s));

        c.press(u"ArbeitsamtDatenbankCommand"_s);
        c.press(u"ArbeitsamtKostenListe"_s);
        QVERIFY(c.window()->controlProperty(u"ArbeitsamtTeillisteOption"_s, ControlProperty::Value).toBool());
        c.press(u"AusgabekostenlisteArbeitsamtCommandSub"_s);
        QCOMPARE(c.p.asker.asked.last().text,
                 u"Es wurden keine zutreffenden Bewerbungen in der Verwaltungsdatenbank gefunden.\r\n"
                 u"Die Datenbank wird geöffnet --> Bitte überprüfen bzw. ergänzen!"_s);
        QCOMPARE(c.output->loaded.size(), 1);
        QVERIFY(c.shown(u"NachfrageEinstellungenPicture"_s));
        QCOMPARE(c.p.asker.unexpected, 0);
    }
};

QTEST_MAIN(TestCostPanels)
#include "tst_costpanels.moc"
