#include "frame/SampleApplication.h"
#include "letter/LetterGeneratorWindow.h"
#include "platform/Paths.h"
#include "record/AtomicFile.h"
#include "record/DataFileReader.h"
#include "record/FieldTable.h"
#include "session/DocumentOutput.h"
#include "session/ProgramState.h"

#include "FixedWidthMeasurer.h"
#include "PreviewStandIn.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace kd;

namespace {

class NoOutput : public DocumentOutputWindow
{
public:
    void loadDocument(const QString &, const QString &, const QString &) override {}
    void setSaveName(const QString &, const QString &) override {}
    void showOutput() override {}
    void setProgress(int) override {}
};

// How the letter names its contact person.
enum class Contact { None, Named, EmptyName, Fraeulein };

// One final letter of a realistic application, as the employer reads it: plain text, with
// translation switched off (the program's default).
struct Letter
{
    Letter()
        : paths(Paths::underRoot(root.path()))
        , window(state, services())
    {
        QDir().mkpath(paths.tempOrdner());
        QDir().mkpath(paths.datenOrdner());
        state.DatumText = QStringLiteral("14. Dezember 2026");
    }
    LetterGeneratorWindow::Services services()
    {
        LetterGeneratorWindow::Services s(paths, measurer, output);
        s.today = [] { return QDate(2026, 12, 14); };
        return s;
    }
    QString plainText()
    {
        if (!window.OK())
            return {};
        return PreviewStandIn::toPlainText(
            AtomicFile::read(paths.tempDocument(Paths::TempDocument::AnschreibenTMP), test::AnyFileBytes).value_or(QByteArray()));
    }

    QTemporaryDir root;
    Paths paths;
    ProgramState state;
    FixedWidthMeasurer measurer;
    NoOutput output;
    LetterGeneratorWindow window;
};

// The sample application and every application of the test data (and of
// KD_EXTRA_APPLICATIONS); an empty path stands for the sample.
QStringList applications()
{
    QStringList files = test::applicationFiles();
    files.prepend(QString());
    return files;
}

// The application's own texts in the letter stand for themselves: a check looks only at what the
// program wrote around them. Each is replaced by a mark that no check reads as a word.
QString withUserTextsMarked(QString text, const Bewerbungsdaten &r)
{
    QStringList values;
    for (const FieldInfo &field : fieldTable()) {
        if (!field.text)
            continue;
        const QString value = (r.*field.text).trimmed();
        if (value.size() > 1) {
            values << value << value.toUpper();
        }
    }
    std::sort(values.begin(), values.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &value : std::as_const(values)) {
        const QRegularExpression re(u"(?<![\\p{L}\\d])" + QRegularExpression::escape(value) + u"(?![\\p{L}\\d])");
        text.replace(re, QStringLiteral("§"));
    }
    return text;
}

// German words of the program's phrases; an English letter shows none of them outside the
// applicant's own texts.
bool germanWord(const QString &word)
{
    static const QSet<QString> words = {
        u"und"_qs,     u"ich"_qs,       u"mich"_qs,     u"mir"_qs,      u"meine"_qs,    u"meiner"_qs,  u"meines"_qs,
        u"meinen"_qs,  u"Ihnen"_qs,     u"Ihre"_qs,     u"Ihrer"_qs,    u"der"_qs,      u"die"_qs,     u"das"_qs,
        u"dem"_qs,     u"für"_qs,       u"bei"_qs,      u"bin"_qs,      u"habe"_qs,     u"Grund"_qs,   u"Sehr"_qs,
        u"geehrte"_qs, u"geehrter"_qs,  u"Damen"_qs,    u"Herren"_qs,   u"Herrn"_qs,    u"Frau"_qs,    u"Fräulein"_qs,
        u"Guten"_qs,   u"Lebenslauf"_qs, u"Anlagen"_qs, u"freundlichen"_qs, u"Grüßen"_qs, u"heute"_qs, u"Telefon"_qs,
        u"Bewerbung"_qs, u"Stelle"_qs,  u"vom"_qs,      u"zum"_qs,      u"nicht"_qs,    u"sowie"_qs,   u"bereits"_qs,
        u"Tätigkeit"_qs, u"Qualifikation"_qs, u"Ausbildung"_qs, u"Studiums"_qs, u"Werdeganges"_qs, u"Branche"_qs,
    };
    return words.contains(word);
}

struct Case
{
    QString language; // "DE", "EN", "US"
    int length = 0;
    int variant = 0;
    int kind = 0; // 0 to 3, 5 and 6 (pupils)
    Contact contact = Contact::None;

