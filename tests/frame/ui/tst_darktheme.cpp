#include "ProgramFixture.h"
#include "WindowFit.h"
#include "WindowSteps.h"

#include "app/ProgramMain.h"
#include "frame/main/ui/Vantor.h"
#include "session/ui/ElidingButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// A dark desktop theme, as a user's desktop sets it before the program starts.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35);
    const QColor text(0xee, 0xee, 0xee);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        p.setColor(group, QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::BrightText, Qt::red);
        p.setColor(group, QPalette::Light, QColor(0x50, 0x50, 0x50));
        p.setColor(group, QPalette::Midlight, QColor(0x45, 0x45, 0x45));
        p.setColor(group, QPalette::Mid, QColor(0x2b, 0x2b, 0x2b));
        p.setColor(group, QPalette::Dark, QColor(0x20, 0x20, 0x20));
        p.setColor(group, QPalette::Shadow, Qt::black);
        p.setColor(group, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::Link, QColor(0x7a, 0xb8, 0xff));
        p.setColor(group, QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    }
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::Window, window);
    p.setColor(QPalette::Disabled, QPalette::Button, window);
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    return p;
}

// The text a widget shows in its palette's colour: labels with plain text, captions of buttons
// and options, entry boxes. Rich text takes its colours from its markup, which it sets along
// with the face of its own.
bool showsPaletteText(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().trimmed().isEmpty()
            && (label->textFormat() == Qt::PlainText
                || (label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text())));
    // A tool button shows its text where it has no icon (the slot bars' numbers).
    if (const auto *tool = qobject_cast<const QToolButton *>(w);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
        return false;
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return !button->text().trimmed().isEmpty();
    return qobject_cast<const QLineEdit *>(w);
}

// The colour most of the widget's place in the window's picture shows: its face as painted,
// whoever paints it (the widget, a parent's style sheet, a panel's palette). Shades of a gradient
// count as one colour, their mean.
QColor paintedFace(const QImage &shot, const QRect &place)
{
    struct Shades
    {
        int count = 0;
        qint64 red = 0, green = 0, blue = 0;
    };
    QHash<int, Shades> buckets;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            Shades &s = buckets[(qRed(pixel) >> 4) << 8 | (qGreen(pixel) >> 4) << 4 | qBlue(pixel) >> 4];
            ++s.count;
            s.red += qRed(pixel);
            s.green += qGreen(pixel);
            s.blue += qBlue(pixel);
        }
    }
    Shades most;
    for (const Shades &s : std::as_const(buckets)) {
        if (s.count > most.count)
            most = s;
    }
    return most.count ? QColor(int(most.red / most.count), int(most.green / most.count), int(most.blue / most.count)) : QColor();
}

// The contrast of two colours as the web's accessibility guidelines measure it: the relative
// luminances of the lighter and the darker, each plus 0.05, divided.
double contrastRatio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kReadable = 4.5;

// Every shown, usable text of `window` whose colour reads below 4.5 : 1 on its face.
QStringList unreadable(QWidget *window)
{
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shot.devicePixelRatio();
    QStringList found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled() || !showsPaletteText(w))
            continue;
        const QRect shown = w->visibleRegion().boundingRect().translated(w->mapTo(window, QPoint()));
        // Inside a button's frame, where its face shows.
        const int frame = qobject_cast<QPushButton *>(w) ? 3 : 0;
        const QRect place = QRect(shown.topLeft() * ratio, shown.size() * ratio)
                                .intersected(shot.rect())
                                .adjusted(frame, frame, -frame, -frame);
        if (place.width() < 4 || place.height() < 4)
            continue;
        const QColor text = w->palette().color(w->foregroundRole());
        const QColor face = paintedFace(shot, place);
        const double contrast = contrastRatio(text, face);
        if (contrast < kReadable)
            found << u"%1 „%2“: %3 on %4, %5 : 1"_s.arg(w->objectName(), WindowFit::shownText(w).left(40), text.name(),
                                                      face.name(), QString::number(contrast, 'f', 1));
    }
    return found;
}

