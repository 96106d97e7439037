/*
 * Builds and runs the window in which users are added, renamed, deleted and chosen. Each row of
 * widgets belongs to one slot of UserSlots, which holds the names, and showSlot switches the row
 * between hidden, used and editing. A typed name goes through confirm, which tests it and has
 * UserChange::renameUser carry out the change before the row returns to used. Choosing a user asks
 * the window to unload only if UserChange::change succeeds. When the window closes, names still
 * being edited are taken where possible, the slots are packed, the current user is settled and the
 * names are written.
 */
#include "frame/users/ui/BenutzerForm.h"
#include "frame/users/UserChange.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "session/VantorProcedures.h"
#include "session/UnloadLists.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kd {

namespace {

// The object names built here follow a fixed pattern, for example "Benutzer3Text" for k = 3. Other
// methods find some controls by such names, so a changed name must be changed there as well.
QString numbered(const char16_t *pattern, int k)
{
    return QString::fromUtf16(pattern).arg(k);
}

} // namespace

BenutzerForm::BenutzerForm(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("Benutzer-Verwaltung"))
    , m_users(ctx.state)
{
    placeWhenShown(500, 100, true);
    setWindowModality(Qt::ApplicationModal);
    ctx.state.language.SpracheEinstellenSub();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(10);

    // The text stays empty until updateCurrentUserLabel fills it at the end of the constructor.
    QLabel *current = label(QStringLiteral("BenutzerLabel"), QString());
    QFont bold = current->font();
    bold.setBold(true);
    current->setFont(bold);
    layout->addWidget(current);
    QLabel *start = label(QStringLiteral("BenutzerStartLabel"), QStringLiteral("Bitte Benutzer eingeben"));
    start->setVisible(false);
    layout->addWidget(start);

    // The question panel of the first start.
    m_question = new QFrame(this);
    m_question->setObjectName(QStringLiteral("Picture1"));
    m_question->setFrameShape(QFrame::StyledPanel);
    auto *questionLayout = new QVBoxLayout(m_question);
    auto *ask = new QLabel(QStringLiteral("Wollen Sie Benutzerkonten anlegen?"), m_question);
    ask->setFont(bold);
    auto *info = new QLabel(QStringLiteral("Benutzerkonten sind nur dann sinnvoll, wenn mehrere Benutzer den "
                                           "KARVOLIN-DEXAMORA benutzen wollen"),
                            m_question);
    info->setWordWrap(true);
    auto *yes = new QRadioButton(QStringLiteral("Ja"), m_question);
    yes->setObjectName(QStringLiteral("Option1"));
    auto *no = new QRadioButton(QStringLiteral("Nein"), m_question);
    no->setObjectName(QStringLiteral("Option2"));
    m_questionGroup = new QButtonGroup(this);
    m_questionGroup->addButton(yes);
    m_questionGroup->addButton(no);
    auto *confirmButton = new QPushButton(QStringLiteral("OK"), m_question);
    confirmButton->setObjectName(QStringLiteral("xpButton1"));
    auto *answers = new QHBoxLayout;
    answers->addWidget(yes);
    answers->addWidget(no);
    answers->addStretch();
    answers->addWidget(confirmButton);
    questionLayout->addWidget(ask);
    questionLayout->addWidget(info);
    questionLayout->addLayout(answers);
    m_question->setVisible(false);
    layout->addWidget(m_question);
    // `toggled` also fires for the button that loses its mark when the other one is chosen.
    // Testing `on` lets only the new answer act.
    connect(yes, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            questionAnswered(true);
    });
    connect(no, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            questionAnswered(false);
    });
    connect(confirmButton, &QPushButton::clicked, this, [this] { questionConfirmed(); });

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    for (int k = 1; k <= UserSlots::Count; ++k) {
        SlotWidgets &s = slot(k);
        s.caption = label(numbered(u"Label%1", k), numbered(u"Benutzer %1:", k));
        // The caption keeps its one line when the row's entry box and buttons take the width.
        s.caption->setWordWrap(false);
        s.side = label(numbered(u"Benutzer%1Label", k), QString());
        s.user = button(numbered(u"Benutzer%1Command", k), QString());
        s.user->setMinimumWidth(180);
        s.box = new QLineEdit(this);
        s.box->setObjectName(numbered(u"Benutzer%1Text", k));
        s.box->setMaxLength(200);
        s.ok = button(numbered(u"Benutzer%1OKCommand", k), QStringLiteral("OK"));
        s.rename = linkButton(numbered(u"Benutzer%1AendernLabel", k),
                              k == 1 ? QStringLiteral("ändern?") : QStringLiteral("ändern"));
        grid->addWidget(s.caption, k - 1, 0);
        grid->addWidget(s.side, k - 1, 1);
        grid->addWidget(s.user, k - 1, 2);
        // The name button and the entry box share one grid cell. That works because showSlot makes
        // the button visible only for a used slot and the box only while editing.
        grid->addWidget(s.box, k - 1, 2);
        grid->addWidget(s.ok, k - 1, 3);
        grid->addWidget(s.rename, k - 1, 4, Qt::AlignLeft);
        // Slot 1 gets no delete button, so its `remove` pointer stays null and showSlot has to
        // test it.
        if (k > 1) {
            s.remove = linkButton(numbered(u"Benutzer%1LoeschenLabel", k), QStringLiteral("löschen"));
            grid->addWidget(s.remove, k - 1, 5, Qt::AlignLeft);
            connect(s.remove, &QPushButton::clicked, this, [this, k] { remove(k); });
        }
        // The handlers capture `k` by value, because the loop variable is gone by the time a
        // button is clicked.
        connect(s.user, &QPushButton::clicked, this, [this, k] { choose(k); });
        connect(s.ok, &QPushButton::clicked, this, [this, k] { confirm(k); });
        connect(s.box, &QLineEdit::returnPressed, this, [this, k] { confirm(k); });
        connect(s.rename, &QPushButton::clicked, this, [this, k] { rename(k); });
        // Every row starts hidden; the used ones are shown further down, once the whole window is
        // built.
        showSlot(k, SlotState::Hidden);
    }
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);

    auto *bottom = new QHBoxLayout;
    QPushButton *add = button(QStringLiteral("Command2"), QStringLiteral("Neuer Benutzer"));
    add->setToolTip(QStringLiteral("Einen weiteren Benutzer anlegen"));
    QPushButton *next = button(QStringLiteral("WeiterCommand"), QStringLiteral("Weiter"));
    next->setVisible(false);
    QLabel *hint = label(QStringLiteral("Label6"), QStringLiteral("Weiter durch Anklicken des Benutzers"));
    bottom->addWidget(add);
    bottom->addWidget(hint, 1);
    bottom->addWidget(next);
    layout->addLayout(bottom);
    connect(add, &QPushButton::clicked, this, [this] { newUser(); });
    connect(next, &QPushButton::clicked, this, [this] { weiter(); });

    ctx.windows.unload(UnloadLists::benutzerFormLaden());

    // Three starting views: with no user the question panel appears, with exactly one the "Weiter"
    // button is enough, and with two or more the hint asks for a click on a user.
    if (!m_users.used(1)) {
        m_question->setVisible(true);
        start->setVisible(true);
        hint->setVisible(false);
    } else if (m_users.usedCount() == 1) {
        next->setVisible(true);
        hint->setVisible(false);
    }
    for (int k = 1; k <= UserSlots::Count; ++k) {
        if (m_users.used(k))
            showSlot(k, SlotState::Used);
    }
    updateCurrentUserLabel();
}

