#include "letter/LetterRun.h"

#include "platform/BlockTranslation.h"
#include "record/Cp1252Codec.h"
#include "richtext/GeneratorHeader.h"
#include "richtext/RtfOutput.h"
#include "richtext/RtfSegment.h"
#include "richtext/TextMeasurer.h"

#include <QRegularExpression>
#include <QSet>

#include <optional>

using namespace Qt::StringLiterals;

namespace kd {

LetterRun::LetterRun(const Bewerbungsdaten &record, const LetterGeneratorState &state, RtfOutput &output,
                     const TextMeasurer &m, const DateForms &forms, LetterMemory &k)
    : r(record)
    , s(state)
    , kept(k)
    , out(output)
    , measurer(m)
    , dateForms(forms)
{
}

namespace {

// "\par" as a control word ("\pard" is another word).
qsizetype paragraphMarks(const QString &code)
{
    static const QRegularExpression par(QStringLiteral("\\\\par(?![a-z])"));
    return code.count(par);
}

bool sentenceEnd(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?';
}

// The character that tells how `text` ends: a sentence closed inside quotation marks or brackets
// ("…Unternehmen.)", a translation's "[…]") ends with its full stop.
QChar ending(const QString &text)
{
    qsizetype end = text.size();
    while (end > 1 && QStringView(u"\"'“”»)]").contains(text.at(end - 1)))
        --end;
    return sentenceEnd(text.at(end - 1)) ? text.at(end - 1) : text.back();
}

} // namespace

void LetterRun::write(const QString &code)
{
    out.write(code);
    const qsizetype marks = paragraphMarks(code);
    if (marks > 0) {
        m_parsSinceText += int(marks);
        m_lineStart = true;
        m_last = QChar();
    } else if (code.contains(u"\\tab")) {
        m_last = QChar();
    }
}

void LetterRun::par()
{
    // More empty lines than one between two paragraphs of the body are left out.
    if (m_body && m_parsSinceText >= 2)
        return;
    write(QStringLiteral("\\par "));
}

void LetterRun::parsAfterText(int count)
{
    while (m_parsSinceText < count)
        write(QStringLiteral("\\par "));
}

void LetterRun::beginBody(bool afterComma)
{
    m_body = true;
    m_parsSinceText = 0;
    m_afterComma = afterComma;
}

QString LetterRun::continuedAfterComma(const QString &text)
{
    if (!m_afterComma)
        return text;
    m_afterComma = false;
    // The words that can begin one of the body's sentences and are never nouns; the applicant's
    // own sentence may begin with one too ("Ich", "Hiermit"). A noun and the polite "Sie",
    // "Ihre" keep their capital.
    static const QSet<QString> words = {
        u"ich"_s,     u"mein"_s,     u"meine"_s,    u"meinen"_s,   u"meinem"_s,    u"meiner"_s,    u"meines"_s,
        u"der"_s,     u"die"_s,      u"das"_s,      u"den"_s,      u"dem"_s,       u"des"_s,       u"ein"_s,
        u"eine"_s,    u"einen"_s,    u"einem"_s,    u"einer"_s,    u"eines"_s,     u"auf"_s,       u"als"_s,
        u"da"_s,      u"dass"_s,     u"um"_s,       u"über"_s,     u"wie"_s,       u"warum"_s,     u"wann"_s,
        u"es"_s,      u"dies"_s,     u"diese"_s,    u"dieser"_s,   u"dieses"_s,    u"auch"_s,      u"zur"_s,
        u"zum"_s,     u"nicht"_s,    u"bei"_s,      u"für"_s,      u"in"_s,        u"im"_s,        u"mit"_s,
        u"von"_s,     u"vom"_s,      u"nach"_s,     u"aus"_s,      u"hiermit"_s,   u"gerne"_s,     u"gern"_s,
        u"leider"_s,  u"sollte"_s,   u"bitte"_s,    u"besondere"_s, u"erwähnt"_s,  u"erwähnen"_s,  u"weitergebildet"_s,
        u"sicheres"_s, u"adäquates"_s, u"gute"_s,   u"sinnvolle"_s, u"moderne"_s,  u"ausreichende"_s,
        u"grundsätzlich"_s, u"folgende"_s, u"entsprechend"_s, u"darüber"_s, u"zu"_s, u"wenn"_s, u"seit"_s,
        u"durch"_s,   u"zurzeit"_s,  u"derzeit"_s,  u"bereits"_s,  u"schon"_s,     u"heute"_s,     u"zuletzt"_s,
        u"bieten"_s,  u"brauchen"_s, u"suchen"_s,  u"haben"_s,   u"können"_s,    u"benötigen"_s,
        u"früher"_s,  u"vor"_s,      u"sehr"_s,     u"gerade"_s,   u"hier"_s,      u"nun"_s,       u"so"_s,
        u"wir"_s,     u"wer"_s,      u"was"_s,      u"welche"_s,   u"ob"_s,        u"weil"_s,      u"nachdem"_s,
        u"obwohl"_s,  u"neben"_s,    u"zudem"_s,    u"außerdem"_s, u"deshalb"_s,   u"daher"_s,     u"jetzt"_s,
    };
    qsizetype end = 0;
    while (end < text.size() && text.at(end).isLetter())
        ++end;
    if (end == 0 || !text.at(0).isUpper() || !words.contains(text.left(end).toLower()))
        return text;
    return text.at(0).toLower() + text.mid(1);
}

void LetterRun::separateParagraph()
{
    if (m_body && m_parsSinceText == 1)
        out.write(QStringLiteral("\\par "));
    m_parsSinceText = 0;
}

void LetterRun::drucken(const QString &text)
{
    QString t = text;
    const auto dropLeadingBlanks = [&t] {
        qsizetype n = 0;
        while (n < t.size() && t[n] == u' ')
            ++n;
        t.remove(0, n);
    };
    if (m_lineStart || m_last == u' ')
        dropLeadingBlanks();
    else if (sentenceEnd(m_last) && !t.isEmpty() && t[0] != u' ' && !t[0].isPunct())
        t.prepend(u' ');
    if (t.isEmpty())
        return;
    t = continuedAfterComma(t);
    // A typed value that ends in an abbreviation ("p.a.", "Std.") ends the sentence with its own
    // full stop.
    static const QRegularExpression doubledStop(QStringLiteral("(?<![.])\\.\\.(?![.])"));
    t.replace(doubledStop, QStringLiteral("."));
    separateParagraph();
    if (m_lineStart)
        m_paragraphHead = out.text().size();
    out.write(rtfEscaped(t));
    m_lineStart = false;
    m_last = ending(t);
}

void LetterRun::writeEscaped(const QString &rtf)
{
    if (rtf.isEmpty())
        return;
    separateParagraph();
    if (m_lineStart)
        m_paragraphHead = out.text().size();
    out.write(continuedAfterComma(rtf));
    m_lineStart = false;
    m_last = QChar();
}

namespace {

// The characters of a paragraph's RTF from `from` to its end as a reader shows them, each with
// where it stands in the RTF; nothing when the paragraph holds more than text and font codes (a
// tab, a line break).
struct ShownText
{
    QString text;
    QList<qsizetype> at;
};

std::optional<ShownText> shownCharacters(const QString &rtf, qsizetype from)
{
    ShownText shown;
    const auto add = [&](QChar c, qsizetype at) {
        shown.text += c;
        shown.at << at;
    };
    for (qsizetype i = from; i < rtf.size(); ++i) {
        const QChar c = rtf.at(i);
        if (c == u'\r' || c == u'\n' || c == u'{' || c == u'}')
            continue;
        if (c != u'\\') {
            add(c, i);
            continue;
        }
        if (i + 1 >= rtf.size())
            return std::nullopt;
        const QChar next = rtf.at(i + 1);
        if (next == u'\\' || next == u'{' || next == u'}') {
            add(next, i);
            ++i;
            continue;
        }
        if (next == u'\'' && i + 3 < rtf.size()) {
            add(Cp1252Codec::decode(QByteArray(1, char(rtf.mid(i + 2, 2).toInt(nullptr, 16)))).at(0), i);
            i += 3;
            continue;
        }
        qsizetype end = i + 1;
        while (end < rtf.size() && rtf.at(end).isLetter() && rtf.at(end).unicode() < 0x80)
            ++end;
        const QStringView word = QStringView(rtf).mid(i + 1, end - i - 1);
        qsizetype digits = end;
        if (digits < rtf.size() && rtf.at(digits) == u'-')
            ++digits;
        while (digits < rtf.size() && rtf.at(digits).isDigit())
            ++digits;
        if (word.isEmpty())
            return std::nullopt; // a control symbol: a special space or hyphen
        if (word == u"par")
            break; // the paragraph's end
        if (word == u"u") {
            add(QChar(char16_t(QStringView(rtf).mid(end, digits - end).toInt())), i);
            end = digits + 1; // and its stand-in for readers without Unicode
        } else if (word == u"plain" || word == u"b" || word == u"i" || word == u"ul" || word == u"f" || word == u"fs"
                   || word == u"cf") {
            end = digits < rtf.size() && rtf.at(digits) == u' ' ? digits + 1 : digits;
        } else {
            return std::nullopt;
        }
        i = end - 1;
    }
    return shown;
}


// Whether a sentence ends at `end` (the first blank after it) in `t`: a full stop, question or
// exclamation mark, maybe behind a closing quote or bracket, after a word that is no number
// ("3. März"), no single letter and no abbreviation ("Dr. Müller"), and before a word that begins
// in upper case, with a digit or an opening quote.
bool sentenceEndsAt(const QString &t, qsizetype end)
{
    static const QStringList abbreviations = {u"Dr"_s,  u"Prof"_s, u"Nr"_s,  u"Str"_s, u"bzw"_s, u"ca"_s,
                                              u"evtl"_s, u"ggf"_s, u"usw"_s, u"vgl"_s, u"inkl"_s, u"Hr"_s,  u"Fr"_s,  u"Tel"_s, u"Abt"_s,
                                              u"St"_s,  u"Mr"_s,  u"Mrs"_s, u"Ms"_s,  u"e.g"_s, u"i.e"_s};
    qsizetype k = end;
    while (k > 0 && QStringView(u"\u201c\u201d\u00bb\"')").contains(t.at(k - 1)))
        --k;
    if (k == 0 || !QStringView(u".!?").contains(t.at(k - 1)))
        return false;
    qsizetype next = end;
    while (next < t.size() && t.at(next) == u' ')
        ++next;
    if (next >= t.size() || !(t.at(next).isUpper() || t.at(next).isDigit() || QStringView(u"\u201e\u201c\"(").contains(t.at(next))))
        return false;
    if (t.at(k - 1) != u'.')
        return true;
    qsizetype word = k - 1;
    while (word > 0 && t.at(word - 1) != u' ')
        --word;
    const QString before = t.mid(word, k - 1 - word);
    return before.size() > 1 && !before.at(before.size() - 1).isDigit() && !abbreviations.contains(before);
}

} // namespace

void LetterRun::keepLastParagraph()
{
    if (m_paragraphHead < 0)
        return;
    // A typesetter carries the paragraph's last lines over with the greeting and leaves the lines
    // before where they fall. Readers keep a paragraph that keeps with the next whole, so a
    // paragraph of four lines or more ends with a paragraph of its own that keeps: its last
    // sentences, the fewest that fill two lines, after two lines at least, one empty line below
    // the rest as between any two paragraphs of the letter. Parted at a sentence's end, no line
    // ends in mid-sentence wherever a reader breaks the lines. A shorter paragraph, or one
    // without such a place, goes over whole.
    const std::optional<ShownText> shown = shownCharacters(out.text(), m_paragraphHead);
    if (shown) {
        const QString &t = shown->text;
        const QList<qreal> widths = measurer.prefixWidths(t);
        // The lines of t[from, to) as a reader breaks them, at blanks and at hyphens within words.
        const auto lines = [&](qsizetype from, qsizetype to) {
            int count = 0;
            qsizetype start = from;
            while (start < to) {
                ++count;
                qsizetype end = start; // the last place the line may end so far
                bool any = false;
                for (qsizetype k = start + 1; k <= to; ++k) {
                    const bool breakable = k == to || (t.at(k) == u' ' && t.at(k - 1) != u' ')
                                           || (t.at(k - 1) == u'-' && k >= start + 2 && t.at(k - 2).isLetter() && t.at(k).isLetter());
                    if (!breakable)
                        continue;
                    if (any && widths.at(k) - widths.at(start) > GeneratorHeader::kTextWidth)
                        break;
                    end = k;
                    any = true;
                }
                start = end;
                while (start < to && t.at(start) == u' ')
                    ++start;
            }
            return count;
        };
        const bool longEnough = lines(0, t.size()) >= 4;
        for (qsizetype k = t.size() - 1; longEnough && k > 0; --k) {
            if (t.at(k) != u' ' || t.at(k - 1) == u' ' || !sentenceEndsAt(t, k))
                continue;
            qsizetype next = k;
            while (next < t.size() && t.at(next) == u' ')
                ++next;
            if (lines(next, t.size()) < 2)
                continue;
            if (lines(0, k) >= 2)
                out.insert(shown->at.at(next), QStringLiteral("\\par\\par\\keep\\keepn "));
            else
                break;
            return;
        }
    }
    out.insert(m_paragraphHead, QStringLiteral("\\keep\\keepn "));
}

QString LetterRun::translated(const QString &text, int block) const
{
    return translation ? translation->Uebersetzung(text, block) : text;
}

void LetterRun::previewP2()
{
    if (preview())
        write(QStringLiteral("\\plain\\f2\\fs22 "));
}

void LetterRun::previewP3()
{
    if (preview())
        write(QStringLiteral("\\plain\\f3\\fs22 "));
}

void LetterRun::highlight(bool condition)
{
    if (condition && preview() && s.SchreibenAssiOffenFlag == 1)
        write(QStringLiteral("\\plain\\f3\\fs22\\b\\cf0 "));
}

} // namespace kd

