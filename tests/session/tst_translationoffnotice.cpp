#include "FakeTranslator.h"

#include "session/DocumentOutput.h"
#include "session/TranslationOffNotice.h"

#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

// An English document with the web translation off says so once, in German, and never leaves a
// mixed document without a word.
class TestTranslationOffNotice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toldOncePerDocumentWhileTranslationIsOff()
    {
        bool letterTold = false;
        bool profileTold = false;
        QList<Prompt> asked;
        const AskFunction ask = [&asked](const Prompt &prompt) {
            asked << prompt;
            return Prompt::Answer::Ok;
        };
        FakeTranslator translator;
        WebTranslation *web = translator.web.get();

        // With an address the user's texts are translated: nothing to say.
        QVERIFY(!TranslationOffNotice::tell(web, ask, DocumentKind::Anschreiben, letterTold));
        QVERIFY(asked.isEmpty());

        // Without one (the program's default) the letter says it once.
        web->setAddress(QString());
        QVERIFY(TranslationOffNotice::tell(web, ask, DocumentKind::Anschreiben, letterTold));
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().text.contains(u"im Anschreiben auf Englisch"_s)
                     && asked.first().text.contains(u"Ihre eigenen Eingaben bleiben jedoch deutsch"_s)
                     && asked.first().text.contains(u"im Editor"_s),
                 qPrintable(asked.first().text));
        QVERIFY(!TranslationOffNotice::tell(web, ask, DocumentKind::Anschreiben, letterTold));
        QCOMPARE(asked.size(), 1);

        // Another document says it for itself; no translation service at all counts as off.
        QVERIFY(TranslationOffNotice::tell(nullptr, ask, DocumentKind::DritteSeite, profileTold));
        QCOMPARE(asked.size(), 2);
        QVERIFY(asked.last().text.contains(u"im Persönlichen Profil"_s));
    }
};

QTEST_MAIN(TestTranslationOffNotice)
#include "tst_translationoffnotice.moc"
