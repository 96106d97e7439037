#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace kd {

class LetterWizardForm;

// The letter wizard's step `AssiStellenangebot`: whether there is a job offer and where it
// was found, or the opening of an unsolicited application, with the button to the employer's
// requirements, the self-assessment and the salary question.
class JobOfferPage : public QObject
{
    Q_OBJECT

public:
    JobOfferPage(QWidget &window, LetterWizardForm &form, std::function<void()> openRequirements);

private:
    LetterWizardForm &m_form;
    std::function<void()> m_openRequirements;
};

} // namespace kd
