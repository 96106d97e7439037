#include "richtext/RtfParser.h"

#include "richtext/GeneratorHeader.h"

// The destinations that set what the body's formats refer to (fonts, colours, fields) and the
// formats built from them.
namespace kd::rtf {

FieldKind FieldRecord::kind() const
{
    const QString word = instruction.trimmed().section(u' ', 0, 0).toUpper();
    if (word == u"PAGE")
        return FieldKind::Page;
    if (word == u"NUMPAGES")
        return FieldKind::NumPages;
    if (word == u"DATE")
        return FieldKind::Date;
    return FieldKind::None;
}

void FontTable::entry(int param)
{
    number = param >= 0 && param <= MaxFontNumber ? param : -1;
    name.clear();
}

void FontTable::text(QChar c)
{
    if (c == u';') {
        if (number >= 0) {
            if (fonts.size() <= number)
                fonts.resize(number + 1);
            fonts[number] = name.trimmed();
        }
        name.clear();
    } else if (name.size() < 256) {
        name.append(c);
    }
}

void FontTable::close()
{
    if (number < 0 || name.trimmed().isEmpty())
        return;
    if (fonts.size() <= number)
        fonts.resize(number + 1);
    fonts[number] = name.trimmed();
    name.clear();
}

void ColorTable::start()
{
    colors.clear();
}

void ColorTable::text(QChar c)
{
    if (c != u';')
        return;
    if (colors.size() < MaxColors)
        colors.append(seen ? QColor(red, green, blue) : QColor());
    red = green = blue = 0;
    seen = false;
}

void ColorTable::close()
{
    if (!seen)
        return;
    if (colors.size() < MaxColors)
        colors.append(QColor(red, green, blue));
    seen = false;
}

QColor ColorTable::at(int index) const
{
    if (index < 0 || index >= colors.size())
        return {};
    return colors.at(index);
}

QColor Parser::color(int index) const
{
    return m_colorTable.at(index);
}

QString Parser::fontFamily(const CharState &c) const
{
    const int fontIndex = c.font >= 0 ? c.font : m_deff;
    const QStringList &fonts = m_fontTable.fonts;
    if (fontIndex < fonts.size() && !fonts.at(fontIndex).isEmpty())
        return fonts.at(fontIndex);
    return m_deff < fonts.size() && !fonts.at(m_deff).isEmpty() ? fonts.at(m_deff) : QStringLiteral("Arial");
}

QTextCharFormat Parser::charFormat(Sink &s, const CharState &c)
{
    if (s.cacheValid && s.cachedState == c)
        return s.cachedFormat;
    QTextCharFormat f;
    f.setFontFamilies(QStringList{fontFamily(c)});
    f.setFontPointSize(c.fontSize / 2.0);
    if (c.bold)
        f.setFontWeight(QFont::Bold);
    if (c.italic)
        f.setFontItalic(true);
    if (c.underline) {
        f.setFontUnderline(true);
        if (c.underline == 2)
            f.setProperty(RichProperty::DoubleUnderline, true);
    }
    if (c.strike)
        f.setFontStrikeOut(true);
    if (c.hidden)
        f.setProperty(RichProperty::Hidden, true);
    if (c.valign == 1)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (c.valign == 2)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    const QColor fg = color(c.fg);
    if (fg.isValid())
        f.setForeground(fg);
    const QColor bg = color(c.bg);
    if (bg.isValid())
        f.setBackground(bg);
    if (c.field >= 0 && size_t(c.field) < m_fields.size()) {
        const FieldKind kind = m_fields[size_t(c.field)].kind();
        if (kind != FieldKind::None)
            f.setProperty(RichProperty::Field, int(kind));
    }
    s.cachedState = c;
    s.cachedFormat = f;
    s.cacheValid = true;
    return f;
}

QTextBlockFormat Parser::blockFormat(const ParaState &p) const
{
    QTextBlockFormat f;
    static constexpr Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    f.setAlignment(aligns[p.align]);
    if (p.li)
        f.setLeftMargin(RichDocument::twipsToLayout(p.li));
    if (p.ri)
        f.setRightMargin(RichDocument::twipsToLayout(p.ri));
    if (p.fi)
        f.setTextIndent(RichDocument::twipsToLayout(p.fi));
    if (p.sb)
        f.setTopMargin(RichDocument::twipsToLayout(p.sb));
    if (p.sa)
        f.setBottomMargin(RichDocument::twipsToLayout(p.sa));
    if (p.sl > 0 && p.slmult)
        f.setLineHeight(p.sl * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
    else if (p.sl > 0)
        f.setLineHeight(RichDocument::toUnits(p.sl), QTextBlockFormat::MinimumHeight);
    else if (p.sl < 0)
        f.setLineHeight(RichDocument::toUnits(-p.sl), QTextBlockFormat::FixedHeight);
    if (!p.tabs.isEmpty())
        f.setTabPositions(p.tabs);
    const QColor back = color(p.cbpat);
    const QColor fore = color(p.cfpat);
    if (back.isValid())
        f.setProperty(RichProperty::PatternBack, back);
    if (fore.isValid())
        f.setProperty(RichProperty::PatternFore, fore);
    if (p.shading)
        f.setProperty(RichProperty::Shading, p.shading);
    // A placeholder colour keeps its slot for the output window's colour choice and paints
    // nothing: over a background it would show as a white strip.
    if ((back.isValid() && !GeneratorHeader::isPlaceholder(back)) || (fore.isValid() && p.shading > 0)) {
        const QColor base = back.isValid() && !GeneratorHeader::isPlaceholder(back) ? back : QColor(Qt::white);
        if (fore.isValid() && p.shading > 0) {
            const double t = std::clamp(p.shading, 0, 10000) / 10000.0;
            f.setBackground(QColor::fromRgbF(float(fore.redF() * t + base.redF() * (1 - t)),
                                             float(fore.greenF() * t + base.greenF() * (1 - t)),
                                             float(fore.blueF() * t + base.blueF() * (1 - t))));
        } else {
            f.setBackground(base);
        }
    }
    if (p.pageBreakBefore)
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (p.keepNext)
        f.setProperty(RichProperty::KeepNext, true);
    return f;
}

} // namespace kd::rtf
