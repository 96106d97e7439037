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

void SchreibenAssi::setField(const QString &tag, const QString &value)
{
    LetterWizardFields::set(m_ctx.state.record, tag, value);
}

void SchreibenAssi::setChecked(const QString &name, bool on)
{
    if (QAbstractButton *option = optionNamed(name))
        WidgetControls::setOptionChecked(option, on);
}

bool SchreibenAssi::checked(const QString &name) const
{
    const QAbstractButton *option = optionNamed(name);
    return option && option->isChecked();
}

void SchreibenAssi::setCaptionText(const QString &name, const QString &text)
{
    m_controls.set(name, ControlProperty::Text, text);
}

// ---------------------------------------------------------------------------------------------
// Filling the controls from the record.

void SchreibenAssi::fill()
{
    ProgramState &s = m_ctx.state;
    const Bewerbungsdaten &r = s.record;
    const QScopedValueRollback<bool> filling(m_filling, true);

    for (auto it = m_form->texts().cbegin(); it != m_form->texts().cend(); ++it) {
        if (!it.value().tag.isEmpty())
            it.key()->setText(field(it.value().tag));
    }
    // What the pages show beyond their bound controls.
    for (LetterStepPage *page : std::as_const(m_pages))
        page->fill();
    // The country in proper case; the record keeps its own spelling.
    const QString land = LetterWizardTexts::properCase(r.FirmaLand);
    m_company->country()->setCurrentText(land.isEmpty() ? QStringLiteral("Deutschland") : land);
    // Every box shows the beginning of its text (the opening sentences are longer than their
    // boxes), not the end where filling it left the cursor.
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        if (!box->hasFocus())
            box->setCursorPosition(0);
    }

    for (auto it = m_form->options().cbegin(); it != m_form->options().cend(); ++it) {
        const LetterWizardForm::OptionBinding &b = it.value();
        QString value = field(b.tag);
        if (b.tag == u"Ansprech")
            value = value.toLower();
        if (b.tag == u"LandInAdresseAngebenFlag")
            value = r.LandInAdresseAngebenFlag ? QStringLiteral("-1") : QString();
        // A readiness answer counts only under its question.
        if ((b.tag == u"ReiseBereitschaft" && r.Reise != u"j") || (b.tag == u"UmzugsBereitschaft" && r.Umzug != u"j"))
            value.clear();
        // The start of work shows the free answer only when the current job ended.
        if (b.tag == u"Frei" && r.JetzigeStelle != u"n")
            value.clear();
        setChecked(it.key()->objectName(), value == b.value);
    }
    // An unsolicited application shows the job-offer answer "nein".
    if (s.BlindbewerbungFlag == -1)
        setChecked(QStringLiteral("StellenangebotOptionNein"), true);
    // The stored variant of the job-offer section.
    const int variant = r.VarianteStellenangebot;
    if (variant >= 0 && variant <= 5)
        setChecked(QStringLiteral("CoolbarTextVarianten_0_%1").arg(variant + 1), true);
    applyDependents();
}

void SchreibenAssi::applyEnglishCaptions()
{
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
    showControl(QStringLiteral("NameFrame"), checked(QStringLiteral("AnsprechpartnerOptionJa")));
    for (LetterStepPage *page : std::as_const(m_pages))
        page->applyDependents();
}

void SchreibenAssi::textEdited(QLineEdit *box)
{
    if (m_filling)
        return;
    const LetterWizardForm::TextBinding binding = m_form->texts().value(box);
    if (binding.readOnly)
        return;
    if (LetterStepPage *page = LetterStepPage::holding(box); page && page->textEdited(box))
        return;
    const QString name = box->objectName();
    const QString tag = binding.tag;
    if (tag.isEmpty())
        return;
    Bewerbungsdaten &r = m_ctx.state.record;
    const QString jobBefore = r.Beruf;
    setField(tag, box->text());
    if (name == u"BerufBox")
        m_jobOffer->followJobTitle(jobBefore);
    if (name == u"FirmennameBox") {
        r.FlagFirmenadresse = r.Firmenname.isEmpty() ? 0 : 1;
        m_ctx.state.hintLine.InfoZeileLeerenSub();
    }
    // The applicant's own address for the route: no preview.
    if (name.startsWith(u"AdresseBox")) {
        m_ctx.state.app.file.DatenGeaendertFlag = -1;
        return;
    }
    changed(LetterWizardAnchors::anchor(name));
    if (name == u"BerufBox")
        repairMainCaption();
}

