#pragma once

#include "letter/ui/LetterStepPage.h"

#include <array>

class QGridLayout;

namespace kd {

// The letter wizard's steps that are plain questions, each answer bound to its record field
// and each page keeping what an answer does beyond it.

// `AssiArbeitsbeginn`: the current job and its notice, or when the applicant is free to start;
// whether the job is a senior one.
class StartPage : public LetterStepPage
{
    Q_OBJECT

public:
    StartPage(QWidget &window, AppContext &ctx, LetterWizardForm &form);

    bool optionChosen(QAbstractButton *option) override;
    void applyDependents() override;

private:
    QAbstractButton *m_employed = nullptr;
    QAbstractButton *m_ended = nullptr;
    QAbstractButton *m_freeNow = nullptr;
    QAbstractButton *m_freeLater = nullptr;
    QAbstractButton *m_senior = nullptr;
    QAbstractButton *m_notSenior = nullptr;
    QWidget *m_notice = nullptr;
    QLineEdit *m_noticeBox = nullptr;
    QWidget *m_free = nullptr;
    QLineEdit *m_startBox = nullptr;
};

// `AssiFremdsprachen`: four languages, each with its level.
class LanguagesPage : public LetterStepPage
{
    Q_OBJECT

public:
    LanguagesPage(QWidget &window, AppContext &ctx, LetterWizardForm &form);

    bool optionChosen(QAbstractButton *option) override;
    bool textEdited(QLineEdit *box) override;

private:
    struct Language
    {
        QLineEdit *name = nullptr;
        std::array<QAbstractButton *, 3> levels{};
    };
    std::array<Language, 4> m_languages;
};

// `AssiEigenschaften`: nine qualities, each answered yes or no.
class QualitiesPage : public LetterStepPage
{
    Q_OBJECT

public:
    QualitiesPage(QWidget &window, AppContext &ctx, LetterWizardForm &form);

    bool optionChosen(QAbstractButton *option) override;
};

// `AssiDienstreise`: business trips and moving, each with the readiness asked under a yes.
class TripsPage : public LetterStepPage
{
    Q_OBJECT

public:
    TripsPage(QWidget &window, AppContext &ctx, LetterWizardForm &form);

    bool optionChosen(QAbstractButton *option) override;
    void applyDependents() override;

private:
    struct Question
    {
        QAbstractButton *yes = nullptr;
        QAbstractButton *no = nullptr;
        QWidget *ready = nullptr;
        QAbstractButton *readyYes = nullptr;
        QAbstractButton *readyNo = nullptr;
    };
    Question question(QGridLayout *grid, int row, const char16_t *frameName, const char16_t *tag, const char16_t *yes, const char16_t *no,
                      const char16_t *readyFrame, const char16_t *readyLabel, const char16_t *readyTag,
                      const char16_t *readyYes, const char16_t *readyNo);

    Question m_trips;
    Question m_moving;
};

// `AssiGrund`: the reason for the application, one of eight or the applicant's own.
class ReasonPage : public LetterStepPage
{
    Q_OBJECT

public:
    ReasonPage(QWidget &window, AppContext &ctx, LetterWizardForm &form);

    bool optionChosen(QAbstractButton *option) override;
    void applyDependents() override;

private:
    std::array<QAbstractButton *, 9> m_reasons{};
    QWidget *m_ownMark = nullptr;
    QLineEdit *m_own = nullptr;
    LetterWizardForm::VariantBar m_bar;
};

// `AssiSonstiges`: the driving licence, confidentiality and the closing sentence.
class MiscellaneousPage : public LetterStepPage
{
    Q_OBJECT

public:
    MiscellaneousPage(QWidget &window, AppContext &ctx, LetterWizardForm &form);

    bool optionChosen(QAbstractButton *option) override;
    void applyDependents() override;

private:
    QAbstractButton *m_licence = nullptr;
    QAbstractButton *m_noLicence = nullptr;
    QWidget *m_classLabel = nullptr;
    QLineEdit *m_class = nullptr;
    QAbstractButton *m_confidential = nullptr;
    QAbstractButton *m_notConfidential = nullptr;
    LetterWizardForm::VariantBar m_confidentialBar;
};

// `AssiAnlagen`: what is enclosed and where the enclosures are listed.
class EnclosuresPage : public LetterStepPage
{
    Q_OBJECT

public:
    EnclosuresPage(QWidget &window, AppContext &ctx, LetterWizardForm &form);

    bool optionChosen(QAbstractButton *option) override;
    bool textEdited(QLineEdit *box) override;
    std::optional<bool> keyPress(QLineEdit *box, QKeyEvent *event) override;
    // Where the enclosures are listed, as the user's settings keep it.
    void fill() override;
    void applyDependents() override;

private:
    int boxNumber(const QLineEdit *box) const;

    QAbstractButton *m_cv = nullptr;
    QAbstractButton *m_letter = nullptr;
    std::array<QLineEdit *, 4> m_boxes{};
    std::array<QAbstractButton *, 2> m_places{};
};

// `AssiEnde`: the closing page.
class EndPage : public LetterStepPage
{
    Q_OBJECT

public:
    EndPage(QWidget &window, AppContext &ctx, LetterWizardForm &form);
};

} // namespace kd
