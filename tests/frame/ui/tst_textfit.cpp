#include "ProgramFixture.h"

#include "session/WindowNames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextDocument>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// A visible widget that shows text to read: labels with text and buttons with a caption.
QString shownText(const QWidget *w)
{
    if (!w->isVisible())
        return {};
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
            return {};
        return label->text();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return {};
}

// Why the widget's text does not fit its rectangle, or nothing.
QString clipped(const QWidget *w)
{
    const QString text = shownText(w);
    if (text.trimmed().isEmpty())
        return {};
    const QFontMetrics fm(w->font());
    QString plain = text;
    plain.remove(u'&');
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        const QRect area = label->contentsRect();
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height() + 1)
                return u"wraps beyond its height"_s;
            return {};
        }
        int widest = 0;
        const QStringList lines = plain.split(u'\n');
        for (const QString &line : lines)
            widest = qMax(widest, fm.horizontalAdvance(line));
        if (widest > area.width() + 1)
            return u"text %1 px, room %2 px"_s.arg(widest).arg(area.width());
        if (int(lines.size()) * fm.height() > area.height() + 2)
            return u"%1 lines, room %2 px high"_s.arg(lines.size()).arg(area.height());
        return {};
    }
    const int needed = w->sizeHint().width();
    const int textWidth = fm.horizontalAdvance(plain);
    if (textWidth > w->width() || (qobject_cast<const QAbstractButton *>(w) && needed > w->width() + 8))
        return u"caption needs %1 px, has %2 px"_s.arg(needed).arg(w->width());
    if (fm.height() > w->height() + 2)
        return u"caption %1 px high, has %2 px"_s.arg(fm.height()).arg(w->height());
    return {};
}

// Texts of one window that are clipped or lie over another text of the same parent.
QStringList faults(QWidget *window)
{
    QStringList found;
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        // A control under another (the focus sink under a frame) is not seen.
        if (!w->isVisibleTo(window) || !w->isVisible() || w->visibleRegion().isEmpty())
            continue;
        if (const QString why = clipped(w); !why.isEmpty())
            found << u"%1 „%2“: %3"_s.arg(w->objectName(), shownText(w).left(30), why);
    }
    for (QWidget *a : all) {
        if (shownText(a).trimmed().isEmpty())
            continue;
        for (QWidget *b : all) {
            if (a >= b || b->parentWidget() != a->parentWidget() || shownText(b).trimmed().isEmpty())
                continue;
            if (a->geometry().intersects(b->geometry()))
                found << u"%1 overlaps %2"_s.arg(a->objectName(), b->objectName());
        }
    }
    return found;
}

} // namespace

// No text of the frame's windows is cut off or drawn over another, at the program's font.
class TestTextFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QFont font(u"Liberation Sans"_s, 9);
        QApplication::setFont(font);
    }

    void framesTextsFit_data()
    {
        QTest::addColumn<QString>("name");
        // The frame's windows; the wizards and the output window have tests of their own.
        for (const QString &name : WindowNames::all()) {
            static const QStringList others = {u"Leben_Assi"_s, u"Schreiben_Assi"_s, u"DritteSeite"_s, u"DECK"_s,
                                               u"TextausgabeForm"_s};
            if (!others.contains(name))
                QTest::newRow(qPrintable(name)) << name;
        }
    }
    void framesTextsFit()
    {
        QFETCH(QString, name);
        ProgramFixture p;
        p.start();
        auto *window = dynamic_cast<QWidget *>(p.windows.load(name));
        if (!window || !window->isWindow())
            QSKIP("not a window of its own");
        if (!window->isVisible())
            p.windows.find(name)->showWindow();
        if (!p.windows.isLoaded(name) || !window->isVisible())
            QSKIP("closes itself when shown alone");
        const QStringList found = faults(window);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n    "_s)));
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
