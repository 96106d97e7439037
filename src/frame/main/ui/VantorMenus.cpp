#include "frame/main/ui/VantorMenus.h"

#include "session/AppContext.h"
#include "session/ui/ButtonKeys.h"
#include "session/ui/ProgramIcons.h"
#include "frame/panels/ui/OutputSelectorPanel.h"
#include "session/ui/StandardKeys.h"
#include "session/ui/WidgetControls.h"

#include <QAction>
#include <QEvent>
#include <QHash>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>

namespace kd {

namespace {

using Command = MenuCommands::Command;
using Row = MenuCommands::MenuRow;

// The key of a toolbar button's own command: the twin button 25 has none as its name.
constexpr const char *kCommandKey = "kdCommandKey";

void dispatch(QMainWindow &vantor, AppContext &ctx, Command command)
{
    if (command == Command::Ende)
        vantor.close();
    else
        MenuCommands::run(ctx, command);
}

// The main window takes the keyboard focus when the pointer comes over one of its toolbar's
// buttons while it is visible.
class FocusOnHover : public QObject
{
public:
    explicit FocusOnHover(QMainWindow &vantor) : QObject(&vantor), m_vantor(vantor) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Enter && m_vantor.isVisible())
            m_vantor.activateWindow();
        return QObject::eventFilter(watched, event);
    }

private:
    QMainWindow &m_vantor;
};

// The desktop's standard keys of the commands that every program has.
QKeySequence::StandardKey standardKey(Command command)
{
    switch (command) {
    case Command::NeueBewerbung:
        return QKeySequence::New;
    case Command::DatenOeffnen:
        return QKeySequence::Open;
    case Command::Speichern:
        return QKeySequence::Save;
    case Command::SpeichernUnter:
        return QKeySequence::SaveAs;
    case Command::Ende:
        return QKeySequence::Quit;
    case Command::Hilfe:
        return QKeySequence::HelpContents;
    default:
        return QKeySequence::UnknownKey;
    }
}

// Every shown entry of a menu that opens has a key of its own, its caption's own mark first,
// then the first free letter; a caption changed since (the interface language) gets one again.
void markEntryKeys(QMenu *menu)
{
    QSet<QChar> taken;
    QList<QAction *> unmarked;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible() || action->text().trimmed().isEmpty())
            continue;
        if (QKeySequence::mnemonic(action->text()).isEmpty())
            unmarked << action;
        else
            (void)ButtonKeys::markFreeKey(action->text(), taken);
    }
    for (QAction *action : std::as_const(unmarked)) {
        const QString marked = ButtonKeys::markFreeKey(action->text(), taken);
        if (marked != action->text())
            action->setText(marked);
    }
}

QMenu *menuOf(const QHash<QString, QMenu *> &menus, const QString &name)
{
    return menus.value(name + u"Liste");
}

void buildMenus(QMainWindow &vantor, AppContext &ctx, const QList<Row> &rows, QHash<QString, QMenu *> &menus,
                QMenuBar *bar, bool keys)
{
    QSet<QKeySequence::StandardKey> keyed;
    for (const Row &row : rows) {
        QMenu *parent = menuOf(menus, row.parent);
        QAction *action = nullptr;
        switch (row.kind) {
        case Row::Kind::Menu: {
            QMenu *menu = parent ? parent->addMenu(row.caption) : bar->addMenu(row.caption);
            menu->setObjectName(row.name + u"Liste");
            menus.insert(menu->objectName(), menu);
            QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { markEntryKeys(menu); });
            action = menu->menuAction();
            break;
        }
        case Row::Kind::Separator:
            action = parent->addSeparator();
            break;
        case Row::Kind::Entry: {
            QObject *owner = parent ? static_cast<QObject *>(parent) : static_cast<QObject *>(bar);
            action = new QAction(row.caption, owner);
            if (parent)
                parent->addAction(action);
            else
                bar->addAction(action);
            const Command command = row.command;
            // Each key once, on the menu bar (the context menu repeats its commands).
            if (const QKeySequence::StandardKey key = standardKey(command); keys && key != QKeySequence::UnknownKey
                                                                            && !keyed.contains(key)) {
                action->setShortcuts(standardKeys(key));
                keyed.insert(key);
            }
            QObject::connect(action, &QAction::triggered, &vantor, [&vantor, &ctx, command] { dispatch(vantor, ctx, command); });
            break;
        }
        }
        if (!row.name.isEmpty())
            action->setObjectName(row.name);
        if (!row.icon.isEmpty())
            action->setIcon(VantorMenus::icon(row.icon));
        action->setVisible(row.visible);
    }
}

