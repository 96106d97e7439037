/*
 * Drives the map form, the job portal window and the translation side bar through their own
 * widgets, on top of faked services. Tests that need windows build a Program, fill its record or
 * configuration, open a window by name and then click or type. What they check is what that leaves
 * behind: record and configuration fields, messages put to the asker and addresses handed to the
 * recording desktop. The portal lists and the salary page address are checked by direct calls,
 * without a Program.
 */
#include "FakePlatform.h"
#include "FakeTranslator.h"
#include "ProgramFixture.h"

#include "frame/main/ui/SideBarTools.h"
#include "online/JobPortals.h"
#include "online/ui/Jobboerse.h"
#include "online/ui/MapsForm.h"
#include "record/AtomicFile.h"
#include "session/ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// The program's windows with the map, route and maker's pages set (or not).
struct Program : FlowFixture
{
    // The base is built first, so paths() can be used here. Without pages the section is written
    // with no addresses in it, which is what mapButtonsNeedTheirPages() relies on.
    explicit Program(bool withPages = true)
        : FlowFixture(options())
    {
        const QString file = paths().settingsFiles().first();
        QDir().mkpath(QFileInfo(file).path());
        const QByteArray ini = withPages ? QByteArray("[Installation]\n"
                                                      "KartenSeitenAdresse=https://karten.example/maps.html\n"
                                                      "RoutenSeitenAdresse=https://karten.example/route.html\n"
                                                      "HerstellerWebseiteAdresse=https://www.maker.example/rat\n")
                                         : QByteArray("[Installation]\n");
        // qFatal ends the whole run. A QVERIFY would merely return from the constructor, and the
        // test would carry on without its settings.
        if (!AtomicFile::write(file, ini))
            qFatal("cannot write the settings");
        // The base was constructed before the file was written, so the settings have to be read
        // again for the addresses to be known.
        platform.settings = InstallationSettings(paths().settingsFiles());
    }
    // Static because it is called in the initialiser of the base, before the Program itself
    // exists.
    static Options options()
    {
        Options o = programWindows();
        o.fakeServices = true;
        o.manualTimers = true;
        o.loadMain = false;
        return o;
    }
    // Reuses a window already loaded under this name and loads it otherwise, then shows it either
    // way. The result is null when neither step yields a T.
    template<typename T> T *open(const QString &name)
    {
        auto *w = windows.find<T>(name);
        if (!w)
            w = windows.load<T>(name);
        if (w)
            w->showWindow();
        return w;
    }
    // The window is looked up anew at each call, so a lambda built on this still works after the
    // window was unloaded and opened again. Null means that the window is not there, or that it
    // has no control of this name and type.
    template<typename T> T *child(const QString &window, const QString &control)
    {
        auto *w = dynamic_cast<QWidget *>(windows.find(window));
        return w ? w->findChild<T *>(control) : nullptr;
    }
    // Targets come in the order of the calls and pile up over the life of the Program, so expected
    // lists are cumulative. The cast is unchecked: platform.desktop has to stay a
    // RecordingDesktop.
    QStringList opened() const
    {
        QStringList targets;
        for (const auto &call : static_cast<const RecordingDesktop &>(*platform.desktop).calls)
            targets << call.target;
        return targets;
    }
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table first, and the
// slot of the same name without the ending then runs once for each row.
class TestPortalsAndMaps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The boxes show the record's addresses, the company's place split at its first blank, and
    // every change goes back into the record at once.
    void mapsFormWritesTheRecord()
    {
        Program p;
        // A reference into the program's state, so the comparisons below see what the form writes.
        Bewerbungsdaten &r = p.state.record;
        r.Strasse = u"Hauptweg 1"_s;
        r.Postleitzahl = u"10115"_s;
        r.Wohnort = u"Berlin"_s;
        r.Firmenstrasse = u"Große Straße 5"_s;
        r.Firmenort = u"80331 München"_s;
        QVERIFY(p.open<MapsForm>(MapsForm::name()));
        const auto box = [&p](const QString &name) { return p.child<QLineEdit>(MapsForm::name(), name); };
        QCOMPARE(box(u"AdresseBox_0"_s)->text(), u"Hauptweg 1"_s);
        QCOMPARE(box(u"FirmenPLZBox"_s)->text(), u"80331"_s);
        QCOMPARE(box(u"FirmenortBox"_s)->text(), u"München"_s);

        // Selecting first makes the typed town replace the old one. The form joins both boxes
        // again, so "80331" and "Augsburg" become "80331 Augsburg".
        box(u"FirmenortBox"_s)->selectAll();
        QTest::keyClicks(box(u"FirmenortBox"_s), u"Augsburg"_s);
        QCOMPARE(r.Firmenort, u"80331 Augsburg"_s);
        // The postcode alone is stored too.
        box(u"FirmenPLZBox"_s)->selectAll();
        QTest::keyClicks(box(u"FirmenPLZBox"_s), u"86150"_s);
        QCOMPARE(r.Firmenort, u"86150 Augsburg"_s);
        // With the postcode emptied, the joined value must not keep the separating blank:
        // "Augsburg", not " Augsburg".
        box(u"FirmenPLZBox"_s)->selectAll();
        QTest::keyClick(box(u"FirmenPLZBox"_s), Qt::Key_Delete);
        QCOMPARE(r.Firmenort, u"Augsburg"_s);
        box(u"AdresseBox_2"_s)->selectAll();
        QTest::keyClicks(box(u"AdresseBox_2"_s), u"Potsdam"_s);
        QCOMPARE(r.Wohnort, u"Potsdam"_s);
        // Typing alone has set the flag, before the form is closed.
        QCOMPARE(p.state.app.file.DatenGeaendertFlag, qint16(-1));
        // Without this, open() would find the loaded form and reuse it instead of loading a new
        // one from the changed record.
        p.windows.unload(MapsForm::name());

        // A town without a blank fills the town box alone.
        r.Firmenort = u"Übach"_s;
        QVERIFY(p.open<MapsForm>(MapsForm::name()));
        QCOMPARE(box(u"FirmenPLZBox"_s)->text(), QString());
        QCOMPARE(box(u"FirmenortBox"_s)->text(), u"Übach"_s);
    }

