/*
 * Tests the job offers panel against a local HTTP server instead of a real service. The Panel
 * fixture writes a settings file with the server's address, fills in profession and postcode and
 * builds a JobFeedPanel in a bare frame. A test typically sets the answer with serve(), triggers a
 * refresh and then reads the controls by object name, the requests the server saw or the calls the
 * recording desktop took. Time-outs run on hand-driven timers, while downloads take place in real
 * time.
 */
#include "FakePlatform.h"
#include "FlowFixture.h"
#include "LocalHttpServer.h"
#include "ProgramFixture.h"
#include "WindowFit.h"
#include "TestSupport.h"

#include "frame/jobfeed/JobFeedDownload.h"
#include "frame/jobfeed/ui/JobFeedPanel.h"
#include "frame/main/ui/Vantor.h"
#include "record/AtomicFile.h"
#include "session/ui/ElidingLabel.h"
#include "session/ui/Twips.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// Fake services put a RecordingDesktop in place, which the cast in desktop() relies on; manual
// timers move only through timers.advance(). The main window is left out because the panel gets a
// frame of its own.
FlowFixture::Options options()
{
    FlowFixture::Options o;
    o.fakeServices = true;
    o.manualTimers = true;
    o.loadMain = false;
    return o;
}

QByteArray feedFile()
{
    QFile file(test::dataPath(u"jobfeed/feed37.xml"_s));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The panel in a frame four rows high, its feed on a local server.
struct Panel : FlowFixture
{
    // The order matters: the server must run before its address goes into the settings, and the
    // file must be written before InstallationSettings reads it. Failures end the program with
    // qFatal(), since QVERIFY would merely return from the constructor and let the test go on.
    explicit Panel(bool withAddress = true, JobFeedPanel::Build when = JobFeedPanel::Build::Now)
        : FlowFixture(options())
    {
        if (!server.start())
            qFatal("no local server");
        const QString file = paths().settingsFiles().first();
        QDir().mkpath(QFileInfo(file).path());
        const QByteArray ini = withAddress ? "[Installation]\nJobFeedAdresse=" + server.url(u"/rss/jobs/"_s).toEncoded() + "\n"
                                           : QByteArray("[Installation]\n");
        if (!AtomicFile::write(file, ini))
            qFatal("cannot write the settings");
        platform.settings = InstallationSettings(paths().settingsFiles());
        ctx.timers = &timers;
        state.record.Beruf = u"Koch & Kellner"_s;
        state.record.Postleitzahl = u"80331"_s;
        // Four rows of 1180 twips plus the fixed parts give 1500 + 1300 + 4720 + 100 = 7620 twips.
        // The tests count on four rows a page, so a change here shifts the expected titles and
        // page numbers.
        frame.resize(Twips::toPixels(3600), Twips::toPixels(1500 + 1300 + 4 * 1180 + 100));
        panel = new JobFeedPanel(ctx, &frame, when);
        frame.hide();
    }

    void serve(const QByteArray &body, int delayMs = 0)
    {
        // Every body goes out as RSS, even the HTML page in notices_data(), so the panel cannot
        // tell them apart by content type.
        LocalHttpServer::Response response;
        response.body = body;
        response.contentType = "application/rss+xml; charset=utf-8";
        response.delayMs = delayMs;
        server.setResponse(u"/rss/jobs/"_s, response);
    }
    // Refreshes and waits for the answer (bounded by QTRY's time-out).
    bool refreshed()
    {
        // Also true when refresh() starts no download at all, as there is then nothing to wait
        // for; callers check the outcome or the number of requests themselves.
        panel->refresh();
        return test::waitFor([this] { return !panel->isDownloading(); }, 5000);
    }
    template<typename T> T *child(const QString &name) { return frame.findChild<T *>(name); }
    QStringList shownTitles()
    {
        // Goes over all ten rows, which exist whatever the page size, and takes those not hidden.
        // isHidden() looks at the row's own state and so works while the frame is not shown;
        // isVisible() would then be false for every row.
        QStringList titles;
        for (int k = 0; k < 10; ++k) {
            if (!child<QFrame>(u"JobEinzelnPicture_%1"_s.arg(k))->isHidden())
                titles << child<QLabel>(u"JobbezeichnungText_%1"_s.arg(k))->text();
        }
        return titles;
    }
    bool hintShown() { return !child<QLabel>(u"Label1_101"_s)->isHidden(); }
    // What the user sees of each named control: shown or not, and its text.
    QMap<QString, QString> seen() const
    {
        // Keyed by object name, so two controls with the same name would fall together and lower
        // the count in namesEveryControlItBuilds(). Unnamed widgets and Qt's own qt_ helpers are
        // left out. isVisible() depends on the parents too: with the frame hidden, every control
        // reads as hidden.
        QMap<QString, QString> controls;
        for (const QWidget *widget : frame.findChildren<QWidget *>()) {
            const QString name = widget->objectName();
            if (name.isEmpty() || name.startsWith(u"qt_"))
                continue;
            QString text;
            if (auto *label = qobject_cast<const QLabel *>(widget))
                text = label->text();
            else if (auto *box = qobject_cast<const QLineEdit *>(widget))
                text = box->text();
            else if (auto *button = qobject_cast<const QAbstractButton *>(widget))
                text = button->text();
            controls.insert(name, (widget->isVisible() ? u"shown "_s : u"hidden "_s) + text);
        }
        return controls;
    }
    RecordingDesktop &desktop() { return static_cast<RecordingDesktop &>(*platform.desktop); }

    // Members are destroyed in reverse order and before the base: the frame goes first, while the
    // server and the fixture's context and timers still exist.
    LocalHttpServer server;
    QFrame frame;
    JobFeedPanel *panel = nullptr;
};

} // namespace

class TestJobFeedPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The feed holds 37 offers, which at four rows make ten pages: nine full ones and a last one
    // with a single offer.
    void pagesThroughTheOffers()
    {
        Panel p;
        p.serve(feedFile());
        QVERIFY(p.refreshed());
        QCOMPARE(p.server.requests().size(), 1);
        // The server records the raw request target. An ampersand sent unescaped would end the
        // value of v after "Koch ", so this comparison also covers the encoding.
        const QUrlQuery query(QUrl(QString::fromLatin1(p.server.requests().first().target)));
        QCOMPARE(query.queryItemValue(u"v"_s, QUrl::FullyDecoded), u"Koch & Kellner"_s);
        QCOMPARE(query.queryItemValue(u"plz"_s, QUrl::FullyDecoded), u"80331"_s);
        QCOMPARE(query.queryItemValue(u"r"_s), u"25"_s);
        QVERIFY(!p.frame.isHidden());
        QCOMPARE(p.child<QLineEdit>(u"JobSuchtextBox"_s)->text(), u"Koch & Kellner"_s);
        QCOMPARE(p.child<QLabel>(u"InfoTextJobbrowser_0"_s)->text(), u"Aktuelle Stellen"_s);

        QCOMPARE(p.panel->rowsPerPage(), 4);
        QCOMPARE(p.shownTitles(), (QStringList{u"Bäcker & Konditor (m/w)"_s, u"Stelle 2"_s, u"Stelle 3"_s, u"Stelle 4"_s}));
        QCOMPARE(p.child<QLabel>(u"JobFirmaLabel_0"_s)->text(), u"Müller & Söhne Gmbh"_s);
        QCOMPARE(p.child<QLabel>(u"JobOrtLabel_0"_s)->text(), u"München"_s);
        QCOMPARE(p.child<QLabel>(u"JobdatumLabel_0"_s)->text(), u"Online seit 01.12.2026"_s);
        QCOMPARE(p.child<QLabel>(u"JobFirmaLabel_1"_s)->text(), QString());
        QCOMPARE(p.child<QLabel>(u"Label1_100"_s)->text(), u"1/10"_s);
        QVERIFY(p.child<QPushButton>(u"WeitereVorherigeStellenButton_0"_s)->isHidden());
        QVERIFY(!p.hintShown());

        QPushButton *next = p.child<QPushButton>(u"WeitereVorherigeStellenButton_1"_s);
        next->click();
        QCOMPARE(p.shownTitles(), (QStringList{u"Stelle 5"_s, u"Stelle 6"_s, u"Stelle 7"_s, u"Stelle 8"_s}));
        QCOMPARE(p.child<QLabel>(u"Label1_100"_s)->text(), u"2/10"_s);
        QVERIFY(!p.child<QPushButton>(u"WeitereVorherigeStellenButton_0"_s)->isHidden());
        // Eight clicks lead from page 2 to page 10, which starts after 9 * 4 = 36 offers.
        for (int i = 0; i < 8; ++i)
            next->click();
        QCOMPARE(p.shownTitles(), QStringList{u"Stelle 37"_s});
        QCOMPARE(p.child<QLabel>(u"Label1_100"_s)->text(), u"10/10"_s);
        next->click(); // the last page stays
        QCOMPARE(p.shownTitles(), QStringList{u"Stelle 37"_s});
        QVERIFY(!p.hintShown());
        // Paging reads the feed already there.
        QCOMPARE(p.server.requests().size(), 1);

        // From page 10 a single click leads straight to the first page, not back to page 9.
        p.child<QPushButton>(u"WeitereVorherigeStellenButton_0"_s)->click();
        QCOMPARE(p.shownTitles().first(), u"Bäcker & Konditor (m/w)"_s);
        QVERIFY(p.child<QPushButton>(u"WeitereVorherigeStellenButton_0"_s)->isHidden());
        QCOMPARE(p.server.requests().size(), 1);

        // A changed radius asks the service again.
        QLineEdit *km = p.child<QLineEdit>(u"JobKmBox"_s);
        // setText() does not emit editingFinished(), so the signal is sent by hand, as if the user
        // had left the box.
        km->setText(u"50"_s);
        Q_EMIT km->editingFinished();
        QVERIFY(test::waitFor([&p] { return !p.panel->isDownloading(); }, 5000));
        QCOMPARE(p.server.requests().size(), 2);
        QCOMPARE(QUrlQuery(QUrl(QString::fromLatin1(p.server.requests().last().target))).queryItemValue(u"r"_s), u"50"_s);
        QCOMPARE(p.state.benutzerCfg.JobUmkreisKm, u"50"_s);

        // The search word is stored with its umlauts written out.
        QLineEdit *word = p.child<QLineEdit>(u"JobSuchtextBox"_s);
        word->setText(u"Bäcker"_s);
        Q_EMIT word->editingFinished();
        QVERIFY(test::waitFor([&p] { return !p.panel->isDownloading(); }, 5000));
        QCOMPARE(p.state.benutzerCfg.JobSuchtext, u"Baecker"_s);
        QCOMPARE(QUrlQuery(QUrl(QString::fromLatin1(p.server.requests().last().target))).queryItemValue(u"v"_s), u"Baecker"_s);
    }

    // Only http and https offers reach the desktop's browser.
    // A feed's title, company and place may be of any length: each ends in "…" where its row is
    // too narrow and shows whole under the pointer; no text of the panel is cut or overlaps.
    void longTextsEndInEllipsis()
    {
        Panel p;
        const QString title = u"Sachbearbeiterin Finanzbuchhaltung und Lohnabrechnung mit Schwerpunkt "_s
                              u"Kreditorenbuchhaltung & Jahresabschluss (m/w/d) in Voll- oder Teilzeit"_s;
        const QString company = u"Mittelhessische Fahrzeugteile und Antriebstechnik Verwaltungsgesellschaft"_s;
        const QString place = u"Frankfurt am Main-Sachsenhausen, Niederrad und Oberrad - Vollzeit"_s;
        p.serve("<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel>"
                "<description>gesamtanzeigen=1,seite=1</description><item><pubDate>01.12.2026</pubDate><title>"
                + title.toHtmlEscaped().toUtf8() + "</title><author>" + company.toUpper().toUtf8()
                + "</author><description>" + place.toUtf8()
                + "</description><guid>https://jobs.example/angebot/1</guid></item></channel></rss>");
        QVERIFY(p.refreshed());
        // How much text fits depends on the laid-out width, so the frame must be on screen before
        // the shortened text is read. text() keeps the full string, shownText() what fits.
        p.frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.frame, test::HangLimitMs));
        QCOMPARE(p.shownTitles(), QStringList{title});
        for (const QString &name : {u"JobbezeichnungText_0"_s, u"JobFirmaLabel_0"_s, u"JobOrtLabel_0"_s}) {
            auto *label = p.child<ElidingLabel>(name);
            QVERIFY2(label, qPrintable(name));
            QVERIFY2(label->shownText().endsWith(u'…'), qPrintable(label->shownText()));
            QCOMPARE(label->toolTip(), label->text());
        }
        WindowFit::saveShot(&p.frame, u"JobFeedPanel long texts"_s);
        const QStringList faults = WindowFit::textFaults(&p.frame);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }

    // The third offer is barred twice: its button is disabled, and a direct openOffer(2) returns
    // false without reaching the desktop. The first offer gives exactly one call, its target
    // compared whole.
    void opensOnlyWebOffers()
    {
        Panel p;
        p.serve(feedFile());
        QVERIFY(p.refreshed());
        QPushButton *bad = p.child<QPushButton>(u"JobDetails_2"_s);
        QVERIFY(!bad->isEnabled());
        QVERIFY(!p.panel->openOffer(2));
        QVERIFY(p.desktop().calls.isEmpty());

        p.child<QPushButton>(u"JobDetails_0"_s)->click();
        QCOMPARE(p.desktop().calls.size(), 1);
        QCOMPARE(p.desktop().calls.first().target, u"https://jobs.example/angebot/1/?campaign=karvolindexamora"_s);
    }

    // A success stops the time-out: no "not online" notice follows it. A server that does not
    // answer in time gets the notice.
    void timeOut()
    {
        {
            Panel p;
            p.serve(feedFile());
            QVERIFY(p.refreshed());
            // The clock is moved by hand, so this takes no real time. A time-out still armed after
            // the answer and due within these 20000 ms would fire now and bring up the hint.
            p.timers.advance(20000);
            QVERIFY(!p.hintShown());
            QCOMPARE(p.shownTitles().size(), 4);
        }
        {
            Panel p;
            // The answer is held back for three real seconds, while the manual clock jumps to the
            // time-out at once. The effect must show as soon as advance() returns.
            p.serve(feedFile(), 3000);
            p.panel->refresh();
            QVERIFY(p.panel->isDownloading());
            p.timers.advance(JobFeedDownload::timeoutMs);
            QVERIFY(!p.panel->isDownloading());
            QVERIFY(p.hintShown());
            QCOMPARE(p.child<QLabel>(u"Label1_101"_s)->text(), JobFeedPanel::hintOffline());
            QVERIFY(p.shownTitles().isEmpty());
        }
    }

    // A feed too large to be fetched whole shows the offers of its first part, and says that
    // the rest was left out; a feed within the limit says nothing of the kind.
    void largeFeedShowsItsFirstOffers_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("cut");
        QTest::newRow("200 offers") << 200 << false;
        QTest::newRow("10,000 offers, 5 MB") << 10000 << true;
    }
    void largeFeedShowsItsFirstOffers()
    {
        QFETCH(int, items);
        QFETCH(bool, cut);
        QByteArray feed = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel><title>Stellen</title>"
                          "<description>gesamtanzeigen=" + QByteArray::number(items) + ",seite=1</description>\n";
        // An offer takes about 500 bytes, 320 of them filler: 200 offers make some 100 KB, 10,000
        // some 5 MB.
        for (int i = 1; i <= items; ++i)
            feed += "<item><pubDate>01.12.2026</pubDate><title>Stelle " + QByteArray::number(i)
                    + "</title><author>FIRMA GMBH</author><description>Ort - Vollzeit, " + QByteArray(320, 'x')
                    + "</description><guid>https://jobs.example/angebot/" + QByteArray::number(i) + "</guid></item>\n";
        feed += "</channel></rss>\n";
        // Checks the test's own premise: each data row must lie on its side of maxBytes. A changed
        // limit then fails here rather than in the checks of the panel.
        QCOMPARE(feed.size() > JobFeedDownload::maxBytes, cut);
        Panel p;
        p.serve(feed);
        QVERIFY(p.refreshed());
        // Both data rows show the same first page. A feed cut at the limit has lost its closing
        // tags, yet its offers must show, unlike those of the feed with the mismatched tag in
        // notices_data().
        QCOMPARE(p.shownTitles(), (QStringList{u"Stelle 1"_s, u"Stelle 2"_s, u"Stelle 3"_s, u"Stelle 4"_s}));
        QVERIFY(!p.hintShown());
        auto *pages = p.child<QLabel>(u"Label1_100"_s);
        QCOMPARE(pages->text().endsWith(u" (Liste gekürzt)"_s), cut);
        p.frame.show();
        WindowFit::saveShot(&p.frame, u"JobFeedPanel "_s + QString::fromLatin1(QTest::currentDataTag()));
        const QStringList faults = WindowFit::textFaults(&p.frame);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n    "_s)));
        QCOMPARE(pages->toolTip().startsWith(u"Die Liste der Stellenangebote war zu lang: Es werden nur die ersten "_s), cut);
        // The total is the one given as gesamtanzeigen at the head of the feed, written with the
        // German thousands separator; offers left out cannot be counted from the part that was
        // read.
        if (cut)
            QVERIFY2(pages->toolTip().contains(u" von 10.000 Angeboten gezeigt, die übrigen wurden weggelassen."_s),
                     qPrintable(pages->toolTip()));
    }

    void notices_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("hint");
        QTest::newRow("overloaded") << QByteArray("<html>Datenbank überlastet</html>") << JobFeedPanel::hintOverloaded();
        QTest::newRow("no offers") << QByteArray("<rss><channel></channel></rss>") << JobFeedPanel::hintOffline();
        // A feed that is no well-formed XML shows no broken row, only the hint.
        QTest::newRow("not well-formed")
            << QByteArray("<rss><channel><item><title>Koch</title><author>KORN</author><guid>https://jobs.example/1"
                          "</guid></itm></channel></rss>")
            << JobFeedPanel::hintOffline();
        // Each entity repeats the one before it 16 times, so &d; unfolds to 16 * 16 * 16 = 4096
        // copies of a. No row may come of it, only the hint.
        QTest::newRow("entity bomb")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                          "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                          "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
                          "<rss><channel><item><title>&d;</title><author>KORN</author></item></channel></rss>")
            << JobFeedPanel::hintOffline();
    }
    void notices()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, hint);
        Panel p;
        p.serve(body);
        QVERIFY(p.refreshed());
        QVERIFY(p.hintShown());
        QCOMPARE(p.child<QLabel>(u"Label1_101"_s)->text(), hint);
        QCOMPARE(p.shownTitles(), QStringList());
        // An overloaded service is asked again at the next refresh.
        QVERIFY(p.refreshed());
        // With the other bodies the second refresh sends nothing: the first answer stands, and the
        // count stays at 1.
        QCOMPARE(p.server.requests().size(), hint == JobFeedPanel::hintOverloaded() ? 2 : 1);
    }

    // The main window looks the panel's controls up by these names before they are built.
    void namesEveryControlItBuilds()
    {
        Panel p;
        const QMap<QString, QString> controls = p.seen();
        // Thirteen single controls plus seven for each of the ten rows make 83 names. A control
        // added to the panel changes this sum, and isControlName() must know its name.
        QCOMPARE(controls.size(), 13 + 7 * 10);
        for (const QString &name : controls.keys())
            QVERIFY2(JobFeedPanel::isControlName(name), qPrintable(name));
        for (const QString &other : {u"JobDetails_10"_s, u"JobDetails_"_s, u"JobDetails_x"_s, u"JobPicture"_s,
                                     u"Toolbar1"_s, u"Label1_10"_s, QString()})
            QVERIFY2(!JobFeedPanel::isControlName(other), qPrintable(other));
    }

    // A panel built when it first shows or refreshes looks as one built at once.
    void builtLaterLooksTheSame_data()
    {
        QTest::addColumn<bool>("refresh");
        QTest::newRow("shown") << false;
        QTest::newRow("refreshed with offers") << true;
    }
    void builtLaterLooksTheSame()
    {
        QFETCH(bool, refresh);
        Panel now;
        Panel later(true, JobFeedPanel::Build::WhenShown);
        QVERIFY(!later.panel->isBuilt());
        // Showing the frame must build the late panel at once, as isBuilt() is checked without
        // further waiting. In the refresh case the test never calls show(): the panel itself has
        // to bring the frame up.
        for (Panel *p : {&now, &later}) {
            if (refresh) {
                p->serve(feedFile());
                QVERIFY(p->refreshed());
            } else {
                p->frame.show();
            }
        }
        QVERIFY(later.panel->isBuilt());
        QVERIFY(!later.frame.isHidden());
        QCOMPARE(later.seen(), now.seen());
    }

    // The main window builds the panel after its first paint; named access before that finds
    // the controls all the same.
    void mainWindowReachesTheControlsBeforeTheyAreBuilt()
    {
        ProgramFixture p;
        p.start();
        Vantor *main = p.vantor();
        QVERIFY(main);
        // Comes before the access by name, which may bring the controls into being. The values
        // read afterwards are those of a panel without offers: page 1 of 1.
        QVERIFY(!main->findChild<QLineEdit *>(u"JobSuchtextBox"_s));
        QVERIFY(main->hasControl(u"JobSuchtextBox"_s));
        QCOMPARE(main->controlProperty(u"Label1_100"_s, ControlProperty::Text).toString(), u"1/1"_s);
        QCOMPARE(main->controlProperty(u"InfoTextJobbrowser_0"_s, ControlProperty::Text).toString(),
                 u"Aktuelle Stellen"_s);

        // A second program, in which no control is asked for by name: the event loop run by
        // QTRY_VERIFY alone has to get the panel built.
        ProgramFixture painted;
        painted.start();
        QTRY_VERIFY(painted.vantor()->findChild<QLineEdit *>(u"JobSuchtextBox"_s));
    }

    // No feed address, no valid postcode, or the panel switched off: nothing is asked.
    void staysQuiet()
    {
        {
            // The frame is shown first, so the panel has to hide it again when the settings hold
            // no address.
            Panel p(false);
            p.frame.show();
            p.panel->refresh();
            QVERIFY(p.frame.isHidden());
            QVERIFY(!p.panel->isDownloading());
        }
        {
            Panel p;
            p.state.record.Postleitzahl = u"8033"_s;
            p.panel->refresh();
            QVERIFY(!p.panel->isDownloading());
            QVERIFY(p.frame.isHidden());
        }
        {
            Panel p;
            p.serve(feedFile());
            // Address, postcode and feed are all in place here, so only the click on xpButton1
            // keeps the request from going out.
            p.child<QPushButton>(u"xpButton1"_s)->click();
            p.panel->refresh();
            QVERIFY(!p.panel->isDownloading());
            QVERIFY(p.server.requests().isEmpty());
        }
    }
};

QTEST_MAIN(TestJobFeedPanel)
#include "tst_jobfeedpanel.moc"
