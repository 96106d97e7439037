/*
 * Ties line edits to fields of the shared record and carries text both ways for the wizard's
 * steps. bind() finds a box's rule by its object name; afterwards a text change arrives in
 * boxChanged(), which stores it unless showText() is filling the box at that moment. The field is
 * looked up anew at each access from the rule, slotOf() and internship(), so a subclass redirects
 * a box by overriding these two. The hooks changed(), filled(), keyReleased() and focusOut() do
 * nothing here. Rows builds the page's grid and binds its line edits on creation.
 */
#include "cv/ui/CvStepPage.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/ui/FlowLayout.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace kd {

CvStepPage::CvStepPage(QWidget &window, const QString &name, AppContext &ctx, QObject &pointerWatch)
    : QFrame(&window)
    , m_ctx(ctx)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    // Without tracking, the watcher would get mouse moves only while a button is held down.
    setMouseTracking(true);
    installEventFilter(&pointerWatch);
    // Hidden explicitly, so the page does not appear together with its window and pageShown() is
    // false until someone shows it.
    hide();
}

// The search starts with the control itself, so a page finds itself; null, or a control outside
// any page, gives null.
CvStepPage *CvStepPage::holding(QObject *control)
{
    for (QObject *o = control; o; o = o->parent()) {
        if (auto *page = qobject_cast<CvStepPage *>(o))
            return page;
    }
    return nullptr;
}

// Returns a writable reference although the method is const: the record belongs to the context and
// is shared, not part of the page.
Bewerbungsdaten &CvStepPage::record() const
{
    return m_ctx.state.record;
}

int CvStepPage::slotOf(const CvEntryBoxes::BoxRule &) const
{
    return 1;
}

bool CvStepPage::internship() const
{
    return false;
}

// Null for a box without a rule; callers test the member before they use it.
QString Bewerbungsdaten::*CvStepPage::fieldOf(const QLineEdit *box) const
{
    const CvEntryBoxes::BoxRule *rule = ruleOf(box);
    return rule ? CvEntryBoxes::field(*rule, slotOf(*rule), internship()) : nullptr;
}

QString CvStepPage::anchorOf(const QLineEdit *box) const
{
    const CvEntryBoxes::BoxRule *rule = ruleOf(box);
    return rule ? CvEntryBoxes::anchor(*rule, slotOf(*rule), internship()) : QString();
}

// With false the text is stored at every change; an override that returns true puts it off until
// left().
bool CvStepPage::storedOnLeaving(const QLineEdit *) const
{
    return false;
}

QLineEdit *CvStepPage::partnerOf(const QLineEdit *) const
{
    return nullptr;
}

// The object name must be set before the call, since the rule is looked up by it. A box without a
// rule stays unconnected, so the hooks hear nothing of its changes.
void CvStepPage::bind(QLineEdit *box)
{
    const CvEntryBoxes::BoxRule *rule = CvEntryBoxes::find(box->objectName());
    if (!rule)
        return;
    m_boxes << box;
    m_rules.insert(box, rule);
    connect(box, &QLineEdit::textChanged, this, [this, box] { boxChanged(box); });
}

void CvStepPage::showText(QLineEdit *box, const QString &text)
{
    // The rollback restores the former value rather than false, so a nested call, for instance
    // from filled(), does not end the outer filling early.
    const QScopedValueRollback<bool> filling(m_filling, true);
    // Setting an equal text would still move the cursor and drop the undo history. It also means
    // that filled() does not run when two entries hold the same text.
    if (box->text() != text)
        box->setText(text);
}

void CvStepPage::fillBoxes()
{
    for (QLineEdit *box : std::as_const(m_boxes)) {
        if (QString Bewerbungsdaten::*member = fieldOf(box))
            showText(box, record().*member);
    }
}

void CvStepPage::fill() {}

void CvStepPage::boxChanged(QLineEdit *box)
{
    // Filling from the record writes nothing back.
    if (m_filling) {
        filled(box);
        return;
    }
    // Stored before the hooks run, because changed() works from the record and would otherwise see
    // the former text.
    if (QString Bewerbungsdaten::*member = fieldOf(box); member && !storedOnLeaving(box))
        record().*member = box->text();
    changed(box);
    filled(box);
    if (const CvEntryBoxes::BoxRule *rule = ruleOf(box); rule && rule->previewOnChange)
        Q_EMIT answered(anchorOf(box));
}

void CvStepPage::changed(QLineEdit *) {}

void CvStepPage::filled(QLineEdit *) {}

bool CvStepPage::keyReleasePreviewed(QLineEdit *)
{
    return false;
}

void CvStepPage::keyReleased(QLineEdit *) {}

void CvStepPage::focusIn(QLineEdit *) {}

void CvStepPage::focusOut(QLineEdit *) {}

// The text is stored first, so that focusOut() finds it in the record.
void CvStepPage::left(QLineEdit *box)
{
    if (storedOnLeaving(box)) {
        if (QString Bewerbungsdaten::*member = fieldOf(box))
            record().*member = box->text();
    }
    focusOut(box);
}

// Uses signals that Qt sends for the user's own actions, not for setText() or setChecked(), so
// filling a page reports nothing. Call it once, after the controls exist: later ones are not
// connected, and a second call would report every edit twice.
void CvStepPage::reportUserEdits()
{
    const auto entered = [this] { Q_EMIT dataEntered(); };
    for (QLineEdit *box : findChildren<QLineEdit *>())
        connect(box, &QLineEdit::textEdited, this, entered);
    for (QAbstractButton *option : findChildren<QAbstractButton *>()) {
        if (option->isCheckable())
            connect(option, &QAbstractButton::clicked, this, entered);
    }
    for (QComboBox *list : findChildren<QComboBox *>())
        connect(list, &QComboBox::activated, this, entered);
}

