#include "letter/ui/CareerPage.h"

#include "letter/LetterWizardAnswers.h"
#include "letter/LetterWizardFields.h"
#include "letter/ui/LetterWizardForm.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "session/AppContext.h"
#include "session/ui/WidgetControls.h"
#include "session/ui/WrappingTabBar.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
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

namespace {

// The career page's tabs and the frame each shows.
const char16_t *const kCareerFrames[] = {u"BerufspraktikumFrame", u"StudiumFrame", u"AusbildungFrame",
                                         u"StellenFrame", u"StellenBeschreibungFrame", u"WeiterbildungFrame"};
// The keys of the career toolbar `Coolbar1` by tab.
const char16_t *const kCareerKeys[] = {u"btnBerufspraktikum", u"btnStudium", u"btnAusbildung",
                                       u"btnStellen", u"btnBeschreibung", u"btnWeiterbildung"};

} // namespace

CareerPage::CareerPage(QWidget &window, AppContext &ctx, LetterWizardForm &form, std::function<int()> jobOffset)
    : QObject(&window)
    , m_window(window)
    , m_ctx(ctx)
    , m_form(form)
    , m_jobOffset(std::move(jobOffset))
{
    QWidget *p = m_form.page(str(u"AssiWerdegang"));
    QGridLayout *g = grid(p);
    g->addWidget(m_form.caption(p, str(u"Label8_5")), 0, 0);
    m_tabs = new WrappingTabBar(p);
    m_tabs->setObjectName(str(u"SSTab2"));
    for (const char16_t *tab : {u"Praktikum", u"Studium", u"Ausbildung", u"Tätigkeiten", u"&Stellenbeschreibung",
                                u"Weiterbildung"})
        m_tabs->addTab(str(tab));
    g->addWidget(m_tabs, 1, 0);
    auto *keys = new QToolBar(p);
    keys->setObjectName(str(u"Coolbar1"));
    for (const char16_t *key : kCareerKeys) {
        auto *b = new QToolButton(keys);
        b->setObjectName(str(key));
        b->setText(str(key).mid(3));
        keys->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, key] { keyPressed(str(key)); });
    }
    keys->hide();
    g->addWidget(keys, 2, 0);

    auto *stack = new QWidget(p);
    auto *stackLayout = new QGridLayout(stack);
    stackLayout->setContentsMargins(0, 0, 0, 0);
    const auto ratings = [this](QGroupBox *f, int count, const char16_t *boxStem, const char16_t *important,
                                const char16_t *unimportant, const char16_t *ratingStem) {
        QGridLayout *fg = grid(f);
        for (int n = 1; n <= count; ++n) {
            fg->addWidget(m_form.box(f, str(boxStem).arg(n), QString(), true), n - 1, 0);
            auto *group = new QButtonGroup(f);
            const QString tag = str(ratingStem) + QString::number(n);
            fg->addWidget(m_form.choice(f, indexed(important, n), tag, str(u"j"), group), n - 1, 1);
            fg->addWidget(m_form.choice(f, indexed(unimportant, n), tag, str(u"n"), group), n - 1, 2);
        }
        fg->setRowStretch(count, 1);
    };
    QGroupBox *internships = m_form.frame(stack, str(u"BerufspraktikumFrame"));
    ratings(internships, 4, u"BerufsPraktikum%1Box", u"BerufsPraktikumWichtig", u"BerufsPraktikumUnwichtig",
            u"WerdegangBerufspraktikum");
    QGroupBox *studies = m_form.frame(stack, str(u"StudiumFrame"));
    ratings(studies, 2, u"Studium%1Box", u"studiumWichtig", u"StudiumUnwichtig", u"WerdegangStudium");
    QGroupBox *training = m_form.frame(stack, str(u"AusbildungFrame"));
    ratings(training, 4, u"Ausbildung%1Box", u"AusbildungWichtig", u"AusbildungUnwichtig", u"WerdegangAusbildung");
    QGroupBox *jobs = m_form.frame(stack, str(u"StellenFrame"));
    ratings(jobs, 10, u"Stelle%1Box", u"StelleWichtig", u"StelleUnwichtig", u"WerdegangTaetigkeit");
    QGroupBox *description = m_form.frame(stack, str(u"StellenBeschreibungFrame"));
    {
        QGridLayout *dg = grid(description);
        dg->addWidget(m_form.caption(description, str(u"Label16_27")), 0, 0, 1, 2);
        const std::pair<const char16_t *, std::pair<const char16_t *, const char16_t *>> rows[] = {
            {u"Label16_16", {u"AufgabeBox", u"Aufgabe"}},
            {u"Label16_18", {u"GebietBox", u"Gebiet"}},
            {u"Label16_19", {u"BereichBox", u"Bereich"}},
        };
        int row = 1;
        for (const auto &[label, boxAndTag] : rows) {
            dg->addWidget(m_form.caption(description, str(label)), row, 0);
            dg->addWidget(m_form.box(description, str(boxAndTag.first), str(boxAndTag.second)), row++, 1);
        }
        dg->addWidget(m_form.caption(description, str(u"Label16_31")), row++, 0, 1, 2);
        dg->setRowStretch(row, 1);
    }
    auto *none = new QFrame(stack);
    none->setObjectName(str(u"BeschreibungKeinFrame"));
    {
        auto *nl = new QVBoxLayout(none);
        nl->addWidget(m_form.caption(none, str(u"BeschreibungKeinFramealt")));
        QLabel *toJobs = m_form.caption(none, str(u"Label16_32"));
        m_form.watch(toJobs);
        nl->addWidget(toJobs);
        nl->addStretch();
    }
    QGroupBox *further = m_form.frame(stack, str(u"WeiterbildungFrame"));
    ratings(further, 10, u"Weiterbildung%1Box", u"WeiterbildungWichtig", u"WeiterbildungUnwichtig",
            u"WerdegangWeiterbildung");
    for (QWidget *w : std::initializer_list<QWidget *>{internships, studies, training, jobs, description, none, further}) {
        stackLayout->addWidget(w, 0, 0);
        w->hide();
    }
    // The covers of the tabs a pupil does not rate.
    const char16_t *covered[] = {u"StudiumFrame", u"AusbildungFrame", u"StellenFrame", u"StellenBeschreibungFrame"};
    for (int i = 0; i < 4; ++i) {
        auto *cover = new QLabel(str(u"Für Schüler nicht erforderlich"), m_window.findChild<QWidget *>(str(covered[i])));
        cover->setObjectName(indexed(u"SchulversionAbdeckung", i));
        cover->setAutoFillBackground(true);
        cover->setAlignment(Qt::AlignCenter);
        place(cover, 20000, 600, 5000, 3000);
    }
    g->addWidget(stack, 3, 0);
    auto *missing = new QLabel(str(u"Im Lebenslauf sind hierzu noch keine Daten eingegeben."), p);
    missing->setObjectName(str(u"FehlendeLLEingabenLabel"));
    missing->hide();
    g->addWidget(missing, 4, 0);
    m_form.variantBar(p, g, 5, 31);
    m_form.variantBar(p, g, 6, 32);
    g->setRowStretch(3, 1);
    connect(m_tabs, &WrappingTabBar::currentChanged, this, [this](int tab) { tabChanged(tab); });
}

