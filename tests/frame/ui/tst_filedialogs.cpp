#include "ProgramFixture.h"
#include "WindowFit.h"
#include "WindowSteps.h"

#include "app/ProgramMain.h"
#include "session/ui/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QStyle>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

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

// Starts the program and takes the steps, the last of which opens a file dialog; false (the
// test failed) where a step or the dialog failed.
bool openedDialog(ProgramFixture &p, const Steps &steps)
{
    p.start();
    for (const QString &step : steps) {
        WindowSteps::take(p, step);
        if (QTest::currentTestFailed())
            return false;
    }
    if (p.dialogs.requests.isEmpty())
        QTest::qFail("no file dialog opened", __FILE__, __LINE__);
    return !p.dialogs.requests.isEmpty();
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
        QTest::newRow("earlier text from the main window") << Steps{u"action:MenueDruckenvorhanden"_s}
                                                            << u"Früheren Bewerbungstext öffnen"_s;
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
        if (!openedDialog(p, steps))
            return;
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

    // Every save dialog of a text or a data file, given a name without its extension, writes
    // the file with it; a text's dialog proposes the document's name. Qt's own dialog adds the
    // extension to a name typed without one before it asks about an existing file.
    void everySaveAddsItsExtension_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("last");       // the step that opens the save dialog
        QTest::addColumn<QStringList>("written"); // the extensions of the files written
        QTest::addColumn<QString>("proposed");   // the proposed name (the name box's), "" where a step chooses it
        const Steps cv{u"file:muster"_s, u"click:AusgabeLebenslaufButton"_s};
        const Steps letter{u"file:muster"_s, u"click:AusgabeAnschreibenButton"_s};
        QTest::newRow("CV saved as") << cv << u"action:popSpeichernUnter"_s << QStringList{u".rtf"_s}
                                     << u"Lebenslauf_Thomas_Mustermann.rtf"_s;
        QTest::newRow("CV saved as PDF") << cv << u"action:popSpeichernPDF"_s << QStringList{u".pdf"_s, u".rtf"_s}
                                         << u"Lebenslauf_Thomas_Mustermann.pdf"_s;
        QTest::newRow("letter saved as") << letter << u"action:popSpeichernUnter"_s << QStringList{u".rtf"_s}
                                         << u"Anschreiben_Mittelhessische_Fahrzeugteile_GmbH.rtf"_s;
        QTest::newRow("PDF conversion") << Steps{u"show:PDF_Form"_s, u"answer:rtf/cv_final.rtf"_s} << u"click:Command1"_s
                                        << QStringList{u".pdf"_s} << u"cv_final.pdf"_s;
        QTest::newRow("data file saved as") << Steps{u"file:muster"_s} << u"action:MenueSpeichernUnter"_s
                                            << QStringList{u".kvf"_s} << QString();
    }
    void everySaveAddsItsExtension()
    {
        QFETCH(Steps, steps);
        QFETCH(QString, last);
        QFETCH(QStringList, written);
        QFETCH(QString, proposed);
        ProgramFixture p;
        p.start();
        // The letter over the sample goes on without the ratings its jobs lack.
        p.asker.responder = [](const Prompt &prompt) -> std::optional<Prompt::Answer> {
            if (prompt.text.contains(u"nicht bewertet"_s))
                return Prompt::Answer::No;
            return std::nullopt;
        };
        for (const QString &step : steps) {
            WindowSteps::take(p, step);
            if (QTest::currentTestFailed())
                return;
        }
        // A name with a dot and umlauts, typed without the extension.
        const QString base = p.paths().eigeneDateienPfad() + u"/Bäcker Groß v2.1"_s;
        p.dialogs.paths.enqueue(base);
        const qsizetype before = p.dialogs.requests.size();
        WindowSteps::take(p, last);
        QTRY_VERIFY(p.dialogs.paths.isEmpty());
        QVERIFY(p.dialogs.requests.size() > before);
        const FileDialogs::Request request = p.dialogs.requests.constLast();
        QCOMPARE(p.dialogs.kinds.constLast(), FileDialogs::Kind::Save);
        if (!proposed.isEmpty())
            QCOMPARE(request.fileName, proposed);
        for (const QString &extension : written)
            QTRY_VERIFY2(QFileInfo::exists(base + extension), qPrintable(base + extension));
        QVERIFY2(!QFileInfo::exists(base), "a file without its extension");

        // Qt's dialog, a name typed without the extension and Enter.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        FileDialogs::Request shown = request;
        shown.folder = folder.path();
        shown.fileName.clear();
        QtFileDialogs::prepare(dialog, shown, FileDialogs::Kind::Save);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, test::HangLimitMs));
        auto *name = dialog.findChild<QLineEdit *>(u"fileNameEdit"_s);
        QVERIFY(name);
        name->setFocus();
        name->insert(u"Lebenslauf Bäcker Groß"_s);
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedFiles(), QStringList{folder.filePath(u"Lebenslauf Bäcker Groß"_s + written.constFirst())});
    }

    // Qt's dialog reads a name typed with double quotes as a list of names and would save under
    // one of them, or in another folder: the save refuses the name and says why, and a name
    // without them is saved as typed.
    void quotedNamesAreRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("quoted word inside") << u"Bewerbung \"Firma\" Test"_s;
        QTest::newRow("quoted name with a folder") << u"\"../Andere/Firma\""_s;
        QTest::newRow("two quoted names") << u"\"Firma\" \"Muster\""_s;
        QTest::newRow("a single quote mark") << u"Firma \"Muster"_s;
    }
    void quotedNamesAreRefused()
    {
        QFETCH(QString, typed);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkdir(u"Andere"_s));
        QVERIFY(QDir(folder.path()).mkdir(u"Daten"_s));
        QFile(folder.filePath(u"Daten/Firma.kvf"_s)).open(QIODevice::WriteOnly);
        FileDialogs::Request request;
        request.folder = folder.filePath(u"Daten"_s);
        request.filter = u"Karvolindexamora (*.kvf)|*.kvf|alle (*.*)|*.*"_s;
        QtFileDialog dialog(nullptr, request, FileDialogs::Kind::Save);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, test::HangLimitMs));
        auto *name = dialog.findChild<QLineEdit *>(u"fileNameEdit"_s);
        QVERIFY(name);

        // The refusal is a message box of its own, answered here.
        QStringList told;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&told] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                told << box->text();
                box->accept();
            }
        });
        answer.start(20);
        name->setFocus();
        name->setText(typed);
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(told, QStringList{QtFileDialog::quoteRefusal()});
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());

        // The same name without the quotes is saved as typed.
        QtFileDialog again(nullptr, request, FileDialogs::Kind::Save);
        again.setOption(QFileDialog::DontUseNativeDialog);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again, test::HangLimitMs));
        auto *plain = again.findChild<QLineEdit *>(u"fileNameEdit"_s);
        QVERIFY(plain);
        plain->setFocus();
        plain->setText(QString(typed).remove(u'"'));
        QTest::keyClick(plain, Qt::Key_Return);
        QTRY_COMPARE(again.result(), int(QDialog::Accepted));
        QCOMPARE(told.size(), 1);
        QCOMPARE(again.selectedFiles().size(), 1);
        QVERIFY2(!again.selectedFiles().constFirst().contains(u'"'), qPrintable(again.selectedFiles().constFirst()));
    }

    // A dialog for a photo, a signature or a background picture starts in the desktop's
    // pictures folder, in the home folder where there is none: never in the program's working
    // folder.
    void pictureDialogsStartInThePictures_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<bool>("picturesFolder");
        const Steps cv{u"file:muster"_s, u"click:AusgabeLebenslaufButton"_s};
        const Steps coverSheet{u"file:muster"_s, u"click:AusgabeDeckblattButton"_s};
        const QList<std::pair<const char *, Steps>> dialogs = {
            {"photo on the cover sheet", coverSheet + Steps{u"click:BildEinfuegenButton"_s}},
            {"signature on the CV", cv + Steps{u"click:UnterschriftEinfuegenButton"_s}},
            {"own background picture", cv + Steps{u"click:btnEigenesBildEinfuegen"_s}},
        };
        for (const auto &[name, steps] : dialogs) {
            QTest::newRow(qPrintable(QString::fromLatin1(name) + u", pictures folder"_s)) << steps << true;
            QTest::newRow(qPrintable(QString::fromLatin1(name) + u", none"_s)) << steps << false;
        }
    }
    void pictureDialogsStartInThePictures()
    {
        QFETCH(Steps, steps);
        QFETCH(bool, picturesFolder);
        const QString pictures = QDir::homePath() + u"/Pictures"_s;
        // Made and removed here only in the test's own home.
        QVERIFY2(qEnvironmentVariable("HOME").contains(u"kd-test-home"_s), "runs in a temporary home only");
        if (picturesFolder)
            QVERIFY(QDir().mkpath(pictures));
        else
            QVERIFY(!QFileInfo::exists(pictures) || QDir().rmdir(pictures));
        ProgramFixture p;
        if (!openedDialog(p, steps))
            return;
        QtFileDialog dialog(nullptr, p.dialogs.requests.constLast(), p.dialogs.kinds.constLast());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(dialog.directory().absolutePath(), picturesFolder ? pictures : QDir::homePath());
    }

    // The list of Qt's own dialog shows every column's caption and texts whole, in German:
    // size, type and date as wide as they need, the names in the room left.
    void columnsShowTheirTexts()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const QString &name : {u"Lebenslauf_Thomas_Mustermann_Stadtwerke.rtf"_s, u"Bewerbung Stadtwerke Musterstadt.kvf"_s,
                                    u"Passfoto.jpg"_s}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(123456, 'x'));
        }
        FileDialogs::Request request;
        request.folder = folder.path();
        request.caption = u"Datei öffnen"_s;
        request.filter = u"alle (*.*)|*.*"_s;
        QtFileDialog dialog(nullptr, request, FileDialogs::Kind::Open);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::Detail);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, test::HangLimitMs));
        auto *view = dialog.findChild<QTreeView *>(u"treeView"_s);
        QVERIFY(view && view->isVisible());
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 3);
        QHeaderView *header = view->header();
        // Every date and size is known once the list has settled.
        QTRY_VERIFY(!view->model()->index(0, 3, view->rootIndex()).data().toString().isEmpty());
        QTest::qWait(50);
        WindowFit::saveShot(&dialog, u"file dialog columns"_s);
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const QString caption = view->model()->headerData(column, Qt::Horizontal).toString();
            int needed = header->sectionSizeHint(column);
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
                const QModelIndex index = view->model()->index(row, column, view->rootIndex());
                const QString text = index.data().toString();
                // The text, the icon of a name and the margins the style keeps around a text.
                const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
                const int icon = column == 0 ? view->iconSize().width() + margins : 0;
                needed = std::max(needed, view->fontMetrics().horizontalAdvance(text) + icon + margins);
            }
            QVERIFY2(header->sectionSize(column) >= needed,
                     qPrintable(u"%1: %2 px of %3"_s.arg(caption).arg(header->sectionSize(column)).arg(needed)));
        }
        // The columns fill the list, none beyond it.
        QVERIFY(header->length() <= view->viewport()->width() + 1);
        // The places on the left show their names whole.
        auto *places = dialog.findChild<QListView *>(u"sidebar"_s);
        QVERIFY(places && places->isVisible());
        for (int row = 0; row < places->model()->rowCount(); ++row) {
            const QModelIndex place = places->model()->index(row, 0);
            QVERIFY2(places->visualRect(place).right() < places->viewport()->width()
                         && places->fontMetrics().horizontalAdvance(place.data().toString()) + places->iconSize().width()
                                <= places->viewport()->width(),
                     qPrintable(place.data().toString()));
        }
    }
};

KD_WINDOW_FIT_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
