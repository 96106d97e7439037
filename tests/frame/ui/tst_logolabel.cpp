#include "frame/main/ui/LogoLabel.h"

#include "WindowFit.h"

#include <QImage>
#include <QLabel>
#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

const QString kLogo = u"<div style='font-size:30pt; font-weight:bold; color:#1a3d6e;'>KARVOLIN"
                      "<span style='color:#c0601f;'>DEXAMORA</span></div>"
                      "<div style='font-size:12pt; color:#4a5d78;'>Bewerbung schreiben – Schritt für Schritt</div>"_s;

QImage imageOf(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// The main window's logo draws its rich text as a centred label does: the same pixels in a
// widget high enough for the text, in one too low for it (then from the top) and in one too
// narrow, and after its font changed.
class TestLogoLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawsAsACentredLabel_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("italic"); // the font changed to italic after a first paint
        QTest::newRow("room around") << QSize(520, 100) << false;
        QTest::newRow("odd room") << QSize(517, 101) << false;
        QTest::newRow("too low") << QSize(520, 40) << false;
        QTest::newRow("too narrow") << QSize(200, 100) << false;
        QTest::newRow("font changed") << QSize(520, 100) << true;
    }
    void drawsAsACentredLabel()
    {
        QFETCH(QSize, size);
        QFETCH(bool, italic);
        QWidget parent;
        parent.setAutoFillBackground(true);
        parent.resize(size);
        QLabel label(kLogo, &parent);
        label.setAlignment(Qt::AlignCenter);
        label.setWordWrap(false);
        label.setGeometry(QRect(QPoint(), size));
        LogoLabel logo(kLogo, &parent);
        logo.setGeometry(QRect(QPoint(), size));
        label.hide();
        logo.hide();
        const QImage empty = imageOf(parent);
        logo.show();
        if (italic) {
            (void)imageOf(parent); // laid out with the font it had
            QFont font = logo.font();
            font.setItalic(true);
            label.setFont(font);
            logo.setFont(font);
        }
        const QImage logoImage = imageOf(parent);
        logo.hide();
        label.show();
        const QImage labelImage = imageOf(parent);
        QVERIFY(labelImage != empty);
        QCOMPARE(logoImage, labelImage);
    }

    // The window walk's text check reads the logo as it reads a label: its words, and a logo cut
    // by a room too narrow or too low for it.
    void windowWalkSeesTheLogo_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("cut");
        QTest::newRow("room around") << QSize(520, 100) << false;
        QTest::newRow("too narrow") << QSize(200, 100) << true;
        QTest::newRow("too low") << QSize(520, 40) << true;
    }
    void windowWalkSeesTheLogo()
    {
        QFETCH(QSize, size);
        QFETCH(bool, cut);
        QWidget window;
        window.resize(size);
        auto *logo = new LogoLabel(kLogo, &window);
        logo->setObjectName(u"LogoImage"_s);
        logo->setGeometry(QRect(QPoint(), size));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(test::WindowFit::shownText(logo), u"KARVOLINDEXAMORA\nBewerbung schreiben – Schritt für Schritt"_s);
        const QStringList found = test::WindowFit::textFaults(&window);
        QCOMPARE(found.join(u' ').contains(u"LogoImage"_s), cut);
    }
};

QTEST_MAIN(TestLogoLabel)
#include "tst_logolabel.moc"
