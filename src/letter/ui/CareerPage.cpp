/*
 * Builds the wizard step in which entries of the CV are rated important or not and the described
 * job gets its task, field and area. The constructor stacks one frame per tab in a single grid
 * cell, and tabChanged() decides which is visible. Each rating button is registered in m_ratings,
 * so a click goes from optionChosen() to rated(), which writes the record, ticks the tab, colours
 * the main window's career bar and emits answered(). fill() reloads boxes and ticks from the
 * record and ends on the training tab. The Tab values index the tabs, the toolbar keys and
 * m_frames alike.
 */
#include "letter/ui/CareerPage.h"

#include "letter/LetterJobView.h"
#include "letter/LetterWizardAnchors.h"
#include "letter/LetterWizardAnswers.h"
#include "letter/ui/LetterWizardForm.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/ui/WidgetControls.h"
#include "session/ui/WrappingTabBar.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kd {

using LetterWizardWidgets::grid;
using LetterWizardWidgets::indexed;
using LetterWizardWidgets::place;
using LetterWizardWidgets::str;

namespace A = LetterWizardAnswers;

namespace {

// The keys of the career toolbar `Coolbar1` by tab.
const char16_t *const kCareerKeys[] = {u"btnBerufspraktikum", u"btnStudium", u"btnAusbildung",
                                       u"btnStellen", u"btnBeschreibung", u"btnWeiterbildung"};
// The order is shared by kCareerKeys, the addTab() calls, m_frames and the flag array in fill(); a
// tab that moves here must move in those places too. Studies to Description must also stay
// adjacent, because the pupil covers are attached by Studies + i.
enum Tab { Internships, Studies, Training, Jobs, Description, Further };

} // namespace