void CareerPage::show(const QString &name, bool visible)
{
    WidgetControls(&m_window).set(name, ControlProperty::Visible, visible);
}

void CareerPage::tabChanged(int tab)
{
    for (const char16_t *name : kCareerFrames)
        show(str(name), false);
    show(QStringLiteral("BeschreibungKeinFrame"), false);
    if (tab < 0 || tab > 5)
        return;
    if (tab == 4) {
        // The description belongs to the last job rated "ja".
        const int job = LetterWizardAnswers::describedJob(m_ctx.state.record, m_jobOffset());
        if (job > 0) {
            const QString title =
                LetterWizardFields::text(m_ctx.state.record, QStringLiteral("Taetigkeit%1").arg(job + m_jobOffset()));
            WidgetControls(&m_window).set(QStringLiteral("StellenBeschreibungFrame"), ControlProperty::Text,
                                          QString(u"Tätigkeitsbeschreibung für ''" + title + u"'':"));
        }
        show(job > 0 ? QStringLiteral("StellenBeschreibungFrame") : QStringLiteral("BeschreibungKeinFrame"), true);
        return;
    }
    show(str(kCareerFrames[tab]), true);
}

void CareerPage::keyPressed(const QString &key)
{
    for (int tab = 0; tab < 6; ++tab) {
        if (key == QStringView(kCareerKeys[tab]))
            m_tabs->setCurrentIndex(tab);
    }
}

} // namespace kd