void buildToolBar(QMainWindow &vantor, AppContext &ctx)
{
    auto *toolBar = new QToolBar(QStringLiteral("Symbolleiste"), &vantor);
    auto *focus = new FocusOnHover(vantor);
    toolBar->setObjectName(QStringLiteral("Toolbar"));
    toolBar->setMovable(false);
    vantor.addToolBar(Qt::TopToolBarArea, toolBar);
    vantor.insertToolBarBreak(toolBar);

    for (const MenuCommands::ToolRow &row : MenuCommands::toolBar()) {
        QAction *action = nullptr;
        switch (row.kind) {
        case MenuCommands::ToolRow::Kind::Separator:
            action = toolBar->addSeparator();
            if (!row.key.isEmpty())
                action->setObjectName(row.key);
            break;
        case MenuCommands::ToolRow::Kind::Spacer: {
            auto *spacer = new QWidget(toolBar);
            spacer->setFixedWidth(12);
            action = toolBar->addWidget(spacer);
            break;
        }
        case MenuCommands::ToolRow::Kind::Button: {
            auto *button = new QToolButton(toolBar);
            if (!row.key.isEmpty())
                button->setObjectName(row.key);
            button->setProperty(kCommandKey, row.commandKey);
            button->setText(row.text);
            button->setToolTip(row.tooltip);
            button->setIcon(VantorMenus::icon(row.icon));
            if (button->icon().isNull())
                button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            else
                // Captions under the icons keep the whole bar on a small screen (1600 px at 150 %).
                button->setToolButtonStyle(row.text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
            if (row.text.isEmpty() && button->icon().isNull())
                button->setText(row.tooltip); // no icon theme: the tooltip stands in
            button->setCheckable(row.checkable);
            button->setEnabled(row.enabled);
            if (row.bold) {
                QFont font = button->font();
                font.setBold(true);
                button->setFont(font);
            }
            if (!row.items.isEmpty()) {
                auto *menu = new QMenu(button);
                for (const MenuCommands::ToolItem &item : row.items) {
                    QAction *entry = menu->addAction(item.caption);
                    entry->setObjectName(item.key);
                    const Command command = MenuCommands::commandOfKey(item.key);
                    QObject::connect(entry, &QAction::triggered, &vantor,
                                     [&vantor, &ctx, command] { dispatch(vantor, ctx, command); });
                }
                button->setMenu(menu);
                button->setPopupMode(QToolButton::MenuButtonPopup);
            }
            const Command command = MenuCommands::commandOfKey(row.commandKey);
            if (command == Command::None && button->menu()) {
                // A drop-down button without a command of its own ("PDF") opens its list.
                QObject::connect(button, &QToolButton::clicked, button,
                                 [button] { button->menu()->popup(button->mapToGlobal(QPoint(0, button->height()))); });
            } else {
                QObject::connect(button, &QToolButton::clicked, &vantor,
                                 [&vantor, &ctx, command] { dispatch(vantor, ctx, command); });
            }
            button->installEventFilter(focus);
            action = toolBar->addWidget(button);
            break;
        }
        }
        action->setVisible(row.visible);
    }

    // The desktop's print key opens the text output, as the toolbar's print button does while
    // it is enabled (there is an application to print).
    auto *print = new QAction(QStringLiteral("Textausgabe"), &vantor);
    print->setObjectName(QStringLiteral("TextausgabeTaste"));
    print->setShortcuts(standardKeys(QKeySequence::Print));
    vantor.addAction(print);
    QObject::connect(print, &QAction::triggered, &vantor, [&vantor, &ctx] {
        const auto *output = vantor.findChild<QToolButton *>(QStringLiteral("btnOutput"));
        if (output && output->isEnabled())
            dispatch(vantor, ctx, Command::Dokumentwahl);
    });
}

// Captions and visibility of menu rows for the interface language, where they are built.
// Rows named in `unbuilt` are left out: looking them up would only miss.
void applyRowLanguage(const WidgetControls &controls, const QList<Row> &rows, const InterfaceLanguage &language,
                      const QSet<QString> &unbuilt = {})
{
    const bool english = language.englishCaptions();
    const bool german = language.EingabeSprache() == u"DE" || language.EingabeSprache().isEmpty();
    for (const Row &row : rows) {
        if (row.name.isEmpty() || unbuilt.contains(row.name))
            continue;
        QAction *action = controls.action(row.name);
        if (!action)
            continue;
        if (!row.english.isEmpty())
            action->setText(english ? row.english : row.caption);
        if (row.germanOnly)
            action->setVisible(row.visible && german);
    }
}

// The menus that hold no standard key (the keys must work before any menu was opened) and the
// context menu get their entries when they first open, when one of their entries is asked for
// by name, or after the main window's first paint: the start builds only the menu bar's titles.
constexpr char16_t kLaterMenus[] = u"kdLaterMenus";

class LaterMenus : public QObject
{
public:
    LaterMenus(QMainWindow &vantor, AppContext &ctx)
        : QObject(&vantor)
        , m_vantor(vantor)
        , m_ctx(ctx)
    {
        setObjectName(QString::fromUtf16(kLaterMenus));
    }

    void add(QMenu *menu, QList<Row> rows)
    {
        m_rows.insert(menu, std::move(rows));
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { fill(menu); });
    }
    bool holds(const QString &name) const { return menuHolding(name) != nullptr; }
    QSet<QString> unbuiltNames() const
    {
        QSet<QString> names;
        for (const QList<Row> &rows : m_rows) {
            for (const Row &row : rows)
                names.insert(row.name);
        }
        return names;
    }
    void fillFor(const QString &name)
    {
        if (QMenu *menu = menuHolding(name))
            fill(menu);
    }
    void fillAll()
    {
        while (!m_rows.isEmpty())
            fill(m_rows.begin().key());
    }

private:
    QMenu *menuHolding(const QString &name) const
    {
        if (name.isEmpty())
            return nullptr;
        for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
            for (const Row &row : it.value()) {
                if (row.name == name || (row.kind == Row::Kind::Menu && row.name + u"Liste" == name))
                    return it.key();
            }
        }
        return nullptr;
    }
    void fill(QMenu *menu)
    {
        const QList<Row> rows = m_rows.take(menu);
        if (rows.isEmpty())
            return;
        QHash<QString, QMenu *> menus;
        menus.insert(menu->objectName(), menu);
        buildMenus(m_vantor, m_ctx, rows, menus, m_vantor.menuBar(), false);
        applyRowLanguage(WidgetControls(&m_vantor), rows, m_ctx.state.language);
        markEntryKeys(menu);
    }

    QMainWindow &m_vantor;
    AppContext &m_ctx;
    QHash<QMenu *, QList<Row>> m_rows;
};

