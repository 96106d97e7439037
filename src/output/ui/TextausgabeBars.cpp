// The output window's menu bar and its tool bars: the formatting keys, the font boxes and the zoom.
#include "output/ui/TextausgabeBars.h"

#include "output/EditorCommandTable.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/ui/FlowLayout.h"
#include "session/ui/ProgramIcons.h"
#include "session/ui/StandardKeys.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QHash>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace kd {

namespace {

using EditorCommandTable::Action;

// The icon of a key of the tool bar by its icon-theme name, from the program's own icons. Null for
// the keys that show a short sign instead.
QIcon toolIcon(const QString &key)
{
    // The table is built on the first call and kept for later ones. Keys are compared letter by
    // letter, umlauts and capitals included, so a key must be spelled exactly as in
    // EditorCommandTable or its button falls back to text.
    static const QHash<QString, QString> names = {
        {QStringLiteral("btnNeu"), QStringLiteral("view-refresh")},
        {QStringLiteral("btnÖffnen"), QStringLiteral("document-open")},
        {QStringLiteral("btnSpeichern"), QStringLiteral("document-save")},
        {QStringLiteral("btnDrucken"), QStringLiteral("document-print")},
        {QStringLiteral("btnAusschneiden"), QStringLiteral("edit-cut")},
        {QStringLiteral("btnKopieren"), QStringLiteral("edit-copy")},
        {QStringLiteral("btnEinfügen"), QStringLiteral("edit-paste")},
        {QStringLiteral("btnUndo"), QStringLiteral("edit-undo")},
        {QStringLiteral("btnRedo"), QStringLiteral("edit-redo")},
        {QStringLiteral("btnFett"), QStringLiteral("format-text-bold")},
        {QStringLiteral("btnKursiv"), QStringLiteral("format-text-italic")},
        {QStringLiteral("btnUnterstrichen"), QStringLiteral("format-text-underline")},
        {QStringLiteral("btnLinks"), QStringLiteral("format-justify-left")},
        {QStringLiteral("btnMittig"), QStringLiteral("format-justify-center")},
        {QStringLiteral("btnRechts"), QStringLiteral("format-justify-right")},
        {QStringLiteral("btnBlock"), QStringLiteral("format-justify-fill")},
        {QStringLiteral("btnEinzug"), QStringLiteral("format-indent-more")},
        {QStringLiteral("btnEinzugzurück"), QStringLiteral("format-indent-less")},
    };
    // A key outside the table gives a null icon, and buildToolBars takes that as the sign to show
    // text. "btnFett" gets the icon "format-text-bold", while "btnBullits" is not listed and comes
    // back null.
    const auto name = names.constFind(key);
    return name == names.cend() ? QIcon() : ProgramIcons::icon(*name);
}

// The short sign of a key of the tool bar that has no icon; its caption is its tool tip.
QString toolSign(const QString &key)
{
    // None of these keys has an entry in toolIcon, so their buttons end up text-only and the sign
    // is what the user sees.
    static const QHash<QString, QString> signs = {
        {QStringLiteral("btnNummerierung"), QStringLiteral("1.")},
        {QStringLiteral("btnBullits"), QStringLiteral("•")},
        {QStringLiteral("btnHintergrundfarbe"), QStringLiteral("ab")},
        {QStringLiteral("btnSchriftfarbe"), QStringLiteral("A")},
        {QStringLiteral("btnSteuerzeichen"), QStringLiteral("¶")},
    };
    // An unknown key gives an empty string, which buildToolBars tests for before it falls back to
    // the key's own text.
    return signs.value(key);
}

} // namespace

// The QObject base is initialised first and reads host.window before host is moved into m_host.
// After the move only m_host may be used, also in the builders called below.
TextausgabeBars::TextausgabeBars(Host host)
    : QObject(host.window)
    , m_host(std::move(host))
{
    m_menuBar = buildMenuBar();
    m_toolBars = buildToolBars();
}

// The bars are children of the window and not of this object, so no widget is deleted here. The
// connections use this object as their context and end with it.
TextausgabeBars::~TextausgabeBars() = default;