// Decides more than wording: the notice about the limit of five users and the report of names
// refused at closing appear only when this is true.
bool BenutzerForm::german() const
{
    return m_ctx.state.language.germanFeatures();
}

void BenutzerForm::updateCurrentUserLabel()
{
    m_controls.set(QStringLiteral("BenutzerLabel"), ControlProperty::Text,
                   QString(u"Aktueller Benutzer: " + m_ctx.state.AktuellerBenutzer));
}

// The single place that changes a row's state, so that `state` and the visible widgets agree. It
// neither stores a name nor fills the box; callers set `origin` and the box text for editing
// themselves.
void BenutzerForm::showSlot(int k, SlotState state)
{
    SlotWidgets &s = slot(k);
    s.state = state;
    const bool shown = state != SlotState::Hidden;
    const bool used = state == SlotState::Used;
    const bool editing = state == SlotState::Editing;
    s.caption->setVisible(shown);
    s.side->setVisible(shown);
    s.user->setVisible(used);
    // The caption is read from UserSlots, so the name must be stored there before a row is shown
    // as used.
    if (used)
        s.user->setText(m_users.name(k));
    s.rename->setVisible(used);
    if (s.remove)
        s.remove->setVisible(used);
    s.box->setVisible(editing);
    s.ok->setVisible(editing);
    // Clearing box and origin keeps a row that is opened again from starting with the text or the
    // old name of an earlier user.
    if (state == SlotState::Hidden) {
        s.box->clear();
        s.origin.clear();
    }
}

