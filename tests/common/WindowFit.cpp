#include "WindowFit.h"

#include "frame/main/ui/LogoLabel.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/ui/ElidingButton.h"
#include "session/ui/ElidingLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOption>
#include <QTextDocument>
#include <QTabBar>
#include <QTest>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace kd::test::WindowFit {

namespace {

// The room a title bar gives its icon, its buttons and its paddings beside the title, in bar
// heights; and the bar's height where no window manager draws one.
constexpr int kTitleBarHeights = 6;
constexpr int kTitleBar = 22;

// A caption as the user reads it: "&&" shows one "&", a single "&" marks the shortcut.
QString withoutShortcutMarks(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text.at(i);
    }
    return shown;
}

bool isRichLabel(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
           || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The rich text a label or the logo shows, or a null text where it shows none.
QString richText(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w); label && isRichLabel(label))
        return label->text();
    if (const auto *logo = dynamic_cast<const LogoLabel *>(w))
        return logo->html();
    return {};
}

// An entry box: its whole face holds text the user types.
bool isEntryBox(const QWidget *w)
{
    if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
        || qobject_cast<const RichTextEditor *>(w))
        return true;
    // The line edit inside a combo or spin box is part of that box.
    if (qobject_cast<const QLineEdit *>(w))
        return !qobject_cast<const QComboBox *>(w->parentWidget())
               && !qobject_cast<const QAbstractSpinBox *>(w->parentWidget());
    return false;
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

QSize textSize(const QWidget *w, const QString &text)
{
    const QFontMetrics fm(w->font());
    if (const QString rich = richText(w); !rich.isNull()) {
        QTextDocument doc;
        doc.setDefaultFont(w->font());
        doc.setDocumentMargin(0);
        doc.setHtml(rich);
        return doc.size().toSize();
    }
    int widest = 0;
    const QStringList lines = text.split(u'\n');
    for (const QString &line : lines)
        widest = qMax(widest, fm.horizontalAdvance(line));
    return {widest, int(lines.size()) * fm.height()};
}

// The longest word of a text in the widget's font: a wrapping label cannot break inside it.
int longestWord(const QWidget *w, const QString &text)
{
    const QFontMetrics fm(w->font());
    int widest = 0;
    const QStringList words = text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    for (const QString &word : words)
        widest = qMax(widest, fm.horizontalAdvance(word));
    return widest;
}

QStyleOptionButton buttonOption(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
    }
    return option;
}

// Where a group box draws its title; empty without one.
QRect groupTitle(const QGroupBox *box)
{
    if (box->title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const QFontMetrics fm(box->font());
    // The style gives the label the text's width at most; a narrow box cuts it.
    return QRect(label.topLeft(), QSize(fm.horizontalAdvance(withoutShortcutMarks(box->title())), label.height()));
}

// Where the text sits inside the widget's own rectangle.
QRect textArea(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        const int m = label->margin();
        return label->contentsRect().adjusted(m, m, -m, -m);
    }
    const QStyleOptionButton option = qobject_cast<const QAbstractButton *>(w)
                                          ? buttonOption(static_cast<const QAbstractButton *>(w))
                                          : QStyleOptionButton();
    if (qobject_cast<const QRadioButton *>(w))
        return w->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, w);
    if (qobject_cast<const QCheckBox *>(w))
        return w->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, w);
    if (qobject_cast<const QPushButton *>(w))
        return w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w);
    if (qobject_cast<const QToolButton *>(w))
        return w->rect().adjusted(2, 2, -2, -2);
    return w->rect();
}

// The room a button's icon takes beside its caption.
int iconRoom(const QWidget *w)
{
    const auto *button = qobject_cast<const QAbstractButton *>(w);
    if (!button || button->icon().isNull())
        return 0;
    if (const auto *tool = qobject_cast<const QToolButton *>(w);
        tool && tool->toolButtonStyle() != Qt::ToolButtonTextBesideIcon)
        return 0;
    return button->iconSize().width() + 4;
}

