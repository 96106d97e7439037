#include "letter/ui/JobOfferPage.h"

#include "letter/LetterWizardTexts.h"
#include "letter/ui/LetterWizardForm.h"
#include "letter/ui/LetterWizardWidgets.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kd {

using LetterWizardWidgets::grid;
using LetterWizardWidgets::indexed;
using LetterWizardWidgets::place;
using LetterWizardWidgets::str;

JobOfferPage::JobOfferPage(QWidget &window, LetterWizardForm &form, std::function<void()> openRequirements)
    : QObject(&window)
    , m_form(form)
    , m_openRequirements(std::move(openRequirements))
{
    QWidget *p = m_form.page(str(u"AssiStellenangebot"));
    auto *top = new QWidget(p);
    top->setObjectName(str(u"StellenangebotOben"));
    QGridLayout *g = grid(top);
    int row = 0;
    g->addWidget(m_form.caption(top, str(u"Label16_20")), row++, 0, 1, 4);
    auto *offer = new QButtonGroup(top);
    g->addWidget(m_form.choice(top, str(u"StellenangebotOptionJa"), str(u"StellenAngebot"), str(u"j"), offer), row, 0);
    g->addWidget(m_form.choice(top, str(u"StellenangebotOptionNein"), str(u"StellenAngebot"), str(u"n"), offer), row++, 1, 1, 3);

    QGroupBox *source = m_form.frame(top, str(u"StellenangebotZFrame"));
    QGridLayout *sg = grid(source);
    auto *kind = new QButtonGroup(source);
    const char16_t *kinds[] = {u"j", u"i", u"n"};
    for (int i = 0; i < 3; ++i)
        sg->addWidget(m_form.choice(source, indexed(u"StellenangebotQuelle", i), str(u"StellenAngebotZ"), str(kinds[i]), kind), 0, i);
    QGroupBox *sourceName = m_form.frame(source, str(u"QuelleFrame"));
    sourceName->setFlat(true);
    QGridLayout *qg = grid(sourceName);
    qg->addWidget(m_form.box(sourceName, str(u"QuelleBox")), 0, 0, 1, 3);
    auto *homepage = new QButtonGroup(sourceName);
    for (int i = 0; i < 3; ++i)
        qg->addWidget(m_form.choice(sourceName, indexed(u"HomepageOption", i), str(u"HomePageOptionFlag"), QString::number(i), homepage),
                      1, i);
    sg->addWidget(sourceName, 1, 0, 1, 3);
    QGroupBox *article = m_form.frame(source, str(u"QuelleArtikelFrame"));
    article->setFlat(true);
    auto *ag = new QHBoxLayout(article);
    ag->setContentsMargins(4, 0, 4, 0);
    auto *articles = new QButtonGroup(article);
    for (const auto &[name, value] : {std::pair{u"QuelleArtikelOptionDer", u"der"}, {u"QuelleArtikelOptionDem", u"dem"},
                                      {u"QuelleArtikelOptionDen", u"den"}})
        ag->addWidget(m_form.choice(article, str(name), str(u"Artikel"), str(value), articles));
    sg->addWidget(article, 2, 0, 1, 3);
    sg->addWidget(m_form.caption(source, str(u"Label16_10")), 3, 0);
    sg->addWidget(m_form.box(source, str(u"AnzeigendatumQuelleBox"), str(u"Anzeigendatum")), 3, 1, 1, 2);
    g->addWidget(source, row++, 0, 1, 4);

    // The opening of an unsolicited application takes the source's place.
    auto *opening = new QFrame(top);
    opening->setObjectName(str(u"KeinStellenangebotFrame"));
    QGridLayout *og = grid(opening);
    QLabel *openingTitle = m_form.caption(opening, str(u"Label2"));
    m_form.watch(openingTitle);
    og->addWidget(openingTitle, 0, 0, 1, 2);
    auto *openings = new QButtonGroup(opening);
    og->addWidget(m_form.choice(opening, str(u"Einleitung2Option"), str(u"Einleitung"), str(u"2"), openings), 1, 0);
    og->addWidget(m_form.box(opening, str(u"Einleitungssatz2Box"), str(u"Einleitungssatz2")), 1, 1);
    og->addWidget(m_form.choice(opening, str(u"Einleitung1Option"), str(u"Einleitung"), str(u"1"), openings), 2, 0);
    og->addWidget(m_form.box(opening, str(u"Einleitungssatz1Box"), str(u"Einleitungssatz1")), 2, 1);
    og->addWidget(m_form.choice(opening, str(u"EinleitungOption"), str(u"Einleitung"), str(u"3"), openings), 3, 0);
    og->addWidget(m_form.box(opening, str(u"EinleitungssatzBox"), str(u"Einleitungssatz")), 3, 1);
    opening->hide();
    g->addWidget(opening, row++, 0, 1, 4);
    m_form.variantBar(top, g, row++, 0);
    g->setRowStretch(row, 1);
    place(top, 0, 0, 5890, 3700);

    auto *requirements = new QPushButton(LetterWizardTexts::german(str(u"StellenprofilButton")), p);
    requirements->setObjectName(str(u"StellenprofilButton"));
    requirements->setAutoDefault(false);
    connect(requirements, &QPushButton::clicked, this, [this] { m_openRequirements(); });

    // The self-assessment and the salary question.
    auto *conditions = new QFrame(p);
    conditions->setObjectName(str(u"VoraussetzungPicture"));
    QGridLayout *cg = grid(conditions);
    QGroupBox *suitability = m_form.frame(conditions, str(u"VoraussetzungFrame"));
    auto *su = new QHBoxLayout(suitability);
    auto *suit = new QButtonGroup(suitability);
    for (const auto &[name, value] : {std::pair{u"EignungOptionJa", u"j"}, {u"EignungOptionMittel", u"m"},
                                      {u"EignungOptionNein", u"n"}})
        su->addWidget(m_form.choice(suitability, str(name), str(u"Eignung"), str(value), suit));
    cg->addWidget(suitability, 0, 0, 1, 3);
    QGroupBox *salary = m_form.frame(conditions, str(u"GehaltFrame"));
    QGridLayout *sa = grid(salary);
    auto *wants = new QButtonGroup(salary);
    sa->addWidget(m_form.choice(salary, str(u"GehaltOptionJa"), str(u"Gehaltsvorstellung"), str(u"j"), wants), 0, 0);
    sa->addWidget(m_form.choice(salary, str(u"GehaltOptionNein"), str(u"Gehaltsvorstellung"), str(u"n"), wants), 0, 1);
    auto *arrow = new QLabel(str(u"→"), salary);
    arrow->setObjectName(str(u"GehaltPfeil"));
    arrow->hide();
    sa->addWidget(arrow, 0, 2);
    sa->addWidget(m_form.caption(salary, str(u"Label16_12")), 1, 0);
    QLineEdit *amount = m_form.box(salary, str(u"GehaltBox"), str(u"Gehalt"));
    amount->setText(str(u" EUR"));
    sa->addWidget(amount, 1, 1, 1, 2);
    cg->addWidget(salary, 1, 0, 1, 3);
    m_form.variantBar(conditions, cg, 2, 3);
}

} // namespace kd
