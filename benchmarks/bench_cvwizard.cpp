#include "../tests/cv/CvFixtures.h"

#include "app/WindowSetup.h"
#include "cv/CvEntryBoxes.h"
#include "record/AtomicFile.h"
#include "richtext/RichDocument.h"
#include "cv/ui/LebenAssi.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

class NoAsker : public Asker
{
public:
    Prompt::Answer ask(const Prompt &) override { return Prompt::Answer::Ok; }
};

class NoFileDialogs : public FileDialogs
{
public:
    QString openFile(const Request &) override { return {}; }
    QString saveFile(const Request &) override { return {}; }
    QString chooseFolder(const Request &) override { return {}; }
};

// Every slot of every family filled, the twenty jobs with key points.
void fillEverySlot(Bewerbungsdaten &r)
{
    cvfixtures::fillTwentyJobs(r);
    r.Vorname = u"Anna-Lena"_s;
    r.NName = u"von Berg"_s;
    r.Strasse = u"Kaiser-Wilhelm-Ring 12"_s;
    r.Postleitzahl = u"40545"_s;
    r.Wohnort = u"Düsseldorf"_s;
    r.Geburtsdatum = u"12.03.1985"_s;
    r.Geburtsort = u"Köln"_s;
    const auto set = [&r](const QString &tag, const QString &value) {
        if (QString Bewerbungsdaten::*field = CvEntryBoxes::textField(tag))
            r.*field = value;
    };
    const auto flag = [&r](const QString &tag) {
        if (qint16 Bewerbungsdaten::*field = CvEntryBoxes::intField(tag))
            r.*field = 1;
    };
    for (int n = 1; n <= 8; ++n) {
        flag(u"Flagschule%1"_s.arg(n));
        set(u"Schule%1"_s.arg(n), u"Städtisches Gymnasium am Ring %1"_s.arg(n));
        set(u"OrtSchule%1"_s.arg(n), u"Düsseldorf"_s);
        set(u"Svon%1"_s.arg(n), u"19%1"_s.arg(80 + n));
        set(u"Sbis%1"_s.arg(n), u"19%1"_s.arg(81 + n));
        set(u"Abschluss%1"_s.arg(n), u"j"_s);
        set(u"Bezeichnung%1"_s.arg(n), u"Allgemeine Hochschulreife"_s);
    }
    for (int n = 1; n <= 4; ++n) {
        flag(u"Flagausbildung%1"_s.arg(n));
        set(u"AusbildungBezeichnung%1"_s.arg(n), u"Fachinformatikerin für Anwendungsentwicklung"_s);
        set(u"Ausbildungsstelle%1"_s.arg(n), u"Rechenzentrum der Stadtwerke GmbH"_s);
        set(u"Ausbildungsort%1"_s.arg(n), u"Essen"_s);
        set(u"Avon%1"_s.arg(n), u"2004"_s);
        set(u"Abis%1"_s.arg(n), u"2007"_s);
        flag(u"FlagBerufsPraktikum%1"_s.arg(n));
        set(u"BerufsPraktikumBezeichnung%1"_s.arg(n), u"Praktikum in der Buchhaltung"_s);
        set(u"BerufsPraktikumStelle%1"_s.arg(n), u"Steuerbüro Klein"_s);
    }
    for (int n = 1; n <= 2; ++n) {
        flag(u"Flagstudium%1"_s.arg(n));
        set(u"Studium%1"_s.arg(n), u"Informatik mit Nebenfach Betriebswirtschaftslehre"_s);
        set(u"Uni%1"_s.arg(n), u"Universität Duisburg-Essen"_s);
        set(u"Stvon%1"_s.arg(n), u"2009"_s);
        set(u"Stbis%1"_s.arg(n), u"2014"_s);
    }
    for (int n = 1; n <= 10; ++n) {
        flag(u"FlagWeiterbildung%1"_s.arg(n));
        set(u"Weiterbildung%1"_s.arg(n), u"Projektmanagement nach PRINCE2, Stufe %1"_s.arg(n));
        set(u"Weiterbildungvon%1"_s.arg(n), u"2015"_s);
        set(u"Weiterbildungbis%1"_s.arg(n), u"2016"_s);
    }
    for (int n = 1; n <= 4; ++n)
        set(u"Hobby%1"_s.arg(n), u"Hobby %1"_s.arg(n));
    r.FlagFreizeit = 1;
}

} // namespace

