/*
 * Cuts a text into the words to be checked, decides which of them need no dictionary, and picks
 * the dictionary's language and the error message. words() counts positions in the string it is
 * given, so they fit the editor when that string comes from documentText(). Each word carries two
 * forms, one to show and replace and one to look up.
 */
#include "output/SpellCheck.h"

#include "platform/HunspellDictionary.h"
#include "richtext/RichDocument.h"

#include <QTextDocument>

namespace kd {

namespace {

bool isSeparator(QChar c)
{
    return c.isSpace() || c == u'/' || c == QChar::ObjectReplacementCharacter || c.unicode() == 0xfdd0
           || c.unicode() == 0xfdd1;
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber();
}

} // namespace

QList<SpellWord> SpellCheck::words(const QString &text)
{
    QList<SpellWord> list;
    const int size = int(text.size());
    int i = 0;
    while (i < size) {
        while (i < size && isSeparator(text.at(i)))
            ++i;
        const int tokenStart = i;
        while (i < size && !isSeparator(text.at(i)))
            ++i;
        // The range from a up to b shrinks from both ends inside the token: "(Haus-)," loses the
        // bracket in front and the comma and bracket behind, but keeps the hyphen, as a letter
        // stands right before it.
        int a = tokenStart;
        int b = i;
        // Leading: everything up to the first letter or digit, except a hyphen right before it.
        while (a < b && !isWordChar(text.at(a)) && !(text.at(a) == u'-' && a + 1 < b && isWordChar(text.at(a + 1))))
            ++a;
        // Trailing: everything after the last letter or digit, except a hyphen right after it.
        while (b > a && !isWordChar(text.at(b - 1)) && !(text.at(b - 1) == u'-' && b - 2 >= a && isWordChar(text.at(b - 2))))
            --b;
        // Nothing is left of a token such as "--", nor of the empty one after trailing blanks.
        if (b <= a)
            continue;
        SpellWord word;
        word.start = a;
        word.length = b - a;
        word.word = text.mid(a, b - a);
        bool hasLetter = false;
        for (QChar c : std::as_const(word.word))
            hasLetter = hasLetter || c.isLetter();
        if (!hasLetter)
            continue;
        word.lookup = word.word;
        // For "usw." the word is "usw" and the lookup "usw."; the full stop stays outside the
        // length, so a replacement leaves it in the text.
        if (b < i && text.at(b) == u'.')
            word.lookup += u'.';
        list.append(word);
    }
    return list;
}

QString SpellCheck::documentText(const RichDocument &document)
{
    // toPlainText() keeps one character per position (paragraph breaks become "\n", pictures
    // U+FFFC), unlike the CR LF text of RichDocument::plainText().
    return document.body()->toPlainText();
}

bool SpellCheck::passesWithoutLookup(const QString &word)
{
    bool lower = false;
    for (QChar c : word) {
        if (c.isDigit())
            return true;
        lower = lower || c.isLower();
    }
    // No lower-case letter was met: "NATO" passes, "Nato" does not, and an empty word passes.
    return !lower;
}

QString SpellCheck::language(const QString &ausgabeSprache, qint16 amerikanischFlag)
{
    // Anything but "EN", in whatever case, means German, and the American flag is then ignored.
    if (ausgabeSprache.compare(u"EN", Qt::CaseInsensitive) != 0)
        return QStringLiteral("de_DE");
    return amerikanischFlag != 0 ? QStringLiteral("en_US") : QStringLiteral("en_GB");
}

QString SpellCheck::dictionaryErrorText(const DictionaryError &error)
{
    switch (error.code) {
    case DictionaryError::Code::UnknownLanguage:
        return QStringLiteral("Unbekannte Sprache: ") + error.language;
    case DictionaryError::Code::UnknownEncoding:
        return QStringLiteral("Das Wörterbuch ") + error.language + QStringLiteral(" hat eine unbekannte Kodierung: ")
               + error.encoding;
    case DictionaryError::Code::Unavailable:
        return ProgramModule::loadErrorText(error.module) + QStringLiteral("\r\nBitte installieren Sie das Programm neu.");
    case DictionaryError::Code::NotInstalled:
        break;
    }
    return QStringLiteral("Das Wörterbuch ") + error.language + QStringLiteral(" ist nicht installiert.");
}

} // namespace kd