// Where the widget draws its text (and option circle), in its own coordinates.
QRect drawnRect(const QWidget *w)
{
    if (const auto *box = qobject_cast<const QGroupBox *>(w))
        return groupTitle(box);
    if (isEntryBox(w) || qobject_cast<const QPushButton *>(w) || qobject_cast<const QToolButton *>(w)
        || qobject_cast<const QTabBar *>(w))
        return w->rect();
    const QString text = shownText(w);
    const QRect area = textArea(w);
    QSize size = textSize(w, text);
    size.rwidth() += iconRoom(w);
    Qt::Alignment alignment = dynamic_cast<const LogoLabel *>(w) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        alignment = label->alignment();
        if (label->wordWrap()) {
            size.setWidth(qMin(size.width(), area.width()));
            size.setHeight(qMax(size.height(), label->heightForWidth(label->width())));
        }
    }
    QRect rect = QStyle::alignedRect(w->layoutDirection(), alignment, size, area);
    if (qobject_cast<const QRadioButton *>(w) || qobject_cast<const QCheckBox *>(w)) {
        // The option circle or box belongs to the caption: nothing may cover it either.
        const QStyleOptionButton option = buttonOption(static_cast<const QAbstractButton *>(w));
        const bool radio = qobject_cast<const QRadioButton *>(w);
        const QRect indicator = w->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, w);
        if (indicator.isValid())
            rect = rect.united(indicator);
    }
    return rect;
}

// Why the widget's text does not fit its rectangle, or nothing.
QString clipped(const QWidget *w)
{
    if (const auto *box = qobject_cast<const QGroupBox *>(w)) {
        const QRect title = groupTitle(box);
        if (title.right() > box->rect().right() - 2 || title.left() < 0)
            return u"title %1 px, room %2 px"_s.arg(title.width()).arg(box->width());
        return {};
    }
    if (const auto *tabs = qobject_cast<const QTabBar *>(w)) {
        // Tabs the strip cannot show at once are hidden behind its scroll arrows.
        for (const QToolButton *arrow : tabs->findChildren<QToolButton *>()) {
            if (arrow->isVisible())
                return u"%1 tabs behind scroll arrows"_s.arg(tabs->count());
        }
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect tab = tabs->tabRect(i);
            if (tabs->isTabVisible(i) && !tabs->rect().contains(tab))
                return u"tab \"%1\" beyond the strip"_s.arg(withoutShortcutMarks(tabs->tabText(i)));
        }
        return {};
    }
    const QString text = shownText(w);
    if (text.trimmed().isEmpty() || isEntryBox(w))
        return {};
    const QRect area = textArea(w);
    if (qobject_cast<const ElidingButton *>(w) || qobject_cast<const ElidingLabel *>(w)) {
        // A text of any length may be shortened, with "…" and the whole text under the pointer.
        const auto *button = qobject_cast<const ElidingButton *>(w);
        const QString shown = button ? button->shownText() : static_cast<const ElidingLabel *>(w)->shownText();
        if (QFontMetrics(w->font()).horizontalAdvance(shown) > area.width() + 1)
            return u"shortened text still wider than its room"_s;
        if (shown != text && (!shown.contains(u'…') || w->toolTip() != text))
            return u"shortened without „…“ or without the whole text as its tip"_s;
        return {};
    }
    const QSize size = textSize(w, text);
    const int width = size.width() + iconRoom(w);
    if (const auto *label = qobject_cast<const QLabel *>(w); label && label->wordWrap()) {
        if (label->heightForWidth(label->width()) > label->height() + 1)
            return u"wraps beyond its height (%1 px, room %2 px)"_s.arg(label->heightForWidth(label->width()))
                .arg(label->height());
        if (!isRichLabel(label) && longestWord(w, text) > area.width() + 1)
            return u"a word of %1 px, room %2 px"_s.arg(longestWord(w, text)).arg(area.width());
        return {};
    }
    if (const auto *tool = qobject_cast<const QToolButton *>(w); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return {};
    if (width > area.width() + 1)
        return u"text %1 px, room %2 px"_s.arg(width).arg(area.width());
    if (size.height() > area.height() + 2 && !qobject_cast<const QToolButton *>(w))
        return u"text %1 px high, room %2 px"_s.arg(size.height()).arg(area.height());
    return {};
}

