#include "letter/ui/LetterWizardForm.h"

#include "letter/LetterWizardTexts.h"
#include "session/LetterVariantBars.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kd {

namespace {

// A bar's name shows while its bar does: the steps show and hide the bars by their names.
class NameFollowsBar : public QObject
{
public:
    NameFollowsBar(QWidget *bar, QWidget *name)
        : QObject(bar)
        , m_name(name)
    {
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            m_name->setVisible(!static_cast<QWidget *>(watched)->isHidden());
        return false;
    }

private:
    QWidget *m_name;
};

} // namespace

LetterWizardForm::LetterWizardForm(QWidget &window, Answers answers)
    : QObject(&window)
    , m_window(window)
    , m_answers(std::move(answers))
{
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
    connect(e, &QLineEdit::textChanged, this, [this, e] { m_answers.textEdited(e); });
    return e;
}

QAbstractButton *LetterWizardForm::choice(QWidget *parent, const QString &name, const QString &tag, const QString &value,
                                          QButtonGroup *group)
{
    QAbstractButton *b = nullptr;
    if (group) {
        b = new QRadioButton(LetterWizardTexts::german(name), parent);
        group->addButton(b);
    } else {
        b = new QCheckBox(LetterWizardTexts::german(name), parent);
    }
    b->setObjectName(name);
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

QWidget *LetterWizardForm::page(const QString &name)
{
    auto *p = new QFrame(&m_window);
    p->setObjectName(name);
    p->setMouseTracking(true);
    watch(p);
    p->hide();
    return p;
}

void LetterWizardForm::variantBar(QWidget *page, QGridLayout *g, int row, int bar, const QString &section)
{
    // A step with two bars names the part of the letter each one words.
    QWidget *holder = page;
    if (!section.isEmpty()) {
        holder = new QWidget(page);
        auto *line = new QVBoxLayout(holder);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        auto *name = new QLabel(section, holder);
        name->setObjectName(QStringLiteral("CoolbarTextVarianten_%1Label").arg(bar));
        line->addWidget(name);
    }
    auto *toolBar = new QToolBar(holder);
    toolBar->setObjectName(QStringLiteral("CoolbarTextVarianten_%1").arg(bar));
    auto *group = new QButtonGroup(toolBar);
    // Exactly the wordings the section has: a button beyond them would drop the section.
    const int buttons = LetterVariantBars::bar(bar).variants;
    for (int key = 1; key <= buttons; ++key) {
        auto *b = new QToolButton(toolBar);
        b->setObjectName(QStringLiteral("CoolbarTextVarianten_%1_%2").arg(bar).arg(key));
        b->setText(QStringLiteral("Stil %1").arg(key));
        b->setCheckable(true);
        group->addButton(b);
        toolBar->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, bar, key] { m_answers.variantChosen(bar, key); });
    }
    if (holder == page) {
        g->addWidget(toolBar, row, 0, 1, 4);
        return;
    }
    holder->layout()->addWidget(toolBar);
    new NameFollowsBar(toolBar, holder->findChild<QLabel *>());
    g->addWidget(holder, row, 0, 1, 4);
}

} // namespace kd
