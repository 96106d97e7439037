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

// The default opening sentences, shown while the record holds none.
QString defaultOpening1(bool pupil, const QString &Beruf);
QString defaultOpening2(bool pupil, int BerufsArt, const QString &Beruf);

// "DEUTSCHLAND" -> "Deutschland": every word with its first letter upper case.
QString properCase(const QString &text);

// The question when the CV lacks what a letter needs.
QString completenessQuestion();

// The page titles ("Anschreiben - Firmenadresse", ...) by step 0 to 9.
QString pageTitle(int step);

} // namespace LetterWizardTexts

} // namespace kd