// The part of `rect` (in w's coordinates) that w's parents up to `root` show, in root's
// coordinates; `cutBy` names the first parent that cuts it other than a scrolling view.
QRect shownPart(const QWidget *w, QRect rect, const QWidget *root, QString *cutBy = nullptr)
{
    QRect inRoot = QRect(w->mapTo(root, rect.topLeft()), rect.size());
    for (const QWidget *p = w; p && p != root; p = p->parentWidget()) {
        const QWidget *parent = p->parentWidget();
        if (!parent)
            break;
        const QRect parentRect(parent->mapTo(root, QPoint(0, 0)), parent->size());
        const QRect before = inRoot;
        inRoot &= parentRect;
        const bool scrolls = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
        if (cutBy && cutBy->isEmpty() && before != inRoot && !scrolls)
            *cutBy = parent->objectName().isEmpty() ? QString::fromLatin1(parent->metaObject()->className())
                                                    : parent->objectName();
        if (scrolls)
            return inRoot; // what lies out of a scrolling view is reached by scrolling
    }
    return inRoot;
}

QString describe(const QWidget *w)
{
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const QString text = shownText(w).simplified();
    return text.isEmpty() ? name : u"%1 „%2“"_s.arg(name, text.left(30));
}

// A control the user sees: neither hidden, nor a focus sink of a pixel, nor wholly under
// another control (panels that lie over each other as alternatives).
bool isShown(const QWidget *w, const QWidget *root)
{
    return w->isVisibleTo(root) && w->isVisible() && w->width() > 2 && w->height() > 2 && !w->visibleRegion().isEmpty();
}

// Columns of a table too narrow for their heading or for a short entry (a postcode, a date):
// longer entries may end in "…".
QStringList tableFaults(const QTableView *view)
{
    QStringList found;
    const QAbstractItemModel *model = view->model();
    if (!model)
        return found;
    const QFontMetrics cellFont(view->font());
    const QFontMetrics headFont(view->horizontalHeader()->font());
    for (int c = 0; c < model->columnCount(); ++c) {
        if (view->isColumnHidden(c) || view->columnWidth(c) <= 0)
            continue;
        const int width = view->columnWidth(c);
        const QString heading = model->headerData(c, Qt::Horizontal).toString();
        if (view->horizontalHeader()->isVisible() && headFont.horizontalAdvance(heading) + 12 > width)
            found << u"%1: column „%2“ %3 px, heading needs %4 px"_s.arg(view->objectName(), heading).arg(width).arg(
                headFont.horizontalAdvance(heading) + 12);
        for (int r = 0; r < std::min(model->rowCount(), 50); ++r) {
            const QString entry = model->index(r, c).data().toString();
            if (entry.isEmpty() || entry.size() > 12 || cellFont.horizontalAdvance(entry) + 8 <= width)
                continue;
            found << u"%1: column „%2“ %3 px cuts „%4“"_s.arg(view->objectName(), heading).arg(width).arg(entry);
            break;
        }
    }
    return found;
}

// The window with the frame the window manager drew around it, as the window system reports the
// frame now (QWidget keeps a frame it learned before the window manager framed the window).
QRect framed(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? window->geometry().marginsAdded(handle->frameMargins()) : window->frameGeometry();
}

} // namespace

bool onDesktop()
{
    return qEnvironmentVariable("QT_QPA_PLATFORM") == u"xcb";
}

void waitUntilPlaced(QWidget *window)
{
    if (!onDesktop())
        return;
    (void)QTest::qWaitForWindowExposed(window);
    (void)QTest::qWaitFor([window] { return framed(window).top() < window->geometry().top(); });
    // Qt learns the frame before the window manager's placement: until that arrives (seconds later
    // on a busy machine, more than ten seconds under a whole suite on all cores) the window seems
    // to lie at the screen's corner with its title bar above it. A window that stays outside
    // the screen waits the hang limit, then fails where the test looks.
    if (const QScreen *screen = window->screen())
        (void)test::waitFor([window, screen] { return screen->availableGeometry().contains(framed(window)); });
}

void waitUntilSettled(QWidget *window)
{
    if (!onDesktop())
        return;
    waitUntilPlaced(window);
    // A window that sizes or places itself after its show asks the window manager for the new
    // geometry, which arrives later on a busy machine: it is looked at once it holds.
    QRect last = framed(window);
    for (int unchanged = 0, tries = 0; unchanged < 4 && tries < 60; ++tries) {
        QTest::qWait(50);
        unchanged = framed(window) == last ? unchanged + 1 : 0;
        last = framed(window);
    }
    QCoreApplication::processEvents();
}