// Each menu becomes a tool button with a popup, because the bar is a QToolBar and not a QMenuBar.
QWidget *TextausgabeBars::buildMenuBar()
{
    auto *bar = new QToolBar(m_host.window);
    bar->setObjectName(QStringLiteral("Coolbar"));
    for (const EditorCommandTable::Menu &menu : EditorCommandTable::menus()) {
        auto *dropDown = new QToolButton(bar);
        dropDown->setText(menu.caption);
        // The trimmed caption goes into the object name, so blanks used to space the captions do
        // not get into it: " Datei " would give "MenueDatei".
        dropDown->setObjectName(u"Menue" + menu.caption.trimmed());
        dropDown->setPopupMode(QToolButton::InstantPopup);
        // QToolButton::setMenu does not take ownership of the menu, so the button is made its
        // parent to delete it.
        auto *popup = new QMenu(dropDown);
        for (const EditorCommandTable::Key &key : menu.items) {
            // A separator is a QAction too and gets its object name like the other entries, but
            // the loop leaves it there, without a command or a shortcut.
            QAction *action = key.action == Action::Separator ? popup->addSeparator() : popup->addAction(key.text);
            action->setObjectName(EditorCommandTable::objectName(key.key));
            if (key.action == Action::Separator)
                continue;
            // The lambda holds its own copy of the key, since the loop's reference is gone when
            // the entry is chosen. The true tells the window that the command came from the menu;
            // the tool bar's buttons pass false.
            connect(action, &QAction::triggered, this, [this, key] { m_host.runKey(key, true); });
            giveStandardKey(action, key.key);
        }
        dropDown->setMenu(popup);
        bar->addWidget(dropDown);
    }
    // The background switches of the bar have no action in this window.
    QAction *off = bar->addAction(QStringLiteral("   Hintergrund AUS"));
    off->setObjectName(QStringLiteral("btnHintergrundAUS"));
    off->setVisible(false);
    QAction *on = bar->addAction(QStringLiteral("   Hintergrund EIN"));
    on->setObjectName(QStringLiteral("btnHintergrundEIN"));
    return bar;
}

// Looks the entry up in two tables and sets shortcuts for a match; an entry in neither table stays
// without one. An entry must not be in both, since the window's table is asked first and would
// win.
void TextausgabeBars::giveStandardKey(QAction *action, const QString &key)
{
    // The window's commands answer their keys wherever the focus is in the window; the editing
    // commands the editor answers itself, so their menu entries only show the key.
    static const QHash<QString, QKeySequence::StandardKey> windowKeys = {
        {QStringLiteral("popÖffnen"), QKeySequence::Open},       {QStringLiteral("popSpeichern"), QKeySequence::Save},
        {QStringLiteral("popSpeichernUnter"), QKeySequence::SaveAs}, {QStringLiteral("popDrucken"), QKeySequence::Print},
        {QStringLiteral("popSuchen"), QKeySequence::Find},       {QStringLiteral("popErsetzen"), QKeySequence::Replace},
    };
    static const QHash<QString, QKeySequence::StandardKey> editorKeys = {
        {QStringLiteral("popRückgängig"), QKeySequence::Undo},   {QStringLiteral("popWiederherstellen"), QKeySequence::Redo},
        {QStringLiteral("popKopieren"), QKeySequence::Copy},     {QStringLiteral("popAusschneiden"), QKeySequence::Cut},
        {QStringLiteral("popEinfügen"), QKeySequence::Paste},    {QStringLiteral("popMarkieren"), QKeySequence::SelectAll},
        {QStringLiteral("popFett"), QKeySequence::Bold},         {QStringLiteral("popKursiv"), QKeySequence::Italic},
        {QStringLiteral("popUnterstrichen"), QKeySequence::Underline},
    };
    // Adding the action to the window lets its shortcut work while the popup is closed, as the
    // default shortcut context covers the whole window of a widget the action belongs to.
    if (const auto found = windowKeys.constFind(key); found != windowKeys.cend()) {
        action->setShortcuts(standardKeys(*found));
        m_host.window->addAction(action);
    } else if (const auto edit = editorKeys.constFind(key); edit != editorKeys.cend()) {
        action->setShortcuts(standardKeys(*edit));
        // This context limits the shortcut to the focused widget that holds the action, here the
        // popup. With the default context the entry could take a key such as Copy before the
        // editor sees it.
        action->setShortcutContext(Qt::WidgetShortcut);
    }
}

