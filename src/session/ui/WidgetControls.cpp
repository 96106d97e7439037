/*
 * Reads, changes and presses the widgets and actions of one window by name, and builds new ones
 * from a description. get, set and press look an object up through findOrNote, which asks the
 * NameIndex hung on the root window, and then act by the object's Qt class. What Qt can't hold
 * exactly (the raw text, the font name asked for, the last twips) lies in dynamic properties on
 * the object: set writes them and get reads them back. create gives its objects the names the
 * index later finds them by.
 */
#include "session/ui/WidgetControls.h"

#include "session/UnknownNames.h"
#include "session/ui/ButtonKeys.h"
#include "session/ui/ElidingButton.h"
#include "session/ui/ElidingLabel.h"
#include "session/ui/ReadableColours.h"
#include "session/ui/Twips.h"
#include "session/ui/WrappingTabBar.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace kd {

namespace {

// The raw text of a control whose font is the symbol font, and the font name itself.
constexpr const char *kRawText = "kdText";
// Noted for an ordinary font too; symbolFont decides by it whether a text is shown as squares.
constexpr const char *kFontName = "kdFontName";

// The twips last set for a coordinate: a pixel holds 15 twips, so reading the pixel back would
// lose what code computes from it (an entry 250 twips high stacked 250 twips apart).
constexpr const char *kTwipsLeft = "kdTwipsLeft";
constexpr const char *kTwipsTop = "kdTwipsTop";
constexpr const char *kTwipsWidth = "kdTwipsWidth";
constexpr const char *kTwipsHeight = "kdTwipsHeight";

// The twips set last while the widget still sits on their pixel, else the pixel in twips.
int twips(const QWidget *widget, const char *key, int pixels)
{
    // 250 twips round to 17 pixels, which alone would read back as 255. While the widget is still
    // at 17 the answer is 250; once something else has moved it to 20, the noted value no longer
    // fits and the answer is 300.
    const QVariant set = widget->property(key);
    if (set.isValid() && Twips::toPixels(set.toInt()) == pixels)
        return set.toInt();
    return Twips::fromPixels(pixels);
}

bool symbolFont(const QObject *object)
{
    // An object whose font name was never set gives an empty string here and counts as an ordinary
    // font.
    return object->property(kFontName).toString().compare(u"wingdings", Qt::CaseInsensitive) == 0;
}

// Wingdings shows "n" as a filled square; this desktop has no Wingdings, so the square is drawn
// from the text's own font.
QString shown(const QObject *object, const QString &text)
{
    if (!symbolFont(object))
        return text;
    // Only the small "n" is replaced. The result is for display alone: readText returns the noted
    // raw text for such a control.
    QString squares = text;
    squares.replace(u'n', QChar(0x25A0));
    return squares;
}

// The status bar's first panel.
QLabel *panel(QStatusBar *bar)
{
    // Labels lying deeper inside other widgets of the bar don't count. The result is null for a
    // bar without a label of its own, so callers check it.
    return bar->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
}

// A caption that takes "&" as its shortcut mark shows a text set at run time (a file or company
// name the user typed) as written.
QString asWritten(QString text)
{
    // "Meyer & Co" becomes "Meyer && Co", which Qt draws with a single "&"; left alone, the mark
    // would vanish and underline the next character.
    return text.replace(u'&', QStringLiteral("&&"));
}

// The text set at run time while the caption still shows it, else the caption as built.
QString writtenCaption(const QObject *object, const QString &caption)
{
    // After "A & B" was set the caption is "A && B"; the raw text converted again matches it, so
    // "A & B" comes back. If other code has changed the caption since, the match fails and the
    // caption itself is returned.
    const QVariant raw = object->property(kRawText);
    if (raw.isValid() && asWritten(shown(object, raw.toString())) == caption)
        return raw.toString();
    return caption;
}

// Notes the raw text before anything is shown, then hands the display form to the setter of the
// object's class. Only classes that read "&" as a shortcut mark get it doubled; labels set here
// and edit fields get the text as it is.
void applyText(QObject *object, const QString &text)
{
    object->setProperty(kRawText, text);
    const QString display = shown(object, text);
    if (auto *bar = qobject_cast<QStatusBar *>(object)) {
        if (QLabel *label = panel(bar))
            label->setText(display);
    } else if (auto *eliding = qobject_cast<ElidingLabel *>(object)) {
        // Tried before QLabel because setText isn't virtual there: the call has to go through the
        // eliding type to reach its own version. The eliding button comes before QAbstractButton
        // in the same way.
        eliding->setText(display);
    } else if (auto *label = qobject_cast<QLabel *>(object)) {
        label->setText(display);
    } else if (auto *edit = qobject_cast<QLineEdit *>(object)) {
        edit->setText(display);
    } else if (auto *editor = qobject_cast<QTextEdit *>(object)) {
        editor->setPlainText(display);
    } else if (auto *elidingButton = qobject_cast<ElidingButton *>(object)) {
        elidingButton->setText(asWritten(display));
    } else if (auto *button = qobject_cast<QAbstractButton *>(object)) {
        button->setText(asWritten(display));
    } else if (auto *group = qobject_cast<QGroupBox *>(object)) {
        group->setTitle(asWritten(display));
    } else if (auto *combo = qobject_cast<QComboBox *>(object)) {
        // Chooses among the existing entries and adds none. The comparison is exact, case
        // included; a text that is no entry gives -1, which leaves nothing chosen.
        combo->setCurrentIndex(combo->findText(text));
    } else if (auto *action = qobject_cast<QAction *>(object)) {
        action->setText(asWritten(display));
    }
}

// The counterpart of applyText: it reads from the widget where it can, so text the user has typed
// is seen, and undoes the doubled "&" through writtenCaption.
QVariant readText(const QObject *object)
{
    // Has to come first, as the widget itself holds squares in place of the letters.
    if (symbolFont(object))
        return object->property(kRawText).toString();
    if (auto *bar = qobject_cast<const QStatusBar *>(object)) {
        const QLabel *label = panel(const_cast<QStatusBar *>(bar));
        return label ? label->text() : QString();
    }
    if (auto *label = qobject_cast<const QLabel *>(object))
        return label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(object))
        return edit->text();
    if (auto *text = qobject_cast<const QTextEdit *>(object))
        return text->toPlainText();
    if (auto *button = qobject_cast<const QAbstractButton *>(object))
        return writtenCaption(object, ButtonKeys::ownCaption(button));
    if (auto *group = qobject_cast<const QGroupBox *>(object))
        return writtenCaption(object, group->title());
    if (auto *combo = qobject_cast<const QComboBox *>(object))
        return combo->currentText();
    if (auto *action = qobject_cast<const QAction *>(object))
        return writtenCaption(object, action->text());
    // Objects of no class above give back what applyText noted last, or an empty string if nothing
    // was set.
    return object->property(kRawText).toString();
}