void CvStepPage::tick(int step, bool done)
{
    MainWindow(m_ctx.windows).set(QStringLiteral("LebenslaufErledigtFlag_%1").arg(step), ControlProperty::Value, done);
}

void CvStepPage::captionRule()
{
    const MainWindow main(m_ctx.windows);
    if (m_ctx.state.TextGeoeffnetFlag == -1 && main.caption().contains(u"Keine Daten geladen"))
        main.setCaption(m_ctx.state.app.VantorTitel);
}

// Both tests are needed: a page can be marked as shown while its window is still loading and not
// on screen.
bool CvStepPage::pageShown() const
{
    return window()->isVisible() && !isHidden();
}

void CvStepPage::focusShown(QWidget *control)
{
    if (control && control->isVisible())
        control->setFocus();
}

// clicked() does not tell mouse from keyboard, so the event filter notes the option under a left
// press and the click compares it. A click by the space bar finds no note and reports false.
void CvStepPage::onClick(QAbstractButton *option, std::function<void(bool byMouse)> handler)
{
    option->installEventFilter(this);
    m_clickOptions << option;
    connect(option, &QAbstractButton::clicked, this, [this, option, handler = std::move(handler)] {
        const bool byMouse = m_mouseDownOn == option;
        // Cleared before the handler, so one press counts for one click.
        m_mouseDownOn = nullptr;
        handler(byMouse);
    });
}

void CvStepPage::optionPressed(QAbstractButton *) {}

bool CvStepPage::eventFilter(QObject *watched, QEvent *event)
{
    auto *option = qobject_cast<QAbstractButton *>(watched);
    if (!option || !m_clickOptions.contains(option))
        return QFrame::eventFilter(watched, event);
    // A press that ended off the option is forgotten by the next key.
    if (event->type() == QEvent::KeyPress)
        m_mouseDownOn = nullptr;
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        m_mouseDownOn = watched;
        optionPressed(option);
    }
    // The event is passed on, so the option still handles its own press.
    return QFrame::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Rows of label and control.

CvStepPage::Rows::Rows(CvStepPage &page, QWidget *parent)
    : m_page(page)
    , m_parent(parent)
    , m_grid(new QGridLayout(parent))
{
    // The grid is already the parent's layout by now, and a widget can have just one; a second
    // Rows needs a widget of its own.
    m_grid->setContentsMargins(6, 6, 6, 6);
    m_grid->setVerticalSpacing(4);
}

QLabel *CvStepPage::Rows::label(const QString &name, const QString &text)
{
    auto *l = new QLabel(text, m_parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

QLineEdit *CvStepPage::Rows::box(const QString &labelName, const QString &labelText, const QString &boxName, QLabel **labelOut)
{
    auto *e = new QLineEdit(m_parent);
    e->setObjectName(boxName);
    QLabel *l = labelName.isEmpty() ? nullptr : label(labelName, labelText);
    if (labelOut)
        *labelOut = l;
    addRow(l, e);
    // Needs the object name set above.
    m_page.bind(e);
    return e;
}

QList<QRadioButton *> CvStepPage::Rows::options(const QString &labelName, const QString &labelText,
                                                const QList<QPair<QString, QString>> &items, QLabel **labelOut)
{
    // The options wrap onto a second line where the page is too narrow for their captions.
    auto *row = new QWidget(m_parent);
    auto *layout = new FlowLayout(row);
    // The group makes the options of this row exclude each other, and it is deleted with the row.
    auto *group = new QButtonGroup(row);
    QList<QRadioButton *> list;
    for (const auto &[name, text] : items) {
        auto *o = new QRadioButton(text, row);
        o->setObjectName(name);
        group->addButton(o);
        layout->addWidget(o);
        list << o;
    }
    QLabel *l = labelName.isEmpty() ? nullptr : label(labelName, labelText);
    if (labelOut)
        *labelOut = l;
    addRow(l, row);
    return list;
}

QList<QPair<QString, QString>> CvStepPage::Rows::yesNo(const QString &yes, const QString &no)
{
    return {{yes, QStringLiteral("ja")}, {no, QStringLiteral("nein")}};
}

QLabel *CvStepPage::Rows::note(const QString &name, const QString &text)
{
    QLabel *l = label(name, text);
    m_grid->addWidget(l, m_row++, 0, 1, 2);
    return l;
}

QPushButton *CvStepPage::Rows::button(const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, m_parent);
    b->setObjectName(name);
    // In a dialog an auto-default button could be pressed by Enter typed in a line edit.
    b->setAutoDefault(false);
    m_grid->addWidget(b, m_row++, 1, Qt::AlignLeft);
    return b;
}

void CvStepPage::Rows::widget(QWidget *w)
{
    m_grid->addWidget(w, m_row++, 0, 1, 2);
}

void CvStepPage::Rows::finish()
{
    // The empty row below the last one takes all spare height and keeps the others at the top.
    // Called earlier, the stretch would fall on a row that is filled later.
    m_grid->setRowStretch(m_row, 1);
}

// The row number advances with the control, not the label, so both share a row; without a label
// the control still stands in the second column.
void CvStepPage::Rows::addRow(QWidget *label, QWidget *control)
{
    if (label)
        m_grid->addWidget(label, m_row, 0);
    m_grid->addWidget(control, m_row++, 1);
}

} // namespace kd