void useLaptopScreen()
{
    // On the desktop run the X server's screen is the laptop's already.
    if (onDesktop())
        return;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    const QString path = dir + u"/kd-laptop-screen-%1.json"_s.arg(QCoreApplication::applicationPid());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                      "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})");
        file.close();
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
}

QString shownText(const QWidget *w)
{
    if (const QString rich = richText(w); !rich.isNull()) {
        QTextDocument doc;
        doc.setHtml(rich);
        return doc.toPlainText();
    }
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->buddy() ? withoutShortcutMarks(label->text()) : label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return withoutShortcutMarks(button->text());
    if (const auto *box = qobject_cast<const QGroupBox *>(w))
        return withoutShortcutMarks(box->title());
    if (const auto *tabs = qobject_cast<const QTabBar *>(w)) {
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << withoutShortcutMarks(tabs->tabText(i));
        return captions.join(u" | "_s);
    }
    if (const auto *line = qobject_cast<const QLineEdit *>(w))
        return line->text().isEmpty() ? line->placeholderText() : line->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->currentText();
    return {};
}

QRect textRect(const QWidget *w, const QWidget *root)
{
    return shownPart(w, drawnRect(w) & w->rect(), root);
}

QStringList textFaults(QWidget *root)
{
    QStringList found;
    QList<QWidget *> texts;
    QList<QWidget *> pictures;
    const QList<QWidget *> all = root->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (!isShown(w, root))
            continue;
        if (const auto *table = qobject_cast<const QTableView *>(w))
            found << tableFaults(table);
        // A box the user is not typing in shows the beginning of a text longer than the box, as
        // the user reads it, not the end where filling it left the cursor.
        if (const auto *line = qobject_cast<const QLineEdit *>(w); line && !line->hasFocus() && line->cursorPosition() > 0
            && line->fontMetrics().horizontalAdvance(line->displayText()) > line->contentsRect().width() - 8)
            found << u"%1: shows the end of its text"_s.arg(describe(w));
        // A page view shows its page's whole width: no line of the page is cut at the view's edge.
        if (const auto *pages = qobject_cast<const RichTextEditor *>(w)) {
            const double page = RichDocument::toUnits(pages->document().pageSetup().paperWidth) * pages->zoom() / 100.0;
            if (page > pages->viewport()->width() + 1)
                found << u"%1: page %2 px wide, view %3 px"_s.arg(describe(w)).arg(qRound(page)).arg(pages->viewport()->width());
        }
        // A tool bar too short for its commands hides the rest behind its extension button.
        if (const auto *bar = qobject_cast<const QToolBar *>(w)) {
            const auto *extension = bar->findChild<QToolButton *>(u"qt_toolbar_ext_button"_s, Qt::FindDirectChildrenOnly);
            if (extension && extension->isVisible())
                found << u"%1: commands behind the extension button"_s.arg(describe(w));
        }
        const bool hasText = isEntryBox(w) || !shownText(w).trimmed().isEmpty();
        if (isPicture(w))
            pictures << w;
        if (!hasText)
            continue;
        // Hidden wholly inside a scrolling view or under its parents' edges: not seen.
        if (textRect(w, root).isEmpty())
            continue;
        texts << w;
        if (const QString why = clipped(w); !why.isEmpty())
            found << u"%1: %2"_s.arg(describe(w), why);
        QString cutBy;
        const QRect drawn = drawnRect(w) & w->rect();
        const QRect shown = shownPart(w, drawn, root, &cutBy);
        if (!cutBy.isEmpty() && shown.size() != drawn.size())
            found << u"%1: cut by the edge of %2"_s.arg(describe(w), cutBy);
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QWidget *a = texts.at(i);
        const QRect ra = textRect(a, root);
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const QWidget *b = texts.at(j);
            // A control inside another is no second text, but a group box's title is.
            if ((a->isAncestorOf(b) && !qobject_cast<const QGroupBox *>(a))
                || (b->isAncestorOf(a) && !qobject_cast<const QGroupBox *>(b)))
                continue;
            if (ra.intersects(textRect(b, root)))
                found << u"%1 overlaps %2"_s.arg(describe(a), describe(b));
        }
        for (const QWidget *picture : std::as_const(pictures)) {
            if (picture == a || picture->isAncestorOf(a) || a->isAncestorOf(picture))
                continue;
            if (shownPart(picture, picture->rect(), root).intersects(ra))
                found << u"picture %1 over the text of %2"_s.arg(describe(picture), describe(a));
        }
    }
    return found;
}