// The key Alt is pressed with for the caption's marked letter; none without a mark.
Qt::Key markedKey(const QString &caption)
{
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? Qt::Key_unknown : Qt::Key(key[0].key());
}

// Records the buttons Alt and their key reach, without running what the button does.
class ShortcutCatcher : public QObject
{
public:
    QObject *reached = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        reached = watched;
        return true;
    }
};

// Buttons of `window` without a key of their own, keys two shown buttons (or a button and a
// menu) share, and keys that do not reach their button.
QStringList keyFaults(QWidget *window)
{
    QStringList found;
    QHash<Qt::Key, QString> owners;
    if (auto *bar = window->findChild<QMenuBar *>()) {
        for (QAction *action : bar->actions()) {
            if (action->isVisible())
                owners.insert(markedKey(action->text()), u"menu "_s + action->text());
        }
    }
    ShortcutCatcher catcher;
    QList<QPushButton *> buttons;
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        // A button that shows a name the user typed (a file, a user) shows it as written; a
        // caption without letters ("?") has none to mark.
        if (button->window() != window || !button->isVisible() || qobject_cast<ElidingButton *>(button)
            || !std::any_of(button->text().cbegin(), button->text().cend(), [](QChar c) { return c.isLetterOrNumber(); }))
            continue;
        const QString name = button->objectName() + u" „"_s + WindowFit::shownText(button) + u'“';
        const Qt::Key key = markedKey(button->text());
        if (key == Qt::Key_unknown) {
            found << name + u": no key"_s;
            continue;
        }
        if (owners.contains(key)) {
            found << name + u": its key is that of "_s + owners.value(key);
            continue;
        }
        owners.insert(key, name);
        if (button->isEnabled())
            buttons << button;
    }
    // The keys go to the active window: one the program keeps over this one (the welcome
    // dialog over the main window) takes them, as it does for the user.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window) || QApplication::activeWindow() != window)
        return found;
    for (QPushButton *button : std::as_const(buttons)) {
        catcher.reached = nullptr;
        button->installEventFilter(&catcher);
        QTest::keyClick(window, markedKey(button->text()), Qt::AltModifier);
        button->removeEventFilter(&catcher);
        if (catcher.reached != button)
            found << button->objectName() + u": Alt+"_s + QKeySequence(markedKey(button->text())).toString()
                         + u" does not reach it"_s
                         + (catcher.reached ? u" but "_s + catcher.reached->objectName() + u' ' + QString::fromLatin1(catcher.reached->metaObject()->className()) : QString());
    }
    return found;
}

} // namespace