QWidget *TextausgabeBars::buildToolBars()
{
    // The bars wrap onto a second row where the window is too narrow for one, so that no command
    // hides behind a tool bar's extension button.
    auto *row = new QWidget(m_host.window);
    auto *layout = new FlowLayout(row, 6, 0);
    layout->setContentsMargins(0, 0, 0, 0);

    // Icons with the caption as tool tip: the captions are long, and the bar must show all
    // 25 commands on a laptop's screen.
    auto *bar = new QToolBar(row);
    bar->setObjectName(QStringLiteral("Coolbar2"));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const QList<EditorCommandTable::Key> &keys = EditorCommandTable::toolbar();
    // The index sets the group breaks, so they depend on the order of the table: keys 0 to 3 are
    // the first group, 4 to 6 the second, 7 and 8 the third, and so on to the last, which starts
    // at 23. A key inserted in the table moves the groups behind it, and these numbers must move
    // along.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const EditorCommandTable::Key &key = keys.at(i);
        // Groups: file, clipboard, undo, zoom and fonts, styles, alignment, lists, colours.
        if (i == 4 || i == 7 || i == 9 || i == 12 || i == 15 || i == 19 || i == 23)
            bar->addSeparator();
        auto *b = new QToolButton(bar);
        b->setObjectName(EditorCommandTable::objectName(key.key));
        b->setToolTip(key.key == u"btnSteuerzeichen" ? QStringLiteral("Steuerzeichen ein/aus") : key.tooltip);
        // setChecked has no effect on a button that is not checkable, so the style keys and the
        // formatting marks key need their toggle flag for showCaretFont and showFormattingMarks to
        // work.
        b->setCheckable(key.toggle);
        const QString sign = toolSign(key.key);
        // The text is the sign if there is one, else the key's own text, else its tool tip. It is
        // set for buttons with an icon as well, where the style below keeps it from showing.
        b->setText(!sign.isEmpty() ? sign : key.text.isEmpty() ? key.tooltip : key.text);
        const QIcon icon = toolIcon(key.key);
        if (icon.isNull()) {
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        } else {
            b->setIcon(icon);
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
        // A widget in a QToolBar is shown and hidden through the action addWidget returns; hiding
        // the button itself would not last.
        QAction *action = bar->addWidget(b);
        action->setVisible(!key.hidden);
        // The zoom key opens a menu and runs no command itself, so the loop goes on before runKey
        // is connected. The button is kept because showZoom writes the present zoom on it.
        if (key.action == Action::Zoom) {
            m_zoomButton = b;
            b->setPopupMode(QToolButton::InstantPopup);
            auto *zoomMenu = new QMenu(b);
            for (const auto &[zoomKey, percent] : EditorCommandTable::zoomSteps()) {
                QAction *zoom = zoomMenu->addAction(QString::number(percent) + u'%');
                zoom->setObjectName(zoomKey);
                // The percentage is copied because a structured binding cannot be captured by a
                // lambda before C++20.
                const int p = percent;
                connect(zoom, &QAction::triggered, this, [this, p] { m_host.zoom(p); });
            }
            b->setMenu(zoomMenu);
            continue;
        }
        // The signal clicked is not sent by setChecked, so showCaretFont can press and release the
        // style keys without running their commands. A checkable button has already changed its
        // state when runKey is called.
        connect(b, &QToolButton::clicked, this, [this, key] { m_host.runKey(key, false); });
    }
    layout->addWidget(bar);

    // Both boxes sit in one widget so that the wrapping layout moves them to the next row
    // together.
    auto *fonts = new QWidget(row);
    auto *fontLayout = new QHBoxLayout(fonts);
    fontLayout->setContentsMargins(0, 0, 0, 0);
    m_fontBox = new QComboBox(fonts);
    m_fontBox->setObjectName(QStringLiteral("SchriftartCombo2"));
    m_fontBox->setToolTip(QStringLiteral("Schriftart"));
    m_fontBox->addItems(EditorCommandTable::fontNames(QFontDatabase::families()));
    // A box that cannot be edited accepts setCurrentText only for an entry it has. Arial is
    // therefore put in first where the list lacks it, so the selection below always finds it.
    if (m_fontBox->findText(QStringLiteral("Arial")) < 0)
        m_fontBox->insertItem(0, QStringLiteral("Arial"));
    m_fontBox->setCurrentText(QStringLiteral("Arial"));
    // textActivated reports only the user's choice. The changes showCaretFont makes in the box do
    // not come back as a font command for the text.
    connect(m_fontBox, &QComboBox::textActivated, this, [this](const QString &family) { m_host.font(family); });
    m_sizeBox = new QComboBox(fonts);
    m_sizeBox->setObjectName(QStringLiteral("SchriftgroesseCombo"));
    m_sizeBox->setToolTip(QStringLiteral("Schriftgröße"));
    m_sizeBox->addItems(EditorCommandTable::fontSizes());
    m_sizeBox->setCurrentText(QStringLiteral("11"));
    connect(m_sizeBox, &QComboBox::textActivated, this, [this](const QString &size) { m_host.size(size.toDouble()); });
    fontLayout->addWidget(m_fontBox);
    fontLayout->addWidget(m_sizeBox);
    layout->addWidget(fonts);

    auto *wordBar = new QToolBar(row);
    wordBar->setObjectName(QStringLiteral("Coolbar1"));
    auto *word = new QToolButton(wordBar);
    word->setObjectName(QStringLiteral("btnStandardtextprogramm"));
    word->setText(QStringLiteral("Text in Ihrem Textprogramm öffnen (z.B. WORD)"));
    connect(word, &QToolButton::clicked, this, [this] { m_host.wordProcessor(); });
    wordBar->addWidget(word);
    layout->addWidget(wordBar);
    return row;
}

