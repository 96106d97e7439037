#include "letter/ui/RequirementsPanel.h"

#include "letter/ui/LetterWizardForm.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "session/AppContext.h"
#include "session/ui/WidgetControls.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace kd {

using LetterWizardWidgets::grid;
using LetterWizardWidgets::indexed;
using LetterWizardWidgets::str;

RequirementsPanel::RequirementsPanel(QWidget &window, AppContext &ctx, LetterWizardForm &form, std::function<void()> opened)
    : QObject(&window)
    , m_window(window)
    , m_ctx(ctx)
    , m_opened(std::move(opened))
{
    // The employer's requirements, over the preview while it is open.
    auto *panel = new QFrame(&window);
    panel->setObjectName(str(u"StellenprofilPicture"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    QGridLayout *g = grid(panel);
    int row = 0;
    for (const char16_t *note : {u"Label16_21", u"Label16_26", u"Label16_30", u"Label16_28"})
        g->addWidget(form.caption(panel, str(note)), row++, 0);
    // One caption over each group of boxes: the industry, knowledge, work, other aspects.
    const char16_t *tags[] = {u"Branche",         u"FirmaFachwissen1", u"FirmaFachwissen2", u"FirmaFachwissen3",
                              u"FirmaForderung1", u"FirmaForderung2",  u"FirmaForderung3",  u"ForderungFreieFormulierung"};
    const std::pair<int, const char16_t *> groups[] = {{1, u"Label16_29"}, {2, u"Label16_22"}, {5, u"Label16_23"},
                                                       {8, u"Label16_25"}};
    for (int i = 1; i <= 8; ++i) {
        for (const auto &[first, label] : groups) {
            if (first == i)
                g->addWidget(form.caption(panel, str(label)), row++, 0);
        }
        g->addWidget(form.box(panel, indexed(u"StellenprofilTextBox", i), str(tags[i - 1])), row++, 0);
    }
    form.variantBar(panel, g, row++, 1);
    QLabel *back = form.caption(panel, str(u"Label16_24"));
    back->setCursor(Qt::PointingHandCursor);
    form.watch(back);
    g->addWidget(back, row++, 0);
    g->setRowStretch(row, 1);
    panel->hide();
}

void RequirementsPanel::open()
{
    m_ctx.state.app.StellenprofilOffenFlag = -1;
    WidgetControls(&m_window).set(QStringLiteral("StellenprofilPicture"), ControlProperty::Visible, true);
    m_window.findChild<QWidget *>(QStringLiteral("StellenprofilPicture"))->raise();
    if (QWidget *first = m_window.findChild<QWidget *>(QStringLiteral("StellenprofilTextBox_1")); first && first->isVisible())
        first->setFocus();
    m_opened();
}

} // namespace kd