LaterMenus *laterMenus(const QMainWindow &vantor)
{
    return dynamic_cast<LaterMenus *>(
        vantor.findChild<QObject *>(QString::fromUtf16(kLaterMenus), Qt::FindDirectChildrenOnly));
}

// Side-bar controls that some commands press; the side bar comes with its own subsystem.
// Other windows pop it up through AppWindow::popupContextMenu.
void popupMausmenue(QWidget &vantor, const QPoint &globalPos)
{
    if (auto *menu = vantor.findChild<QMenu *>(QStringLiteral("MausmenueListe")))
        menu->popup(globalPos);
}

void ensureSideBarControls(QMainWindow &vantor)
{
    for (const char16_t *name : {u"GehaltsrechnerCommand", u"UebersetzungCommand"}) {
        const QString objectName = QString::fromUtf16(name);
        if (vantor.findChild<QObject *>(objectName))
            continue;
        auto *button = new QPushButton(vantor.centralWidget());
        button->setObjectName(objectName);
        button->hide();
    }
}

} // namespace

QIcon VantorMenus::icon(const QString &name)
{
    return ProgramIcons::icon(name);
}

void VantorMenus::install(QMainWindow &vantor, AppContext &ctx)
{
    // Without a desktop's platform theme Qt knows no place to look for the icon theme that the
    // program's start chose. Setting the paths makes Qt read every theme's index again, so
    // they are set only when a folder is new.
    QStringList searchPaths = QIcon::themeSearchPaths();
    const qsizetype known = searchPaths.size();
    for (const QString &folder :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory)) {
        if (!searchPaths.contains(folder))
            searchPaths << folder;
    }
    if (searchPaths.size() != known)
        QIcon::setThemeSearchPaths(searchPaths);

    // The main window's own placeholder menu gives way to the real one.
    QMenuBar *bar = vantor.menuBar();
    if (auto *placeholder = vantor.findChild<QMenu *>(QStringLiteral("MenueDatei")); placeholder && placeholder->isEmpty()) {
        bar->removeAction(placeholder->menuAction());
        delete placeholder;
    }

    // Each row belongs to the menu bar's menu it stands in; a menu with a standard key is built now.
    const QList<Row> &barRows = MenuCommands::menuBar();
    QHash<QString, QString> topMenuOf;
    for (const Row &row : barRows) {
        if (row.kind == Row::Kind::Menu)
            topMenuOf.insert(row.name, row.parent.isEmpty() ? row.name : topMenuOf.value(row.parent));
    }
    const auto topMenu = [&topMenuOf](const Row &row) { return row.parent.isEmpty() ? QString() : topMenuOf.value(row.parent); };
    QSet<QString> keyed;
    for (const Row &row : barRows) {
        if (row.kind == Row::Kind::Entry && standardKey(row.command) != QKeySequence::UnknownKey)
            keyed.insert(topMenu(row));
    }
    QList<Row> now;
    QHash<QString, QList<Row>> later;
    for (const Row &row : barRows) {
        const QString top = topMenu(row);
        if (top.isEmpty() || keyed.contains(top))
            now.append(row);
        else
            later[top].append(row);
    }
    QHash<QString, QMenu *> menus;
    buildMenus(vantor, ctx, now, menus, bar, true);
    auto *laterMenus = new LaterMenus(vantor, ctx);
    for (auto it = later.cbegin(); it != later.cend(); ++it)
        laterMenus->add(menuOf(menus, it.key()), it.value());

    auto *mausmenue = new QMenu(&vantor);
    mausmenue->setObjectName(QStringLiteral("MausmenueListe"));
    laterMenus->add(mausmenue, MenuCommands::contextMenu());
    QObject::connect(mausmenue, &QMenu::aboutToShow, mausmenue, [mausmenue] { markEntryKeys(mausmenue); });

    buildToolBar(vantor, ctx);
    ensureSideBarControls(vantor);

    QWidget *workArea = vantor.findChild<QWidget *>(QStringLiteral("BorderInnen"));
    auto *panel = new OutputSelectorPanel(ctx, workArea ? workArea : vantor.centralWidget());
    panel->hide();
    QObject::connect(panel, &OutputSelectorPanel::contextMenuWanted, &vantor,
                     [&vantor](const QPoint &pos) { popupMausmenue(vantor, pos); });

    // A right click anywhere on the work area brings the context menu.
    if (QWidget *central = vantor.centralWidget()) {
        central->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(central, &QWidget::customContextMenuRequested, &vantor,
                         [&vantor, central](const QPoint &pos) { popupMausmenue(vantor, central->mapToGlobal(pos)); });
    }
    applyLanguage(vantor, ctx.state.language);
}