// Needs the button buildToolBars stored, so the tool bar's table must contain a key with the Zoom
// action. A value of 125 shows as "125%".
void TextausgabeBars::showZoom(int percent)
{
    m_zoomButton->setText(QString::number(percent) + u'%');
}

// Brings the boxes and style keys in line with the caret without calling the host, because the
// signals connected to them answer only to the user.
void TextausgabeBars::showCaretFont(const RichTextEditor::FontInfo &font)
{
    const QString family = EditorCommandTable::properCase(font.name);
    // MatchFixedString compares without regard to case, so the spelling from properCase need not
    // match the list exactly. For a font that is not in the list the box keeps its last entry.
    const int index = m_fontBox->findText(family, Qt::MatchFixedString);
    if (index >= 0)
        m_fontBox->setCurrentIndex(index);
    // The list is searched for whole numbers: 10.5 points is rounded to 11 and selects "11". A
    // size missing from the list leaves the box as it was.
    const int sizeIndex = m_sizeBox->findText(QString::number(qRound(font.pointSize)));
    if (sizeIndex >= 0)
        m_sizeBox->setCurrentIndex(sizeIndex);
    const QStringList pressed = EditorCommandTable::pressedStyleKeys(font.style);
    // Each of the three keys is set both ways, so a style the caret has left is released again.
    for (const char16_t *key : {u"btnFett", u"btnUnterstrichen", u"btnKursiv"}) {
        if (QToolButton *b = toolButton(QString::fromUtf16(key)))
            b->setChecked(pressed.contains(QString::fromUtf16(key)));
    }
}

void TextausgabeBars::showFormattingMarks(bool shown)
{
    if (QToolButton *marks = toolButton(QStringLiteral("btnSteuerzeichen")))
        marks->setChecked(shown);
}

// Searches all descendants of the window for the object name, so the name must be unique among its
// tool buttons. The result is null if there is none, which the callers check.
QToolButton *TextausgabeBars::toolButton(const QString &key) const
{
    return m_host.window->findChild<QToolButton *>(key);
}

} // namespace kd
