/*
 * Checks how choosing an output document closes the windows in its way, records the choice and
 * shows the output window. The data-driven test opens the listed windows, selects one entry and
 * compares the windows still loaded, the hand-over flags and the button colours with its row. A
 * second test puts in an output window that refuses to close and expects select to return false
 * with the earlier choice kept. The last one clicks the panel without and then with an open output
 * window and counts the messages.
 */
#include "FlowFixture.h"

#include "frame/panels/OutputSelector.h"

#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

using Entry = OutputSelector::Entry;

// The windows opened before each selection. A window missing from this list is not checked for
// being closed or kept, so a new one that select handles needs an entry here and in the stayOpen
// column.
const QStringList kWindows = {u"TextausgabeForm"_s, u"DruckenAdresseForm"_s, u"Leben_Assi"_s, u"Schreiben_Assi"_s,
                              u"DritteSeite"_s,     u"DECK"_s,               u"DruckenLeben"_s, u"DruckenSchreiben"_s,
                              u"DruckenDritteSeite"_s, u"DruckenDeck"_s};

// An output window whose text is unsaved and whose save question the user cancels.
class RefusingOutputWindow : public RecordingWindow
{
public:
    // Built from the output window's description, so it offers that window's controls; the one
    // difference is its answer to mayClose.
    RefusingOutputWindow(AppContext &ctx, WindowLog &log)
        : RecordingWindow(ctx, log, outputWindowDescription())
    {
    }
    // Refuses each time it is asked, so a single instance serves the whole loop over the entries
    // in refusedCloseStops.
    bool mayClose() override { return false; }
};

// Reads the colour from the main window, under the control name that the selector itself gives for
// the entry.
QColor backColor(FlowFixture &f, Entry entry)
{
    return f.control(u"Vantor"_s, OutputSelector::control(entry), ControlProperty::BackColor).value<QColor>();
}

} // namespace

