#pragma once

#include <QList>
#include <QString>

namespace kd {

// The anchor codes (`TXTPointCodeSchreiben`) that the letter wizard's controls pass to the
// letter generator, so that the preview shows the section just edited.
namespace LetterWizardAnchors {

// The code for a control by its objectName ("StelleWichtig_3", "FirmennameBox"); empty for a
// control that passes none.
QString anchor(const QString &control);

// The bars' indexes, in page order.
const QList<int> &variantBars();

} // namespace LetterWizardAnchors

} // namespace kd
