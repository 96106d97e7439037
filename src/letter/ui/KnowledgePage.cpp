/*
 * Builds four tabs over a stack of frames, one text box in each, and carries what happens in the
 * boxes into the record and the tab ticks. An edit goes through textEdited, which stores the text
 * and emits answered; a key press goes through keyPress, which sets the tick and adjusts a count
 * in the record. fill sets the ticks afresh from the record's flags and returns to the first tab.
 * The event filter moves the focus from the tab bar into the shown box and lets two labels act as
 * back and next buttons.
 */
#include "letter/ui/KnowledgePage.h"

#include "letter/LetterWizardAnchors.h"
#include "letter/LetterWizardAnswers.h"
#include "letter/ui/LetterWizardForm.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "session/AppContext.h"
#include "session/ui/WrappingTabBar.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace kd {

using LetterWizardWidgets::grid;
using LetterWizardWidgets::indexed;
using LetterWizardWidgets::str;

namespace A = LetterWizardAnswers;

KnowledgePage::KnowledgePage(QWidget &window, AppContext &ctx, LetterWizardForm &form)
    : LetterStepPage(window, str(u"AssiKenntnisse"), ctx, form)
{
    QGridLayout *g = grid(this);
    m_tabs = new WrappingTabBar(this);
    m_tabs->setObjectName(str(u"SSTab6"));
    m_form.watch(m_tabs);
    // Qt asks the filter installed last first, so the page sees the tab bar's events before the
    // window that watch installed.
    m_tabs->installEventFilter(this);
    for (int n = 1; n <= 4; ++n)
        m_tabs->addTab(QStringLiteral("&Sonstige Kenntnis %1").arg(n));
    g->addWidget(m_tabs, 0, 0);
    auto *stack = new QWidget(this);
    auto *stackLayout = new QGridLayout(stack);
    stackLayout->setContentsMargins(0, 0, 0, 0);
    // Indexes of the second caption in each tab; the first uses n - 1. Tab 2 thus shows Label16
    // with index 1 above its box and with index 13 below it.
    const int examples[] = {4, 13, 14, 15};
    const char16_t *frames[] = {nullptr, u"Frame29_4", u"Frame30_3", u"Frame31_2"};
    QList<QWidget *> tabs;
    for (int n = 1; n <= 4; ++n) {
        auto *tab = new QFrame(stack);
        tab->setObjectName(QStringLiteral("SonstigeKenntnisTab_%1").arg(n));
        QGridLayout *tg = grid(tab);
        tg->addWidget(m_form.caption(tab, indexed(u"Label16", n - 1)), 0, 0, 1, 2);
        m_boxes[n - 1] = m_form.box(tab, indexed(u"SonstigeKenntnisseBox", n), QStringLiteral("SonstigeKenntnis%1").arg(n));
        tg->addWidget(m_boxes[n - 1], 1, 0, 1, 2);
        tg->addWidget(m_form.caption(tab, indexed(u"Label16", examples[n - 1])), 2, 0, 1, 2);
        if (frames[n - 1]) {
            QGroupBox *f = m_form.frame(tab, str(frames[n - 1]));
            auto *fl = new QHBoxLayout(f);
            fl->addWidget(m_form.caption(f, indexed(u"Label54", n)));
            fl->addWidget(m_form.caption(f, indexed(u"Label55", n)));
            tg->addWidget(f, 3, 0, 1, 2);
            // The design's frame holds captions without entry boxes: shown, it would be an
            // empty form asking for nothing.
            f->hide();
        }
        // The empty row 4 takes the spare height, so the captions and the box stay together at the
        // top.
        tg->setRowStretch(4, 1);
        stackLayout->addWidget(tab, 0, 0);
        // All four frames share one grid cell, so exactly one may be visible. The start state is
        // set here because the connection to currentChanged is made only after the tabs were
        // added.
        tab->setVisible(n == 1);
        tabs << tab;
    }
    // The lambda keeps its own copy of the list, as the local one ends with the constructor.
    connect(m_tabs, &WrappingTabBar::currentChanged, this, [tabs](int current) {
        for (int i = 0; i < tabs.size(); ++i)
            tabs[i]->setVisible(i == current);
    });
    g->addWidget(stack, 1, 0);
    auto *moves = new QWidget(this);
    auto *ml = new QHBoxLayout(moves);
    ml->setContentsMargins(0, 0, 0, 0);
    m_back = m_form.caption(moves, str(u"ZurueckLowClick1"));
    m_next = m_form.caption(moves, str(u"WeiterLowClick1"));
    // A QLabel has no clicked signal, so presses on these two are caught in eventFilter.
    for (QLabel *l : {m_back, m_next}) {
        l->installEventFilter(this);
        ml->addWidget(l);
    }
    g->addWidget(moves, 2, 0);
    m_form.variantBar(this, g, 3, 5);
    g->setRowStretch(1, 1);
}

