#include "letter/ui/QuestionPages.h"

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
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace kd {

using LetterWizardWidgets::grid;
using LetterWizardWidgets::indexed;
using LetterWizardWidgets::str;

namespace QuestionPages {

void start(LetterWizardForm &form)
{
    QWidget *p = form.page(str(u"AssiArbeitsbeginn"));
    QGridLayout *g = grid(p);
    QGroupBox *current = form.frame(p, str(u"Frame18"));
    auto *cl = new QHBoxLayout(current);
    auto *now = new QButtonGroup(current);
    cl->addWidget(form.choice(current, str(u"JetzigeStelleOptionJa"), str(u"JetzigeStelle"), str(u"j"), now));
    cl->addWidget(form.choice(current, str(u"JetzigeStelleOptionNein"), str(u"JetzigeStelle"), str(u"n"), now));
    g->addWidget(current, 0, 0);
    auto *notice = new QFrame(p);
    notice->setObjectName(str(u"FristFrame"));
    QGridLayout *ng = grid(notice);
    ng->addWidget(form.caption(notice, str(u"Label16_8")), 0, 0);
    ng->addWidget(form.box(notice, str(u"FristBox"), str(u"Frist")), 1, 0);
    notice->hide();
    g->addWidget(notice, 1, 0);
    auto *free = new QFrame(p);
    free->setObjectName(str(u"FreiFrame"));
    QGridLayout *fg = grid(free);
    fg->addWidget(form.caption(free, str(u"Label16_6")), 0, 0, 1, 2);
    auto *freeGroup = new QButtonGroup(free);
    fg->addWidget(form.choice(free, str(u"FreiOptionJa"), str(u"Frei"), str(u"j"), freeGroup), 1, 0);
    fg->addWidget(form.choice(free, str(u"FreiOptionNein"), str(u"Frei"), str(u"n"), freeGroup), 1, 1);
    QLineEdit *start = form.box(free, str(u"ArbeitsbeginnBox"), str(u"Arbeitsbeginn"));
    start->hide();
    fg->addWidget(start, 2, 0, 1, 2);
    free->hide();
    g->addWidget(free, 2, 0);
    QGroupBox *senior = form.frame(p, str(u"LeitendTaetigFrame"));
    auto *sl = new QHBoxLayout(senior);
    auto *seniorGroup = new QButtonGroup(senior);
    sl->addWidget(form.choice(senior, str(u"LeitendtaetigOptionJa"), str(u"LeitendTätigFlag"), str(u"1"), seniorGroup));
    sl->addWidget(form.choice(senior, str(u"LeitendtaetigOptionNein"), str(u"LeitendTätigFlag"), str(u"2"), seniorGroup));
    senior->hide();
    g->addWidget(senior, 3, 0);
    form.variantBar(p, g, 4, 2);
    g->setRowStretch(5, 1);
}

void languages(LetterWizardForm &form)
{
    QWidget *p = form.page(str(u"AssiFremdsprachen"));
    QGridLayout *g = grid(p);
    for (int n = 1; n <= 4; ++n) {
        QGroupBox *f = form.frame(p, indexed(u"Frame25", n - 1));
        QGridLayout *fg = grid(f);
        fg->addWidget(form.box(f, QStringLiteral("Sprache%1Box").arg(n), QStringLiteral("Sprache%1").arg(n)), 0, 0, 1, 3);
        auto *levels = new QButtonGroup(f);
        const QString tag = QStringLiteral("WerdegangSprache%1").arg(n);
        fg->addWidget(form.choice(f, indexed(u"WerdegangSpracheOptionFliessend", n), tag, str(u"f"), levels), 1, 0);
        fg->addWidget(form.choice(f, indexed(u"WerdegangSpracheOptionGut", n), tag, str(u"g"), levels), 1, 1);
        fg->addWidget(form.choice(f, indexed(u"WerdegangSpracheOptionGrund", n), tag, str(u"k"), levels), 1, 2);
        g->addWidget(f, n - 1, 0);
    }
    form.variantBar(p, g, 4, 4);
    g->setRowStretch(5, 1);
}

void qualities(LetterWizardForm &form)
{
    QWidget *p = form.page(str(u"AssiEigenschaften"));
    QGridLayout *g = grid(p);
    g->addWidget(form.caption(p, str(u"Label8_6")), 0, 0, 1, 3);
    const char16_t *qualities[] = {u"Eigenverantwortung", u"Engagement", u"Zuverlaessigkeit", u"Flexibilitaet",
                                   u"Umgangsformen",     u"Geschick",   u"Verhandlung",      u"Auftreten",
                                   u"Durchsetzung"};
    // One quality a line, its name at the left and the answers beside it: three boxes a line
    // left no room for names as long as "Geschick im Umgang mit Menschen".
    int nameWidth = 0;
    for (int i = 0; i < 9; ++i) {
        for (const LetterWizardTexts::Caption &c : LetterWizardTexts::captions()) {
            if (c.control == indexed(u"Frame", i))
                nameWidth = std::max({nameWidth, form.window().fontMetrics().horizontalAdvance(c.german),
                                      form.window().fontMetrics().horizontalAdvance(c.english)});
        }
    }
    for (int i = 0; i < 9; ++i) {
        QGroupBox *f = form.frame(p, indexed(u"Frame", i));
        f->setFlat(true);
        f->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"
                                        "QGroupBox::title { subcontrol-origin: padding; subcontrol-position: left center; }"));
        auto *fl = new QHBoxLayout(f);
        fl->setContentsMargins(nameWidth + 12, 0, 0, 0);
        auto *group = new QButtonGroup(f);
        const QString stem = str(qualities[i]);
        fl->addWidget(form.choice(f, stem + u"Ja", stem, str(u"j"), group));
        fl->addWidget(form.choice(f, stem + u"Nein", stem, str(u"n"), group));
        fl->addStretch();
        g->addWidget(f, 1 + i, 0, 1, 3);
    }
    form.variantBar(p, g, 10, 6);
    g->setRowStretch(11, 1);
}

