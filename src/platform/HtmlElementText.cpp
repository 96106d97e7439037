/*
 * Finds an element with regular expressions rather than a parser: one locates the start tag by id,
 * a second pairs the tags of the same name to find where the element ends. The piece between goes
 * through textOf, which strips the markup in a fixed order of replacements and hands what is left
 * to decodeEntities. No state is kept between calls except constant tables and compiled
 * expressions.
 */
#include "platform/HtmlElementText.h"

#include <QHash>
#include <QRegularExpression>

namespace kd {

namespace {

// Void elements have no end tag, so a search for one would run on into the text that follows them.
bool isVoidElement(const QString &tag)
{
    static const QStringList voids = {
        QStringLiteral("area"), QStringLiteral("base"),  QStringLiteral("br"),     QStringLiteral("col"),
        QStringLiteral("embed"), QStringLiteral("hr"),   QStringLiteral("img"),    QStringLiteral("input"),
        QStringLiteral("link"), QStringLiteral("meta"),  QStringLiteral("source"), QStringLiteral("track"),
        QStringLiteral("wbr"),
    };
    return voids.contains(tag.toLower());
}

// Names are case-sensitive: "auml" and "Auml" are different letters. A name not listed here is
// left as written by decodeEntities.
const QHash<QString, char32_t> &namedEntities()
{
    static const QHash<QString, char32_t> table = {
        {QStringLiteral("amp"), U'&'},     {QStringLiteral("lt"), U'<'},       {QStringLiteral("gt"), U'>'},
        {QStringLiteral("quot"), U'"'},    {QStringLiteral("apos"), U'\''},    {QStringLiteral("nbsp"), 0xA0},
        {QStringLiteral("auml"), 0xE4},    {QStringLiteral("ouml"), 0xF6},     {QStringLiteral("uuml"), 0xFC},
        {QStringLiteral("Auml"), 0xC4},    {QStringLiteral("Ouml"), 0xD6},     {QStringLiteral("Uuml"), 0xDC},
        {QStringLiteral("szlig"), 0xDF},   {QStringLiteral("euro"), 0x20AC},   {QStringLiteral("eacute"), 0xE9},
        {QStringLiteral("egrave"), 0xE8},  {QStringLiteral("agrave"), 0xE0},   {QStringLiteral("aacute"), 0xE1},
        {QStringLiteral("ccedil"), 0xE7},  {QStringLiteral("laquo"), 0xAB},    {QStringLiteral("raquo"), 0xBB},
        {QStringLiteral("bdquo"), 0x201E}, {QStringLiteral("ldquo"), 0x201C},  {QStringLiteral("rdquo"), 0x201D},
        {QStringLiteral("sbquo"), 0x201A}, {QStringLiteral("lsquo"), 0x2018},  {QStringLiteral("rsquo"), 0x2019},
        {QStringLiteral("ndash"), 0x2013}, {QStringLiteral("mdash"), 0x2014},  {QStringLiteral("hellip"), 0x2026},
        {QStringLiteral("copy"), 0xA9},    {QStringLiteral("reg"), 0xAE},      {QStringLiteral("deg"), 0xB0},
        {QStringLiteral("sect"), 0xA7},
    };
    return table;
}

// Zero, surrogates (0xD800 to 0xDFFF) and values above 0x10FFFF are not characters of a text and
// become U+FFFD. A code point above 0xFFFF gives a string of two UTF-16 units.
QString fromCodePoint(char32_t cp)
{
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = 0xFFFD;
    return QString::fromUcs4(&cp, 1);
}

} // namespace

std::optional<QString> HtmlElementText::innerTextById(const QString &html, const QString &id)
{
    if (id.isEmpty())
        return std::nullopt;
    // Escaped, an id such as "a.b" matches only itself and not "axb".
    const QString quotedId = QRegularExpression::escape(id);
    // The white space demanded before the attribute name keeps "data-id" from matching. An
    // unquoted value must be followed by white space, "/" or ">", so that a search for "a" does
    // not stop at id=ab.
    const QRegularExpression startTag(
        QStringLiteral("<([A-Za-z][A-Za-z0-9]*)(?=[\\s/>])[^>]*?\\s[iI][dD]\\s*=\\s*(?:\"%1\"|'%1'|%1(?=[\\s/>]))[^>]*>")
            .arg(quotedId));
    const QRegularExpressionMatch start = startTag.match(html);
    if (!start.hasMatch())
        return std::nullopt;

    const QString tag = start.captured(1);
    // The element exists but has no content: an empty string, as opposed to nothing for an id that
    // was not found.
    if (isVoidElement(tag) || start.captured(0).endsWith(u"/>"))
        return QString();

    // Find the matching end tag, counting nested elements of the same name.
    const QRegularExpression sameTag(QStringLiteral("<(/?)%1(?=[\\s/>])[^>]*>").arg(QRegularExpression::escape(tag)),
                                     QRegularExpression::CaseInsensitiveOption);
    const qsizetype contentStart = start.capturedEnd(0);
    // Stays at the end of the page when the element is never closed, so its text then runs to
    // there.
    qsizetype contentEnd = html.size();
    // The start tag already found counts as one. In "x<div>y</div>z</div>" after a div, depth goes
    // 1, 2, 1, 0, and the content ends before the second end tag.
    int depth = 1;
    QRegularExpressionMatchIterator it = sameTag.globalMatch(html, contentStart);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            if (--depth == 0) {
                contentEnd = m.capturedStart(0);
                break;
            }
        } else if (!m.captured(0).endsWith(u"/>")) {
            ++depth;
        }
    }
    return textOf(html.mid(contentStart, contentEnd - contentStart));
}