    // An empty map or route means that the call must return false and open nothing; an empty
    // message means that nothing was asked.
    void mapAndRoutePages_data()
    {
        QTest::addColumn<QString>("strasse");
        QTest::addColumn<QString>("firmenort");
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("message");
        // The query holds the town, then the street, in lower case, with umlauts and ß spelled out
        // and blanks as plus signs: "80331 München" and "Große Straße 5" give
        // "80331+muenchen+grosse+strasse+5". The route adds the user's own address as orthome.
        QTest::newRow("both addresses")
            << u"Am Ölberg 3"_s << u"80331 München"_s
            << u"https://karten.example/maps.html?ort=80331+muenchen+grosse+strasse+5"_s
            << u"https://karten.example/route.html?ortstelle=80331+muenchen+grosse+strasse+5&orthome=10115+berlin+am+"
               u"oelberg+3"_s
            << QString();
        // A bare & would begin a new parameter and a bare # would end the query, so "Weg #2&r=1"
        // has to arrive as "weg+%232%26r%3D1".
        QTest::newRow("signs encoded") << u"Weg #2&r=1"_s << u"1010 Wien & Umgebung"_s
                                       << u"https://karten.example/maps.html?ort=1010+wien+%26+umgebung+grosse+strasse+5"_s
                                       << u"https://karten.example/route.html?ortstelle=1010+wien+%26+umgebung+grosse+"
                                          u"strasse+5&orthome=10115+berlin+weg+%232%26r%3D1"_s
                                       << QString();
        // The map needs the company's address alone and still opens; the route needs both ends and
        // asks for the missing one.
        QTest::newRow("no own street") << QString() << u"80331 München"_s
                                       << u"https://karten.example/maps.html?ort=80331+muenchen+grosse+strasse+5"_s
                                       << QString()
                                       << u"Bitte geben Sie Ihre Adresse ein.\r\nDanach bitte den Routenplaner nochmals "
                                          u"starten"_s;
        // The company's street is still set by the test, so this row shows that a street without a
        // town is not enough for either page.
        QTest::newRow("no company town") << u"Am Ölberg 3"_s << QString() << QString() << QString()
                                         << u"Bitte geben Sie die Firmenadresse ein.\r\nDanach bitte nochmals die "
                                            u"Kartenanzeige starten"_s;
    }
    void mapAndRoutePages()
    {
        QFETCH(QString, strasse);
        QFETCH(QString, firmenort);
        QFETCH(QString, map);
        QFETCH(QString, route);
        QFETCH(QString, message);
        Program p;
        Bewerbungsdaten &r = p.state.record;
        r.Strasse = strasse;
        r.Postleitzahl = u"10115"_s;
        r.Wohnort = u"Berlin"_s;
        r.Firmenstrasse = u"Große Straße 5"_s;
        r.Firmenort = firmenort;
        MapsForm *maps = p.open<MapsForm>(MapsForm::name());
        QVERIFY(maps);
        // The map is called before the route, and the list of expected pages below is built in
        // that same order.
        QCOMPARE(maps->showMap(), !map.isEmpty());
        QCOMPARE(maps->showRoute(), !route.isEmpty());
        QStringList expected;
        for (const QString &page : {map, route}) {
            if (!page.isEmpty())
                expected << page;
        }
        QCOMPARE(p.opened(), expected);
        // Looks at the last message alone, so a row cannot tell whether an earlier one was asked
        // as well.
        QCOMPARE(p.asker.asked.isEmpty() ? QString() : p.asker.asked.last().text, message);
        // The label appears with the map page, even when the route was refused. isHidden() reads
        // the label's own state, whatever its parents show.
        QCOMPARE(!p.child<QLabel>(MapsForm::name(), u"Label3"_s)->isHidden(), !map.isEmpty());
    }