    QString name() const
    {
        static const char *const contacts[] = {"no contact", "contact", "contact without name", "Fräulein"};
        return QStringLiteral("%1 length %2 variant %3 kind %4 %5")
            .arg(language)
            .arg(length)
            .arg(variant)
            .arg(kind)
            .arg(QString::fromLatin1(contacts[int(contact)]));
    }
};

void apply(const Case &c, const Bewerbungsdaten &application, Letter &l)
{
    Bewerbungsdaten &r = l.state.record;
    r = application;
    for (const FieldInfo &field : fieldTable()) {
        if (field.integer && field.tag.startsWith(u"Variante"))
            r.*field.integer = qint16(c.variant);
    }
    r.BerufsSegment = qint16(c.variant);
    r.BerufsArt = qint16(c.kind);
    l.state.SchuelerversionFlag = c.kind >= 5 ? 1 : 0;
    l.state.PraktikumFlag = c.kind == 6 ? 1 : 0;
    l.state.benutzerCfg.TextvarianteSelbstsicher = qint16(c.variant % 2);
    l.state.app.TextlaengeAnschreiben = qint16(c.length);
    l.state.app.outputLanguage.AusgabeSprache = c.language == u"DE" ? QString() : QStringLiteral("EN");
    l.state.app.outputLanguage.AmerikanischFlag = c.language == u"US" ? -1 : 0;
    switch (c.contact) {
    case Contact::None:
        r.Ansprech = QStringLiteral("n");
        break;
    case Contact::Named:
        r.Ansprech = QStringLiteral("j");
        if (r.Geschlecht != u"Herr" && r.Geschlecht != u"Frau")
            r.Geschlecht = QStringLiteral("Herr");
        if (r.Anrede.trimmed().isEmpty())
            r.Anrede = QStringLiteral("Weber");
        break;
    case Contact::EmptyName:
        r.Ansprech = QStringLiteral("j");
        r.Geschlecht = QStringLiteral("Herr");
        r.Anrede = QStringLiteral(" ");
        break;
    case Contact::Fraeulein:
        r.Ansprech = QStringLiteral("j");
        r.Geschlecht = QStringLiteral("Fräulein");
        r.Anrede = QStringLiteral("Dr. Weber");
        break;
    }
}

// What a careful reader finds wrong in the letter; empty when nothing.
QStringList faults(const Case &c, const QString &plain, const Bewerbungsdaten &r)
{
    QStringList found;
    if (plain.isEmpty())
        return {QStringLiteral("no letter")};
    const QString text = withUserTextsMarked(plain, r);
    const auto report = [&](const QString &what, const QRegularExpressionMatch &m) {
        const qsizetype from = std::max<qsizetype>(0, m.capturedStart() - 40);
        found << what + u": …" + text.mid(from, m.capturedEnd() - from + 40).replace(u'\n', u'¶') + u"…";
    };

    static const QRegularExpression glued(QStringLiteral("[.!?][\\p{Lu}]"));
    if (const auto m = glued.match(text); m.hasMatch())
        report(QStringLiteral("full stop followed by a capital letter"), m);
    static const QRegularExpression twice(QStringLiteral("(?<![\\p{L}])(\\p{L}+)\\s+\\1(?![\\p{L}])"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (const auto m = twice.match(text); m.hasMatch())
        report(QStringLiteral("word written twice"), m);
    static const QRegularExpression blankBefore(QStringLiteral("[ \\t][,.]"));
    if (const auto m = blankBefore.match(text); m.hasMatch())
        report(QStringLiteral("blank before a comma or full stop"), m);
    static const QRegularExpression emptyName(
        QStringLiteral("(Sehr geehrter? (Herr|Frau)|Dear (Mr|Mrs|Ms)\\.)\\s*,"));
    if (const auto m = emptyName.match(text); m.hasMatch())
        report(QStringLiteral("salutation without a name"), m);

    // A contact person with a name is greeted by it.
    const bool named = c.contact == Contact::Named || c.contact == Contact::Fraeulein;
    if (named) {
        const QString name = r.Anrede.trimmed();
        const bool lady = r.Geschlecht != u"Herr";
        const QString greeting = c.language == u"DE"
                                     ? (lady ? u"Sehr geehrte Frau "_qs : u"Sehr geehrter Herr "_qs) + name + u","
                                     : (lady ? (c.contact == Contact::Fraeulein ? u"Dear Ms. "_qs : u"Dear Mrs. "_qs)
                                             : u"Dear Mr. "_qs)
                                           + name + u",";
        if (!plain.contains(greeting))
            found << u"the contact person is not greeted as \"" + greeting + u"\"";
    }

    // The body, from the salutation to the greeting: its paragraphs stand apart by exactly one
    // empty line (a list keeps its lines together); only the greeting has more space above it.
    const QStringList lines = plain.split(u'\n');
    static const QRegularExpression salutation(QStringLiteral("^(Sehr geehrte|Guten Tag|Dear )"));
    static const QRegularExpression greetingLine(QStringLiteral("^(Mit freundlich|Sincerely)"));
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (first < 0 && salutation.match(lines.at(i).trimmed()).hasMatch())
            first = i;
        if (first >= 0 && last < 0 && greetingLine.match(lines.at(i).trimmed()).hasMatch())
            last = i;
    }
    if (first < 0 || last < 0) {
        found << QStringLiteral("no salutation or greeting");
    } else {
        qsizetype end = last;
        while (end > first && lines.at(end - 1).trimmed().isEmpty())
            --end;
        for (qsizetype i = first + 1; i < end; ++i) {
            const QString line = lines.at(i).trimmed();
            const QString before = lines.at(i - 1).trimmed();
            const bool list = line.startsWith(u"- ") || before.endsWith(u':');
            if (!line.isEmpty() && !before.isEmpty() && !list)
                found << u"paragraphs without an empty line between them: …" + before.right(40) + u"¶" + line.left(40) + u"…";
            if (line.isEmpty() && before.isEmpty())
                found << u"two empty lines in the body before: …" + lines.at(i + 1).left(40) + u"…";
        }
    }

    if (c.language != u"DE") {
        static const QRegularExpression word(QStringLiteral("\\p{L}+"));
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            if (germanWord(m.captured()) || m.captured().contains(QRegularExpression(QStringLiteral("[äöüßÄÖÜ]")))) {
                report(u"German word of the program \"" + m.captured() + u"\" in an English letter", m);
                break;
            }
        }
    }
    return found;
}

} // namespace

