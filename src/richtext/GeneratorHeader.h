#pragma once

#include <QColor>
#include <QPair>
#include <QString>
#include <QStringList>

namespace kd {

// The RTF headers of the generated documents (A4, the margins of every document) and the
// colour-table entries of their separator lines and shading.
namespace GeneratorHeader {

// The width between the margins of a final text's A4 page, in twips.
inline constexpr int kTextWidth = 11907 - 2 * 1417;

// The header of a wizard's preview: three fonts of the document font, the preview colours.
QString preview(const QString &DokumentSchrift);
// The same with a document's own preview colour table ("{\\colortbl...}").
QString preview(const QString &DokumentSchrift, const QString &colourTable);
// The header of a final text: Arial as \f0 only, and the colour table's entries after the
// automatic one (each entry ends with ";"). A word processor substitutes a font of its own
// for \f1 to \f3: generators that write them take the overload below.
QString finalText(const QString &colourEntries);
// The same with the document font as \f0 to \f3, every font number the generators write.
QString finalText(const QString &colourEntries, const QString &DokumentSchrift);
// The font table of a final text; the family is the one the line writer measures with.
QString finalFontTable(const QString &DokumentSchrift);

inline QString PlatzhalterfarbeTrennlinien() { return QStringLiteral("\\red253\\green255\\blue255 ;"); }
inline QString PlatzhalterfarbeSchattierung() { return QStringLiteral("\\red254\\green255\\blue255 ;"); }
// Whether the colour is one of the two placeholders: a slot that the chosen style leaves
// without colour. A paragraph shaded in it is drawn without shading.
inline bool isPlaceholder(const QColor &colour)
{
    return colour.isValid() && colour.green() == 255 && colour.blue() == 255
           && (colour.red() == 253 || colour.red() == 254);
}
// The entries of the lines and the shading for the style flags and `FarbSchema`: the chosen
// style gets the scheme's colour, the other its placeholder. Scheme 5 (individual colour)
// keeps the placeholders; the output window puts its colour in.
QPair<QString, QString> colourEntries(int MitSchattierung, int MitLinien, int FarbSchema,
                                      const QStringList &schemeEntries);

} // namespace GeneratorHeader

} // namespace kd