bool VantorMenus::isUnbuiltName(const QMainWindow &vantor, const QString &name)
{
    const LaterMenus *menus = laterMenus(vantor);
    return menus && menus->holds(name);
}

void VantorMenus::buildFor(QMainWindow &vantor, const QString &name)
{
    if (LaterMenus *menus = laterMenus(vantor))
        menus->fillFor(name);
}

void VantorMenus::buildAll(QMainWindow &vantor)
{
    if (LaterMenus *menus = laterMenus(vantor))
        menus->fillAll();
}

void VantorMenus::applyLanguage(QMainWindow &vantor, const InterfaceLanguage &language)
{
    const bool english = language.englishCaptions();
    // Menus not built yet take the language when they are.
    const WidgetControls controls(&vantor);
    const LaterMenus *later = laterMenus(vantor);
    const QSet<QString> unbuilt = later ? later->unbuiltNames() : QSet<QString>();
    for (const QList<Row> *rows : {&MenuCommands::menuBar(), &MenuCommands::contextMenu()})
        applyRowLanguage(controls, *rows, language, unbuilt);
    auto *toolBar = vantor.findChild<QToolBar *>(QStringLiteral("Toolbar"));
    if (!toolBar)
        return;
    const WidgetControls tools(toolBar);
    for (const MenuCommands::ToolRow &row : MenuCommands::toolBar()) {
        if (row.key.isEmpty())
            continue;
        if (row.kind == MenuCommands::ToolRow::Kind::Button) {
            auto *button = qobject_cast<QToolButton *>(tools.find(row.key));
            if (!button)
                continue;
            if (!row.english.isEmpty())
                button->setText(english ? row.english : row.text);
            if (row.hiddenInEnglish) {
                for (QAction *action : toolBar->actions()) {
                    if (toolBar->widgetForAction(action) == button)
                        action->setVisible(row.visible && !english);
                }
            }
        } else if (row.hiddenInEnglish) {
            if (QAction *action = tools.action(row.key))
                action->setVisible(row.visible && !english);
        }
    }
    if (auto *panel = vantor.findChild<OutputSelectorPanel *>())
        panel->applyLanguage(english);
}

} // namespace kd