// Every final letter of realistic applications, read as a careful reader reads it.
class TestLetterProse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLetterReads_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        for (const QString &file : applications()) {
            for (const QString &language : {u"DE"_qs, u"EN"_qs, u"US"_qs}) {
                const QString name = file.isEmpty() ? u"Musterbewerbung"_qs : QFileInfo(file).fileName();
                QTest::newRow(qPrintable(name + u" " + language)) << file << language;
            }
        }
    }

    void everyLetterReads()
    {
        QFETCH(QString, file);
        QFETCH(QString, language);
        Bewerbungsdaten application = SampleApplication::record();
        if (!file.isEmpty()) {
            application = Bewerbungsdaten();
            DataFileReader::readFile(file, application);
        }
        // English letters have no length of their own.
        const int lengths = language == u"DE" ? 3 : 1;

        QStringList failures;
        QHash<QString, int> shown;
        int letters = 0;
        Letter l;
        for (int length = 0; length < lengths; ++length) {
            for (int variant = 0; variant <= 5; ++variant) {
                for (int kind : {0, 1, 2, 3, 5, 6}) {
                    for (Contact contact : {Contact::None, Contact::Named, Contact::EmptyName, Contact::Fraeulein}) {
                        const Case c{language, length, variant, kind, contact};
                        apply(c, application, l);
                        const QString plain = l.plainText();
                        ++letters;
                        for (const QString &fault : faults(c, plain, l.state.record)) {
                            // A few examples of each kind of fault.
                            const QString kind = fault.section(u'"', 0, 0).section(u':', 0, 0);
                            if (shown[kind]++ < 3)
                                failures << c.name() + u": " + fault;
                        }
                    }
                }
            }
        }
        QVERIFY(letters > 0);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u"\n")));
    }
};

QTEST_MAIN(TestLetterProse)
#include "tst_letterprose.moc"