QStringList faults(QWidget *window)
{
    QStringList found;
    if (QScreen *screen = window->screen(); screen && window->isVisible()) {
        const QRect available = screen->availableGeometry();
        const QRect frame = framed(window);
        if (!available.contains(frame))
            found << u"window %1x%2 at (%3, %4) outside the screen's %5x%6"_s.arg(frame.width())
                         .arg(frame.height())
                         .arg(frame.x())
                         .arg(frame.y())
                         .arg(available.width())
                         .arg(available.height());
    }
    if (const QString title = titleFault(window); !title.isEmpty())
        found << title;
    found << textFaults(window);
    return found;
}

QString titleFault(const QWidget *window)
{
    if (!window->isWindow() || window->windowTitle().isEmpty())
        return {};
    // On the desktop run openbox draws the title in the font the run names; offscreen the
    // program's font, bold and a point larger, stands in.
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() + 1);
    if (const QString named = qEnvironmentVariable("KD_DESKTOP_TITLE_FONT"); !named.isEmpty()) {
        font = QFont(named.section(u' ', 0, -2));
        font.setPointSizeF(named.section(u' ', -1).toDouble());
    }
    font.setBold(true);
    const QRect frame = framed(window);
    const int bar = window->geometry().top() - frame.top();
    // Measured with openbox's Clearlooks theme at 8 and 10 pt: its text engine lays a title out
    // up to 5 % wider than Qt measures it, and the icon, the three buttons and the paddings take
    // 5.2 to 5.7 times the bar's height.
    const int needed = QFontMetrics(font).horizontalAdvance(window->windowTitle()) * 21 / 20
                       + kTitleBarHeights * (bar > 0 ? bar : kTitleBar);
    const int width = frame.width();
    if (needed <= width)
        return {};
    return u"title „%1“ needs %2 px, window %3 px"_s.arg(window->windowTitle()).arg(needed).arg(width);
}

QStringList ampersandFaults(QWidget *root, const QString &typed)
{
    const QString marker = typed.section(u'&', 0, 0).trimmed();
    QStringList found;
    const auto check = [&](const QString &where, const QString &shown) {
        if (shown.contains(marker) && !shown.contains(typed))
            found << u"%1 shows „%2“"_s.arg(where, shown.simplified());
    };
    check(u"the title of "_s + root->objectName(), root->windowTitle());
    QList<QWidget *> all = root->findChildren<QWidget *>();
    all.prepend(root);
    for (QWidget *w : std::as_const(all)) {
        // A menu is read when it opens; every other control while it shows.
        if (!w->isVisible() && !qobject_cast<const QMenu *>(w))
            continue;
        // An entry box shows its text as it is, and may hold it changed on purpose (a file name).
        if (!isEntryBox(w))
            check(describe(w), shownText(w));
        if (const auto *tabs = qobject_cast<const QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                check(u"tab of "_s + describe(w), withoutShortcutMarks(tabs->tabText(i)));
        }
        if (const auto *box = qobject_cast<const QGroupBox *>(w))
            check(describe(w), withoutShortcutMarks(box->title()));
        for (const QAction *action : w->actions()) {
            if (qobject_cast<const QMenu *>(w) || qobject_cast<const QMenuBar *>(w) || qobject_cast<const QToolBar *>(w))
                check(u"entry of "_s + describe(w), withoutShortcutMarks(action->text()));
        }
    }
    return found;
}

void saveShot(QWidget *window, const QString &name)
{
    const QString dir = qEnvironmentVariable("KD_WINDOW_SHOTS");
    if (dir.isEmpty() || !window)
        return;
    QDir().mkpath(dir);
    QString file = name;
    file.replace(QRegularExpression(u"[^A-Za-z0-9_.-]+"_s), u"_"_s);
    // On the desktop run the screen's picture shows the title bar the window manager draws.
    QPixmap picture;
    if (onDesktop() && window->isWindow() && window->screen()) {
        const QRect frame = framed(window);
        picture = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    } else {
        picture = window->grab();
    }
    picture.save(dir + u'/' + file + u".png"_s);
}

} // namespace kd::test::WindowFit