void BenutzerForm::confirmOthers(int except)
{
    for (int k = 1; k <= UserSlots::Count; ++k) {
        // Empty boxes are passed over, so no message about a missing name appears for them. A
        // refused name leaves its row in editing state, which the caller can test afterwards.
        if (k != except && slot(k).state == SlotState::Editing && !slot(k).box->text().isEmpty())
            confirm(k);
    }
}

void BenutzerForm::newUser()
{
    // No slot has the number 0, so no row is left out here.
    confirmOthers(0);
    setVisibleControl(QStringLiteral("WeiterCommand"), false);
    setVisibleControl(QStringLiteral("Command2"), false);
    setVisibleControl(QStringLiteral("Label6"), false);
    // A name that was refused stays open for correction before another slot opens.
    for (const SlotWidgets &s : m_slots) {
        // Reached for an empty box as well as for a refused name. Only one unfinished row is
        // allowed before a new one opens, which keeps nextFreeSlot from offering the same slot
        // twice.
        if (s.state == SlotState::Editing) {
            s.box->setFocus();
            return;
        }
    }
    if (m_users.used(UserSlots::Count)) {
        if (german())
            message(QStringLiteral("Es können leider nur 5 Benutzer definiert werden."),
                    Prompt::Icon::Exclamation);
        return;
    }
    const int k = m_users.nextFreeSlot();
    if (k == 0)
        return;
    // An empty origin marks the row as a new user, with no earlier name whose files would have to
    // move.
    slot(k).origin.clear();
    slot(k).box->clear();
    showSlot(k, SlotState::Editing);
    slot(k).box->setFocus();
}

// Tests run from cheap to costly: the form of the name, then duplicates in the other slots, then
// the rename itself, which can still fail on disk. Any refusal leaves the row open with its text
// selected for correction.
bool BenutzerForm::confirm(int k)
{
    SlotWidgets &s = slot(k);
    const QString text = s.box->text();
    const Paths::UserNameProblem problem = Paths::userNameProblem(text);
    QString refusal;
    if (problem == Paths::UserNameProblem::Empty) {
        // The English interface only returns the focus here.
        if (german())
            refusal = UserSlots::problemMessage(problem, text, true);
    } else if (problem != Paths::UserNameProblem::None) {
        // Only a name that passed the form test is compared with the other slots.
        refusal = UserSlots::problemMessage(problem, text, german());
    } else if (m_users.nameTakenElsewhere(k, text)) {
        refusal = UserSlots::duplicateMessage(text, german());
    }
    if (problem == Paths::UserNameProblem::None && refusal.isEmpty()) {
        // `origin` must still hold the old name at this point; it is cleared only after the rename
        // has succeeded.
        if (const UserRenamed renamed = UserChange::renameUser(m_ctx, k, s.origin, text); !renamed)
            refusal = UserSlots::renameErrorText(renamed.error());
    }
    // Both conditions are needed: an empty name in the English interface has no refusal text, yet
    // must not be accepted, while a duplicate or a failed rename has a text but no form problem.
    if (problem != Paths::UserNameProblem::None || !refusal.isEmpty()) {
        message(refusal, Prompt::Icon::Exclamation);
        s.box->setFocus();
        s.box->selectAll();
        return false;
    }
    s.origin.clear();
    showSlot(k, SlotState::Used);
    // Slot 5 is left out because no slot follows it, so confirming it does not bring "Neuer
    // Benutzer" back.
    if (k >= 2 && k <= 4) {
        setVisibleControl(QStringLiteral("Command2"), true);
        setVisibleControl(QStringLiteral("Label6"), true);
    } else if (k == 1) {
        bool others = false;
        for (int j = 2; j <= UserSlots::Count; ++j)
            others = others || m_users.used(j);
        // With slot 1 as the only user there is nothing to choose between, so "Weiter" replaces
        // the hint to click a user. With, say, slot 2 also used, the hint is shown instead.
        if (!others) {
            m_controls.set(QStringLiteral("WeiterCommand"), ControlProperty::Text, QStringLiteral("Weiter"));
            setVisibleControl(QStringLiteral("WeiterCommand"), true);
            setVisibleControl(QStringLiteral("Label6"), false);
        } else {
            setVisibleControl(QStringLiteral("Label6"), true);
        }
        setVisibleControl(QStringLiteral("Command2"), true);
    }
    updateCurrentUserLabel();
    return true;
}