void SchreibenAssi::repairMainCaption()
{
    // A text opened without its data file said so in the main window's caption; with data
    // entered the caption is the program's again.
    const MainWindow main(m_ctx.windows);
    if (m_ctx.state.TextGeoeffnetFlag == -1 && main.caption().contains(u"Keine Daten geladen"))
        main.setCaption(m_ctx.state.app.VantorTitel);
}

void SchreibenAssi::optionChosen(QAbstractButton *option)
{
    if (m_filling)
        return;
    TextBoxFarbeSub();
    if (LetterStepPage *page = LetterStepPage::holding(option); page && page->optionChosen(option))
        return;
    const QString name = option->objectName();
    if (m_form->options().contains(option)) {
        const LetterWizardForm::OptionBinding b = m_form->options().value(option);
        const bool box = qobject_cast<QCheckBox *>(option) != nullptr;
        if (!box) {
            setField(b.tag, b.value);
        } else if (b.tag == u"LandInAdresseAngebenFlag") {
            // The country goes with the tick, as the list shows it.
            setField(QStringLiteral("FirmaLand"), m_company->country()->currentText().toUpper());
            setField(b.tag, option->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
        } else {
            setField(b.tag, option->isChecked() ? QStringLiteral("j") : QStringLiteral("n"));
        }
    } else {
        return;
    }
    applyDependents();
    const bool salutation = name == u"HerrOption" || name == u"FrauOption" || name == u"FraeuleinOption";
    if (salutation && isShownControl(QStringLiteral("AssiFirmenadresse")) && isShownControl(QStringLiteral("NameFrame")))
        widget(QStringLiteral("AnredeBox"))->setFocus();
    changed(LetterWizardAnchors::anchor(name));
    if (name.startsWith(u"StellenangebotOption") || name.startsWith(u"StellenangebotQuelle"))
        repairMainCaption();
}

void SchreibenAssi::changed(const QString &TXTPoint, const QString &TXTSelstartWort)
{
    m_ctx.state.app.file.DatenGeaendertFlag = -1;
    if (m_ErstellungAussetzenFlag == 1)
        return;
    if (m_ctx.previews)
        m_ctx.previews->letterPreview(TXTPoint, TXTSelstartWort);
}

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
    std::optional<LetterGeneratorState> state;
    for (const int bar : LetterWizardAnchors::variantBars()) {
        auto *toolBar = findChild<QWidget *>(QStringLiteral("CoolbarTextVarianten_%1").arg(bar));
        if (!toolBar || !toolBar->isVisibleTo(this))
            continue;
        if (!state)
            state = letterState(m_ctx.state, QDate::currentDate());
        const QList<LetterStyles::Button> buttons = LetterStyles::buttons(bar, m_ctx.state.record, *state);
        // The stored style keeps its mark, also when it is not offered now.
        const int stored = field(LetterVariantBars::bar(bar).tag).toInt();
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            if (auto *button = toolBar->findChild<QToolButton *>(QStringLiteral("CoolbarTextVarianten_%1_%2").arg(bar).arg(i + 1))) {
                button->setEnabled(buttons.at(i).enabled);
                button->setToolTip(buttons.at(i).toolTip);
                if (i == stored)
                    button->setChecked(true);
            }
        }
    }
}

void SchreibenAssi::kindChosen(int index)
{
    if (m_filling || index < 0 || index > 3)
        return;
    m_ctx.state.record.BerufsArt = qint16(index);
    applyKindLayout();
    changed(QString(), QStringLiteral("0"));
}

void SchreibenAssi::countryChosen()
{
    if (m_filling)
        return;
    setField(QStringLiteral("FirmaLand"), m_company->country()->currentText().toUpper());
    changed(LetterWizardAnchors::anchor(QStringLiteral("LandCombo")));
}

