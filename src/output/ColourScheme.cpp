/*
 * Recolours RTF text by swapping literal entry strings inside its colour table, without parsing
 * the rest of the document. The caller passes the pair of entries the text holds now and the pair
 * it should hold; forStyle() builds such pairs, and exchange() and switchStyle() replace nothing
 * until both current entries are found in the table. greyTable() goes by slot position instead and
 * returns a new text. No state is kept between calls, so the caller has to know which pair a text
 * carries.
 */
#include "output/ColourScheme.h"

#include "richtext/GeneratorHeader.h"
#include "session/DocumentOutput.h"

#include <QList>

namespace kd::ColourScheme {

namespace {

const QString kGrau = QStringLiteral("\\red210\\green210\\blue210 ;");
const QString kSchwarz = QStringLiteral("\\red0\\green0\\blue0 ;");

struct Table
{
    qsizetype begin = -1; // first character after "\colortbl"
    qsizetype end = -1;   // the closing brace
    // A table whose brace follows the keyword directly is empty and counts as not found.
    bool found() const { return begin >= 0 && end > begin; }
};

Table colourTable(const QByteArray &rtf)
{
    Table t;
    const qsizetype at = rtf.indexOf("\\colortbl");
    if (at < 0)
        return t;
    const qsizetype close = rtf.indexOf('}', at);
    if (close < 0)
        return t;
    t.begin = at + 9;
    t.end = close;
    return t;
}

bool holds(const QByteArray &rtf, const QString &e)
{
    const Table t = colourTable(rtf);
    // An empty entry counts as absent, since contains() would find it in any table. The " ;" at
    // the end of an entry keeps a short blue value from matching the start of a longer one, such
    // as 21 in 210.
    return t.found() && !e.isEmpty() && QByteArrayView(rtf).sliced(t.begin, t.end - t.begin).contains(e.toLatin1());
}

// Every occurrence inside the colour table, as the entries are unique there.
void replaceInTable(QByteArray &rtf, const QString &from, const QString &to)
{
    if (from.isEmpty() || from == to)
        return;
    const Table t = colourTable(rtf);
    if (!t.found())
        return;
    // The swap runs on a cut-out copy, so the same characters in the body of the document stay as
    // they are. Entries may differ in length, which makes the offsets stale afterwards; each call
    // therefore looks the table up afresh.
    QByteArray table = rtf.mid(t.begin, t.end - t.begin);
    table.replace(from.toLatin1(), to.toLatin1());
    rtf.replace(t.begin, t.end - t.begin, table);
}

bool present(const QByteArray &rtf, const Entries &current)
{
    return holds(rtf, current.lines) && holds(rtf, current.shading);
}

} // namespace

QString entry(int red, int green, int blue)
{
    // The blank before the semicolon belongs to the entry: the search compares characters, so a
    // table written without it does not match.
    return u"\\red" + QString::number(red) + u"\\green" + QString::number(green) + u"\\blue" + QString::number(blue)
           + u" ;";
}

QString entry(const QColor &colour)
{
    return entry(colour.red(), colour.green(), colour.blue());
}

QString placeholderLines()
{
    return GeneratorHeader::PlatzhalterfarbeTrennlinien();
}

QString placeholderShading()
{
    return GeneratorHeader::PlatzhalterfarbeSchattierung();
}

// At most one entry carries the scheme colour. The other stays a placeholder, by which a later
// change of style finds its slot again.
Entries forStyle(int style, const QString &colour)
{
    switch (style) {
    case MitLinien:
        return {colour, placeholderShading()};
    case MitSchattierung:
        return {placeholderLines(), colour};
    default:
        return {placeholderLines(), placeholderShading()};
    }
}

Result exchange(QByteArray &rtf, const Entries &current, const Entries &next)
{
    if (current == next)
        return Result::Unchanged;
    if (!present(rtf, current))
        return Result::Missing;
    // One half must be equal on both sides, which shows that the style stays the same. From {A,
    // placeholder} to {B, placeholder} the lines entry is replaced; when both halves differ
    // nothing is touched.
    if (current.lines == next.lines) {
        replaceInTable(rtf, current.shading, next.shading);
    } else if (current.shading == next.shading) {
        replaceInTable(rtf, current.lines, next.lines);
    } else {
        return Result::Mismatch;
    }
    return Result::Changed;
}

Result switchStyle(QByteArray &rtf, const Entries &current, const Entries &next)
{
    if (current == next)
        return Result::Unchanged;
    if (!present(rtf, current))
        return Result::Missing;
    // Going from lines to shading with colour C, {C, P1} becomes {P1', C}: first C turns into P1',
    // then P1 into C. The other way round the table would briefly hold C twice, and the second
    // replacement would take both.
    if (next.lines == placeholderLines()) {
        replaceInTable(rtf, current.lines, next.lines);
        replaceInTable(rtf, current.shading, next.shading);
    } else {
        replaceInTable(rtf, current.shading, next.shading);
        replaceInTable(rtf, current.lines, next.lines);
    }
    return Result::Changed;
}

std::optional<QByteArray> greyTable(const QByteArray &rtf, int kind, int style)
{
    if (style == OhneLinien)
        return std::nullopt;
    const bool cv = kind == DocumentKind::Lebenslauf;
    if (!cv && kind != DocumentKind::Anschreiben && kind != DocumentKind::DritteSeite)
        return std::nullopt;
    const qsizetype p = rtf.indexOf("\\colortbl ;\\red");
    if (p < 0)
        return std::nullopt;
    const qsizetype begin = p + 11; // after "\colortbl ;"
    const qsizetype end = rtf.indexOf('}', p);
    if (end < 0)
        return std::nullopt;
    QList<QByteArray> slots = rtf.mid(begin, end - begin).split(';');
    if (slots.size() < 4) // three slots and what follows the last semicolon
        return std::nullopt;
    const Entries grey = forStyle(style, kGrau);
    const QStringList layout = cv ? QStringList{grey.lines, kSchwarz, grey.shading}
                                  : QStringList{grey.lines, grey.shading, kSchwarz};
    // The last character of each entry is cut because the join puts the semicolons back. The empty
    // first slot lies before `begin` and is kept.
    for (int i = 0; i < 3; ++i)
        slots[i] = layout.at(i).chopped(1).toLatin1();
    QByteArray text = rtf;
    text.replace(begin, end - begin, slots.join(';'));
    return text;
}

std::array<qint16 *, 3> styleFlags(BenutzerCfg &cfg, int kind)
{
    // The pointers lead into `cfg` and are valid as long as it is. Their order matches the values
    // of Style, so a style can serve as the index; an unknown kind gets the CV's flags.
    switch (kind) {
    case DocumentKind::Anschreiben:
        return {&cfg.AnschreibenMitSchattierungFlag, &cfg.AnschreibenMitLinienFlag, &cfg.AnschreibenOhneLinienFlag};
    case DocumentKind::DritteSeite:
        return {&cfg.DritteSeiteMitSchattierungFlag, &cfg.DritteSeiteMitLinienFlag, &cfg.DritteSeiteOhneLinienFlag};
    case DocumentKind::Deckblatt:
        return {&cfg.DeckblattMitSchattierungFlag, &cfg.DeckblattMitLinienFlag, &cfg.DeckblattOhneLinienFlag};
    default:
        return {&cfg.LebenslaufMitSchattierungFlag, &cfg.LebenslaufMitLinienFlag, &cfg.LebenslaufOhneLinienFlag};
    }
}

QColor dialogPreset(int scheme, const QColor &buttonFace, qint32 FreieFarbe)
{
    switch (scheme) {
    case 0:
        return buttonFace;
    case 1:
        return QColor(170, 204, 221);
    case 2:
        return QColor(153, 204, 170);
    case 3:
        return QColor(238, 204, 136);
    case 4:
        return QColor(255, 255, 192);
    // Any number outside 0 to 4 ends here, not just 5.
    default:
        return fromFreieFarbe(FreieFarbe);
    }
}

qint32 toFreieFarbe(const QColor &colour)
{
    // The colour (170, 204, 221) gives 170 + 256 * 204 + 65536 * 221 = 14535850. Alpha is not
    // kept.
    return qint32(colour.red()) + 256 * qint32(colour.green()) + 65536 * qint32(colour.blue());
}

QColor fromFreieFarbe(qint32 value)
{
    const int blue = (value / 65536) & 0xff;
    const int green = (value / 256) & 0xff;
    const int red = value & 0xff;
    return QColor(red, green, blue);
}

} // namespace kd::ColourScheme