void trips(LetterWizardForm &form)
{
    QWidget *p = form.page(str(u"AssiDienstreise"));
    QGridLayout *g = grid(p);
    const auto question = [&form, p, g](int row, const char16_t *frameName, const char16_t *tag, const char16_t *yes,
                                       const char16_t *no, const char16_t *readyFrame, const char16_t *readyLabel,
                                       const char16_t *readyTag, const char16_t *readyYes, const char16_t *readyNo) {
        QGroupBox *f = form.frame(p, str(frameName));
        QGridLayout *fg = grid(f);
        auto *group = new QButtonGroup(f);
        fg->addWidget(form.choice(f, str(yes), str(tag), str(u"j"), group), 0, 0);
        fg->addWidget(form.choice(f, str(no), str(tag), str(u"n"), group), 0, 1);
        auto *ready = new QFrame(f);
        ready->setObjectName(str(readyFrame));
        QGridLayout *rg = grid(ready);
        rg->addWidget(form.caption(ready, str(readyLabel)), 0, 0, 1, 2);
        auto *readyGroup = new QButtonGroup(ready);
        rg->addWidget(form.choice(ready, str(readyYes), str(readyTag), str(u"j"), readyGroup), 1, 0);
        rg->addWidget(form.choice(ready, str(readyNo), str(readyTag), str(u"n"), readyGroup), 1, 1);
        ready->hide();
        fg->addWidget(ready, 1, 0, 1, 2);
        g->addWidget(f, row, 0);
    };
    question(0, u"Frame19", u"Reise", u"DienstreisenOptionJa", u"DienstreisenOptionNein", u"DienstreisenBereitFrame",
             u"Label8_8", u"ReiseBereitschaft", u"DienstreisenBereitOptionJa", u"DienstreisenBereitOptionNein");
    question(1, u"Frame20", u"Umzug", u"UmzugOptionJa", u"UmzugOptionNein", u"UmzugBereitFrame", u"Label8_9",
             u"UmzugsBereitschaft", u"UmzugBereitJaOption", u"UmzugBereitNeinOption");
    form.variantBar(p, g, 2, 7);
    g->setRowStretch(3, 1);
}

void reason(LetterWizardForm &form)
{
    QWidget *p = form.page(str(u"AssiGrund"));
    QGridLayout *g = grid(p);
    g->addWidget(form.caption(p, str(u"Label8_7")), 0, 0, 1, 2);
    auto *group = new QButtonGroup(p);
    for (int i = 1; i <= 9; ++i)
        g->addWidget(form.choice(p, indexed(u"GrundOption", i), str(u"Grund"), QString::number(i), group), i, 0, 1, 2);
    auto *image = new QLabel(str(u"✎"), p);
    image->setObjectName(str(u"Image5"));
    image->hide();
    g->addWidget(image, 10, 0);
    QLineEdit *own = form.box(p, str(u"BegruendungBox"), str(u"Begründung"));
    own->hide();
    g->addWidget(own, 10, 1);
    form.variantBar(p, g, 11, 8);
    g->setRowStretch(12, 1);
}