bool SchreibenAssi::boxKeyPress(QLineEdit *box, QKeyEvent *event)
{
    const QString name = box->objectName();
    const int key = event->key();
    static const QStringList restoring = {QStringLiteral("FirmennameBox"), QStringLiteral("FirmenstrasseBox"),
                                          QStringLiteral("FirmenortBox"), QStringLiteral("FirmenabteilungBox"),
                                          QStringLiteral("AnredeBox")};
    if (name == u"FirmennameBox") {
        // The first input of the company's name counts as one answer of the letter.
        Bewerbungsdaten &r = m_ctx.state.record;
        const QString text = event->text();
        const bool character = !text.isEmpty() && text.at(0).isPrint();
        if (key == Qt::Key_Backspace && box->text().size() == 1)
            r.StatusSchreiben = qint16(r.StatusSchreiben - 1);
        else if (key == Qt::Key_Escape && r.Firmenname.isEmpty())
            r.StatusSchreiben = qint16(r.StatusSchreiben - 1);
        else if (character && box->text().isEmpty())
            r.StatusSchreiben = qint16(r.StatusSchreiben + 1);
    }
    if (key == Qt::Key_Escape && restoring.contains(name)) {
        box->setText(m_entered.value(box));
        return true;
    }
    if (LetterStepPage *page = LetterStepPage::holding(box)) {
        if (const std::optional<bool> handled = page->keyPress(box, event))
            return *handled;
    }
    // The boxes of the steps come back from their field.
    if (key == Qt::Key_Escape) {
        const LetterWizardForm::TextBinding binding = m_form->texts().value(box);
        if (!binding.tag.isEmpty() && !binding.readOnly) {
            box->setText(field(binding.tag));
            return true;
        }
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        focusNextChild();
        return true;
    }
    if (key == Qt::Key_Down && (name == u"BerufBox" || name == u"FirmennameBox" || name == u"FirmenstrasseBox"
                                || name == u"FirmenortBox")) {
        focusNextChild();
        return true;
    }
    if (key == Qt::Key_Up && (name == u"FirmenstrasseBox" || name == u"FirmenortBox" || name == u"FirmenabteilungBox")) {
        focusPreviousChild();
        return true;
    }
    return false;
}

void SchreibenAssi::boxFocusIn(QLineEdit *box)
{
    static const QHash<QString, QString> hints = {
        {QStringLiteral("BerufBox"), QStringLiteral(" Bezeichnung des Berufs, für den Sie sich bewerben!")},
        {QStringLiteral("FirmennameBox"), QStringLiteral(" Firmenname der Stelle, auf die Sie sich bewerben wollen.")},
        {QStringLiteral("FirmenabteilungBox"),
         QStringLiteral(" Eine genaue Abteilungsbezeichnung sichert eine schnelle und richtige Zustellung Ihrer Bewerbung.")},
    };
    m_entered.insert(box, box->text());
    const QString hint = hints.value(box->objectName());
    if (!hint.isEmpty())
        m_ctx.state.hintLine.InfoTextZeigenSub(hint);
    TextBoxFarbeSub();
    if (LetterStepPage *page = LetterStepPage::holding(box))
        page->focusIn(box);
}

void SchreibenAssi::boxFocusOut(QLineEdit *box)
{
    if (LetterStepPage *page = LetterStepPage::holding(box))
        page->focusOut(box);
    const QString name = box->objectName();
    if (name == u"FirmenabteilungBox")
        m_ctx.state.hintLine.InfoZeileLeerenSub();
    if (name != u"FirmenstrasseBox" || m_ctx.state.wizards.StrasseHinweisGezeigtFlag != 0)
        return;
    // The spelling of the company's street is questioned once a run.
    const QString corrected = StreetSpelling::StrasseSchreibweisePruefenSub(
        m_ctx.state.record.Firmenstrasse, m_ctx.state.wizards.StrasseHinweisGezeigtFlag, m_ctx.asker.function());
    if (!corrected.isEmpty())
        box->setText(corrected);
}

void SchreibenAssi::TextBoxFarbeSub()
{
    const auto paint = [](QLineEdit *box, const QColor &colour) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, colour);
        box->setPalette(palette);
    };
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
