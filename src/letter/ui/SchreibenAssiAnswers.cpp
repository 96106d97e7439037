// The letter wizard's controls and the record: filling the pages from it, and writing the user's
// answers back with the frames that follow them and the preview they update.
#include "letter/ui/SchreibenAssi.h"

#include "letter/LetterGeneratorInput.h"
#include "letter/LetterJobView.h"
#include "letter/LetterStyles.h"
#include "letter/LetterWizardAnchors.h"
#include "letter/LetterWizardFields.h"
#include "letter/LetterWizardTexts.h"
#include "letter/ui/CareerPage.h"
#include "letter/ui/CompanyPage.h"
#include "letter/ui/JobOfferPage.h"
#include "letter/ui/LetterStepPage.h"
#include "letter/ui/LetterWizardForm.h"
#include "record/StreetSpelling.h"
#include "session/ui/WidgetControls.h"
#include "session/AppContext.h"
#include "session/LetterVariantBars.h"
#include "session/MainWindow.h"
#include "session/ui/ReadableColours.h"
#include "session/ui/WrappingTabBar.h"
#include "letter/ui/LetterWizardWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyle>
#include <QToolButton>

#include <functional>
#include <optional>

namespace kd {

using LetterWizardWidgets::indexed;
using LetterWizardWidgets::str;

// ---------------------------------------------------------------------------------------------
// Record access by data-file tag.

QString SchreibenAssi::field(const QString &tag) const
{
    return LetterWizardFields::text(m_ctx.state.record, tag);
}

// Writes the record and nothing else. Callers follow it with changed(), which marks the
// application and renews the preview.
void SchreibenAssi::setField(const QString &tag, const QString &value)
{
    LetterWizardFields::set(m_ctx.state.record, tag, value);
}

void SchreibenAssi::setChecked(const QString &name, bool on)
{
    // A name without an option is passed over silently.
    if (QAbstractButton *option = optionNamed(name))
        WidgetControls::setOptionChecked(option, on);
}

void SchreibenAssi::setCaptionText(const QString &name, const QString &text)
{
    m_controls.set(name, ControlProperty::Text, text);
}

// ---------------------------------------------------------------------------------------------
// Filling the controls from the record.

QString SchreibenAssi::shownValue(const LetterWizardForm::OptionBinding &b) const
{
    // Brings the record's value into the form the options are bound with, so that fillControls()
    // and storeShownChoices() can compare the two as plain strings.
    const Bewerbungsdaten &r = m_ctx.state.record;
    QString value = field(b.tag);
    // Compared without regard to case: a stored "A" matches an option bound to "a".
    if (b.tag == u"Ansprech")
        value = value.toLower();
    // The record holds a flag here, while the option is bound to a text: set becomes "-1", unset
    // an empty string.
    if (b.tag == u"LandInAdresseAngebenFlag")
        value = r.LandInAdresseAngebenFlag ? QStringLiteral("-1") : QString();
    // A readiness answer counts only under its question.
    if ((b.tag == u"ReiseBereitschaft" && r.Reise != u"j") || (b.tag == u"UmzugsBereitschaft" && r.Umzug != u"j"))
        value.clear();
    // The start of work shows the free answer only when the current job ended.
    if (b.tag == u"Frei" && r.JetzigeStelle != u"n")
        value.clear();
    // A cleared value matches no option that has a value of its own, so a stored readiness answer
    // stays unmarked while its question is not answered "j". The record keeps it.
    return value;
}

// Two passes, because fillControls() blocks answers through m_filling while storeShownChoices()
// needs them: optionChosen() returns at once until that block is lifted.
bool SchreibenAssi::fill()
{
    fillControls();
    return storeShownChoices();
}

bool SchreibenAssi::storeShownChoices()
{
    // The fill shows some answers the record does not hold (the "nein" of an application begun
    // as unsolicited): each such choice is stored by its own handler, as the user's click would.
    bool stored = false;
    // The checked state is read when an option's turn comes, as storing an earlier one runs
    // applyDependents() and may change others.
    for (auto it = m_form->options().cbegin(); it != m_form->options().cend(); ++it) {
        QAbstractButton *option = it.key();
        // Example: an unsolicited application with no stored job offer answer. fillControls()
        // checked "nein", shownValue() gives an empty string, the two differ, and the choice is
        // stored. Where the record already agrees, nothing is written.
        if (option->isChecked() && shownValue(it.value()) != it.value().value) {
            optionChosen(option);
            stored = true;
        }
    }
    return stored;
}

// Goes from the bound boxes to the pages, then the options, the styles and last the frames that
// depend on them. Nothing the controls report meanwhile counts as an answer.
void SchreibenAssi::fillControls()
{
    const ProgramState &s = m_ctx.state;
    const QScopedValueRollback<bool> filling(m_filling, true);

    // Boxes without a tag have no field of their own and are left to their page's fill().
    for (auto it = m_form->texts().cbegin(); it != m_form->texts().cend(); ++it) {
        if (!it.value().tag.isEmpty())
            it.key()->setText(field(it.value().tag));
    }
    // What the pages show beyond their bound controls.
    for (LetterStepPage *page : std::as_const(m_pages))
        page->fill();
    // A loop of its own after the pages' fill(), so that it also covers texts the pages have just
    // set.
    for (auto it = m_form->texts().cbegin(); it != m_form->texts().cend(); ++it)
        LetterWizardForm::beginningShown(it.key());

    // Sets each option either way, so a mark left from an earlier fill goes when the record no
    // longer holds its value.
    for (auto it = m_form->options().cbegin(); it != m_form->options().cend(); ++it)
        setChecked(it.key()->objectName(), shownValue(it.value()) == it.value().value);
    // An unsolicited application shows the job-offer answer "nein".
    if (s.BlindbewerbungFlag == -1)
        setChecked(QStringLiteral("StellenangebotOptionNein"), true);
    // Each bar of variants marks its section's stored style, as it does after each preview.
    const auto &bars = m_form->variantBars();
    for (auto bar = bars.cbegin(); bar != bars.cend(); ++bar) {
        // A stored "2" marks the third button. An empty field reads as 0 and marks the first; a
        // number beyond the bar's buttons marks none.
        const int stored = field(LetterVariantBars::bar(bar.key()).tag).toInt();
        if (stored >= 0 && stored < bar->keys.size())
            bar->keys.at(stored)->setChecked(true);
    }
    // Comes last, since the frames follow the choices set above.
    applyDependents();
}

void SchreibenAssi::applyEnglishCaptions()
{
    // The table may name controls that this window does not have; those are skipped.
    for (const LetterWizardTexts::Caption &c : LetterWizardTexts::captions()) {
        if (hasControl(c.control))
            setCaptionText(c.control, c.english);
    }
    for (LetterStepPage *page : std::as_const(m_pages))
        page->applyEnglishCaptions();
}

// ---------------------------------------------------------------------------------------------
// The answers written back and the controls that follow them.

void SchreibenAssi::applyDependents()
{
    // Goes through all pages, as an answer on one page may show or hide something on another.
    for (LetterStepPage *page : std::as_const(m_pages))
        page->applyDependents();
}

// A page gets the first say and returns true when it has dealt with the text itself. Otherwise the
// text goes into the bound field, and only then is the preview asked for, which reads the record.
void SchreibenAssi::textEdited(QLineEdit *box)
{
    if (m_filling)
        return;
    const LetterWizardForm::TextBinding binding = m_form->texts().value(box);
    if (binding.readOnly)
        return;
    if (LetterStepPage *page = LetterStepPage::holding(box); page && page->textEdited(box))
        return;
    if (binding.tag.isEmpty())
        return;
    setField(binding.tag, box->text());
    changed(LetterWizardAnchors::anchor(box->objectName()));
}

void SchreibenAssi::repairMainCaption()
{
    // A text opened without its data file said so in the main window's caption; with data
    // entered the caption is the program's again.
    const MainWindow main(m_ctx.windows);
    // Both must hold, so a caption that says something else is left alone.
    if (m_ctx.state.TextGeoeffnetFlag == -1 && main.caption().contains(u"Keine Daten geladen"))
        main.setCaption(m_ctx.state.app.VantorTitel);
}

// Takes the user's click and, through storeShownChoices(), choices the load has to store. The
// highlight is brought up to date first, because the click may have taken the focus from a box.
void SchreibenAssi::optionChosen(QAbstractButton *option)
{
    if (m_filling)
        return;
    TextBoxFarbeSub();
    if (LetterStepPage *page = LetterStepPage::holding(option); page && page->optionChosen(option))
        return;
    if (!m_form->options().contains(option))
        return;
    const LetterWizardForm::OptionBinding b = m_form->options().value(option);
    // A check box can be switched off, so both states are stored. Any other option reports that it
    // was chosen, and its bound value is the answer.
    if (qobject_cast<QCheckBox *>(option))
        setField(b.tag, option->isChecked() ? QStringLiteral("j") : QStringLiteral("n"));
    else
        setField(b.tag, b.value);
    // The frames follow before the preview is asked for, so both show the same answer.
    applyDependents();
    changed(LetterWizardAnchors::anchor(option->objectName()));
}

// The one way from an answer to the preview. The application is marked even while previews are
// held back; load() sets the flag to its proper value afterwards.
void SchreibenAssi::changed(const QString &TXTPoint, const QString &TXTSelstartWort)
{
    m_ctx.state.app.file.DatenGeaendertFlag = -1;
    if (m_ErstellungAussetzenFlag == 1)
        return;
    if (m_ctx.previews)
        m_ctx.previews->letterPreview(TXTPoint, TXTSelstartWort);
}

// Keys count from 1, stored styles from 0: key 3 stores "2". A key outside 1 to 6 stores nothing
// but still renews the preview, and a bar without a tag is ignored altogether.
void SchreibenAssi::variantChosen(int bar, int key)
{
    const LetterVariantBars::Bar variant = LetterVariantBars::bar(bar);
    if (variant.tag.isEmpty())
        return;
    if (key >= 1 && key <= 6)
        setField(variant.tag, QString::number(key - 1));
    changed(variant.anchor);
}

void SchreibenAssi::showVariantBar(int bar, bool visible)
{
    showControl(QStringLiteral("CoolbarTextVarianten_%1").arg(bar), visible);
    showControl(QStringLiteral("CoolbarTextVarianten_%1Label").arg(bar), visible);
}

void SchreibenAssi::updateStyleButtons()
{
    // Worked out only when a bar in sight needs it, then shared by all bars of this pass.
    std::optional<LetterGeneratorState> state;
    for (const int bar : LetterWizardAnchors::variantBars()) {
        const LetterWizardForm::VariantBar variants = m_form->variantBars().value(bar);
        // Asks whether the bar would show if the wizard did, so it also holds before the window
        // itself is on screen.
        if (!variants.buttons || !variants.buttons->isVisibleTo(this))
            continue;
        if (!state)
            state = letterState(m_ctx.state, QDate::currentDate());
        const QList<LetterStyles::Button> buttons = LetterStyles::buttons(bar, m_ctx.state.record, *state);
        // The stored style keeps its mark, also when it is not offered now.
        const int stored = field(LetterVariantBars::bar(bar).tag).toInt();
        // Bounded by both lists, as a bar may have fewer keys than the letter has styles, or more.
        for (qsizetype i = 0; i < buttons.size() && i < variants.keys.size(); ++i) {
            QToolButton *button = variants.keys.at(i);
            button->setEnabled(buttons.at(i).enabled);
            button->setToolTip(buttons.at(i).toolTip);
            if (i == stored)
                button->setChecked(true);
        }
    }
}

// The old kind is kept before it is overwritten, because followProposalSources() needs title and
// kind as they were. The layout for the new kind comes before the preview.
void SchreibenAssi::kindChosen(int index)
{
    if (m_filling || index < 0 || index > 3)
        return;
    Bewerbungsdaten &r = m_ctx.state.record;
    const int before = r.BerufsArt;
    r.BerufsArt = qint16(index);
    m_jobOffer->followProposalSources(r.Beruf, before);
    applyKindLayout();
    changed(QString(), QStringLiteral("0"));
}

bool SchreibenAssi::boxKeyPress(QLineEdit *box, QKeyEvent *event)
{
    const int key = event->key();
    if (LetterStepPage *page = LetterStepPage::holding(box)) {
        // No value means the page has no interest in the key and the common rules below apply; a
        // value is the final answer, true for swallowed.
        if (const std::optional<bool> handled = page->keyPress(box, event))
            return *handled;
    }
    // The boxes of the steps come back from their field.
    if (key == Qt::Key_Escape) {
        const LetterWizardForm::TextBinding binding = m_form->texts().value(box);
        // A box without a field, or one that is read-only, falls through to the end and handles
        // Escape itself.
        if (!binding.tag.isEmpty() && !binding.readOnly) {
            box->setText(field(binding.tag));
            return true;
        }
    }
    // Return works like Tab here and is swallowed, so it goes no further than the box.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        focusNextChild();
        return true;
    }
    return false;
}

void SchreibenAssi::boxFocusIn(QLineEdit *box)
{
    TextBoxFarbeSub();
    if (LetterStepPage *page = LetterStepPage::holding(box))
        page->focusIn(box);
}

void SchreibenAssi::boxFocusOut(QLineEdit *box)
{
    if (LetterStepPage *page = LetterStepPage::holding(box))
        page->focusOut(box);
}

// First the box painted last gets the palette's colour back, then the box with the focus is
// painted. When the focus is on something else, only the first step happens and no box stays
// highlighted.
void SchreibenAssi::TextBoxFarbeSub()
{
    const auto paint = &ReadableColours::paintBox;
    if (m_LetzteFarbigeTextBoxFlag == -1 && m_LetzteFarbigeTextBox && m_form->texts().contains(m_LetzteFarbigeTextBox))
        paint(m_LetzteFarbigeTextBox, QApplication::palette().color(QPalette::Base));
    auto *active = qobject_cast<QLineEdit *>(focusWidget());
    if (!active || !m_form->texts().contains(active))
        return;
    paint(active, QColor(0xFF, 0xFF, 0xC0));
    m_LetzteFarbigeTextBox = active;
    m_LetzteFarbigeTextBoxFlag = -1;
}

} // namespace kd
