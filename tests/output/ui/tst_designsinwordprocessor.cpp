#include "DocumentText.h"
#include "PageInk.h"
#include "TestSupport.h"

#include "output/CoverSheetDesignFiles.h"
#include "output/DesignPictures.h"
#include "richtext/RichDocument.h"
#include "richtext/RtfPdfConverter.h"
#include "richtext/ui/RichTextEditor.h"

#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTest>

using namespace kd;
using namespace kd::test;

namespace {

// A generated document designed in the output window: a gallery background or an own picture
// washed out, the photo at the cover sheet's marker, the two lines of cover-sheet design 3, a
// signature below a letter.
struct Case
{
    QString name;
    QString file;      // under tests/data
    int background = 0; // gallery number; 0 none; -1 an own dark picture, washed out
    bool photo = false;
    bool lines = false;
    bool signature = false;
};

QList<Case> cases()
{
    return {
        {u"deckblatt1"_qs, u"coversheet/design1.rtf"_qs, 204, true, false, false},
        {u"deckblatt2"_qs, u"coversheet/design2.rtf"_qs, 203, true, false, false},
        {u"deckblatt3"_qs, u"coversheet/design3.rtf"_qs, 201, true, true, false},
        {u"lebenslauf"_qs, u"cv/final_de.rtf"_qs, 204, false, false, false},
        {u"lebenslauf_verwaschen"_qs, u"cv/final_de.rtf"_qs, -1, false, false, false},
        {u"anschreiben"_qs, u"letter/de_final.rtf"_qs, 0, false, false, true},
    };
}

// An own background picture: dark, so that at full strength it would hide the text.
QString ownPicture(const QString &folder)
{
    QImage picture(210, 297, QImage::Format_RGB32);
    picture.fill(QColor(20, 60, 140));
    const QString path = folder + u"/eigenes_bild.jpg";
    return picture.save(path) ? path : QString();
}

bool insertPicture(RichTextEditor &editor, const QString &path, int widthPixels)
{
    const std::optional<QSize> pixels = CoverSheetDesignFiles::pictureSize(path);
    const int id = pixels ? editor.insertPictureFile(path).value_or(-1) : -1;
    if (id < 0)
        return false;
    const QSize size = CoverSheetDesignFiles::shownSize(*pixels, widthPixels);
    return editor.setPictureSize(id, size.width(), size.height());
}

// Puts the case's design into the editor as the output window does.
bool design(RichTextEditor &editor, const Case &c, const QString &folder)
{
    if (c.background != 0) {
        const QString picture = c.background > 0 ? DesignPictures::ensureFile(folder + u"/", c.background).value_or(QString()) : ownPicture(folder);
        if (picture.isEmpty() || !editor.setWatermarkFile(picture, c.background < 0))
            return false;
    }
    if (c.photo) {
        // the placeholder goes, the photo stands right-aligned on the marker's line
        const QString file = folder + u"/" + c.name + u"_foto.rtf";
        if (!editor.saveFile(file) || !CoverSheetDesignFiles::removePhotoPlaceholder(file) || !editor.loadFile(file))
            return false;
        const int marker = editor.plainText().indexOf(QString::fromUtf16(CoverSheetDesignFiles::LichtbildMarke));
        if (marker < 0)
            return false;
        editor.setCaretPosition(marker + 1);
        editor.executeCommand(EditorCommand::AlignRight);
        if (!insertPicture(editor, dataPath(u"coversheet/foto.png"_qs), 150))
            return false;
    }
    if (c.lines) {
        editor.setCaretPosition(1);
        editor.insertLineObject(4700, 50, 4700, 5000);
        editor.insertLineObject(4700, 8500, 4700, 13000);
    }
    if (c.signature) {
        editor.setCaretPosition(int(editor.plainText().size()) + 1);
        editor.insertText(u"\r\n"_qs);
        if (!insertPicture(editor, dataPath(u"coversheet/unterschrift.png"_qs), 200))
            return false;
    }
    return true;
}

PageInk inkOf(const RichDocument &document, const QString &pdf)
{
    return RtfPdfConverter::writePdf(document, pdf) ? PageInk::of(pdf) : PageInk();
}

} // namespace

// A designed document saved as RTF looks the same in a word processor as in our PDF, and reads
// back into the same pages.
class TestDesignsInWordProcessor : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QHash<QString, PageInk> m_plain;    // our pages of the generated document
    QHash<QString, PageInk> m_designed; // our pages of the designed document before its save
    QHash<QString, PageInk> m_reread;   // our pages of the saved RTF read back

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftoppm"_qs).isEmpty(), "poppler-utils missing: run scripts/install-deps");
        for (const Case &c : cases()) {
            RichTextEditor editor;
            QVERIFY2(editor.loadFile(dataPath(c.file)), qPrintable(c.file));
            m_plain.insert(c.name, inkOf(editor.document(), m_dir.filePath(c.name + u"_plain.pdf")));
            QVERIFY2(design(editor, c, m_dir.path()), qPrintable(c.name));
            m_designed.insert(c.name, inkOf(editor.document(), m_dir.filePath(c.name + u"_designed.pdf")));
            const QString rtf = m_dir.filePath(c.name + u".rtf");
            QVERIFY(editor.saveFile(rtf));
            RichDocument reread;
            QVERIFY(reread.load(rtf));
            m_reread.insert(c.name, inkOf(reread, m_dir.filePath(c.name + u"_reread.pdf")));
        }
    }

    void designShowsAndReadsBack_data()
    {
        QTest::addColumn<QString>("name");
        for (const Case &c : cases())
            QTest::newRow(qPrintable(c.name)) << c.name;
    }

    // The design adds ink to the page, and the saved RTF read back by our reader gives the same
    // pages as the document had before its save.
    void designShowsAndReadsBack()
    {
        QFETCH(QString, name);
        const PageInk &designed = m_designed.value(name);
        QVERIFY(!designed.pages.isEmpty());
        QVERIFY2(!designed.differences(m_plain.value(name), 0.02).isEmpty(), "the design shows on no page");
        // A washed-out background is saved as the picture washed out: its colours may come back
        // a level off the page's own blend of the picture with the sheet.
        const double tolerance = name.endsWith(u"_verwaschen") ? 0.015 : 0.002;
        const QStringList changed = m_reread.value(name).differences(designed, tolerance);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));
    }

    void sameInLibreOffice_data() { designShowsAndReadsBack_data(); }

    // LibreOffice shows the background (washed out where it is), the lines and the pictures
    // where our PDF has them.
    void sameInLibreOffice()
    {
        QFETCH(QString, name);
        static QTemporaryDir out;
        static bool converted = false;
        const QString soffice = QStandardPaths::findExecutable(u"soffice"_qs);
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        if (!converted) {
            QStringList files;
            for (const Case &c : cases())
                files << m_dir.filePath(c.name + u".rtf");
            QVERIFY(libreOfficeConvertAll(soffice, files, u"pdf"_qs, out));
            converted = true;
        }
        const PageInk theirs = PageInk::of(out.filePath(name + u".pdf"));
        const PageInk &ours = m_designed.value(name);
        QCOMPARE(theirs.pages.size(), ours.pages.size());
        const QStringList changed = theirs.differences(ours, 0.15);
        QVERIFY2(changed.isEmpty(), qPrintable(u"cells where LibreOffice's page differs from ours:\n"_qs + changed.join(u'\n')));
    }
};

QTEST_MAIN(TestDesignsInWordProcessor)
#include "tst_designsinwordprocessor.moc"