namespace kd {

QString LetterRun::listed(const QStringList &items, QStringView lastJoin)
{
    QString text;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i == items.size() - 1 ? lastJoin.toString() : QStringLiteral(", ");
        text += items.at(i);
    }
    return text;
}

QString LetterRun::englishArticle(const QString &word)
{
    const QString first = word.trimmed().section(u' ', 0, 0).section(u'-', 0, 0);
    if (first.isEmpty())
        return QStringLiteral("a");
    const QString lower = first.toLower();
    const QString an = QStringLiteral("an");
    const QString a = QStringLiteral("a");
    // An abbreviation is spoken letter by letter: "an IT specialist", "an HR manager", "a CNC machinist".
    const bool abbreviation = first.size() >= 2 && first == first.toUpper() && first.at(0).isLetter()
                              && first.at(1).isLetter();
    if (abbreviation)
        return QStringLiteral("aefhilmnorsx").contains(lower.at(0)) ? an : a;
    // Vowel letters that sound like a consonant, and a silent h.
    for (const char16_t *y : {u"uni", u"use", u"usu", u"uti", u"euro", u"eu", u"one", u"once"}) {
        if (lower.startsWith(QStringView(y)))
            return a;
    }
    for (const char16_t *h : {u"hour", u"honest", u"honor", u"honour", u"heir"}) {
        if (lower.startsWith(QStringView(h)))
            return an;
    }
    return QStringLiteral("aeiouäöü").contains(lower.at(0)) ? an : a;
}

QString LetterRun::joined(const QStringList &sentences)
{
    QStringList parts;
    for (const QString &sentence : sentences) {
        const QString part = sentence.trimmed();
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(u' ');
}

} // namespace kd