// jobOffset is kept as a function and called at each use, so the page follows a shift of the job
// slots without being rebuilt.
CareerPage::CareerPage(QWidget &window, AppContext &ctx, LetterWizardForm &form, std::function<int()> jobOffset)
    : LetterStepPage(window, str(u"AssiWerdegang"), ctx, form)
    , m_jobOffset(std::move(jobOffset))
{
    QGridLayout *g = grid(this);
    g->addWidget(m_form.caption(this, str(u"Label8_5")), 0, 0);
    m_tabs = new WrappingTabBar(this);
    m_tabs->setObjectName(str(u"SSTab2"));
    for (const char16_t *tab : {u"Praktikum", u"Studium", u"Ausbildung", u"Tätigkeiten", u"&Stellenbeschreibung",
                                u"Weiterbildung"})
        m_tabs->addTab(str(tab));
    g->addWidget(m_tabs, 1, 0);
    auto *keys = new QToolBar(this);
    keys->setObjectName(str(u"Coolbar1"));
    for (int tab = 0; tab < 6; ++tab) {
        auto *b = new QToolButton(keys);
        b->setObjectName(str(kCareerKeys[tab]));
        // The caption is the key without its "btn" prefix: "btnStudium" becomes "Studium".
        b->setText(str(kCareerKeys[tab]).mid(3));
        keys->addWidget(b);
        // tab is captured by value; a reference would dangle once the loop has ended.
        connect(b, &QToolButton::clicked, this, [this, tab] { keyPressed(tab); });
    }
    // The hidden buttons keep their object names and still react to a click() from code, which
    // then switches the tab through keyPressed().
    keys->hide();
    g->addWidget(keys, 2, 0);

    auto *stack = new QWidget(this);
    auto *stackLayout = new QGridLayout(stack);
    stackLayout->setContentsMargins(0, 0, 0, 0);
    m_frames[Internships] = ratings(stack, u"BerufspraktikumFrame", 4, u"BerufsPraktikum%1Box", u"BerufsPraktikumWichtig",
                                    u"BerufsPraktikumUnwichtig", u"WerdegangBerufspraktikum", m_internships);
    m_frames[Studies] = ratings(stack, u"StudiumFrame", 2, u"Studium%1Box", u"studiumWichtig", u"StudiumUnwichtig",
                                u"WerdegangStudium", m_studies);
    m_frames[Training] = ratings(stack, u"AusbildungFrame", 4, u"Ausbildung%1Box", u"AusbildungWichtig",
                                 u"AusbildungUnwichtig", u"WerdegangAusbildung", m_training);
    m_frames[Jobs] = ratings(stack, u"StellenFrame", 10, u"Stelle%1Box", u"StelleWichtig", u"StelleUnwichtig",
                             u"WerdegangTaetigkeit", m_jobs);
    QGroupBox *description = m_form.frame(stack, str(u"StellenBeschreibungFrame"));
    {
        QGridLayout *dg = grid(description);
        dg->addWidget(m_form.caption(description, str(u"Label16_27")), 0, 0, 1, 2);
        // The last element points to the page's own member, so the loop below can fill m_task,
        // m_field and m_area. keyPress(), textEdited() and the focus handlers later recognise the
        // boxes by comparing with these pointers.
        const std::tuple<const char16_t *, const char16_t *, const char16_t *, QLineEdit **> rows[] = {
            {u"Label16_16", u"AufgabeBox", u"Aufgabe", &m_task},
            {u"Label16_18", u"GebietBox", u"Gebiet", &m_field},
            {u"Label16_19", u"BereichBox", u"Bereich", &m_area},
        };
        int row = 1;
        for (const auto &[label, box, tag, member] : rows) {
            dg->addWidget(m_form.caption(description, str(label)), row, 0);
            *member = m_form.box(description, str(box), str(tag));
            // Caption and box share a row, so the counter moves on only here: the boxes take rows
            // 1 to 3, the closing caption row 4, and the stretch lands on row 5.
            dg->addWidget(*member, row++, 1);
        }
        dg->addWidget(m_form.caption(description, str(u"Label16_31")), row++, 0, 1, 2);
        dg->setRowStretch(row, 1);
    }
    m_frames[Description] = description;
    m_noDescription = new QFrame(stack);
    m_noDescription->setObjectName(str(u"BeschreibungKeinFrame"));
    {
        auto *nl = new QVBoxLayout(m_noDescription);
        nl->addWidget(m_form.caption(m_noDescription, str(u"BeschreibungKeinFramealt")));
        m_toJobs = m_form.caption(m_noDescription, str(u"Label16_32"));
        // A press on this caption is caught in eventFilter(), which leads to the jobs tab.
        m_toJobs->installEventFilter(this);
        nl->addWidget(m_toJobs);
        nl->addStretch();
    }
    m_frames[Further] = ratings(stack, u"WeiterbildungFrame", 10, u"Weiterbildung%1Box", u"WeiterbildungWichtig",
                                u"WeiterbildungUnwichtig", u"WerdegangWeiterbildung", m_further);
    for (QWidget *w : m_frames)
        stackLayout->addWidget(w, 0, 0);
    // The notice shares the cell of the frames but is not part of m_frames, so it has to be added
    // and hidden separately, here and in tabChanged().
    stackLayout->addWidget(m_noDescription, 0, 0);
    for (QWidget *w : m_frames)
        w->hide();
    m_noDescription->hide();
    // The covers of the tabs a pupil does not rate.
    for (int i = 0; i < 4; ++i) {
        // The four covers belong to the frames of studies, training, jobs and description (Studies
        // + 0 to Studies + 3); internships and further training get none. They have no layout and
        // start far to the right, at 20000, until coverForPupils() moves them over the ratings.
        auto *cover = new QLabel(str(u"Für Schüler nicht erforderlich"), m_frames[Studies + i]);
        cover->setObjectName(indexed(u"SchulversionAbdeckung", i));
        cover->setAutoFillBackground(true);
        cover->setAlignment(Qt::AlignCenter);
        place(cover, 20000, 600, 5000, 3000);
        m_pupilCovers[i] = cover;
    }
    g->addWidget(stack, 3, 0);
    auto *missing = new QLabel(str(u"Im Lebenslauf sind hierzu noch keine Daten eingegeben."), this);
    missing->setObjectName(str(u"FehlendeLLEingabenLabel"));
    missing->hide();
    g->addWidget(missing, 4, 0);
    m_form.variantBar(this, g, 5, 31);
    m_form.variantBar(this, g, 6, 32);
    g->setRowStretch(3, 1);
    // Connected last, so that tabChanged() cannot run while m_frames is still being filled. No
    // frame is visible until fill() selects a tab.
    connect(m_tabs, &WrappingTabBar::currentChanged, this, [this](int tab) { tabChanged(tab); });
}

