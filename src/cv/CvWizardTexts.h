#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kd::CvWizardTexts {

struct Caption
{
    QString text;
    QStringList controls;
};

// The captions the CV wizard takes in the English interface; the boxes keep their values.
const QList<Caption> &english();

// The title line `KopfzeileLinksLabel` of a step (0 to 9). The internship step keeps its German
// title in interfaces other than German and English.
QString header(int step, const QString &EingabeSprache, bool pupil);
// The page that shows a step.
QString page(int step);

} // namespace kd::CvWizardTexts