void BenutzerForm::rename(int k)
{
    SlotWidgets &s = slot(k);
    // The old name is kept here because renameUser needs it later to know whose files to move. The
    // stored name stays unchanged until confirm succeeds.
    s.origin = m_users.name(k);
    s.box->setText(s.origin);
    showSlot(k, SlotState::Editing);
    s.box->setFocus();
    s.box->selectAll();
    // The other slots are confirmed first, so that "new user" stays hidden while this one is open.
    confirmOthers(k);
    // Has to come after confirmOthers, since each confirmed row from 1 to 4 makes "Neuer Benutzer"
    // visible again.
    setVisibleControl(QStringLiteral("Command2"), false);
    setVisibleControl(QStringLiteral("Label6"), false);
}

void BenutzerForm::remove(int k)
{
    // The permission is asked before anything changes, while slot `k` still holds the user to be
    // deleted.
    if (k < 2 || k > UserSlots::Count || !UserChange::mayDeleteUser(m_ctx, m_users.name(k)))
        return;
    setVisibleControl(QStringLiteral("Command2"), true);
    setVisibleControl(QStringLiteral("Label6"), true);
    m_users.remove(k);
    // Deleting shifts the names behind `k`, so these rows are redrawn from the stored names. With
    // A, B, C, D and k = 2, row 2 shows C, row 3 shows D and row 4 is hidden. An edit open in one
    // of these rows ends with it.
    for (int j = k; j <= UserSlots::Count; ++j) {
        if (m_users.used(j)) {
            slot(j).origin.clear();
            showSlot(j, SlotState::Used);
        } else {
            showSlot(j, SlotState::Hidden);
        }
    }
    if (m_users.usedCount() == 1) {
        setVisibleControl(QStringLiteral("WeiterCommand"), true);
        setVisibleControl(QStringLiteral("Label6"), false);
    }
    // The names are written only after the slots have moved up, so the disk gets the packed list.
    UserChange::writeUserNames(m_ctx);
}

void BenutzerForm::choose(int k)
{
    const QString user = m_users.name(k);
    if (user.isEmpty())
        return;
    // The change reads the user's recent-files list (the welcome dialog's
    // `LetzteDateiNamenUndPfadOeffnenSub`) and settings; a cancelled question keeps the window.
    if (!UserChange::change(m_ctx, user))
        return;
    requestUnload();
}

// Continues with the user of slot 1 without asking which one; the button is offered when there is
// a single user or on the first start.
void BenutzerForm::weiter()
{
    if (!UserChange::change(m_ctx, m_users.name(1)))
        return;
    requestUnload();
}

void BenutzerForm::questionAnswered(bool yes)
{
    // "Nein" puts the default name into slot 1 at once, in memory only. The OK button relies on
    // it, because weiter reads the name from slot 1.
    if (!yes) {
        m_users.setName(1, QString::fromUtf16(UserSlots::defaultName));
        return;
    }
    m_question->setVisible(false);
    setVisibleControl(QStringLiteral("WeiterCommand"), true);
    // Without a first user there is no box to type in yet: open slot 1 for the first name.
    if (!m_users.used(1) && slot(1).state == SlotState::Hidden)
        showSlot(1, SlotState::Editing);
    if (slot(1).state == SlotState::Editing)
        slot(1).box->setFocus();
}