    void mapButtonsNeedTheirPages()
    {
        Program p(false);
        // The town is filled in so that the missing page address, not a missing town, is what
        // stops showMap().
        p.state.record.Firmenort = u"80331 München"_s;
        MapsForm *maps = p.open<MapsForm>(MapsForm::name());
        QVERIFY(p.child<QPushButton>(MapsForm::name(), u"MapCommand"_s)->isHidden());
        QVERIFY(p.child<QPushButton>(MapsForm::name(), u"RouteCommand"_s)->isHidden());
        QVERIFY(!maps->showMap());
        QVERIFY(p.opened().isEmpty());
    }

    // The three lists as data: captions, counts and web addresses only.
    void portalLists_data()
    {
        QTest::addColumn<QString>("land");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        // An empty country falls back to the German list.
        QTest::newRow("empty") << QString() << 12 << u"Arbeitsagentur"_s;
        QTest::newRow("deutsch") << u"deutsch"_s << 12 << u"Arbeitsagentur"_s;
        QTest::newRow("schweiz") << u"schweiz"_s << 7 << u"www.jobs.ch"_s;
        QTest::newRow("österreich") << u"österreich"_s << 2 << u"JobMonitor"_s;
    }
    void portalLists()
    {
        QFETCH(QString, land);
        QFETCH(int, count);
        QFETCH(QString, first);
        const QList<JobPortals::Portal> &list = JobPortals::portals(land);
        QCOMPARE(list.size(), count);
        QCOMPARE(list.first().caption, first);
        // webAddress() gives back an empty value for an address it does not accept; the caption in
        // the message names the portal that failed.
        for (const JobPortals::Portal &portal : list)
            QVERIFY2(!DesktopPolicy::webAddress(portal.address.toString()).isEmpty(), qPrintable(portal.caption));
        // Positions count from zero: the sixth Swiss and the second Austrian entry share their
        // address with the eighth German one. Inserting a portal ahead of them shifts these
        // numbers.
        QCOMPARE(JobPortals::portals(u"schweiz"_s).at(5).address, JobPortals::portals(u"deutsch"_s).at(7).address);
        QCOMPARE(JobPortals::portals(u"österreich"_s).at(1).address, JobPortals::portals(u"deutsch"_s).at(7).address);
    }

