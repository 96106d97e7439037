/*
 * Checks how the language code selects texts and features, and that the text table behind it is
 * whole. The code is matched exactly: "EN" gives English, an empty code behaves like "DE", and
 * other codes get German wording without the German features. The first test runs a table of codes
 * over all keys, the second checks the key and name mapping both ways, and the third pins down
 * single wordings.
 */
#include "session/InterfaceLanguage.h"

#include <QSet>
#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

class TestInterfaceLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("englishCaptions");
        // Not the opposite of englishCaptions: for "FR" and "en" both are false.
        QTest::addColumn<bool>("germanFeatures");
        QTest::addColumn<bool>("englishMessages");
        QTest::newRow("DE") << u"DE"_s << false << false << true << false;
        QTest::newRow("EN") << u"EN"_s << true << true << false << true;
        QTest::newRow("not yet set") << QString() << false << false << true << false;
        // A hand-edited value: German captions and messages, no hover hints.
        QTest::newRow("unknown code") << u"FR"_s << false << false << false << false;
        QTest::newRow("lower case en") << u"en"_s << false << false << false << false;
    }
    void languages()
    {
        QFETCH(QString, language);
        QFETCH(bool, filled);
        QFETCH(bool, englishCaptions);
        QFETCH(bool, germanFeatures);
        QFETCH(bool, englishMessages);

        InterfaceLanguage lang(language);
        // The texts are empty until SpracheEinstellenSub runs, even for "EN".
        QVERIFY(lang.text(LanguageText::EnglischTitelFehler).isEmpty());
        lang.SpracheEinstellenSub();
        lang.SpracheEinstellenSub(); // refilling changes nothing
        for (const LanguageText key : InterfaceLanguage::allTexts()) {
            QCOMPARE(lang.text(key), filled ? InterfaceLanguage::englishValue(key) : QString());
            const QString german = u"Deutscher Text"_s;
            // Outside English the caller's German text comes back unchanged, so a message has
            // words even where text(key) is empty.
            QCOMPARE(lang.message(key, german), englishMessages ? InterfaceLanguage::englishValue(key) : german);
            QVERIFY(!lang.message(key, german).isEmpty());
        }
        QCOMPARE(lang.englishCaptions(), englishCaptions);
        QCOMPARE(lang.germanFeatures(), germanFeatures);
    }

    void tableIsComplete()
    {
        const QList<LanguageText> keys = InterfaceLanguage::allTexts();
        // Ties the key list to the count constant, so a key added in only one of the two places
        // fails here.
        QCOMPARE(keys.size(), LanguageTextCount);
        QSet<QString> names;
        for (const LanguageText key : keys) {
            const QString name = InterfaceLanguage::name(key);
            QVERIFY2(!InterfaceLanguage::englishValue(key).isEmpty(), qPrintable(name));
            QCOMPARE(InterfaceLanguage::byName(name), std::optional<LanguageText>(key));
            names.insert(name);
        }
        // A set drops duplicates, so two keys sharing one name would make it smaller than the key
        // list.
        QCOMPARE(names.size(), keys.size());
        QCOMPARE(InterfaceLanguage::byName(u"EnglischTitelLebenslauf7"), std::nullopt);
        QCOMPARE(InterfaceLanguage::name(LanguageText::EnglischMeldungSchuelerDaten), u"EnglischMeldungSchuelerDaten"_s);
    }

    void givenTexts()
    {
        QCOMPARE(InterfaceLanguage::englishValue(LanguageText::EnglischVorschauText), u"forecast of text"_s);
        QCOMPARE(InterfaceLanguage::englishValue(LanguageText::TextBitteZahlEingeben), u"please input a number"_s);
        QCOMPARE(InterfaceLanguage::germanOriginal(LanguageText::TextBitteZahlEingeben), u"Bitte Zahl eingeben!"_s);
        // The leading blanks are part of the stored text and are compared too.
        QCOMPARE(InterfaceLanguage::germanOriginal(LanguageText::EnglischFrageSpeichern),
                 u"      Wollen Sie die aktuelle Datei speichern?"_s);

        // Without a German argument, message finds the German wording by itself, and it does so
        // here without a prior SpracheEinstellenSub.
        const InterfaceLanguage german(u"DE"_s);
        QCOMPARE(german.message(LanguageText::EnglischTitelDateiFehler), u"Datei-Fehler!"_s);
        QCOMPARE(german.message(LanguageText::EnglischMeldungKeineDatei), u"Keine KARVOLINDEXAMORA-Datei!"_s);
    }
};

// Runs without an application object, which is enough because these tests need neither an event
// loop nor windows.
QTEST_APPLESS_MAIN(TestInterfaceLanguage)
#include "tst_interfacelanguage.moc"
