#include "ProgramFixture.h"
#include "WindowFit.h"
#include "WindowSteps.h"

#include "app/ProgramMain.h"
#include "session/ui/QtFileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// The patterns of each entry of a dialog's filter, in the program's own notation
// "Bilder (*.jpg;*.png)|*.jpg;*.png|alle (*.*)|*.*".
QList<QStringList> offeredPatterns(const QString &filter)
{
    QList<QStringList> entries;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 1; i < parts.size(); i += 2)
        entries << parts.at(i).split(u';', Qt::SkipEmptyParts);
    return entries;
}

bool matches(const QString &file, const QStringList &patterns)
{
    for (const QString &pattern : patterns) {
        if (pattern == u"*.*" || file.endsWith(pattern.mid(1), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The names the dialog's file list shows.
QStringList listed(const QFileDialog &dialog)
{
    QStringList names;
    const auto *view = dialog.findChild<QListView *>(u"listView"_s);
    if (!view || !view->model())
        return names;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        names << model->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
}

} // namespace

// Every file dialog of the program, as a user reaches it, shows Qt's own dialog's list of the
// files its filters offer.
class TestFileDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyDialogListsItsFiles_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("caption"); // of the dialog the steps open last, "" for none
        const Steps cv{u"file:muster"_s, u"click:AusgabeLebenslaufButton"_s};
        const Steps coverSheet{u"file:muster"_s, u"click:AusgabeDeckblattButton"_s};
        QTest::newRow("open data file") << Steps{u"action:MenueDatenOeffnen"_s} << u"Datei öffnen"_s;
        QTest::newRow("earlier text from the main window") << Steps{u"action:MenueDruckenvorhanden"_s} << QString();
        QTest::newRow("save data file as") << Steps{u"file:muster"_s, u"action:MenueSpeichernUnter"_s} << QString();
        // Only a new application asks where to save it at the end.
        QTest::newRow("save at the end") << Steps{u"show:Ende"_s, u"click:Ja"_s}
                                         << u"Speichern unter"_s;
        QTest::newRow("existing application from the welcome dialog")
            << Steps{u"show:NeuAlt"_s, u"click:Command2"_s, u"click:VorhandeneBewerbungButton"_s} << QString();
        QTest::newRow("attachments of the online application")
            << Steps{u"file:muster"_s, u"show:OnlineBewerbung"_s, u"click:OnlineBewerbungWeiter"_s,
                     u"click:OnlineBewerbungWeiter"_s, u"click:StellenangebotOptionNein"_s, u"click:Einleitung1Option"_s, u"click:OnlineBewerbungWeiter"_s,
                     u"click:OnlineBewerbungWeiter"_s,
                     u"click:AnhangCommand"_s}
            << u"Anhänge auswählen"_s;
        QTest::newRow("PDF conversion source") << Steps{u"show:PDF_Form"_s, u"click:Command1"_s}
                                               << u"Datei für die PDF-Erstellung laden"_s;
        QTest::newRow("PDF conversion target")
            << Steps{u"show:PDF_Form"_s, u"answer:rtf/cv_final.rtf"_s, u"click:Command1"_s} << u"PDF-Datei speichern"_s;
        QTest::newRow("earlier text from the output window")
            << (cv + Steps{u"click:btnOeffnen"_s}) << u"Früheren Bewerbungstext öffnen"_s;
        QTest::newRow("picture in the output window") << (cv + Steps{u"action:popBild"_s}) << u"Bild einfügen"_s;
        QTest::newRow("text saved as") << (cv + Steps{u"action:popSpeichernUnter"_s})
                                       << u"Bewerbungstext speichern unter"_s;
        QTest::newRow("text saved as PDF") << (cv + Steps{u"action:popSpeichernPDF"_s}) << QString();
        QTest::newRow("photo on the cover sheet") << (coverSheet + Steps{u"click:BildEinfuegenButton"_s})
                                                  << u"Lichtbild einfügen"_s;
        QTest::newRow("signature on the CV") << (cv + Steps{u"click:UnterschriftEinfuegenButton"_s})
                                                      << u"Unterschrift einfügen"_s;
        QTest::newRow("own background picture") << (cv + Steps{u"click:btnEigenesBildEinfuegen"_s})
                                                << u"Eigenes Hintergrundbild einfügen"_s;
    }

    // In a folder with one file of each kind the dialog offers (and one of a kind it does not),
    // each filter lists exactly the files of its kinds.
    void everyDialogListsItsFiles()
    {
        QFETCH(Steps, steps);
        QFETCH(QString, caption);
        ProgramFixture p;
        p.start();
        for (const QString &step : steps) {
            WindowSteps::take(p, step);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY2(!p.dialogs.requests.isEmpty(), "no file dialog opened");
        const FileDialogs::Request request = p.dialogs.requests.constLast();
        if (!caption.isEmpty())
            QCOMPARE(request.caption, caption);
        const QList<QStringList> entries = offeredPatterns(request.filter);
        QVERIFY2(!entries.isEmpty(), qPrintable(request.filter));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QStringList files{u"Datei.xyz"_s};
        for (const QStringList &patterns : entries) {
            for (const QString &pattern : patterns) {
                if (pattern != u"*.*")
                    files << u"Datei"_s + pattern.mid(1);
            }
        }
        files.removeDuplicates();
        for (const QString &name : std::as_const(files)) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        FileDialogs::Request shown = request;
        shown.folder = folder.path();
        QtFileDialogs::prepare(dialog, shown, p.dialogs.kinds.constLast());
        dialog.show();
        // A dialog the program gives no title of its own says what it does, never shows the
        // executable's name.
        const QString title = p.dialogs.kinds.constLast() == FileDialogs::Kind::Save ? u"Speichern unter"_s : u"Öffnen"_s;
        QCOMPARE(dialog.windowTitle(), caption.isEmpty() && request.caption.isEmpty() ? title : request.caption);
        QCOMPARE(dialog.nameFilters().size(), entries.size());
        for (qsizetype i = 0; i < entries.size(); ++i) {
            QStringList expected;
            for (const QString &name : std::as_const(files)) {
                if (matches(name, entries.at(i)))
                    expected << name;
            }
            expected.sort();
            dialog.selectNameFilter(dialog.nameFilters().at(i));
            QTRY_COMPARE(listed(dialog), expected);
        }
    }
};

KD_WINDOW_FIT_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