// A toolbar shows and hides its buttons through their actions.
QAction *toolBarAction(QWidget *widget)
{
    // Null for a widget that doesn't lie directly on a toolbar; get and set then use the widget's
    // own visibility.
    auto *toolBar = qobject_cast<QToolBar *>(widget->parentWidget());
    if (!toolBar)
        return nullptr;
    const QList<QAction *> actions = toolBar->actions();
    for (QAction *action : actions) {
        if (toolBar->widgetForAction(action) == widget)
            return action;
    }
    return nullptr;
}

QColor colour(const QVariant &value, bool background)
{
    if (value.canConvert<QString>() && value.typeId() == QMetaType::QString) {
        const QString name = value.toString();
        const QPalette palette = QApplication::palette();
        // These two names take the application's palette as it is at the time of the call. Other
        // strings go to QColor's own parser, which knows forms such as "red" and "#ff0000".
        if (name == u"ButtonFace")
            return palette.color(QPalette::Button);
        if (name == u"ButtonText")
            return palette.color(QPalette::ButtonText);
        return QColor(name);
    }
    // A value that holds no colour falls back on the palette's window colour, or its window text
    // colour for a foreground.
    const QColor c = value.value<QColor>();
    return c.isValid() ? c : QApplication::palette().color(background ? QPalette::Window : QPalette::WindowText);
}

} // namespace

