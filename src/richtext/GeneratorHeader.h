#pragma once

#include <QPair>
#include <QString>
#include <QStringList>

namespace kd {

// The RTF headers of the generated documents (A4, the margins of every document) and the
// colour-table entries of their separator lines and shading.
class GeneratorHeader
{
public:
    // The header of a wizard's preview: three fonts of the document font, the preview colours.
    static QString preview(const QString &DokumentSchrift);
    // The same with a document's own preview colour table ("{\colortbl...}").
    static QString preview(const QString &DokumentSchrift, const QString &colourTable);
    // The header of a final text: Arial, and the colour table's entries after the automatic one
    // (each entry ends with ";").
    static QString finalText(const QString &colourEntries);

    static QString PlatzhalterfarbeTrennlinien() { return QStringLiteral("\\red253\\green255\\blue255 ;"); }
    static QString PlatzhalterfarbeSchattierung() { return QStringLiteral("\\red254\\green255\\blue255 ;"); }
    // The entries of the lines and the shading for the style flags and `FarbSchema`: the chosen
    // style gets the scheme's colour, the other its placeholder. Scheme 5 (individual colour)
    // keeps the placeholders; the output window puts its colour in.
    static QPair<QString, QString> colourEntries(int MitSchattierung, int MitLinien, int FarbSchema,
                                                 const QStringList &schemeEntries);
};

} // namespace kd