// A dark desktop theme leaves every text of every window readable, and every button of a window
// answers a key of its own.
class TestDarkTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyWindowReadsAndAnswersKeys_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Steps>("steps");
        for (const WindowSteps::WizardStep &state : WindowSteps::everyState())
            QTest::newRow(qPrintable(state.tag)) << state.window << state.steps;
    }
    void everyWindowReadsAndAnswersKeys()
    {
        QFETCH(QString, window);
        QFETCH(Steps, steps);
        ProgramFixture p;
        QWidget *widget = WindowSteps::reach(p, window, steps);
        if (!widget)
            return;
        WindowFit::waitUntilSettled(widget);
        WindowFit::saveShot(widget, u"dark "_s + QString::fromLatin1(QTest::currentDataTag()));
        const QStringList dark = unreadable(widget);
        QVERIFY2(dark.isEmpty(), qPrintable(u"unreadable:\n    "_s + dark.join(u"\n    "_s)));
        const QStringList keys = keyFaults(widget);
        QVERIFY2(keys.isEmpty(), qPrintable(u"keys:\n    "_s + keys.join(u"\n    "_s)));
    }

    // The panel the first end of a run shows over the main window reads as the window does.
    void exitPanelReads()
    {
        ProgramFixture p;
        QWidget *main = WindowSteps::reach(p, WindowNames::Vantor, {u"file:muster"_s, u"action:MenueEnde"_s});
        if (!main)
            return;
        auto *panel = main->findChild<QWidget *>(u"FeedbackPicture"_s);
        QVERIFY(panel && panel->isVisible());
        WindowFit::waitUntilSettled(main);
        WindowFit::saveShot(main, u"dark Vantor exit panel"_s);
        const QStringList dark = unreadable(main);
        QVERIFY2(dark.isEmpty(), qPrintable(u"unreadable:\n    "_s + dark.join(u"\n    "_s)));
        const QStringList keys = keyFaults(main);
        QVERIFY2(keys.isEmpty(), qPrintable(u"keys:\n    "_s + keys.join(u"\n    "_s)));
        // Its check box too answers a key no button of the window takes, and Alt with it ticks it.
        auto *check = panel->findChild<QCheckBox *>(u"FeedbackAnzeigeCheck"_s);
        QVERIFY(check && check->isVisible());
        const Qt::Key key = markedKey(check->text());
        QVERIFY2(key != Qt::Key_unknown, qPrintable(check->text()));
        for (QAbstractButton *other : main->findChildren<QAbstractButton *>()) {
            if (other != check && other->isVisible() && other->window() == main)
                QVERIFY2(markedKey(other->text()) != key, qPrintable(check->text() + u" and "_s + other->text()));
        }
        if (auto *bar = main->findChild<QMenuBar *>()) {
            for (QAction *action : bar->actions())
                QVERIFY2(!action->isVisible() || markedKey(action->text()) != key, qPrintable(action->text()));
        }
        const bool before = check->isChecked();
        QTest::keyClick(main, key, Qt::AltModifier);
        QTRY_COMPARE(check->isChecked(), !before);
    }

    // Each caption of the main window's menu bar has a key of its own, each menu opens with Alt
    // and that key, and within a menu each entry has a key of its own.
    void menusOpenByKey()
    {
        ProgramFixture p;
        QWidget *main = WindowSteps::reach(p, WindowNames::Vantor, {});
        if (!main)
            return;
        // The welcome dialog over the main window takes the keys while it is open.
        p.windows.unload(WindowNames::NeuAlt);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        auto *bar = main->findChild<QMenuBar *>();
        QVERIFY(bar);
        QHash<Qt::Key, QString> captions;
        for (QAction *title : bar->actions()) {
            if (!title->isVisible() || title->isSeparator())
                continue;
            const Qt::Key key = markedKey(title->text());
            QVERIFY2(key != Qt::Key_unknown, qPrintable(title->text()));
            QVERIFY2(!captions.contains(key), qPrintable(title->text() + u" and "_s + captions.value(key)));
            captions.insert(key, title->text());
            QMenu *menu = title->menu();
            if (!menu)
                continue;
            QTest::keyClick(main, key, Qt::AltModifier);
            QVERIFY2(waitFor([menu] { return menu->isVisible(); }), qPrintable(title->text()));
            menu->close();
            QVERIFY(waitFor([menu] { return !menu->isVisible(); }));
            QHash<Qt::Key, QString> entries;
            for (QAction *entry : menu->actions()) {
                if (entry->isSeparator() || !entry->isVisible())
                    continue;
                const Qt::Key entryKey = markedKey(entry->text());
                QVERIFY2(entryKey != Qt::Key_unknown, qPrintable(title->text() + u": "_s + entry->text() + u" has no key"_s));
                QVERIFY2(!entries.contains(entryKey),
                         qPrintable(title->text() + u": "_s + entry->text() + u" and "_s + entries.value(entryKey)));
                entries.insert(entryKey, entry->text());
            }
        }
    }
};

int main(int argc, char *argv[])
{
    WindowFit::useLaptopScreen();
    QApplication app(argc, argv);
    // The desktop's theme is there before the program sets its own look: on a desktop its
    // platform theme paints (the GTK theme with a dark variant), elsewhere a dark palette
    // stands in for it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME")) {
        QApplication::setPalette(darkPalette());
    } else if (QApplication::palette().color(QPalette::Window).lightness() >= 128) {
        qCritical("the desktop's dark theme (%s) did not load", qgetenv("QT_QPA_PLATFORMTHEME").constData());
        return 1;
    }
    applyProgramLook(app);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestDarkTheme tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_darktheme.moc"