namespace {

// The named widgets and actions under one window, as findChild finds them: a window's controls
// are looked up by name thousands of times, and findChild walks the window's whole tree at each.
// The index is made in one walk at the first look-up. A name found is trusted while its object
// lives under the window with that name; a name not found (a control made since, or one renamed
// or deleted) makes the index again. A window's names are its own: none stands twice.
// The index belongs to its window, as a child object of it, and goes with it.
class NameIndex : public QObject
{
public:
    explicit NameIndex(QWidget *root) : QObject(root) {}

    QObject *find(QWidget *root, const QString &name)
    {
        // A hit costs only the check of the noted object. A miss walks the whole tree, and so does
        // each further look-up of a name the window doesn't have.
        if (QObject *known = valid(root, name, m_objects.value(name)))
            return known;
        build(root);
        return m_objects.value(name);
    }

    // Works as find does, but on the table of actions alone, so it reaches an action even when a
    // widget has the same name. The casts hold because note puts nothing but QActions into that
    // table.
    QAction *action(QWidget *root, const QString &name)
    {
        if (QObject *known = valid(root, name, m_actions.value(name)))
            return static_cast<QAction *>(known);
        build(root);
        return static_cast<QAction *>(m_actions.value(name).data());
    }

private:
    // Rejects a noted object that was deleted (its QPointer is null), renamed, or moved out from
    // under the root. The climb through the parents costs the object's depth, not the size of the
    // tree.
    static QObject *valid(const QWidget *root, const QString &name, QObject *object)
    {
        if (!object || object->objectName() != name)
            return nullptr;
        for (const QObject *up = object->parent(); up; up = up->parent()) {
            if (up == root)
                return object;
        }
        return nullptr;
    }

    void build(const QWidget *root)
    {
        // Both tables are emptied first, because note keeps the first object of a name and would
        // otherwise hold on to outdated ones.
        m_objects.clear();
        m_actions.clear();
        note(root);
    }

    // In findChild's order: an object's children first, then their children, child by child.
    // A widget of a name comes before an action of the same name, as in WidgetControls::find.
    void note(const QObject *parent)
    {
        const QObjectList &children = parent->children();
        for (QObject *child : children) {
            const QString &name = child->objectName();
            // Skips only the entry in the tables; the loop below still goes into the unnamed
            // object's children.
            if (name.isEmpty())
                continue;
            if (child->isWidgetType()) {
                QPointer<QObject> &known = m_objects[name];
                // The first widget of a name stays, but a widget takes the place of an action
                // noted earlier under that name.
                if (!known || !known->isWidgetType())
                    known = child;
            } else if (auto *action = qobject_cast<QAction *>(child)) {
                if (!m_actions.contains(name))
                    m_actions.insert(name, action);
                // An action stands in for the name only until a widget with it turns up.
                if (!m_objects.contains(name))
                    m_objects.insert(name, action);
            }
        }
        // Runs after this level's own children are noted, so a name here wins over the same name
        // further down.
        for (const QObject *child : children)
            note(child);
    }

    // QPointers become null when their object is deleted, so a look-up never touches a dead
    // control.
    QHash<QString, QPointer<QObject>> m_objects; // the widget of the name, else the action
    QHash<QString, QPointer<QObject>> m_actions;
};

// The window's index, made at its first look-up.
NameIndex &nameIndex(QWidget *root)
{
    static constexpr char property[] = "kdNameIndex";
    // dynamic_cast, because NameIndex has no Q_OBJECT and qobject_cast needs it. On the first call
    // the property is unset, the pointer is null and the index is made.
    if (auto *known = dynamic_cast<NameIndex *>(root->property(property).value<QObject *>()))
        return *known;
    auto *index = new NameIndex(root);
    root->setProperty(property, QVariant::fromValue(static_cast<QObject *>(index)));
    return *index;
}

} // namespace