QString HtmlElementText::textOf(const QString &fragment)
{
    static const QRegularExpression comments(QStringLiteral("<!--.*?-->"),
                                             QRegularExpression::DotMatchesEverythingOption);
    // Removed together with their content, which would stay behind as text if only the tags went.
    // The back reference makes a script end at its own end tag and not at that of a style.
    static const QRegularExpression scripts(QStringLiteral("<(script|style)\\b[^>]*>.*?</\\1\\s*>"),
                                            QRegularExpression::DotMatchesEverythingOption
                                                | QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression whitespace(QStringLiteral("[ \\t\\r\\n\\f]+"));
    static const QRegularExpression breaks(QStringLiteral("<br\\s*/?>|</(p|div|li|h[1-6]|tr)\\s*>"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression blanksAroundBreaks(QStringLiteral(" *\\n *"));

    QString text = fragment;
    text.remove(comments);
    text.remove(scripts);
    // Line ends of the source become blanks before the breaks are put in, so only <br> and block
    // ends yield new lines. "<p>a\n b</p><p>c</p>" ends as "a b", a line break and "c".
    text.replace(whitespace, QStringLiteral(" "));
    text.replace(breaks, QStringLiteral("\n"));
    text.remove(tags);
    text.replace(blanksAroundBreaks, QStringLiteral("\n"));
    // Decoding comes last, so that "&lt;b&gt;" ends as the text "<b>" instead of being removed as
    // a tag. Trimming after it also takes off no-break spaces at the ends.
    return decodeEntities(text).trimmed();
}

QString HtmlElementText::decodeEntities(const QString &text)
{
    // At most eight digits, so that the number fits into 32 bits in either base.
    static const QRegularExpression reference(QStringLiteral("&(#[0-9]{1,8}|#[xX][0-9A-Fa-f]{1,8}|[A-Za-z][A-Za-z0-9]*);"));
    QString result;
    result.reserve(text.size());
    // Everything before this position of the text is already in the result. For "a&amp;b" the
    // match at 1 appends "a" and "&" and moves it to 6; the last append adds "b". The result is
    // not scanned again, so "&amp;lt;" gives "&lt;".
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = reference.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        QString replacement;
        if (name.startsWith(u'#')) {
            const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
            bool ok = false;
            const uint cp = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
            replacement = fromCodePoint(ok ? char32_t(cp) : char32_t(0xFFFD));
        } else if (const auto found = namedEntities().constFind(name); found != namedEntities().cend()) {
            replacement = fromCodePoint(found.value());
        } else {
            // The position is not moved, so the next append copies the reference along with the
            // text around it.
            continue; // unknown names stay as written
        }
        result.append(QStringView(text).sliced(copied, m.capturedStart(0) - copied));
        result.append(replacement);
        copied = m.capturedEnd(0);
    }
    result.append(QStringView(text).sliced(copied));
    return result;
}

} // namespace kd