class TestOutputSelector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Which windows each entry closes, which stay, and what it records.
    void entries_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<int>("textArt");         // -1: left as it was
        QTest::addColumn<QString>("flag");        // the current-document flag set
        // Of kWindows, besides the window shown; a wizard closes its own generator window.
        QTest::addColumn<QStringList>("stayOpen");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("squares");
        QTest::newRow("CV") << Entry::Lebenslauf << 1 << u"Lebenslauf"_s
                            << QStringList{u"Leben_Assi"_s, u"DruckenLeben"_s, u"DruckenSchreiben"_s}
                            << u"TextausgabeForm"_s << 14;
        // The letter row expects neither a current-document flag nor a shown window: the text kind
        // becomes 2 and nothing else is named.
        QTest::newRow("letter") << Entry::Anschreiben << 2 << QString()
                                << QStringList{u"Schreiben_Assi"_s, u"DruckenSchreiben"_s}
                                << QString() << 14;
        QTest::newRow("third page") << Entry::DritteSeite << 3 << u"DritteSeite"_s
                                    << QStringList{u"DruckenSchreiben"_s}
                                    << u"TextausgabeForm"_s << 9;
        QTest::newRow("cover sheet") << Entry::Deckblatt << 4 << u"Deckblatt"_s
                                     << QStringList{u"DruckenSchreiben"_s}
                                     << u"TextausgabeForm"_s << 0;
        QTest::newRow("envelope") << Entry::Adresse << -1 << QString() << QStringList{} << u"DruckenAdresseForm"_s
                                  << 0;
    }
    void entries()
    {
        QFETCH(Entry, entry);
        QFETCH(int, textArt);
        QFETCH(QString, flag);
        QFETCH(QStringList, stayOpen);
        QFETCH(QString, shown);
        QFETCH(int, squares);
        FlowFixture f;
        f.state.record.Flagschule1 = 1;
        f.state.record.FlagStelle1 = 1;
        // All of them are loaded and shown first, so a window missing afterwards was closed by the
        // selection.
        for (const QString &name : kWindows)
            f.windows.load(name)->showWindow();
        // A value that no row expects as a new kind. The envelope row has textArt -1 and must
        // still find 9, while the CV row must find 1.
        f.state.app.handOver.AusgabeTextArt = 9; // from before
        // Emptied so that the first entry looked at below is the first window closed by select,
        // not something closed while the windows were being opened.
        f.log.unloads.clear();

        QVERIFY(OutputSelector::select(f.ctx, entry));

        QCOMPARE(int(f.state.app.handOver.AusgabeTextArt), textArt < 0 ? 9 : textArt);
        const ApplicationState &a = f.state.app;
        QCOMPARE(a.handOver.AusgabeLebenslaufAktiv, qint16(flag == u"Lebenslauf" ? -1 : 0));
        QCOMPARE(a.handOver.AusgabeDritteSeiteAktiv, qint16(flag == u"DritteSeite" ? -1 : 0));
        QCOMPARE(a.handOver.AusgabeDeckblattAktiv, qint16(flag == u"Deckblatt" ? -1 : 0));
        QCOMPARE(a.handOver.AusgabeAnschreibenAktiv, qint16(0));
        // The shown window is left out because it is closed and loaded again; it has its own check
        // below.
        for (const QString &name : kWindows) {
            if (name == shown)
                continue;
            QVERIFY2(f.windows.isLoaded(name) == stayOpen.contains(name), qPrintable(name));
        }
        // The output window was closed first, then shown afresh.
        QCOMPARE(f.log.unloads.first(), u"TextausgabeForm"_s);
        if (!shown.isEmpty())
            QVERIFY(f.shown(shown));
        // A 0 in the row means that the progress text is not checked, not that it has to be empty.
        if (squares > 0)
            QCOMPARE(f.control(u"Vantor"_s, u"WaitBox"_s, ControlProperty::Text).toString(), QString(squares, u'n'));
        if (entry != Entry::Adresse) {
            QVERIFY(!f.visible(u"Vantor"_s, u"BarRechtsPicture"_s));
        }
        QVERIFY(!f.visible(u"Vantor"_s, u"JobPicture"_s));
        // With one entry chosen, the other buttons must all carry the second colour, so a button
        // left marked from before would fail here.
        for (Entry other : OutputSelector::entries())
            QCOMPARE(backColor(f, other), other == entry ? OutputSelector::chosenColour() : OutputSelector::otherColour());
    }

    // An output window that stays open at its save question stops the selection: it is never
    // shown twice and nothing of the new selection is recorded.
    void refusedCloseStops()
    {
        FlowFixture f;
        // Registered before the first load, so that load builds the refusing window in place of
        // the usual one.
        f.windows.add(u"TextausgabeForm"_s, [&f] { return std::make_unique<RefusingOutputWindow>(f.ctx, f.log); });
        f.windows.load(u"TextausgabeForm"_s)->showWindow();
        f.windows.load(u"Leben_Assi"_s);
        // Stands for an earlier choice of the letter. The loop checks after each refusal that the
        // 2 is still there.
        f.state.app.handOver.AusgabeTextArt = 2;
        f.state.app.handOver.AusgabeAnschreibenAktiv = -1;

        for (Entry entry : OutputSelector::entries()) {
            QVERIFY(!OutputSelector::select(f.ctx, entry));
            QCOMPARE(f.state.app.handOver.AusgabeTextArt, qint16(2));
            QCOMPARE(f.state.app.handOver.AusgabeLebenslaufAktiv, qint16(0));
            QCOMPARE(f.state.app.handOver.AusgabeDeckblattAktiv, qint16(0));
            QVERIFY(f.windows.isLoaded(u"Leben_Assi"_s));
            QVERIFY(!f.windows.isLoaded(u"DruckenAdresseForm"_s));
            // The window was loaded once by this test; a second load would mean that select had
            // opened another one despite the refusal.
            QCOMPARE(f.log.loads.count(u"TextausgabeForm"_s), 1);
        }
    }

    void panelClickWithoutOutputWindow()
    {
        // The first click finds no output window and brings up one message. After the window is
        // shown the second click adds none, so the count stays at 1.
        FlowFixture f;
        OutputSelector::panelClicked(f.ctx);
        QCOMPARE(f.asker.asked.size(), 1);
        QCOMPARE(f.asker.asked.first().text,
                 u"Das Ausgabefeld ist inaktiv,\r\nda Eingabedaten fehlen!\r\n\r\nBitte erst Ihre Daten eingeben."_s);
        f.windows.load(u"TextausgabeForm"_s)->showWindow();
        OutputSelector::panelClicked(f.ctx);
        QCOMPARE(f.asker.asked.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestOutputSelector)
#include "tst_outputselector.moc"