QObject *WidgetControls::find(const QString &name) const
{
    // Unnamed objects are never indexed, so an empty name could only cost a useless walk of the
    // tree.
    if (name.isEmpty())
        return nullptr;
    return nameIndex(m_root).find(m_root, name);
}

QAction *WidgetControls::action(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    return nameIndex(m_root).action(m_root, name);
}

// Reports a name that isn't found, together with the window's own name, and still returns null, so
// callers have to test the result.
QObject *WidgetControls::findOrNote(const QString &name) const
{
    QObject *object = find(name);
    if (!object)
        UnknownNames::noteControl(m_root->objectName(), name);
    return object;
}

// A name that isn't found gives an invalid QVariant. A property the object's class doesn't have
// gives a neutral value instead: false for Value, -1 for ListIndex, 0 for an action's position or
// size.
QVariant WidgetControls::get(const QString &name, ControlProperty property) const
{
    QObject *object = findOrNote(name);
    if (!object)
        return {};
    // The index holds only widgets and actions, so exactly one of these two is set. That is why
    // action is used unchecked wherever widget is null.
    auto *widget = qobject_cast<QWidget *>(object);
    auto *action = qobject_cast<QAction *>(object);
    switch (property) {
    case ControlProperty::Visible:
        if (widget) {
            if (QAction *toolAction = toolBarAction(widget))
                return toolAction->isVisible();
            // isVisible would be false for every control while the window itself isn't shown;
            // isHidden tells the control's own setting.
            return !widget->isHidden();
        }
        return action->isVisible();
    case ControlProperty::Enabled:
        // The attribute records that this widget itself was disabled. isEnabled would also be
        // false when only its parent is.
        return widget ? !widget->testAttribute(Qt::WA_ForceDisabled) : action->isEnabled();
    case ControlProperty::Text:
        return readText(object);
    case ControlProperty::Value:
        if (auto *button = qobject_cast<QAbstractButton *>(object))
            return button->isChecked();
        if (auto *bar = qobject_cast<QProgressBar *>(object))
            return bar->value();
        if (action)
            return action->isChecked();
        return false;
    case ControlProperty::ListIndex:
        if (auto *combo = qobject_cast<QComboBox *>(object))
            return combo->currentIndex();
        if (auto *list = qobject_cast<QListWidget *>(object))
            return list->currentRow();
        if (auto *tabs = qobject_cast<QTabBar *>(object))
            return tabs->currentIndex();
        if (auto *tabs = qobject_cast<WrappingTabBar *>(object))
            return tabs->currentIndex();
        return -1;
    case ControlProperty::BackColor:
        return widget ? widget->palette().color(widget->backgroundRole()) : QVariant();
    case ControlProperty::ForeColor:
        return widget ? widget->palette().color(widget->foregroundRole()) : QVariant();
    case ControlProperty::FontName:
        // The name asked for comes first, as set leaves the widget's real font alone for the
        // symbol font.
        if (!object->property(kFontName).toString().isEmpty())
            return object->property(kFontName);
        return widget ? widget->font().family() : QVariant();
    case ControlProperty::Left:
        return widget ? twips(widget, kTwipsLeft, widget->x()) : 0;
    case ControlProperty::Top:
        return widget ? twips(widget, kTwipsTop, widget->y()) : 0;
    case ControlProperty::Width:
        return widget ? twips(widget, kTwipsWidth, widget->width()) : 0;
    case ControlProperty::Height:
        return widget ? twips(widget, kTwipsHeight, widget->height()) : 0;
    }
    return {};
}