bool KnowledgePage::eventFilter(QObject *watched, QEvent *event)
{
    // The tabs pass the focus on to the box they show.
    if (watched == m_tabs && event->type() == QEvent::FocusIn)
        m_boxes[std::clamp(m_tabs->currentIndex(), 0, 3)]->setFocus();
    if ((watched == m_back || watched == m_next) && event->type() == QEvent::MouseButtonPress) {
        // The clamp stops at both ends instead of wrapping: next on the last tab gives 3 + 1 = 4,
        // held at 3, and back on the first gives -1, held at 0.
        m_tabs->setCurrentIndex(std::clamp(m_tabs->currentIndex() + (watched == m_next ? 1 : -1), 0, 3));
        return true;
    }
    return LetterStepPage::eventFilter(watched, event);
}

int KnowledgePage::boxNumber(const QLineEdit *box) const
{
    // The offset in the array plus one: the third box lies at offset 2 and gives 3. That leaves 0
    // free to mean a box of another page.
    const auto at = std::find(m_boxes.begin(), m_boxes.end(), box);
    return at == m_boxes.end() ? 0 : int(at - m_boxes.begin()) + 1;
}

bool KnowledgePage::textEdited(QLineEdit *box)
{
    const int n = boxNumber(box);
    if (n == 0)
        return false;
    A::knowledge(record(), n, box->text());
    Q_EMIT answered(LetterWizardAnchors::anchor(box->objectName()));
    return true;
}

std::optional<bool> KnowledgePage::keyPress(QLineEdit *box, QKeyEvent *event)
{
    const int n = boxNumber(box);
    if (n == 0)
        return std::nullopt;
    QStringList texts;
    for (const QLineEdit *b : m_boxes)
        texts << b->text();
    // knowledgeKey takes the box's index from 0, while A::knowledge in textEdited takes the number
    // from 1. A mark.tab of 0 leaves the icon alone, a positive one sets the tick and a negative
    // one removes it.
    const A::Mark mark = A::knowledgeKey(texts, n - 1, LetterWizardWidgets::keyKind(event));
    if (mark.tab != 0)
        m_tabs->setTabIcon(n - 1, mark.tab > 0 ? tick() : QIcon());
    record().StatusSchreiben = qint16(record().StatusSchreiben + mark.count);
    // No verdict even after marking, the same answer as for a foreign box, so the caller still
    // decides about the key.
    return std::nullopt;
}

void KnowledgePage::focusIn(QLineEdit *box)
{
    if (boxNumber(box) != 0)
        box->setCursorPosition(int(box->text().size()));
}

void KnowledgePage::fill()
{
    const Bewerbungsdaten &r = record();
    // The order must match the tabs, since the loop uses one index for both.
    const qint16 answered[] = {r.FlagSonstigekenntnisse1, r.FlagSonstigekenntnisse2, r.FlagSonstigekenntnisse3,
                               r.FlagSonstigekenntnisse4};
    for (int n = 0; n < 4; ++n)
        m_tabs->setTabIcon(n, answered[n] == 1 ? tick() : QIcon());
    m_tabs->setCurrentIndex(0);
}

void KnowledgePage::applyEnglishCaptions()
{
    m_tabs->setTabText(m_tabs->currentIndex(), QStringLiteral("Other knowledge 1"));
}

} // namespace kd