// Builds one row per entry, a read-only box with its "j" and "n" buttons, and records the widgets
// twice: in slots for fillSlots(), and in m_ratings for finding the answer behind a clicked
// button. The stems are completed with the number, so "Studium%1Box" gives "Studium2Box" in row 2.
QGroupBox *CareerPage::ratings(QWidget *parent, const char16_t *frame, int count, const char16_t *boxStem,
                               const char16_t *important, const char16_t *unimportant, const char16_t *ratingStem,
                               Slots &slots)
{
    QGroupBox *f = m_form.frame(parent, str(frame));
    QGridLayout *fg = grid(f);
    // The entries of the CV are read here only; a click on one says where they are changed.
    const bool fromCv = QStringView(boxStem) != u"BerufsPraktikum%1Box";
    for (int n = 1; n <= count; ++n) {
        QLineEdit *box = m_form.box(f, str(boxStem).arg(n), QString(), true);
        if (fromCv)
            box->installEventFilter(this);
        fg->addWidget(box, n - 1, 0);
        // Each row has its own group, so an answer in one row leaves the other rows alone.
        auto *group = new QButtonGroup(f);
        // Both buttons of a row carry the same tag, such as "WerdegangStudium2", and differ only
        // in the value "j" or "n".
        const QString tag = str(ratingStem) + QString::number(n);
        QAbstractButton *yes = m_form.choice(f, indexed(important, n), tag, str(u"j"), group);
        QAbstractButton *no = m_form.choice(f, indexed(unimportant, n), tag, str(u"n"), group);
        fg->addWidget(yes, n - 1, 1);
        fg->addWidget(no, n - 1, 2);
        m_ratings.insert(yes, Rating{str(ratingStem), n, true});
        m_ratings.insert(no, Rating{str(ratingStem), n, false});
        slots.boxes << box;
        slots.important << yes;
        slots.unimportant << no;
    }
    fg->setRowStretch(count, 1);
    return f;
}

// Serves the link caption and the CV boxes on which ratings() installed the filter; the internship
// boxes have none, so a press there emits nothing.
bool CareerPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_toJobs) {
            // To the jobs through the main window's career bar, as a click there would.
            MainWindow(m_ctx.windows).press(QStringLiteral("btnStellen"));
            // The press above may already have switched the page, so the tab is set only if it is
            // not yet there.
            if (m_tabs->currentIndex() != Jobs)
                m_tabs->setCurrentIndex(Jobs);
            m_noDescription->hide();
            return true;
        }
        // The event is not consumed here: it goes on to the base class after the signal.
        if (qobject_cast<QLineEdit *>(watched))
            Q_EMIT cvEntryPressed();
    }
    return LetterStepPage::eventFilter(watched, event);
}

// Moves the covers from their parking place onto the frames and raises them above the rating rows,
// which would otherwise be drawn over them.
void CareerPage::coverForPupils()
{
    const WidgetControls controls(this);
    for (int i = 0; i < 4; ++i) {
        controls.set(indexed(u"SchulversionAbdeckung", i), ControlProperty::Top, 600);
        controls.set(indexed(u"SchulversionAbdeckung", i), ControlProperty::Left, 120);
        m_pupilCovers[i]->raise();
    }
}