// Does nothing for an unknown name beyond noting it, and ignores a property that the object's
// class doesn't have.
void WidgetControls::set(const QString &name, ControlProperty property, const QVariant &value) const
{
    QObject *object = findOrNote(name);
    if (!object)
        return;
    auto *widget = qobject_cast<QWidget *>(object);
    auto *action = qobject_cast<QAction *>(object);
    switch (property) {
    case ControlProperty::Visible:
        if (widget) {
            if (QAction *toolAction = toolBarAction(widget))
                toolAction->setVisible(value.toBool());
            else
                widget->setVisible(value.toBool());
        } else {
            action->setVisible(value.toBool());
        }
        break;
    case ControlProperty::Enabled:
        if (widget)
            widget->setEnabled(value.toBool());
        else
            action->setEnabled(value.toBool());
        break;
    case ControlProperty::Text:
        applyText(object, value.toString());
        break;
    case ControlProperty::Value:
        if (auto *button = qobject_cast<QAbstractButton *>(object)) {
            // A button that isn't checkable ignores setChecked, so this has to come first.
            button->setCheckable(true);
            button->setChecked(value.toBool());
        } else if (auto *bar = qobject_cast<QProgressBar *>(object)) {
            bar->setValue(value.toInt());
        } else if (action) {
            action->setCheckable(true);
            action->setChecked(value.toBool());
        }
        break;
    case ControlProperty::ListIndex:
        if (auto *combo = qobject_cast<QComboBox *>(object))
            combo->setCurrentIndex(value.toInt());
        else if (auto *list = qobject_cast<QListWidget *>(object))
            list->setCurrentRow(value.toInt());
        else if (auto *tabs = qobject_cast<QTabBar *>(object))
            tabs->setCurrentIndex(value.toInt());
        else if (auto *wrapping = qobject_cast<WrappingTabBar *>(object))
            wrapping->setCurrentIndex(value.toInt());
        break;
    case ControlProperty::BackColor:
    case ControlProperty::ForeColor:
        if (widget) {
            const bool back = property == ControlProperty::BackColor;
            QPalette palette = widget->palette();
            palette.setColor(back ? widget->backgroundRole() : widget->foregroundRole(), colour(value, back));
            // The text follows the face: a face meant for a light desktop's dark text keeps a
            // dark desktop's light text readable, and a text colour meant for another face too.
            const QColor face = palette.color(widget->backgroundRole());
            // Without its own filled face a widget shows what lies behind it, and its palette says
            // nothing about that, so a new text colour is then left as asked. With a face the pair
            // is tested: white text on a pale yellow one is far below 4.5 and turns dark.
            if ((back || widget->autoFillBackground())
                && ReadableColours::contrast(palette.color(widget->foregroundRole()), face) < ReadableColours::kReadable)
                palette.setColor(widget->foregroundRole(), ReadableColours::textOn(face));
            widget->setPalette(palette);
            // Labels and many other widgets don't paint their background otherwise. It also means
            // that a text colour set later is tested against this face.
            if (back)
                widget->setAutoFillBackground(true);
        }
        break;
    case ControlProperty::FontName: {
        // Read before the font name changes, because readText goes by that name. For a label
        // showing "n" as a square, the raw "n" is still returned here; after a change to Arial the
        // square itself would be read and kept.
        const QString raw = readText(object).toString();
        object->setProperty(kFontName, value.toString());
        // For the symbol font the widget keeps the font it has, which the squares are drawn from.
        if (widget && !symbolFont(object)) {
            QFont font = widget->font();
            font.setFamily(value.toString());
            widget->setFont(font);
        }
        applyText(object, raw);
        break;
    }
    case ControlProperty::Left:
    case ControlProperty::Top:
    case ControlProperty::Width:
    case ControlProperty::Height:
        if (widget) {
            QRect r = widget->geometry();
            const int px = Twips::toPixels(value.toInt());
            const char *key = kTwipsHeight;
            if (property == ControlProperty::Left) {
                // moveLeft and moveTop keep the size; setLeft would shift one edge and so change
                // the width.
                r.moveLeft(px);
                key = kTwipsLeft;
            } else if (property == ControlProperty::Top) {
                r.moveTop(px);
                key = kTwipsTop;
            } else if (property == ControlProperty::Width) {
                r.setWidth(px);
                key = kTwipsWidth;
            } else {
                r.setHeight(px);
            }
            widget->setGeometry(r);
            // The value is noted even if the widget refuses the size. With 150 twips (10 pixels)
            // asked for and a minimum width of 40 pixels, twips sees the mismatch and reports 600.
            widget->setProperty(key, value.toInt());
        }
        break;
    }
}

