#include "ProgramFixture.h"
#include "WindowFit.h"
#include "TestSupport.h"

#include "app/ProgramMain.h"
#include "frame/files/DateiOeffnen.h"
#include "frame/panels/StatusPanelTables.h"
#include "session/WindowNames.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

// No text of the main window's status panel is cut off or drawn over another, at the program's font.
class TestTextFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The status panel of loaded applications (loaded one after another, the later one bringing
    // back the entries a pupils' file hid): every document opened in turn, then the window
    // minimised and restored.
    void statusPanelTextsFit_data()
    {
        QTest::addColumn<QStringList>("files");
        for (const char *file : {"muster", "absolvent", "berufserfahren", "schuelerin"})
            QTest::newRow(file) << QStringList{QString::fromLatin1(file)};
        QTest::newRow("schuelerin, then muster") << QStringList{u"schuelerin"_s, u"muster"_s};
        QTest::newRow("muster, then schuelerin") << QStringList{u"muster"_s, u"schuelerin"_s};
    }
    void statusPanelTextsFit()
    {
        QFETCH(QStringList, files);
        ProgramFixture p;
        p.start();
        Vantor *vantor = p.vantor();
        QVERIFY(vantor);
        vantor->resize(1200, 800);
        vantor->show();
        QVERIFY(QDir().mkpath(p.paths().datenOrdner()));
        for (const QString &file : std::as_const(files)) {
            const QString path = p.paths().datenOrdner() + file + u".kvf"_s;
            QFile::remove(path);
            QVERIFY(QFile::copy(test::dataPath(u"applications/"_s) + file + u".kvf"_s, path));
            p.state.app.file.AktuelleDatenDatei = path;
            QVERIFY(DateiOeffnen::Oeffnen(p.ctx, {DateiOeffnen::Source::RecentEntry}).loaded);
            if (file != files.last()) {
                // The earlier application is looked at before the next one comes.
                if (auto *cv = vantor->findChild<QRadioButton *>(u"AssistentStatus_0"_s))
                    cv->click();
            }
        }
        auto *panel = vantor->findChild<QWidget *>(u"Border"_s);
        QVERIFY(panel);

        QStringList found;
        const auto check = [&](const QString &when) {
            // Every shown entry of the panel lies inside the panel, none cut off at its edge.
            const QStringList now = WindowFit::textFaults(panel);
            for (const QString &fault : now)
                found << when + u": "_s + fault;
        };
        check(u"loaded"_s);
        for (int d = 0; d < 4; ++d) {
            auto *entry = vantor->findChild<QRadioButton *>(StatusPanelTables::entryName(PanelArray::Dokument, d));
            if (!entry || !entry->isVisible())
                continue;
            entry->click();
            check(entry->text());
        }
        vantor->showMinimized();
        vantor->showNormal();
        check(u"restored"_s);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n    "_s)));
    }
};

KD_WINDOW_FIT_MAIN(TestTextFit)
#include "tst_textfit.moc"