// Hides everything before it shows the one frame of the tab, since the frames lie on top of each
// other in one cell. An index outside 0 to 5, such as the -1 of a bar without a current tab,
// leaves the page empty.
void CareerPage::tabChanged(int tab)
{
    for (QWidget *w : m_frames)
        w->hide();
    m_noDescription->hide();
    if (tab < 0 || tab > 5)
        return;
    if (tab == Description) {
        // The description belongs to the last job rated "ja".
        const int job = A::describedJob(record(), m_jobOffset());
        // job counts from the offset, so the offset is added again for the record field: job 2
        // with offset 1 reads "Taetigkeit3". With no such job the notice with the link to the jobs
        // appears instead of the frame.
        if (job > 0) {
            const QString title = field(QStringLiteral("Taetigkeit%1").arg(job + m_jobOffset()));
            WidgetControls(this).set(QStringLiteral("StellenBeschreibungFrame"), ControlProperty::Text,
                                     QString(u"Tätigkeitsbeschreibung für ''" + title + u"'':"));
        }
        (job > 0 ? m_frames[Description] : m_noDescription)->show();
        return;
    }
    m_frames[tab]->show();
}

void CareerPage::keyPressed(int tab)
{
    m_tabs->setCurrentIndex(tab);
}

void CareerPage::markCareerBar(const QString &key, bool rated)
{
    // The main window's faces for a rated kind (its check-mark picture) and an unrated one.
    const QVariant face = rated ? QVariant(QColor(0xC0, 0xE8, 0xC0)) : QVariant(QStringLiteral("ButtonFace"));
    MainWindow(m_ctx.windows).set(key, ControlProperty::BackColor, face);
}

// False means that ratings() did not create the button, and the choice is left to the caller.
bool CareerPage::optionChosen(QAbstractButton *option)
{
    const auto rating = m_ratings.constFind(option);
    if (rating == m_ratings.cend())
        return false;
    rated(option, *rating);
    return true;
}

// Takes the tick from the current tab rather than from the rating's stem, so it relies on the
// rated entry belonging to the tab on display.
void CareerPage::rated(QAbstractButton *option, const Rating &rating)
{
    if (A::rateCareer(record(), rating.stem, rating.slot, rating.important))
        m_tabs->setTabIcon(m_tabs->currentIndex(), tick());
    if (rating.stem == u"WerdegangTaetigkeit" && rating.important) {
        // The last job leads on to its description.
        const bool last = rating.slot == 10
                       || field(QStringLiteral("Taetigkeit%1").arg(rating.slot + 1 + m_jobOffset())).isEmpty();
        if (last && !m_frames[Description]->isHidden())
            m_task->setFocus();
    }
    // The bar is marked for either answer: "n" also counts as having rated this kind of entry.
    markCareerBar(A::careerKey(rating.stem), true);
    Q_EMIT answered(LetterWizardAnchors::anchor(option->objectName()));
}

// Takes only the field and the area; for the task box it returns false, and the caller deals with
// that edit. The bar is refreshed at each edit, since emptying a box can change whether the job
// counts as described.
bool CareerPage::textEdited(QLineEdit *box)
{
    if (box != m_field && box != m_area)
        return false;
    setField(box == m_field ? QStringLiteral("Gebiet") : QStringLiteral("Bereich"), box->text());
    markCareerBar(QStringLiteral("btnStellenbeschreibung"), A::described(record()));
    Q_EMIT answered(LetterWizardAnchors::anchor(box->objectName()));
    return true;
}

// An empty result leaves the key to the caller, true says it has been used up here. The counting
// for the task box happens on the way and does not consume the key.
std::optional<bool> CareerPage::keyPress(QLineEdit *box, QKeyEvent *event)
{
    if (box != m_task && box != m_field && box != m_area)
        return std::nullopt;
    if (box == m_task) {
        // The task is the description's first answer: it counts and marks the tab.
        const int delta = A::firstInput(box->text(), LetterWizardWidgets::keyKind(event));
        // A positive delta sets the tick and a negative one removes it, so the counter and the
        // icon change together; 0 leaves both alone. The sum is computed as int and therefore cast
        // back to the field's 16 bits.
        if (delta != 0) {
            record().StatusSchreiben = qint16(record().StatusSchreiben + delta);
            m_tabs->setTabIcon(m_tabs->currentIndex(), delta > 0 ? tick() : QIcon());
        }
    }
    // Down and Up walk through the three boxes but stop at the ends: Down is not taken in the area
    // box, nor Up in the task box, so focus does not leave the description this way.
    if (event->key() == Qt::Key_Down && box != m_area) {
        focusNextChild();
        return true;
    }
    if (event->key() == Qt::Key_Up && box != m_task) {
        focusPreviousChild();
        return true;
    }
    return std::nullopt;
}