    void portalWindow()
    {
        Program p;
        // Set before the window is opened, which writes the default country back into the
        // configuration.
        p.state.mainCfg.JobboerseLand.clear();
        p.state.mainCfg.JobboerseLinks = 3000;
        p.state.mainCfg.JobboerseOben = 7500; // too low: back to 1100
        auto *w = p.open<Jobboerse>(Jobboerse::name());
        QVERIFY(w);
        QCOMPARE(p.state.mainCfg.JobboerseLand, u"deutsch"_s);
        // The left edge is kept although the top was replaced.
        QCOMPARE(w->pos(), QPoint(Twips::toPixels(3000), Twips::toPixels(1100)));
        // Counts the buttons in use among the 21 numbered from 1. Each of them must exist, since
        // the pointer is used unchecked.
        const auto shown = [&p] {
            int n = 0;
            for (int i = 1; i <= 21; ++i)
                n += p.child<QRadioButton>(Jobboerse::name(), u"JobOption_%1"_s.arg(i))->isHidden() ? 0 : 1;
            return n;
        };
        QCOMPARE(shown(), 12);
        QCOMPARE(p.child<QLabel>(Jobboerse::name(), u"LandLabel"_s)->text(), u"Deutschland"_s);

        p.child<QRadioButton>(Jobboerse::name(), u"SchweizOption"_s)->click();
        QCOMPARE(shown(), 7);
        QCOMPARE(p.state.mainCfg.JobboerseLand, u"schweiz"_s);
        QCOMPARE(p.child<QRadioButton>(Jobboerse::name(), u"JobOption_1"_s)->text(), u"www.jobs.ch"_s);
        // Going back from 7 to 12 entries has to bring hidden buttons back; number 13 is the first
        // one past the list.
        p.child<QRadioButton>(Jobboerse::name(), u"DeutschOption"_s)->click();
        QCOMPARE(shown(), 12);
        QVERIFY(p.child<QRadioButton>(Jobboerse::name(), u"JobOption_13"_s)->isHidden());

        // Choosing a portal twice opens it twice.
        p.child<QRadioButton>(Jobboerse::name(), u"JobOption_1"_s)->click();
        // This button is already checked, so the click does not toggle it; the window has to react
        // to the click itself.
        p.child<QRadioButton>(Jobboerse::name(), u"JobOption_1"_s)->click();
        QCOMPARE(p.opened(), (QStringList{u"https://www.arbeitsagentur.de/jobsuche/"_s,
                                          u"https://www.arbeitsagentur.de/jobsuche/"_s}));
        QVERIFY(!w->choosePortal(13));

        // The position goes from twips to pixels and back, so the numbers must be whole pixels to
        // return unchanged. At 15 twips to a pixel, 2400 is 160 and 1500 is 100.
        w->move(Twips::toPixels(2400), Twips::toPixels(1500));
        p.windows.unload(Jobboerse::name());
        QCOMPARE(p.state.mainCfg.JobboerseLinks, qint16(2400));
        QCOMPARE(p.state.mainCfg.JobboerseOben, qint16(1500));
    }

    void sideBar()
    {
        Program p;
        FakeTranslator translator;
        // The platform takes over the service, while translator.page stays here to tell what was
        // sent.
        p.platform.translation = std::move(translator.web);
        auto *main = dynamic_cast<QWidget *>(p.open<ManagedWindow>(u"Vantor"_s));
        QVERIFY(main);
        const auto child = [main](const QString &name) { return main->findChild<QWidget *>(name); };
        // The translation panel is built once the main window is painted.
        QVERIFY(test::waitFor([&child] { return child(u"UebersetzungsPicture"_s) != nullptr; }));
        QWidget *panel = child(u"UebersetzungsPicture"_s);
        QVERIFY(panel->isHidden());

        // Offline, the side bar's button only tells so; the menu entry opens the panel anyway.
        p.platform.onlineState = std::make_unique<FixedOnlineState>(false);
        qobject_cast<QPushButton *>(child(u"UebersetzungCommand_3"_s))->click();
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.asker.asked.last().text, SideBarTools::offlineMessage());
        QVERIFY(panel->isHidden());
        qobject_cast<QPushButton *>(child(u"UebersetzungCommand"_s))->click();
        // The menu entry asks a message too, but opens the panel after it.
        QCOMPARE(p.asker.asked.size(), 2);
        QVERIFY(!panel->isHidden());