void miscellaneous(LetterWizardForm &form)
{
    QWidget *p = form.page(str(u"AssiSonstiges"));
    QGridLayout *g = grid(p);
    QGroupBox *outer = form.frame(p, str(u"Frame29_1"));
    QGridLayout *og = grid(outer);
    QGroupBox *licence = form.frame(outer, str(u"Frame27"));
    QGridLayout *lg = grid(licence);
    auto *licenceGroup = new QButtonGroup(licence);
    lg->addWidget(form.choice(licence, str(u"FuehrerscheinOptionJa"), str(u"Führerschein"), str(u"j"), licenceGroup), 0, 0);
    lg->addWidget(form.choice(licence, str(u"FuehrerscheinOptionNein"), str(u"Führerschein"), str(u"n"), licenceGroup), 0, 1);
    lg->addWidget(form.caption(licence, str(u"FuehrerscheinLabel")), 1, 0);
    lg->addWidget(form.box(licence, str(u"FuehrerscheinKlasseBox"), str(u"Führerscheinklasse")), 1, 1);
    og->addWidget(licence, 0, 0);
    // The request for confidentiality with its wordings, and the closing sentence's in a frame
    // of its own.
    QGroupBox *confidential = form.frame(outer, str(u"Frame16"));
    QGridLayout *cl = grid(confidential);
    auto *confidentialGroup = new QButtonGroup(confidential);
    cl->addWidget(form.choice(confidential, str(u"VertraulichOptionJa"), str(u"Vertraulich"), str(u"j"), confidentialGroup), 0, 0);
    cl->addWidget(form.choice(confidential, str(u"VertraulichOptionNein"), str(u"Vertraulich"), str(u"n"), confidentialGroup), 0, 1);
    cl->setColumnStretch(2, 1);
    form.variantBar(confidential, cl, 1, 9);
    og->addWidget(confidential, 1, 0);
    g->addWidget(outer, 0, 0);
    QGroupBox *closing = form.frame(p, str(u"AbschlusssatzFrame"));
    form.variantBar(closing, grid(closing), 0, 10);
    g->addWidget(closing, 1, 0);
    g->setRowStretch(2, 1);
}

void enclosures(LetterWizardForm &form)
{
    QWidget *p = form.page(str(u"AssiAnlagen"));
    QGridLayout *g = grid(p);
    QGroupBox *f = form.frame(p, str(u"Frame1_0"));
    QGridLayout *fg = grid(f);
    fg->addWidget(form.choice(f, str(u"CheckLebenslauf"), str(u"DeckLebenslauf"), str(u"j")), 0, 0);
    fg->addWidget(form.choice(f, str(u"CheckAnschreiben"), str(u"DeckAnschreiben"), str(u"j")), 1, 0);
    fg->addWidget(form.caption(f, str(u"Label16_5")), 2, 0);
    for (int n = 1; n <= 4; ++n)
        fg->addWidget(form.box(f, QStringLiteral("Anlage%1Box").arg(n), QStringLiteral("Anlage%1").arg(n)), 2 + n, 0);
    fg->addWidget(form.caption(f, str(u"Label16_7")), 7, 0);
    auto *where = new QButtonGroup(f);
    fg->addWidget(form.choice(f, indexed(u"AnlagenOrtOption", 1), QString(), QString(), where), 8, 0);
    fg->addWidget(form.choice(f, indexed(u"AnlagenOrtOption", 2), QString(), QString(), where), 9, 0);
    g->addWidget(f, 0, 0);
    g->setRowStretch(1, 1);
}

void end(LetterWizardForm &form)
{
    QWidget *end = form.page(str(u"AssiEnde"));
    auto *endLayout = new QVBoxLayout(end);
    auto *endText = new QLabel(str(u"Die Dateneingabe für das Anschreiben ist abgeschlossen."), end);
    endText->setObjectName(str(u"EndeLabel"));
    endLayout->addWidget(endText);
    endLayout->addStretch();
}

} // namespace QuestionPages

} // namespace kd
