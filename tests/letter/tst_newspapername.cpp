/*
 * Checks how a newspaper's name is declined when it follows "in" in a German sentence. A table
 * gives the chosen article, the name as typed and the whole phrase expected; Qt Test runs the
 * check once per row, pairing the slot with the one of the same name ending in "_data".
 * NewspaperName::in has to return the phrase exactly, preposition included, so "dem" with
 * "Handelsblatt" must come out as "im Handelsblatt".
 */
#include "letter/NewspaperName.h"

#include <QTest>

using namespace kd;

// Newspapers as applicants type them, after "in" with the article chosen in the wizard, as a
// careful writer declines them: adjectives take the dative's "-en", the names of towns ("Kölner",
// "Frankfurter") and nouns keep their form, a name's own article replaces the chosen one.
class TestNewspaperName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void declinedAfterItsArticle_data()
    {
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("name");
        // The phrase includes quotation marks where they are due: once their own article is taken
        // off, "Welt" and "Parlament" stand in „…“, while "ZEIT" and "Tagesspiegel" stand bare.
        QTest::addColumn<QString>("expected");
        const struct
        {
            // Plain pointers to literals keep the rows a simple aggregate; the literals end in a
            // null, from which fromUtf16 finds their length.
            const char16_t *article, *name, *expected;
        } rows[] = {
            {u"der", u"Süddeutsche Zeitung", u"in der Süddeutschen Zeitung"},
            {u"der", u"Frankfurter Allgemeine Zeitung", u"in der Frankfurter Allgemeinen Zeitung"},
            {u"der", u"Westdeutsche Allgemeine Zeitung", u"in der Westdeutschen Allgemeinen Zeitung"},
            {u"der", u"Sächsische Zeitung", u"in der Sächsischen Zeitung"},
            {u"der", u"Rheinische Post", u"in der Rheinischen Post"},
            {u"der", u"Neue Westfälische", u"in der Neuen Westfälischen"},
            {u"der", u"Freie Presse", u"in der Freien Presse"},
            {u"der", u"Thüringer Allgemeine", u"in der Thüringer Allgemeinen"},
            {u"der", u"Hessische/Niedersächsische Allgemeine", u"in der Hessischen/Niedersächsischen Allgemeinen"},
            {u"der", u"Leipziger Volkszeitung", u"in der Leipziger Volkszeitung"},
            {u"der", u"Braunschweiger Zeitung", u"in der Braunschweiger Zeitung"},
            {u"der", u"Rundschau", u"in der Rundschau"},
            {u"der", u"taz", u"in der taz"},
            {u"dem", u"Kölner Stadt-Anzeiger", u"im Kölner Stadt-Anzeiger"},
            {u"dem", u"Hamburger Abendblatt", u"im Hamburger Abendblatt"},
            {u"dem", u"Münchner Merkur", u"im Münchner Merkur"},
            {u"dem", u"Handelsblatt", u"im Handelsblatt"},
            {u"dem", u"Trierischer Volksfreund", u"im Trierischen Volksfreund"},
            {u"dem", u"Fränkischer Tag", u"im Fränkischen Tag"},
            {u"dem", u"Neues Deutschland", u"im Neuen Deutschland"},
            {u"dem", u"Schwarzwälder Bote", u"im Schwarzwälder Boten"},
            {u"den", u"Ruhr Nachrichten", u"in den Ruhr Nachrichten"},
            {u"den", u"Badische Neueste Nachrichten", u"in den Badischen Neuesten Nachrichten"},
            // A name with its own article: that article's case, whatever was chosen.
            {u"der", u"Die Welt", u"in der „Welt“"},
            {u"dem", u"Die Welt", u"in der „Welt“"},
            {u"der", u"DIE ZEIT", u"in der ZEIT"},
            {u"der", u"Der Tagesspiegel", u"im Tagesspiegel"},
            {u"dem", u"Der Tagesspiegel", u"im Tagesspiegel"},
            {u"den", u"Die Kieler Nachrichten", u"in den Kieler Nachrichten"},
            {u"", u"Die Welt", u"in der „Welt“"},
            {u"der", u"Das Parlament", u"im „Parlament“"},
            {u"", u"Das Neue Blatt", u"im Neuen Blatt"},
            // Another printed source: what follows a preposition keeps its case.
            {u"der", u"Agentur für Arbeit", u"in der Agentur für Arbeit"},
            {u"der", u"Akademie für Neue Medien", u"in der Akademie für Neue Medien"},
        };
        for (const auto &row : rows) {
            const QString name = QString::fromUtf16(row.name);
            // The article belongs in the row's name because a paper may occur with several: "Die
            // Welt" is listed with "der", with "dem" and with none, and a failure must tell these
            // apart.
            QTest::addRow("%s %s", qPrintable(QString::fromUtf16(row.article)), qPrintable(name))
                << QString::fromUtf16(row.article) << name << QString::fromUtf16(row.expected);
        }
    }

    void declinedAfterItsArticle()
    {
        QFETCH(QString, article);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(NewspaperName::in(article, name), expected);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so moc's output for it has to be included after
// the class.
QTEST_MAIN(TestNewspaperName)
#include "tst_newspapername.moc"
