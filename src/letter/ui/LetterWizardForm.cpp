/*
 * Makes the wizard's controls and reports their use to the window through the callbacks in
 * Answers. Each text box, and each option with a tag, is entered in a table that ties the widget
 * to its record field. Text boxes report every change of text, while options and variant buttons
 * report clicks alone. Captions come from LetterWizardTexts by object name, so the name also
 * selects the wording.
 */
#include "letter/ui/LetterWizardForm.h"

#include "letter/LetterWizardTexts.h"
#include "session/LetterVariantBars.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace kd {

LetterWizardForm::LetterWizardForm(QWidget &window, Answers answers)
    : QObject(&window)
    , m_window(window)
    , m_answers(std::move(answers))
{
}

void LetterWizardForm::beginningShown(QLineEdit *box)
{
    // In a focused box the user may be typing, and moving the caret to the start would disturb
    // that.
    if (!box->hasFocus())
        box->setCursorPosition(0);
}

void LetterWizardForm::watch(QObject *control)
{
    control->installEventFilter(&m_window);
}

QLineEdit *LetterWizardForm::box(QWidget *parent, const QString &name, const QString &tag, bool readOnly)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(readOnly);
    watch(e);
    m_texts.insert(e, TextBinding{tag, readOnly});
    // textChanged also fires on setText, so code that fills a box must block its signals if the
    // text is not to count as an answer.
    connect(e, &QLineEdit::textChanged, this, [this, e] { m_answers.textEdited(e); });
    return e;
}

QAbstractButton *LetterWizardForm::choice(QWidget *parent, const QString &name, const QString &tag, const QString &value,
                                          QButtonGroup *group)
{
    QAbstractButton *b = nullptr;
    // A group makes the option a radio button that excludes the others in it; without one it is an
    // independent check box.
    if (group) {
        b = new QRadioButton(LetterWizardTexts::german(name), parent);
        group->addButton(b);
    } else {
        b = new QCheckBox(LetterWizardTexts::german(name), parent);
    }
    b->setObjectName(name);
    // An option without a tag stands for no field and gets no binding, yet its click is still
    // reported.
    if (!tag.isEmpty())
        m_options.insert(b, OptionBinding{tag, value});
    // `clicked` is the user's choice (also a press from code); a fill sets the state only.
    connect(b, &QAbstractButton::clicked, this, [this, b] { m_answers.optionChosen(b); });
    return b;
}

QLabel *LetterWizardForm::caption(QWidget *parent, const QString &name)
{
    auto *l = new QLabel(LetterWizardTexts::german(name), parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

QGroupBox *LetterWizardForm::frame(QWidget *parent, const QString &name)
{
    auto *g = new QGroupBox(LetterWizardTexts::german(name), parent);
    g->setObjectName(name);
    return g;
}

void LetterWizardForm::VariantBar::setVisible(bool visible) const
{
    // Label and button row are switched separately; the holder around them keeps its place in the
    // page's grid.
    label->setVisible(visible);
    buttons->setVisible(visible);
}

LetterWizardForm::VariantBar LetterWizardForm::variantBar(QWidget *page, QGridLayout *g, int row, int bar)
{
    // The part of the letter the bar words above it, the bar itself beginning with its title.
    auto *holder = new QWidget(page);
    auto *line = new QVBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    QLabel *label = caption(holder, QStringLiteral("CoolbarTextVarianten_%1Label").arg(bar));
    line->addWidget(label);
    // A row of its own rather than a tool bar, which would fold buttons away in a narrow window.
    auto *buttonRow = new QWidget(holder);
    buttonRow->setObjectName(QStringLiteral("CoolbarTextVarianten_%1").arg(bar));
    auto *buttonsLine = new QHBoxLayout(buttonRow);
    buttonsLine->setContentsMargins(4, 2, 0, 2);
    buttonsLine->setSpacing(2);
    QLabel *title = caption(buttonRow, QStringLiteral("CoolbarTextVarianten_%1Titel").arg(bar));
    title->setWordWrap(false);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setContentsMargins(0, 0, 6, 0);
    buttonsLine->addWidget(title);
    // A QButtonGroup is exclusive by default, so checking one style releases the one before.
    auto *group = new QButtonGroup(buttonRow);
    VariantBar made{label, buttonRow, {}};
    // Exactly the wordings the section has: a button beyond them would drop the section.
    const int buttons = LetterVariantBars::bar(bar).variants;
    // Keys count from 1 and appear in name, text and callback alike: key 2 of bar 5 is
    // CoolbarTextVarianten_5_2, reads "Stil 2" and reports variantChosen(5, 2).
    for (int key = 1; key <= buttons; ++key) {
        auto *b = new QToolButton(buttonRow);
        b->setObjectName(QStringLiteral("CoolbarTextVarianten_%1_%2").arg(bar).arg(key));
        b->setText(QStringLiteral("Stil %1").arg(key));
        b->setCheckable(true);
        b->setAutoRaise(true);
        group->addButton(b);
        buttonsLine->addWidget(b);
        made.keys << b;
        connect(b, &QToolButton::clicked, this, [this, bar, key] { m_answers.variantChosen(bar, key); });
    }
    // The stretch takes the remaining width, which keeps the buttons together on the left.
    buttonsLine->addStretch();
    line->addWidget(buttonRow);
    g->addWidget(holder, row, 0, 1, 4);
    // The stored bar and the returned one are copies that point to the same widgets, so either can
    // show or hide them.
    m_variantBars.insert(bar, made);
    return made;
}

} // namespace kd
