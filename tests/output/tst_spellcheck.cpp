/*
 * The tests take the spell check from single words up to its window's error messages.
 * SpellCheck::words cuts a text into words with their positions, and SpellCheckRun walks through
 * them in limited steps, stopping at a word that neither the hunspell dictionary nor the personal
 * list knows. The caller answers a stop with passed or replaced before it advances again.
 * Positions refer to the document text, so they can be used directly as a selection. Later tests
 * cover the personal list's file, the shared dictionaries and a module that cannot be loaded.
 */
#include "output/PersonalWordList.h"
#include "output/SpellCheck.h"
#include "output/SpellCheckRun.h"
#include "platform/HunspellDictionary.h"
#include "platform/SpellingModule.h"
#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "richtext/RichDocument.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// "word@start" for each word, the way the tables below write them.
QString listed(const QList<SpellWord> &words)
{
    QStringList out;
    for (const SpellWord &w : words)
        out << w.word + u'@' + QString::number(w.start);
    return out.join(u' ');
}

// Runs a check over `text`, passing over every word it stops at, and lists those words.
QList<SpellWord> misspelt(SpellingDictionary &dictionary, const PersonalWordList &list, const QString &text)
{
    // A step of three words makes longer texts return More several times, so the tables below also
    // cover the walk across step borders. More needs no action: the loop simply advances again.
    SpellCheckRun run(dictionary, list);
    QList<SpellWord> found;
    // The limit ends the loop if the walk does not come to an end. The caller then sees a wrong
    // list instead of a test that hangs.
    for (int guard = 0; guard < 1000; ++guard) {
        const SpellCheckRun::Step step = run.advance(text, 3);
        if (step == SpellCheckRun::Step::Finished)
            break;
        if (step == SpellCheckRun::Step::Found) {
            found << run.current();
            // The run has to be told that the word is dealt with, so that the next advance goes on
            // behind it.
            run.passed();
        }
    }
    return found;
}

std::unique_ptr<HunspellDictionary> dictionary(const QString &language)
{
    // A missing dictionary gives a warning and a null pointer. Callers check it with QVERIFY, so
    // the test fails with the reason in its output instead of crashing.
    Expected<std::unique_ptr<HunspellDictionary>, DictionaryError> d = HunspellDictionary::open(language);
    if (!d) {
        qWarning("%s (scripts/install-deps installs the dictionaries)",
                 qPrintable(SpellCheck::dictionaryErrorText(d.error())));
        return nullptr;
    }
    return std::move(*d);
}

} // namespace

class TestSpellCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // hunspell comes with the first dictionary found: a start, and a language without one, go
    // without it. (The first test of this process: it has opened no dictionary before.)
    void hunspellIsLoadedWithTheFirstDictionary()
    {
        // A library that is surely loaded is looked for first. Without this check, a search that
        // finds nothing at all would make the next line pass for the wrong reason.
        QVERIFY(libraryLoaded("libQt6Core"));
        QVERIFY(!libraryLoaded("libhunspell"));
        QVERIFY(!HunspellDictionary::open(u"xx_XX"_s));
        // The failed attempt must not have loaded the library either. QTest runs the slots in the
        // order they are declared, so this one has to stay first.
        QVERIFY(!libraryLoaded("libhunspell"));
        const std::unique_ptr<HunspellDictionary> german = dictionary(u"de_DE"_s);
        QVERIFY(german);
        QVERIFY(german->isCorrect(u"Bewerbung"_s));
        QVERIFY(libraryLoaded("libhunspell"));
    }

    // The walk and its trim rule: what stands around a word is not part of it.
    void words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("full stop, comma, colon") << u"Haus. Garten, Hof:"_s << u"Haus@0 Garten@6 Hof@14"_s;
        QTest::newRow("brackets and quotes") << u"(Bewerbung) „Größe“ Straße!"_s << u"Bewerbung@1 Größe@13 Straße@20"_s;
        // A hyphen at the edge of a word stays with it, while brackets, quotes and commas are cut
        // off. The word therefore starts at the hyphen, at position 10.
        QTest::newRow("hyphens joining a missing part") << u"Haus- und -frau"_s << u"Haus-@0 und@6 -frau@10"_s;
        QTest::newRow("hyphenated word") << u"E-Mail-Adresse"_s << u"E-Mail-Adresse@0"_s;
        QTest::newRow("slash separates") << u"und/oder"_s << u"und@0 oder@4"_s;
        // A word needs at least one letter: 2020, the dash and 12,50 are dropped, but MP3 counts.
        QTest::newRow("numbers and dashes are no words") << u"2020 - 12,50 € MP3"_s << u"MP3@15"_s;
        // The stop inside z.B stays and the one at the end is cut off. The lookup form, tested
        // further down, keeps the final stop.
        QTest::newRow("abbreviation keeps its stop for the lookup") << u"z.B. bzw."_s << u"z.B@0 bzw@5"_s;
        // U+FFFC is the character that stands for a picture in a Qt text. It separates words and
        // takes one position, so Drei starts at 10.
        QTest::newRow("paragraphs and pictures") << u"Eins\nZwei\uFFFCDrei"_s << u"Eins@0 Zwei@5 Drei@10"_s;
        QTest::newRow("nothing") << u"  \n "_s << QString();
    }
    void words()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QList<SpellWord> words = SpellCheck::words(text);
        QCOMPARE(listed(words), expected);
        // Start and length must cut exactly the word out of the text, because a replacement will
        // overwrite that range.
        for (const SpellWord &w : words)
            QCOMPARE(text.mid(w.start, w.length), w.word);
    }

    void lookupKeepsFollowingFullStop()
    {
        const QList<SpellWord> words = SpellCheck::words(u"Tel.: z.B. Haus, Bewerbung."_s);
        QStringList lookups;
        for (const SpellWord &w : words)
            lookups << w.lookup;
        // The stop is kept at the end of a sentence too, as in "Bewerbung.", since the walk cannot
        // tell it from an abbreviation. A comma or colon is not part of the lookup.
        QCOMPARE(lookups, (QStringList{u"Tel."_s, u"z.B."_s, u"Haus"_s, u"Bewerbung."_s}));
    }

    void languageFollowsOutput_data()
    {
        QTest::addColumn<QString>("ausgabeSprache");
        QTest::addColumn<int>("amerikanisch");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German, empty") << QString() << 0 << u"de_DE"_s;
        // The American flag is set here but has no effect on German output. It matters only for
        // "EN".
        QTest::newRow("German") << u"DE"_s << -1 << u"de_DE"_s;
        QTest::newRow("English") << u"EN"_s << 0 << u"en_GB"_s;
        QTest::newRow("American") << u"EN"_s << -1 << u"en_US"_s;
    }
    void languageFollowsOutput()
    {
        QFETCH(QString, ausgabeSprache);
        QFETCH(int, amerikanisch);
        QFETCH(QString, expected);
        QCOMPARE(SpellCheck::language(ausgabeSprache, qint16(amerikanisch)), expected);
    }

    // The check with the system's dictionaries: the words it stops at and where they stand.
    void checker_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wordList");
        QTest::addColumn<QString>("expected");
        QTest::newRow("umlauts") << u"de_DE"_s << u"Die Größe der Übunng ist schöön."_s << QString()
                                 << u"Übunng@14 schöön@25"_s;
        QTest::newRow("sharp s") << u"de_DE"_s << u"Er spielt gerne Fusball und Fußball."_s << QString()
                                 << u"Fusball@16"_s;
        // One unknown part makes the whole compound a finding, selected from its first letter.
        // E-Mail-Adresse passes in the same text.
        QTest::newRow("hyphenated") << u"de_DE"_s << u"Meine E-Mail-Adresse und Xyzabc-Kenntnisse"_s << QString()
                                    << u"Xyzabc-Kenntnisse@25"_s;
        // Words with a digit in them are passed without a finding, and so are words in capitals in
        // the next row. Xyzabc there shows that a single capital is not enough.
        QTest::newRow("digits pass") << u"de_DE"_s << u"MP3 und 3D-Druck seit 2020, Tel.: 0171/123456"_s << QString()
                                     << QString();
        QTest::newRow("capitals pass") << u"de_DE"_s << u"ABCD Xyzabc"_s << QString() << u"Xyzabc@5"_s;
        // The list file holds one word per line between asterisks. Karvolin passes because of it,
        // and the other misspelling is still found.
        QTest::newRow("personal list") << u"de_DE"_s << u"Karvolin schreibt Bewrbung"_s << u"*Karvolin*\r\n"_s
                                       << u"Bewrbung@18"_s;
        QTest::newRow("personal list is case-sensitive") << u"de_DE"_s << u"Karvolin"_s << u"*karvolin*\r\n"_s
                                                         << u"Karvolin@0"_s;
        QTest::newRow("start and end") << u"de_DE"_s << u"Bewrbung als Kaufmann Bewrbung"_s << QString()
                                       << u"Bewrbung@0 Bewrbung@22"_s;
        QTest::newRow("punctuation around") << u"de_DE"_s << u"(Tätigkiet), bzw. z.B. Lebenslauf:"_s << QString()
                                            << u"Tätigkiet@1"_s;
        // The same sentence is used for both kinds of English, so the different findings come from
        // the dictionary alone.
        QTest::newRow("British") << u"en_GB"_s << u"My favourite colour is color."_s << QString() << u"color@23"_s;
        QTest::newRow("American") << u"en_US"_s << u"My favourite colour is color."_s << QString()
                                  << u"favourite@3 colour@13"_s;
        QTest::newRow("English misspelling") << u"en_GB"_s << u"Expereince in Microsoft Office"_s << QString()
                                             << u"Expereince@0"_s;
    }
    void checker()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, wordList);
        QFETCH(QString, expected);
        std::unique_ptr<HunspellDictionary> d = dictionary(language);
        QVERIFY(d);
        QTemporaryDir dir;
        const QString listPath = dir.filePath(u"Wörterbuch.txt"_s);
        // Rows without a list leave the file out altogether, so they also show that a missing list
        // is treated as an empty one.
        if (!wordList.isEmpty())
            QVERIFY(AtomicFile::write(listPath, Cp1252Codec::encode(wordList)));
        QCOMPARE(listed(misspelt(*d, PersonalWordList(listPath), text)), expected);
    }

    // Offsets are document positions: formatting that splits a word, paragraphs and a picture
    // before it do not move the selection.
    void offsetsSelectTheWordInTheDocument()
    {
        std::unique_ptr<HunspellDictionary> d = dictionary(u"de_DE"_s);
        QVERIFY(d);
        RichDocument document;
        // The bold and italic parts end inside a word, so a walk over the formatted pieces would
        // see "Lebens" and "läf" as two words.
        QVERIFY(document.setRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard Mein {\\b Lebens}l\\'e4f "
                                "mit {\\i Bewrb}ung\\par Zweite Zeile mit Fehlerr\\par}"));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray png;
        {
            // The inner block ends the buffer before its bytes are used. QBuffer writes straight
            // into png, which must not change after that.
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
        }
        QTextImageFormat format;
        format.setName(document.addPicture(document.body(), png, "png").value_or(QString()));
        // A new cursor stands at position 0, so the picture comes before the text and moves it by
        // one: Lebensläf starts at 6 instead of 5.
        QTextCursor(document.body()).insertImage(format);

        const QString text = SpellCheck::documentText(document);
        QTemporaryDir dir;
        const QList<SpellWord> found = misspelt(*d, PersonalWordList(dir.filePath(u"w.txt"_s)), text);
        QCOMPARE(listed(found), u"Lebensläf@6 Bewrbung@20 Fehlerr@46"_s);
        for (const SpellWord &w : found) {
            QTextCursor c(document.body());
            c.setPosition(w.start);
            // The first setPosition places the anchor and the second moves the end, which gives
            // the selection that the window would show.
            c.setPosition(w.start + w.length, QTextCursor::KeepAnchor);
            QCOMPARE(c.selectedText(), w.word);
        }
    }

    // After a replacement the walk goes on behind the new word, in the changed text, and finds
    // the next occurrence of the same misspelling; progress ends at 100 % even when the last
    // words are in the personal list.
    void walkGoesOnAfterReplacement()
    {
        std::unique_ptr<HunspellDictionary> d = dictionary(u"de_DE"_s);
        QVERIFY(d);
        QTemporaryDir dir;
        const QString listPath = dir.filePath(u"Wörterbuch.txt"_s);
        QVERIFY(AtomicFile::write(listPath, "*Karvolin*\r\n"));
        SpellCheckRun run(*d, PersonalWordList(listPath));
        QString text = u"Bewrbung und Bewrbung Karvolin"_s;
        QCOMPARE(run.advance(text, 100), SpellCheckRun::Step::Found);
        QCOMPARE(run.current().start, 0);
        // Progress counts the words already dealt with. None of the four is done at the first
        // stop, and two are at the second, which gives 50.
        QCOMPARE(run.percent(), 0);
        text.replace(0, 8, u"Bewerbung"_s);
        // The run is told the length of the new word, not of the old one. The text grew by one
        // letter, so the second misspelling is now at 14 instead of 13, and the old length would
        // leave the walk inside the new word.
        run.replaced(9);
        QCOMPARE(run.advance(text, 100), SpellCheckRun::Step::Found);
        QCOMPARE(run.current().start, 14);
        QCOMPARE(run.current().word, u"Bewrbung"_s);
        QCOMPARE(run.percent(), 50);
        run.passed();
        QCOMPARE(run.advance(text, 100), SpellCheckRun::Step::Finished);
        QCOMPARE(run.percent(), 100);
    }

    // The budget hands control back between steps.
    void stepsRespectTheBudget()
    {
        std::unique_ptr<HunspellDictionary> d = dictionary(u"de_DE"_s);
        QVERIFY(d);
        SpellCheckRun run(*d, PersonalWordList(QString()));
        const QString text = u"Ein Haus mit Garten und Hof"_s;
        QCOMPARE(run.advance(text, 4), SpellCheckRun::Step::More);
        // Four of six words make 66.67 percent, cut down to 66. The second step needs only the two
        // that are left.
        QCOMPARE(run.percent(), 66);
        QCOMPARE(run.advance(text, 4), SpellCheckRun::Step::Finished);
    }

    void personalWordList()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"Wörterbuch.txt"_s);
        const PersonalWordList list(path);
        // The file does not exist yet. That counts as an empty list, and the first add creates it.
        QVERIFY(!list.contains(u"Größe"_s));
        QVERIFY(list.add(u"Größe"_s));
        // The literal is split before the e because it would otherwise be read as another digit of
        // the hex escape \xdf.
        QCOMPARE(AtomicFile::read(path, test::AnyFileBytes).value(), QByteArray("*Gr\xf6\xdf" "e*\r\n"));
        // An old list without a final line break gets one before the new entry.
        QVERIFY(AtomicFile::write(path, "*Alt*"));
        QVERIFY(list.add(u"Neu"_s));
        QCOMPARE(AtomicFile::read(path, test::AnyFileBytes).value(), QByteArray("*Alt*\r\n*Neu*\r\n"));
        // The entry was written to the file without going through the list object, which still
        // finds it. The next two checks show that case and the full length of the word must match.
        QVERIFY(list.contains(u"Alt"_s));
        QVERIFY(!list.contains(u"alt"_s));
        QVERIFY(!list.contains(u"Al"_s));
        // A list that cannot be written says so.
        const PersonalWordList blocked(dir.path());
        const Expected<void, PersonalWordList::AddError> added = blocked.add(u"Wort"_s);
        QVERIFY(!added);
        QCOMPARE(added.error().code, PersonalWordList::AddError::Code::Unreadable);
        QVERIFY(!PersonalWordList::addErrorText(added.error()).isEmpty());
    }

    // What the spell check's window says when it cannot start.
    void missingDictionary()
    {
        const auto missing = HunspellDictionary::open(u"xx_XX"_s);
        QVERIFY(!missing);
        QCOMPARE(missing.error().code, DictionaryError::Code::NotInstalled);
        QCOMPARE(SpellCheck::dictionaryErrorText(missing.error()), u"Das Wörterbuch xx_XX ist nicht installiert."_s);
        // A name that is not a language code gets its own error code, so the message does not
        // claim that a dictionary is merely not installed.
        const auto path = HunspellDictionary::open(u"../../etc/passwd"_s);
        QVERIFY(!path);
        QCOMPARE(path.error().code, DictionaryError::Code::UnknownLanguage);
        QCOMPARE(SpellCheck::dictionaryErrorText(path.error()), u"Unbekannte Sprache: ../../etc/passwd"_s);
    }

    // The program's dictionary of a language is opened once for the run: ahead, beside the asking
    // thread, it is found open without that thread opening it; asked for without, it is opened
    // then; every later ask gets the same one. A language without a dictionary is looked for anew
    // at each ask.
    void sharedDictionaryIsOpenedOnce()
    {
        HunspellDictionary::openAhead(u"en_GB"_s);
        // The dictionary is opened beside this thread, so the test waits up to a minute for it and
        // does not expect it at once.
        QTRY_VERIFY_WITH_TIMEOUT(HunspellDictionary::isOpen(u"en_GB"_s), 60000);
        const auto english = HunspellDictionary::shared(u"en_GB"_s);
        QVERIFY(english && (*english)->isCorrect(u"application"_s));
        HunspellDictionary::openAhead(u"en_GB"_s);
        // Comparing the addresses shows that both asks give the same object and not two equal
        // ones.
        QCOMPARE(HunspellDictionary::shared(u"en_GB"_s)->get(), english->get());

        // In a full run the checker rows have already opened en_US through open, so isOpen speaks
        // of the shared dictionaries only. A dictionary from open belongs to its caller.
        QVERIFY(!HunspellDictionary::isOpen(u"en_US"_s));
        const auto american = HunspellDictionary::shared(u"en_US"_s);
        QVERIFY(american && HunspellDictionary::isOpen(u"en_US"_s));
        HunspellDictionary::openAhead(u"en_US"_s);
        QCOMPARE(HunspellDictionary::shared(u"en_US"_s)->get(), american->get());
        QVERIFY(american->get() != english->get());

        // The second round shows that a failure is not stored: it gives the same error again and
        // the language still does not count as open.
        for (int ask = 0; ask < 2; ++ask) {
            HunspellDictionary::openAhead(u"xx_XX"_s);
            const auto missing = HunspellDictionary::shared(u"xx_XX"_s);
            QVERIFY(!missing);
            QCOMPARE(missing.error().code, DictionaryError::Code::NotInstalled);
            QVERIFY(!HunspellDictionary::isOpen(u"xx_XX"_s));
        }
    }

    // A hunspell module that is missing or not the program's own opens no dictionary, and the
    // window tells the installation's fault.
    void moduleThatIsNotInstalledSaysSo_data() { foreignModuleRows(); }
    void moduleThatIsNotInstalledSaysSo()
    {
        QFETCH(QString, kind);
        QFETCH(ProgramModule::LoadError::Code, code);
        QTemporaryDir dir;
        // The helper puts a module of the row's kind into the folder and returns its path. open
        // takes that path in place of the installed module.
        const QString module = foreignModule(dir.path(), SpellingModule::Entry::FileName, kind);
        const auto opened = HunspellDictionary::open(u"de_DE"_s, module);
        QVERIFY(!opened);
        QCOMPARE(opened.error().code, DictionaryError::Code::Unavailable);
        // The outer code says only that spelling is unavailable. The exact reason from loading the
        // module is carried along inside the error.
        QCOMPARE(opened.error().module.code, code);
        const QString text = SpellCheck::dictionaryErrorText(opened.error());
        // The message begins with the module's path and ends with the advice to reinstall. The
        // part between depends on the kind of failure and is left open here.
        QVERIFY2(text.startsWith(u"Der Programmteil „"_s + module + u"“ "_s), qPrintable(text));
        QVERIFY2(text.endsWith(u"\r\nBitte installieren Sie das Programm neu."_s), qPrintable(text));
    }
};

QTEST_MAIN(TestSpellCheck)
#include "tst_spellcheck.moc"
