#pragma once

#include <QString>

namespace kd {

// The name of a newspaper (or another printed source) as the applicant typed it, placed after
// "in": the article the applicant chose ("der", "dem", "den") goes before it and its adjectives
// take the dative's ending ("in der Süddeutschen Zeitung", "im Hamburger Abendblatt", "in den
// Badischen Neuesten Nachrichten"); a name that begins with its own article takes no second one
// ("Die Welt": "in der Welt", "Der Tagesspiegel": "im Tagesspiegel").
namespace NewspaperName {

// "in" with the article and the declined name; "in dem" is contracted to "im". Empty article:
// the name as typed after "in ".
QString in(const QString &article, const QString &name);

// A name as typed, parted into the article it begins with and the rest: "Die Welt" into "die" and
// "Welt"; a name without an article of its own has an empty `article` and is all `rest`.
struct Parts
{
    QString article;
    QString rest;
};
Parts ownArticle(const QString &name);

} // namespace NewspaperName

} // namespace kd
