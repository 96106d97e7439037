#include "ProgramFixture.h"

#include "frame/DateiOeffnen.h"
#include "frame/StatusPanelTables.h"
#include "session/WindowNames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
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

// Where the widget draws its text, in its parent's coordinates; a text wider than its control
// counts as clipped, not here.
QRect textRect(const QWidget *w);
QRect drawnRect(const QWidget *w)
{
    QString plain = shownText(w);
    plain.remove(u'&');
    const QFontMetrics fm(w->font());
    const QSize size(fm.horizontalAdvance(plain.trimmed()), fm.height());
    QRect area = w->rect();
    Qt::Alignment alignment = Qt::AlignCenter;
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        area = label->contentsRect();
        alignment = label->alignment();
    } else if (qobject_cast<const QRadioButton *>(w) || qobject_cast<const QCheckBox *>(w)) {
        QStyleOptionButton option;
        option.initFrom(w);
        const bool radio = qobject_cast<const QRadioButton *>(w);
        area = w->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                          &option, w);
        // The option circle or box belongs to the caption: nothing may cover it either.
        const QRect indicator = w->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, w);
        const QRect text = QStyle::alignedRect(w->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, size, area);
        return (indicator.isValid() ? text.united(indicator) : text).translated(w->pos());
    } else if (qobject_cast<const QAbstractButton *>(w)) {
        // A push button's whole face shows.
        return w->geometry();
    }
    return QStyle::alignedRect(w->layoutDirection(), alignment, size, area).translated(w->pos());
}
QRect textRect(const QWidget *w)
{
    return drawnRect(w) & w->geometry();
}

// A control that shows a picture and no text: a done mark, a line, an image.
bool isPicture(const QWidget *w)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text().isEmpty() && !qobject_cast<const QPushButton *>(w);
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text().isEmpty() && !label->pixmap().isNull();
    if (const auto *frame = qobject_cast<const QFrame *>(w))
        return frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine;
    return false;
}

// Texts of one window that are clipped or lie over another text of the same parent, and
// pictures drawn over a text.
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
            // Rows may touch (the status panel's entries overlap by design); their texts may not.
            if (textRect(a).intersects(textRect(b)))
                found << u"%1 overlaps %2"_s.arg(a->objectName(), b->objectName());
        }
        for (QWidget *b : all) {
            if (b->parentWidget() == a->parentWidget() && b->isVisible() && isPicture(b)
                && b->geometry().intersects(textRect(a)))
                found << u"picture %1 over the text of %2"_s.arg(b->objectName(), a->objectName());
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
            QVERIFY(QFile::copy(QStringLiteral(KD_TEST_DATA_DIR "/applications/") + file + u".kvf"_s, path));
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
            QStringList now = faults(panel);
            // Every shown entry of the panel lies inside the panel, none cut off at its edge.
            for (auto *entry : panel->findChildren<QRadioButton *>()) {
                if (entry->isVisibleTo(panel) && !entry->parentWidget()->rect().contains(textRect(entry)))
                    now << u"%1 outside its panel"_s.arg(entry->objectName());
            }
            for (const QString &fault : std::as_const(now))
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

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
