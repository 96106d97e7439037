#include "richtext/GeneratorHeader.h"

#include "richtext/RtfSegment.h"

namespace kd {

namespace {

// Widow and orphan control for the whole text: no page holds a single line of a paragraph.
const QString kPage = QStringLiteral("\\widowctrl\\deflang1031\\pard\\tx3500\\plain\\f0\\fs22\\b\\paperh16840\\paperw11907"
                                     "\\margl1417\\margr1417\\margt1417\\margb1134 ");

} // namespace

QString GeneratorHeader::preview(const QString &F)
{
    return preview(F, QStringLiteral("{\\colortbl\\red0\\green0\\blue150;\\red255\\green255\\blue255;"
                                     "\\red110\\green110\\blue110;\\red210\\green210\\blue210;"
                                     "\\red110\\green210\\blue110}"));
}

QString GeneratorHeader::preview(const QString &F, const QString &colourTable)
{
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\\deflang1031\\deflangfe1031{\\fonttbl")
           + u"{\\f0\\froman\\fprq2\\fcharset0 " + F + u";}"
           + u"{\\f1\\froman\\fprq2\\fcharset0 " + F + u";}"
           + u"{\\f2\\froman\\fprq2\\fcharset0 " + F + u";}}"
           + colourTable + kPage;
}

QString GeneratorHeader::finalFontTable(const QString &DokumentSchrift)
{
    const QString key = DokumentSchrift.trimmed().toLower();
    QString name = DokumentSchrift.trimmed();
    QString kind = QStringLiteral("\\fswiss");
    if (key.isEmpty() || key == u"arial") {
        name = QStringLiteral("Arial");
    } else if (key == u"times new roman") {
        name = QStringLiteral("Times New Roman");
        kind = QStringLiteral("\\froman");
    }
    QString table = QStringLiteral("{\\fonttbl");
    for (int f = 0; f < 4; ++f)
        table += u"{\\f" + QString::number(f) + kind + u"\\fcharset0 " + rtfEscaped(name) + u";}";
    return table + u"}";
}

QString GeneratorHeader::finalText(const QString &colourEntries)
{
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}")
           + u"{\\colortbl;" + colourEntries + u"}" + kPage;
}

QString GeneratorHeader::finalText(const QString &colourEntries, const QString &DokumentSchrift)
{
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031") + finalFontTable(DokumentSchrift)
           + u"{\\colortbl;" + colourEntries + u"}" + kPage;
}

QPair<QString, QString> GeneratorHeader::colourEntries(int MitSchattierung, int MitLinien, int FarbSchema,
                                                       const QStringList &schemeEntries)
{
    const QString scheme = FarbSchema >= 0 && FarbSchema < 5 && FarbSchema < schemeEntries.size()
                               ? schemeEntries.at(FarbSchema)
                               : QString();
    QString lines = PlatzhalterfarbeTrennlinien();
    QString shading = PlatzhalterfarbeSchattierung();
    if (MitLinien == 1 && !scheme.isEmpty())
        lines = scheme;
    else if (MitSchattierung == 1 && !scheme.isEmpty())
        shading = scheme;
    return {lines, shading};
}

} // namespace kd
