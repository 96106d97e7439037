/*
 * Supplies the neutral defaults and shared helpers on which the wizard's step pages build. The
 * default hooks report that nothing was handled or do nothing, so a page overrides just those it
 * needs. The helpers read and write the one record in the session state, so pages share their data
 * through it and keep no copy.
 */
#include "letter/ui/LetterStepPage.h"

#include "letter/LetterWizardFields.h"
#include "letter/ui/LetterWizardForm.h"
#include "session/AppContext.h"
#include "session/ui/WidgetControls.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>

namespace kd {

LetterStepPage::LetterStepPage(QWidget &window, const QString &name, AppContext &ctx, LetterWizardForm &form)
    : QFrame(&window)
    , m_ctx(ctx)
    , m_form(form)
{
    setObjectName(name);
    // Without tracking, Qt reports mouse moves only while a button is held down.
    setMouseTracking(true);
    form.watch(this);
    hide();
}

LetterStepPage *LetterStepPage::holding(QObject *control)
{
    // The search starts at the control itself, so a page passed in is its own result, and null
    // yields null.
    for (QObject *o = control; o; o = o->parent()) {
        if (auto *page = qobject_cast<LetterStepPage *>(o))
            return page;
    }
    return nullptr;
}

bool LetterStepPage::optionChosen(QAbstractButton *)
{
    return false;
}

bool LetterStepPage::textEdited(QLineEdit *)
{
    return false;
}

std::optional<bool> LetterStepPage::keyPress(QLineEdit *, QKeyEvent *)
{
    return std::nullopt;
}

void LetterStepPage::focusIn(QLineEdit *) {}

void LetterStepPage::focusOut(QLineEdit *) {}

void LetterStepPage::fill() {}

void LetterStepPage::applyDependents() {}

void LetterStepPage::applyEnglishCaptions() {}

Bewerbungsdaten &LetterStepPage::record() const
{
    return m_ctx.state.record;
}

QString LetterStepPage::field(const QString &tag) const
{
    return LetterWizardFields::text(m_ctx.state.record, tag);
}

void LetterStepPage::setField(const QString &tag, const QString &value)
{
    LetterWizardFields::set(m_ctx.state.record, tag, value);
}

void LetterStepPage::showText(QLineEdit *box, const QString &text)
{
    // The window hears of a box's text by its change signal.
    const QSignalBlocker quiet(box);
    // Unblocked, textChanged would reach the form's textEdited callback and count as an answer.
    box->setText(text);
    LetterWizardForm::beginningShown(box);
}

QIcon LetterStepPage::tick() const
{
    return style()->standardIcon(QStyle::SP_DialogApplyButton);
}

void LetterStepPage::focusShown(QWidget *control) const
{
    if (window()->isVisible() && control->isVisible())
        control->setFocus();
}

void LetterStepPage::setChecked(QAbstractButton *option, bool on)
{
    WidgetControls::setOptionChecked(option, on);
}

QString LetterStepPage::valueOf(QAbstractButton *option) const
{
    // An option without a binding yields a default-built one, hence an empty string.
    return m_form.options().value(option).value;
}

void LetterStepPage::setCaption(const QString &name, const QString &text)
{
    WidgetControls(this).set(name, ControlProperty::Text, text);
}

void LetterStepPage::showBar(const LetterWizardForm::VariantBar &bar, bool visible) const
{
    // With SchuelerversionFlag at 1 the bar stays hidden whatever the caller asks for.
    bar.setVisible(visible && m_ctx.state.SchuelerversionFlag != 1);
}

bool LetterStepPage::english() const
{
    return m_ctx.state.language.englishCaptions();
}

} // namespace kd
