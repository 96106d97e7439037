#pragma once

#include "letter/LetterWizardTexts.h"
#include "letter/ui/LetterStepPage.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace kd {

// The letter wizard's step `AssiStellenangebot`: whether there is a job offer and where it
// was found, or the opening of an unsolicited application, with the button to the employer's
// requirements, the self-assessment and the salary question.
class JobOfferPage : public LetterStepPage
{
    Q_OBJECT

public:
    JobOfferPage(QWidget &window, AppContext &ctx, LetterWizardForm &form);

    bool optionChosen(QAbstractButton *option) override;
    bool textEdited(QLineEdit *box) override;
    std::optional<bool> keyPress(QLineEdit *box, QKeyEvent *event) override;
    // The boxes that show a prompt or a proposal while their field is empty, and the source.
    void fill() override;
    void applyDependents() override;
    // The proposed opening sentences follow a changed job title or kind of application (what
    // they were before) until edited.
    void followProposalSources(const QString &titleBefore, int kindBefore);

Q_SIGNALS:
    // The user asks for the employer's requirements.
    void requirementsAsked();

private:
    // An opening of an unsolicited application: its option and its sentence.
    struct Opening
    {
        QAbstractButton *option = nullptr;
        QLineEdit *sentence = nullptr;
    };
    const Opening *openingOf(const QObject *control) const;
    LetterWizardTexts::Applicant applicant() const;
    void buildOffer(QWidget *top);
    void buildConditions();

    QAbstractButton *m_offer = nullptr;
    QAbstractButton *m_noOffer = nullptr;
    QGroupBox *m_sourceFrame = nullptr;
    std::array<QAbstractButton *, 3> m_sources{};
    QGroupBox *m_sourceName = nullptr;
    QLineEdit *m_sourceBox = nullptr;
    std::array<QAbstractButton *, 3> m_homepages{};
    QGroupBox *m_articleFrame = nullptr;
    std::array<QAbstractButton *, 3> m_articles{};
    QLabel *m_dateLabel = nullptr;
    QLineEdit *m_date = nullptr;
    QWidget *m_openingFrame = nullptr;
    // Einleitung 1, 2 and 3 (the own sentence).
    std::array<Opening, 3> m_openings;
    LetterWizardForm::VariantBar m_sourceBar;
    QPushButton *m_requirements = nullptr;
    QWidget *m_conditions = nullptr;
    QGroupBox *m_suitability = nullptr;
    std::array<QAbstractButton *, 3> m_suitable{};
    QGroupBox *m_salaryFrame = nullptr;
    QAbstractButton *m_salary = nullptr;
    QAbstractButton *m_noSalary = nullptr;
    QLabel *m_arrow = nullptr;
    QLabel *m_amountLabel = nullptr;
    QLineEdit *m_amount = nullptr;
    LetterWizardForm::VariantBar m_salaryBar;
};

} // namespace kd