        auto *input = qobject_cast<QPlainTextEdit *>(child(u"UebersetzungText_0"_s));
        auto *output = qobject_cast<QPlainTextEdit *>(child(u"UebersetzungText_1"_s));
        QCOMPARE(input->toPlainText(), SideBarTools::inputPrompt());
        // The click goes to the viewport because that is the widget in a text edit that receives
        // the mouse.
        QTest::mouseClick(input->viewport(), Qt::LeftButton);
        QCOMPARE(input->toPlainText(), QString());
        input->setPlainText(u"Guten Tag"_s);
        QTest::mouseClick(input->viewport(), Qt::LeftButton); // a second click keeps the words
        QCOMPARE(input->toPlainText(), u"Guten Tag"_s);
        qobject_cast<QPushButton *>(child(u"UebersetzungCommand_0"_s))->click();
        // The window goes on while the page is asked; the answer replaces the waiting text.
        QCOMPARE(output->toPlainText(), SideBarTools::waitingText());
        // Runs the event loop until the answer arrives. The check before it must follow the click
        // directly, or the waiting text could already be gone.
        QTRY_COMPARE(output->toPlainText(), u"EN[Guten Tag]"_s);
        QCOMPARE(translator.page->sent, QStringList{u"Guten Tag"_s});

        // Without a translation service the panel says the translation is off, and waits for nothing.
        auto service = std::move(p.platform.translation);
        qobject_cast<QPushButton *>(child(u"UebersetzungCommand_0"_s))->click();
        QCOMPARE(output->toPlainText(), u"Die automatische Übersetzung ist ausgeschaltet."_s);
        p.platform.translation = std::move(service);

        // This button empties both boxes and leaves the panel open; UebersetzungCommand_1 below
        // closes it and empties the input as well.
        qobject_cast<QPushButton *>(child(u"UebersetzungCommand_2"_s))->click();
        QVERIFY(input->toPlainText().isEmpty() && output->toPlainText().isEmpty());
        QVERIFY(!panel->isHidden());
        input->setPlainText(u"Haus"_s);
        qobject_cast<QPushButton *>(child(u"UebersetzungCommand_1"_s))->click();
        QVERIFY(panel->isHidden());
        QVERIFY(input->toPlainText().isEmpty());

        qobject_cast<QPushButton *>(child(u"GehaltsrechnerCommand"_s))->click();
        // The page is appended to the whole address, so "/rat" is kept; resolving it as a relative
        // link would replace that last part.
        QCOMPARE(p.opened(), QStringList{u"https://www.maker.example/rat/gehaltsrechner.htm"_s});

        qobject_cast<QPushButton *>(child(u"Picture5"_s))->click();
        QVERIFY(p.shown(u"MapsForm"_s));
    }

    // With or without a slash at the end, exactly one stands before the page name. An empty
    // address stays empty instead of becoming a bare page name.
    void salaryPage()
    {
        QCOMPARE(SideBarTools::salaryPage(QUrl(u"https://www.maker.example/"_s)).toString(),
                 u"https://www.maker.example/gehaltsrechner.htm"_s);
        QCOMPARE(SideBarTools::salaryPage(QUrl(u"https://www.maker.example"_s)).toString(),
                 u"https://www.maker.example/gehaltsrechner.htm"_s);
        QVERIFY(SideBarTools::salaryPage(QUrl()).isEmpty());
    }
};

// Supplies main(). The moc file is included after it because the Q_OBJECT class is defined in this
// source file, not in a header.
QTEST_MAIN(TestPortalsAndMaps)
#include "tst_portalsandmaps.moc"