// Without an answer the OK button does nothing. "Ja" only puts the panel away, since
// questionAnswered has already opened the first row, while "Nein" goes on through the "Weiter"
// button.
void BenutzerForm::questionConfirmed()
{
    const bool yes = m_controls.get(QStringLiteral("Option1"), ControlProperty::Value).toBool();
    const bool no = m_controls.get(QStringLiteral("Option2"), ControlProperty::Value).toBool();
    if (yes) {
        m_question->setVisible(false);
        setVisibleControl(QStringLiteral("WeiterCommand"), true);
    } else if (no) {
        pressControl(QStringLiteral("WeiterCommand"));
    }
}

// The order matters: open edits come first because they still refer to rows by slot number, then
// packing, then the choice of the current user from the packed names, and the writing last.
void BenutzerForm::closing()
{
    ProgramState &state = m_ctx.state;
    // Names still being edited are taken as they stand when they can be; otherwise the user
    // keeps the name it had.
    for (int k = 1; k <= UserSlots::Count; ++k) {
        SlotWidgets &s = slot(k);
        if (s.state != SlotState::Editing)
            continue;
        QString text = s.box->text();
        // An empty box in slot 1 stands for the default name, so that the first user does not end
        // up without one.
        if (k == 1 && text.isEmpty())
            text = QString::fromUtf16(UserSlots::defaultName);
        // An empty box in slots 2 to 5 leaves the slot as it was: a new one stays free, and a
        // renamed user keeps the old name. Unchanged text needs no move of files.
        if (text.isEmpty() || text == s.origin)
            continue;
        // The German wording is requested in either language, because here the text serves as the
        // test, empty meaning accepted, and is displayed only in the German interface.
        QString refusal = UserSlots::problemMessage(Paths::userNameProblem(text), text, true);
        if (refusal.isEmpty() && m_users.nameTakenElsewhere(k, text))
            refusal = UserSlots::duplicateMessage(text, true);
        if (refusal.isEmpty()) {
            if (const UserRenamed renamed = UserChange::renameUser(m_ctx, k, s.origin, text); !renamed)
                refusal = UserSlots::renameErrorText(renamed.error());
        }
        if (!refusal.isEmpty() && german())
            message(QStringLiteral("Der Name „%1“ wurde nicht übernommen.\n%2").arg(text, refusal),
                    Prompt::Icon::Exclamation);
    }
    // Keep the used slots packed.
    QStringList names;
    // The names are collected into a separate list first, so writing the slots below cannot
    // overwrite a name not yet read.
    for (const QString &n : m_users.names()) {
        if (!n.isEmpty())
            names << n;
    }
    // With the names "", "Anna", "", "Ben", "" the list holds two entries: slot 1 becomes Anna,
    // slot 2 Ben, and slots 3 to 5 are emptied.
    for (int k = 1; k <= UserSlots::Count; ++k)
        m_users.setName(k, k <= names.size() ? names[k - 1] : QString());

    // Runs after packing, when an empty slot 1 means that there is no user at all.
    if (!m_users.used(1))
        m_users.setName(1, QString::fromUtf16(UserSlots::defaultName));
    if (m_users.usedCount() == 1)
        state.AktuellerBenutzer = m_users.name(1);
    // The current user is always one of the five.
    bool known = false;
    // The comparison is exact, including case. A current user who is no longer in the list, for
    // instance after being deleted, is replaced by the one in slot 1.
    for (const QString &n : m_users.names())
        known = known || (!n.isEmpty() && n == state.AktuellerBenutzer);
    if (!known)
        state.AktuellerBenutzer = m_users.name(1);
    UserChange::writeUserNames(m_ctx);

    // The cast gives null when the main window is absent or does not offer VantorProcedures, and
    // then no timer is started.
    if (auto *main = dynamic_cast<VantorProcedures *>(m_ctx.windows.find(WindowNames::Vantor)))
        main->startNeuAltNachBenutzerTimer(1000);
}

} // namespace kd
