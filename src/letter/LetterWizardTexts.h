#pragma once

#include <QList>
#include <QString>

namespace kd {

// The letter wizard's own texts: the captions of its controls in German and English, the default
// opening sentences and the completeness question.
namespace LetterWizardTexts {

struct Caption
{
    QString control; // objectName
    QString german;
    QString english;
};

// Every captioned control of the wizard, German as built, English as the English interface
// shows it.
const QList<Caption> &captions();
// The German caption of a control; empty for a control without one.
QString german(const QString &control);

// Who applies: an adult, or a pupil (`SchuelerversionFlag`) for an apprenticeship or, with
// `PraktikumFlag`, for an internship.
enum class Applicant { Adult, Apprentice, Intern };
Applicant applicant(int SchuelerversionFlag, int PraktikumFlag);

// The default opening sentences, shown while the record holds none. They name the job as the
// applicant names it, without the advert's mark of the genders.
QString defaultOpening1(Applicant who, const QString &Beruf);
QString defaultOpening2(Applicant who, int BerufsArt, const QString &Beruf);
// The prompts of the own opening sentence and of the requirements' free box, shown while the
// record holds no text of its own.
QString ownOpeningPrompt();
QString freeRequirementPrompt();

// "DEUTSCHLAND" -> "Deutschland": every word with its first letter upper case.
QString properCase(const QString &text);

// The question when the CV lacks what a letter needs.
QString completenessQuestion();

// The page titles ("Anschreiben - Firmenadresse", ...) by step 0 to 9.
QString pageTitle(int step);

} // namespace LetterWizardTexts

} // namespace kd
