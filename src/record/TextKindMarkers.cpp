#include "record/TextKindMarkers.h"

#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/RtfCharacters.h"

#include <QFileInfo>

#include <algorithm>

namespace kd {

const QList<TextKindMarkers::Marker> &TextKindMarkers::markers()
{
    // Both spellings of "Curriculum Vitae" belong to the CV: the commands that opened texts
    // used to look for one each.
    static const QList<Marker> list = {
        {QStringLiteral("L E B E N S L A U F"), true, 1},
        {QStringLiteral("LEBENSLAUF"), true, 1},
        {QStringLiteral("CURRICULUM VITAE"), true, 1},
        {QStringLiteral("Curriculum Vitae"), true, 1},
        {QStringLiteral("Staatsangehörigkeit:"), false, 1},
        {QStringLiteral("Geburtsort:"), false, 1},
        {QStringLiteral("Geburtstag:"), false, 1},
        // The one row of the German personal data that every CV has: rows left empty are not printed.
        {QStringLiteral("Vor- und Nachname:"), false, 1},
        {QStringLiteral("Sehr geehrte"), false, 2},
        {QStringLiteral("Dear Sir or Madam"), false, 2},
        {QStringLiteral("Dear Mr."), false, 2},
        {QStringLiteral("Dear Mrs."), false, 2},
        {QStringLiteral("Dear Ms."), false, 2},
        {QStringLiteral("grundsätzliche Voraussetzung"), false, 2},
        {QStringLiteral("Ausreichende Berufserfahrung"), false, 2},
        {QStringLiteral("Kündigungsfrist"), false, 2},
        {QStringLiteral("ersönliches Profil"), false, 3},
        {QStringLiteral("wichtigsten Voraussetzungen"), false, 3},
        {QStringLiteral("meine Stärken:"), false, 3},
        {QStringLiteral("Meine wichtigsten beruflichen Erfahrungen:"), false, 3},
        {QStringLiteral("Personal Profile"), false, 3},
        // The English and American CVs' personal data; their titles stand behind the RTF's
        // tables, never in the first 50 characters. They come after the English third page's
        // title: an English CV may hold the profile, and stays a CV.
        {QStringLiteral("Date of birth:"), false, 1},
        {QStringLiteral("Place of birth:"), false, 1},
        {QStringLiteral("Nationality:"), false, 1},
        {QStringLiteral("Personal details:"), false, 1},
        {QStringLiteral("B E W E R B U N G"), false, 4},
    };
    return list;
}

int TextKindMarkers::recognise(QByteArrayView content)
{
    // The phrases are looked for in the file's text with its escaped characters read back, as
    // the file holds them in any other respect. The text is read back a piece at a time, each
    // searched together with the end of the one before, so that a large file is never held a
    // second time as a whole (a colour table of 28 MB took 417 MB).
    constexpr qsizetype PieceBytes = 1 << 20;
    const QList<Marker> &list = markers();
    qsizetype longest = 0;
    for (const Marker &marker : list)
        longest = std::max(longest, marker.phrase.size());
    QList<bool> found(list.size(), false);
    QString text;
    for (qsizetype at = 0; at < content.size();) {
        const bool first = at == 0;
        text = text.right(longest - 1) + RtfCharacters::decode(content, at, PieceBytes, &at);
        for (qsizetype i = 0; i < list.size(); ++i) {
            const Marker &marker = list.at(i);
            if (marker.headOnly && !first)
                continue;
            const QStringView where = marker.headOnly ? QStringView(text).left(50) : QStringView(text);
            found[i] = found[i] || where.contains(marker.phrase, Qt::CaseSensitive);
        }
    }
    int kind = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (found.at(i))
            kind = list.at(i).kind;
    }
    return kind;
}

Expected<int, ReadError> TextKindMarkers::recogniseFile(const QString &path, qint64 maxBytes)
{
    const FileBytes bytes = AtomicFile::read(path, maxBytes);
    if (!bytes)
        return Unexpected<ReadError>{bytes.error()};
    return recognise(*bytes);
}

int TextKindMarkers::kindOfWord(const QString &word)
{
    if (word == u"Lebenslauf")
        return 1;
    if (word == u"Schreiben")
        return 2;
    if (word == u"DritteSeite")
        return 3;
    if (word == u"Deckblatt")
        return 4;
    return 0;
}

} // namespace kd