// One keystroke in the CV wizard as the user makes it: the box changes, the record is stored,
// the generator writes the CV twice (the first pass for the caret) and the preview pane loads
// and lays out the result. Run with -median N to see the median of N runs.
class BenchCvWizard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keystroke()
    {
        QTemporaryDir dir;
        ProgramState state;
        WindowRegistry windows;
        NoAsker asker;
        NoFileDialogs dialogs;
        PlatformServices platform;
        platform.paths = Paths::underRoot(dir.path());
        QDir().mkpath(platform.paths.tempOrdner());
        state.language.setEingabeSprache(u"DE"_s);
        fillEverySlot(state.record);
        AppContext ctx{state, windows, asker, dialogs, platform};
        registerAllWindows(ctx);
        windows.load(u"Vantor"_s);
        const MainWindow main(windows);
        main.set(u"AssistentStatus_0"_s, ControlProperty::Value, true);
        main.set(u"AssistentStatusLeben_5"_s, ControlProperty::Value, true);
        auto *wizard = windows.find<LebenAssi>(u"Leben_Assi"_s);
        QVERIFY(wizard);
        auto *box = wizard->findChild<QLineEdit *>(u"TaetigkeitBox"_s);
        QVERIFY(box && box->isVisible());
        box->setFocus();

        // Each round types a letter and takes it back: two keystrokes.
        const auto round = [box] {
            QTest::keyClick(box, Qt::Key_X);
            QTest::keyClick(box, Qt::Key_Backspace);
        };
        QList<qint64> times;
        QElapsedTimer clock;
        for (int i = 0; i < 50; ++i) {
            clock.start();
            round();
            times << clock.nsecsElapsed() / 2;
        }
        std::sort(times.begin(), times.end());
        qInfo("one keystroke over %lld rounds: median %.2f ms, 90th percentile %.2f ms", qint64(times.size()),
              double(times.at(times.size() / 2)) / 1e6, double(times.at(times.size() * 9 / 10)) / 1e6);
        QBENCHMARK {
            round();
        }
        QVERIFY(wizard->previewEditor()->plainText().contains(u"Tätigkeit 20"_s));

        // Where the time goes: the pane's import and layout of the preview, the first pass
        // counted for the caret and the scratch file written; the rest is the generator and
        // the event.
        const QString file = platform.paths.tempDocument(Paths::TempDocument::TXTLeben);
        QFile preview(file);
        QVERIFY(preview.open(QIODevice::ReadOnly));
        const QByteArray rtf = preview.readAll();
        RichTextEditor *pane = wizard->previewEditor();
        const auto median = [&clock](const std::function<void()> &step) {
            QList<qint64> t;
            for (int i = 0; i < 30; ++i) {
                clock.start();
                step();
                t << clock.nsecsElapsed();
            }
            std::sort(t.begin(), t.end());
            return double(t.at(t.size() / 2)) / 1e6;
        };
        const double previewMs = median([&] { ctx.previews->cvPreview(u"L51001"_s, QString()); });
        const double load = median([&] { pane->setRtf(rtf); });
        const double count = median([&] { RichDocument::plainTextLength(rtf); });
        const double write = median([&] {
            if (!AtomicFile::writeScratch(file, rtf))
                qWarning("the preview file could not be written");
        });
        qInfo("of which the preview %.2f ms: pane import and layout %.2f ms, the first pass counted for the caret "
              "%.2f ms, the file written %.2f ms",
              previewMs, load, count, write);
        windows.unloadAll();
    }
};

QTEST_MAIN(BenchCvWizard)
#include "bench_cvwizard.moc"
