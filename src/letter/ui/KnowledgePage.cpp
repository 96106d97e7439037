#include "letter/ui/KnowledgePage.h"

#include "letter/ui/LetterWizardForm.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "session/ui/WrappingTabBar.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace kd {

using LetterWizardWidgets::grid;
using LetterWizardWidgets::indexed;
using LetterWizardWidgets::str;

KnowledgePage::KnowledgePage(QWidget &window, LetterWizardForm &form)
    : QObject(&window)
    , m_window(window)
    , m_form(form)
{
    QWidget *p = m_form.page(str(u"AssiKenntnisse"));
    QGridLayout *g = grid(p);
    m_tabs = new WrappingTabBar(p);
    m_tabs->setObjectName(str(u"SSTab6"));
    m_form.watch(m_tabs);
    for (int n = 1; n <= 4; ++n)
        m_tabs->addTab(QStringLiteral("&Sonstige Kenntnis %1").arg(n));
    g->addWidget(m_tabs, 0, 0);
    auto *stack = new QWidget(p);
    auto *stackLayout = new QGridLayout(stack);
    stackLayout->setContentsMargins(0, 0, 0, 0);
    const int examples[] = {4, 13, 14, 15};
    const char16_t *frames[] = {nullptr, u"Frame29_4", u"Frame30_3", u"Frame31_2"};
    QList<QWidget *> tabs;
    for (int n = 1; n <= 4; ++n) {
        auto *tab = new QFrame(stack);
        tab->setObjectName(QStringLiteral("SonstigeKenntnisTab_%1").arg(n));
        QGridLayout *tg = grid(tab);
        tg->addWidget(m_form.caption(tab, indexed(u"Label16", n - 1)), 0, 0, 1, 2);
        tg->addWidget(m_form.box(tab, indexed(u"SonstigeKenntnisseBox", n), QStringLiteral("SonstigeKenntnis%1").arg(n)), 1, 0, 1, 2);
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
        tg->setRowStretch(4, 1);
        stackLayout->addWidget(tab, 0, 0);
        tab->setVisible(n == 1);
        tabs << tab;
    }
    connect(m_tabs, &WrappingTabBar::currentChanged, this, [tabs](int current) {
        for (int i = 0; i < tabs.size(); ++i)
            tabs[i]->setVisible(i == current);
    });
    g->addWidget(stack, 1, 0);
    auto *moves = new QWidget(p);
    auto *ml = new QHBoxLayout(moves);
    ml->setContentsMargins(0, 0, 0, 0);
    for (const char16_t *name : {u"ZurueckLowClick1", u"WeiterLowClick1"}) {
        QLabel *l = m_form.caption(moves, str(name));
        m_form.watch(l);
        ml->addWidget(l);
    }
    g->addWidget(moves, 2, 0);
    m_form.variantBar(p, g, 3, 5);
    g->setRowStretch(1, 1);
}

void KnowledgePage::tabsFocused()
{
    if (QWidget *box = m_window.findChild<QWidget *>(QStringLiteral("SonstigeKenntnisseBox_%1").arg(m_tabs->currentIndex() + 1)))
        box->setFocus();
}

bool KnowledgePage::movePressed(const QString &name)
{
    if (name != u"WeiterLowClick1" && name != u"ZurueckLowClick1")
        return false;
    const int step = m_tabs->currentIndex() + (name == u"WeiterLowClick1" ? 1 : -1);
    m_tabs->setCurrentIndex(std::clamp(step, 0, 3));
    return true;
}

} // namespace kd