// Setting the cursor to the end also drops a selection made on entering, so that typing continues
// the task instead of replacing it.
void CareerPage::focusIn(QLineEdit *box)
{
    if (box == m_task)
        box->setCursorPosition(int(box->text().size()));
}

// The task refreshes the bar only when its box is left, whereas field and area do so at each edit
// in textEdited().
void CareerPage::focusOut(QLineEdit *box)
{
    if (box == m_task)
        markCareerBar(QStringLiteral("btnStellenbeschreibung"), A::described(record()));
}

// Calls entry with 1 to the number of boxes and copes with an empty result by clearing the box and
// disabling its two buttons.
void CareerPage::fillSlots(const Slots &slots, const std::function<QString(int)> &entry)
{
    for (int n = 1; n <= slots.boxes.size(); ++n) {
        const QString text = entry(n);
        // The read-only box shows the beginning of a long title, and the whole under the pointer.
        QLineEdit *box = slots.boxes.at(n - 1);
        box->setText(text);
        box->setCursorPosition(0);
        box->setToolTip(text);
        // A slot without an entry cannot be rated.
        slots.important.at(n - 1)->setEnabled(!text.isEmpty());
        slots.unimportant.at(n - 1)->setEnabled(!text.isEmpty());
    }
}

// Reloads the entries, decides which of them can be rated and sets the tab icons from the record's
// flags. It can run again at any time, since each box, button state and icon is overwritten.
void CareerPage::fill()
{
    const Bewerbungsdaten &r = record();
    const int offset = m_jobOffset();
    fillSlots(m_internships, [this](int n) { return field(QStringLiteral("BerufsPraktikumStelle%1").arg(n)); });
    // Whether an internship can be rated follows its job title, as in the CV.
    for (int n = 1; n <= 4; ++n) {
        // Must come after fillSlots(), which has just enabled the buttons by the text of
        // BerufsPraktikumStelle. An internship with that text but no BerufsPraktikumBezeichnung is
        // shown and yet cannot be rated.
        const bool titled = !field(QStringLiteral("BerufsPraktikumBezeichnung%1").arg(n)).isEmpty();
        m_internships.important.at(n - 1)->setEnabled(titled);
        m_internships.unimportant.at(n - 1)->setEnabled(titled);
    }
    fillSlots(m_studies, [this](int n) { return field(QStringLiteral("Studium%1").arg(n)); });
    fillSlots(m_training, [this](int n) { return field(QStringLiteral("AusbildungBezeichnung%1").arg(n)); });
    // Box n does not stand for record slot n here: LetterJobView::slot() translates it with the
    // offset.
    fillSlots(m_jobs, [&r, offset](int n) { return LetterJobView::employer(r, LetterJobView::slot(n, offset)); });
    fillSlots(m_further, [this](int n) { return field(QStringLiteral("Weiterbildung%1").arg(n)); });

    // One flag per tab in the order of Tab. FlagWerdegangTaetigkeit appears twice because the jobs
    // and their description share it.
    const qint16 rated[] = {r.FlagWerdegangBerufspraktikum, r.FlagWerdegangStudium,    r.FlagWerdegangAusbildung,
                            r.FlagWerdegangTaetigkeit,      r.FlagWerdegangTaetigkeit, r.FlagWerdegangWeiterbildung};
    for (int n = 0; n < 6; ++n)
        m_tabs->setTabIcon(n, rated[n] == 1 ? tick() : QIcon());
    // Selecting the tab that is already current emits no currentChanged, so in that case the frame
    // is shown by a direct call.
    if (m_tabs->currentIndex() == Training)
        tabChanged(Training);
    else
        m_tabs->setCurrentIndex(Training);
}

void CareerPage::applyEnglishCaptions()
{
    m_tabs->setTabText(Description, QStringLiteral("Employment description"));
}

} // namespace kd