// click does nothing on a disabled button, and on a checkable one it also switches the state.
// Objects that are neither button nor action are left alone.
void WidgetControls::press(const QString &name) const
{
    QObject *object = findOrNote(name);
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        button->click();
    else if (auto *action = qobject_cast<QAction *>(object))
        action->trigger();
}

// Makes the control as a child of the menu, toolbar or container, which then owns it. The
// container may be null only for a menu entry with a menu or a tool button with a toolbar, since
// the other paths use it.
QObject *WidgetControls::create(const ControlDescription &desc, QWidget *container, QMenu *menu, QToolBar *toolBar)
{
    QObject *object = nullptr;
    QWidget *widget = nullptr;
    switch (desc.kind) {
    case ControlKind::MenuEntry:
    case ControlKind::MenuSeparator: {
        auto *action = new QAction(desc.name, menu ? static_cast<QObject *>(menu) : container);
        action->setSeparator(desc.kind == ControlKind::MenuSeparator);
        if (menu)
            menu->addAction(action);
        else
            container->addAction(action);
        action->setVisible(desc.visible);
        object = action;
        break;
    }
    case ControlKind::ToolButton: {
        auto *button = new QToolButton(toolBar ? static_cast<QWidget *>(toolBar) : container);
        button->setText(desc.name);
        // A toolbar wraps the button in an action, and the starting visibility has to go to that
        // action. The common steps below therefore leave this button out.
        if (toolBar)
            toolBar->addWidget(button)->setVisible(desc.visible);
        widget = button;
        break;
    }
    case ControlKind::Button:
        widget = new QPushButton(desc.name, container);
        break;
    case ControlKind::Label:
        widget = new QLabel(container);
        break;
    case ControlKind::Picture:
        widget = new QFrame(container);
        break;
    case ControlKind::TextBox:
        widget = new QLineEdit(container);
        break;
    case ControlKind::Editor:
        widget = new QTextEdit(container);
        break;
    case ControlKind::List:
        widget = new QComboBox(container);
        break;
    case ControlKind::Option:
        widget = new QRadioButton(desc.name, container);
        break;
    case ControlKind::Check:
        widget = new QCheckBox(desc.name, container);
        break;
    case ControlKind::Progress:
        widget = new QProgressBar(container);
        break;
    case ControlKind::StatusBar: {
        auto *bar = new QStatusBar(container);
        // This is the label that panel looks for, so a text set on the bar has somewhere to go;
        // the stretch of 1 gives it the free width.
        bar->addWidget(new QLabel(bar), 1);
        widget = bar;
        break;
    }
    }
    if (widget) {
        if (!(desc.kind == ControlKind::ToolButton && toolBar)) {
            if (container->layout())
                container->layout()->addWidget(widget);
            widget->setVisible(desc.visible);
        }
        object = widget;
    }
    // A window's existing index learns the new name at the first look-up that misses it.
    object->setObjectName(desc.name);
    return object;
}

// Qt won't uncheck the chosen button of an exclusive group, so the group is made non-exclusive for
// that one call and restored afterwards, which leaves no option chosen. Checking needs no such
// step, as the group itself unchecks the others.
void WidgetControls::setOptionChecked(QAbstractButton *option, bool on)
{
    QButtonGroup *group = option->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive && !on)
        group->setExclusive(false);
    option->setChecked(on);
    if (exclusive && !on)
        group->setExclusive(true);
}

// For callers that already hold the object: no look-up by name, but the raw text is noted as in
// set, so get returns it unchanged.
void WidgetControls::setText(QObject *control, const QString &text)
{
    applyText(control, text);
}

} // namespace kd
