#pragma once

#include "record/BenutzerCfg.h"

#include <QByteArray>
#include <QColor>
#include <QString>

#include <array>
#include <optional>

namespace kd {

// The documents' colour model as the output window changes it: colour-table entries in the
// form "\red<r>\green<g>\blue<b> ;", the two entries of a text (separation lines and shading)
// by its separation style, and the exchanges that recolour a generated text without making it
// again, so hand edits survive. Works on the RTF text alone; the window feeds it the editor's
// text and loads the result.
namespace ColourScheme {

// `Trennungsstil`.
enum Style : int { MitSchattierung = 0, MitLinien = 1, OhneLinien = 2 };

struct Entries
{
    QString lines;
    QString shading;
    bool operator==(const Entries &) const = default;
};

QString entry(int red, int green, int blue);
QString entry(const QColor &colour);
QString placeholderLines();   // `PlatzhalterfarbeTrennlinien`
QString placeholderShading(); // `PlatzhalterfarbeSchattierung`

// The entries a text of `style` carries when its scheme colour is `colour`.
Entries forStyle(int style, const QString &colour);

enum class Result {
    Changed,    // the text carries the new entries
    Unchanged,  // the new entries are the current ones
    Missing,    // the colour table lacks a current entry: the text is left as it was
    Mismatch,   // the current entries do not belong to the text's style: left as it was
};

// The colour routines' exchange: a new scheme colour for a text whose style matches `next`.
Result exchange(QByteArray &rtf, const Entries &current, const Entries &next);
// The separation routines: the text takes the entries of another style. The entry that becomes
// a placeholder is replaced first, so a colour already in the other slot is never lost.
Result switchStyle(QByteArray &rtf, const Entries &current, const Entries &next);

// The grey table step of the CV (kind 1), the letter (2) and the third page (3): the
// generator's colour slots of the text set to the grey table of the style (lines, shading and
// black in the slots the generator wrote them to); the text's further colours stay. Nothing for
// other kinds, for "ohne grafische Trennung" and for a text without "\colortbl ;\red".
std::optional<QByteArray> greyTable(const QByteArray &rtf, int kind, int style);

// The three style flags of a document kind (shading, lines, none) in the user's settings.
std::array<qint16 *, 3> styleFlags(BenutzerCfg &cfg, int kind);

// The colour the free-colour dialog starts with for the scheme shown; `buttonFace` for grey,
// the last free colour for scheme 5.
QColor dialogPreset(int scheme, const QColor &buttonFace, qint32 FreieFarbe);
// `FreieFarbe` as a Windows colour value (red in the low byte) and back.
qint32 toFreieFarbe(const QColor &colour);
QColor fromFreieFarbe(qint32 value);

} // namespace ColourScheme

} // namespace kd
