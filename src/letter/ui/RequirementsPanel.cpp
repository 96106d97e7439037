/*
 * Shows the employer's requirements in a panel of eight bound text boxes that opens over the
 * preview and closes on a click on its last label. The eighth box displays a grey prompt while its
 * record field is empty. fill puts the prompt in and focusIn takes it out; both recognise its
 * state from the box's text or the record, as no separate flag is kept.
 */
#include "letter/ui/RequirementsPanel.h"

#include "letter/LetterWizardTexts.h"
#include "letter/ui/LetterWizardForm.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "session/AppContext.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace kd {

using LetterWizardWidgets::grid;
using LetterWizardWidgets::indexed;
using LetterWizardWidgets::str;

namespace {

void paintText(QLineEdit *box, const QColor &colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
}

} // namespace

RequirementsPanel::RequirementsPanel(QWidget &window, AppContext &ctx, LetterWizardForm &form)
    : LetterStepPage(window, str(u"StellenprofilPicture"), ctx, form)
{
    // The employer's requirements, over the preview while it is open.
    setFrameShape(QFrame::StyledPanel);
    // A child widget does not paint its background by default, so the preview would show through.
    setAutoFillBackground(true);
    QGridLayout *g = grid(this);
    int row = 0;
    for (const char16_t *note : {u"Label16_21", u"Label16_26", u"Label16_30", u"Label16_28"})
        g->addWidget(m_form.caption(this, str(note)), row++, 0);
    // One caption over each group of boxes: the industry, knowledge, work, other aspects.
    const char16_t *tags[] = {u"Branche",         u"FirmaFachwissen1", u"FirmaFachwissen2", u"FirmaFachwissen3",
                              u"FirmaForderung1", u"FirmaForderung2",  u"FirmaForderung3",  u"ForderungFreieFormulierung"};
    // Each pair names the first box of a group and its caption: box 2 starts a group that runs to
    // box 4.
    const std::pair<int, const char16_t *> groups[] = {{1, u"Label16_29"}, {2, u"Label16_22"}, {5, u"Label16_23"},
                                                       {8, u"Label16_25"}};
    for (int i = 1; i <= 8; ++i) {
        for (const auto &[first, label] : groups) {
            if (first == i)
                g->addWidget(m_form.caption(this, str(label)), row++, 0);
        }
        m_boxes[i - 1] = m_form.box(this, indexed(u"StellenprofilTextBox", i), str(tags[i - 1]));
        g->addWidget(m_boxes[i - 1], row++, 0);
    }
    m_form.variantBar(this, g, row++, 1);
    m_back = m_form.caption(this, str(u"Label16_24"));
    m_back->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter catches the press.
    m_back->installEventFilter(this);
    g->addWidget(m_back, row++, 0);
    // row now lies one past the last label, an empty row that takes the spare height.
    g->setRowStretch(row, 1);
}

bool RequirementsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_back && event->type() == QEvent::MouseButtonPress) {
        hide();
        return true;
    }
    return LetterStepPage::eventFilter(watched, event);
}

void RequirementsPanel::open()
{
    m_ctx.state.app.StellenprofilOffenFlag = -1;
    show();
    raise();
    if (m_boxes[0]->isVisible())
        m_boxes[0]->setFocus();
    Q_EMIT opened();
}

// Searches for a fragment of the prompt, so changing the prompt's wording means changing this too.
bool RequirementsPanel::showsPrompt() const
{
    return m_boxes[7]->text().contains(u"In diesem Feld bitte kompletten");
}

void RequirementsPanel::windowActivated()
{
    // A box still showing its hint keeps the hint's colour.
    if (!showsPrompt())
        paintText(m_boxes[7], Qt::black);
}

void RequirementsPanel::focusIn(QLineEdit *box)
{
    if (box != m_boxes[7] || !showsPrompt())
        return;
    showText(box, QString());
    paintText(box, Qt::black);
}

void RequirementsPanel::fill()
{
    // A requirement already entered must not be overwritten by the prompt.
    if (!record().ForderungFreieFormulierung.isEmpty())
        return;
    m_boxes[7]->setText(LetterWizardTexts::freeRequirementPrompt());
    paintText(m_boxes[7], Qt::gray);
}

} // namespace kd
