#include "frame/startup/SampleApplication.h"
#include "letter/LetterGeneratorWindow.h"
#include "letter/LetterWizardFields.h"
#include "platform/HunspellDictionary.h"
#include "platform/Paths.h"
#include "record/AtomicFile.h"
#include "record/DataFileReader.h"
#include "record/FieldTable.h"
#include "session/DocumentOutput.h"
#include "session/ProgramState.h"

#include "FakeTranslator.h"
#include "FixedWidthMeasurer.h"
#include "GermanWords.h"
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

// One final letter of a realistic application, as the employer reads it: plain text. An English
// letter is translated by a fake page that marks what it translated ("EN[...]"), fetched before
// the final run as the output window does.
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
        s.translation = translator.web.get();
        return s;
    }
    QString plainText()
    {
        if (!state.app.outputLanguage.AusgabeSprache.isEmpty())
            translator.prefetch([this] { (void)window.OK(); });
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
    FakeTranslator translator;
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

// The object of "dass Sie ... suchen" and "Sie suchen ...!" for the job titles of the tests, as a
// careful writer writes it: the head noun decides article and ending; a title that names both
// genders takes no article.
QString soughtTitle(const QString &Beruf)
{
    static const QHash<QString, QString> objects = {
        {u"Industriekaufmann"_qs, u"einen Industriekaufmann"_qs},
        {u"Bilanzbuchhalterin"_qs, u"eine Bilanzbuchhalterin"_qs},
        {u"Wirtschaftsinformatiker (M.Sc.)"_qs, u"einen Wirtschaftsinformatiker (M.Sc.)"_qs},
        {u"Fachkraft für Lagerlogistik"_qs, u"eine Fachkraft für Lagerlogistik"_qs},
        {u"Krankenschwester"_qs, u"eine Krankenschwester"_qs},
        {u"Medizinische Fachangestellte"_qs, u"eine Medizinische Fachangestellte"_qs},
        {u"Kauffrau für Büromanagement"_qs, u"eine Kauffrau für Büromanagement"_qs},
        {u"Lagerist (m/w/d)"_qs, u"einen Lageristen"_qs},
        {u"Assistent der Geschäftsführung"_qs, u"einen Assistenten der Geschäftsführung"_qs},
        {u"Praktikant im Einkauf"_qs, u"einen Praktikanten im Einkauf"_qs},
        {u"Kaufmännischer Angestellter"_qs, u"einen Kaufmännischen Angestellten"_qs},
        {u"Koch/Köchin"_qs, u"einen Koch/eine Köchin"_qs},
        {u"Software Engineer"_qs, u"einen Software Engineer"_qs},
        {u"Verkäufer/in"_qs, u"Verstärkung als Verkäufer/in"_qs},
    };
    return objects.value(Beruf);
}

// The same with "passend": "einen passenden Lageristen", "passende Verstärkung als ...".
QString soughtFitting(const QString &object)
{
    if (object.startsWith(u"Verstärkung"))
        return u"passende "_qs + object;
    QString text = object;
    text.replace(QRegularExpression(u"(^|/)einen "_qs), u"\\1einen passenden "_qs);
    text.replace(QRegularExpression(u"(^|/)eine "_qs), u"\\1eine passende "_qs);
    return text;
}

// The applicant's fields that hold German words (not names): an English letter shows them only
// translated.
const QStringList &wordTags()
{
    static const QStringList tags = [] {
        QStringList list = {u"Beruf"_qs, u"Studium1"_qs, u"Studium2"_qs, u"Uni1"_qs, u"Uni2"_qs, u"Gebiet"_qs,
                            u"Bereich"_qs, u"Aufgabe"_qs, u"Branche"_qs, u"Frist"_qs, u"Arbeitsbeginn"_qs,
                            u"Einleitungssatz1"_qs, u"Einleitungssatz2"_qs, u"Einleitungssatz"_qs, u"Quelle"_qs,
                            u"Begründung"_qs, u"ForderungFreieFormulierung"_qs};
        for (int n = 1; n <= 20; ++n)
            list << u"Taetigkeit%1"_qs.arg(n);
        for (int n = 1; n <= 4; ++n)
            list << u"AusbildungBezeichnung%1"_qs.arg(n) << u"BerufsPraktikumBezeichnung%1"_qs.arg(n)
                 << u"SonstigeKenntnis%1"_qs.arg(n) << u"Anlage%1"_qs.arg(n);
        for (int n = 1; n <= 3; ++n)
            list << u"FirmaFachwissen%1"_qs.arg(n) << u"FirmaForderung%1"_qs.arg(n);
        return list;
    }();
    return tags;
}

// Nouns keep their capital at the start of the body; a word a dictionary knows in lower case is
// no noun there.
bool knownInLowerCase(const QString &word)
{
    static const std::unique_ptr<HunspellDictionary> german = HunspellDictionary::open(u"de_DE"_qs).value_or(nullptr);
    return german && german->isCorrect(word.toLower());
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
    // What the fake page translated stands for itself too: an English letter is read without it.
    static const QRegularExpression translatedSpan(QStringLiteral("EN\\[[^\\]]*\\]"));
    QString untranslated = plain;
    untranslated.replace(translatedSpan, QStringLiteral("§"));
    const QString text = withUserTextsMarked(untranslated, r);
    const auto reportIn = [&](const QString &what, const QRegularExpressionMatch &m, const QString &subject) {
        const qsizetype from = std::max<qsizetype>(0, m.capturedStart() - 40);
        found << what + u": …" + subject.mid(from, m.capturedEnd() - from + 40).replace(u'\n', u'¶') + u"…";
    };
    const auto report = [&](const QString &what, const QRegularExpressionMatch &m) { reportIn(what, m, text); };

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
        // An English letter greets a doctor by the title alone.
        const bool doctor = name.startsWith(u"Dr. ");
        const QString greeting = c.language == u"DE"
                                     ? (lady ? u"Sehr geehrte Frau "_qs : u"Sehr geehrter Herr "_qs) + name + u","
                                     : (doctor ? u"Dear "_qs
                                        : lady ? u"Dear Ms. "_qs
                                               : u"Dear Mr. "_qs)
                                           + name + u",";
        if (!plain.contains(greeting))
            found << u"the contact person is not greeted as \"" + greeting + u"\"";
    }

    // The addresses: each a block of lines without an empty line in it (the mobile number stands
    // apart from the e-mail address), the company two empty lines below the sender and three above
    // the subject (two above an English letter's date); an entry left empty leaves no line.
    {
        const QStringList all = plain.split(u'\n');
        const qsizetype rule = all.indexOf(QRegularExpression(QStringLiteral("^_{20,}")));
        static const QRegularExpression headEnd(QStringLiteral("^(Bewerbung|\\d\\d-\\d\\d-\\d{4})"));
        const qsizetype end = all.indexOf(headEnd, rule + 1);
        if (rule >= 0 && end > rule) {
            QStringList head = all.mid(rule + 1, end - rule - 1);
            // The band and the space of a missing sender above the company.
            qsizetype top = 0;
            while (top < head.size() && head.at(top).trimmed().isEmpty())
                ++top;
            if (top > 4)
                found << u"too much space above the addresses: %1 empty lines"_qs.arg(top);
            head = head.mid(top);
            int blanks = 0;
            QString before;
            for (qsizetype i = 0; i < head.size(); ++i) {
                const QString line = head.at(i).trimmed();
                if (line.isEmpty()) {
                    ++blanks;
                    continue;
                }
                const bool mobile = before.startsWith(u"Mobil-Nr.:") || before.startsWith(u"mobile:");
                if (blanks == 1 && !mobile)
                    found << u"empty line in an address before: "_qs + line;
                if (blanks > 2)
                    found << u"too much space in the addresses before: "_qs + line;
                blanks = 0;
                before = line;
            }
            if (!before.isEmpty() && blanks != (c.language == u"DE" ? 3 : 2))
                found << u"not the space below the company's address: %1 empty lines"_qs.arg(blanks);
        }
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
        // The greeting stands two empty lines below the body.
        if (last < 3 || !lines.at(last - 1).trimmed().isEmpty() || !lines.at(last - 2).trimmed().isEmpty()
            || lines.at(last - 3).trimmed().isEmpty())
            found << u"not two empty lines above the greeting: …"_qs + lines.mid(std::max<qsizetype>(0, last - 4), 4).join(u'¶').right(60);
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

    const bool german = c.language == u"DE";
    // Places where the program's words meet the applicant's.
    static const QRegularExpression twoBlanks(QStringLiteral("\\S {2,}\\S"));
    if (const auto m = twoBlanks.match(text); m.hasMatch())
        report(QStringLiteral("two blanks"), m);
    static const QRegularExpression commaSowie(QStringLiteral(", sowie\\b"));
    if (const auto m = commaSowie.match(text); m.hasMatch())
        report(QStringLiteral("comma before \"sowie\""), m);
    // An unsolicited application answers no advert.
    static const QRegularExpression advert(QStringLiteral("Annonce|Anzeige|advertis"));
    if (r.StellenAngebot == u"n") {
        if (const auto m = advert.match(text); m.hasMatch())
            report(QStringLiteral("unsolicited letter speaks of an advert"), m);
    }
    // A letter claims no leading position the applicant did not enter.
    static const QRegularExpression leading(
        QStringLiteral("Führungsaufgabe|Führungskompetenz|Vorgesetztenfunktion|Leitungstätigkeit|leitender Funktion"));
    if (r.LeitendTaetigFlag != 1) {
        if (const auto m = leading.match(text); m.hasMatch())
            report(QStringLiteral("leading position claimed"), m);
    }
    // The applicant's own sentence ends before the next one begins, and one blank parts them,
    // also where it closes with a quotation mark or a bracket (or the translation's bracket).
    for (const QString &tag : {u"Einleitungssatz1"_qs, u"Einleitungssatz2"_qs, u"Einleitungssatz"_qs, u"Begründung"_qs}) {
        const QString own = LetterWizardFields::text(r, tag).trimmed();
        const QRegularExpression glued(QRegularExpression::escape(own) + u" \\p{Lu}");
        const QRegularExpression notParted(QRegularExpression::escape(own) + u"\\]?(?:[^\\]\\s]|  )");
        if (!own.isEmpty() && !own.back().isPunct()) {
            if (const auto m = glued.match(plain); m.hasMatch())
                reportIn(u"own sentence not closed ("_qs + tag + u")", m, plain);
        }
        if (!own.isEmpty() && own.back().isPunct()) {
            if (const auto m = notParted.match(plain); m.hasMatch())
                reportIn(u"own sentence not parted from the next by one blank ("_qs + tag + u")", m, plain);
        }
    }

    if (german) {
        // The job title with the article of its head noun.
        const QString object = soughtTitle(r.Beruf.trimmed());
        static const QRegularExpression sought(QStringLiteral("dass Sie (.+?) suchen\\.|Sie suchen (.+?)!"));
        for (auto it = sought.globalMatch(plain); it.hasNext();) {
            const auto m = it.next();
            const QString found = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
            if (!object.isEmpty() && found != object && found != soughtFitting(object))
                reportIn(u"the job title is sought as \""_qs + found + u"\", not \""_qs + object + u"\""_qs, m, plain);
        }
        // The notice period in the case of its place, as typed in either case.
        static const QRegularExpression dative(QStringLiteral("Kündigungsfrist von (\\S+ )?(Monate|Tage|Jahre|ein|einen) "));
        static const QRegularExpression accusative(QStringLiteral("die (\\S+ )?(Monaten|Tagen|Jahren|einem|ein Monat)\\b"));
        if (const auto m = dative.match(plain); m.hasMatch())
            reportIn(QStringLiteral("notice period not in the dative"), m, plain);
        if (const auto m = accusative.match(plain); m.hasMatch())
            reportIn(QStringLiteral("notice period not in the accusative"), m, plain);
        // One field, one "Gebiet"; several fields, several.
        static const QRegularExpression several(QStringLiteral("auf dem Gebiet (§|[^.]*?)(, | und )"));
        if (const auto m = several.match(text); m.hasMatch() && m.captured(1) == u"§")
            report(QStringLiteral("several fields called one field"), m);
        for (const QString *field : {&r.FirmaFachwissen1, &r.FirmaFachwissen2, &r.FirmaFachwissen3}) {
            const QString value = field->trimmed();
            if ((value.contains(u" und ") || value.contains(u", ")) && plain.contains(u"auf dem Gebiet "_qs + value))
                found << u"a field of several called one field: "_qs + value;
        }
        // After the salutation's comma the body goes on in lower case, unless with a noun or
        // the polite "Sie".
        static const QRegularExpression greeting(QStringLiteral("^(Sehr geehrte[r]? .*|Guten Tag),$"),
                                                 QRegularExpression::MultilineOption);
        if (const auto g = greeting.match(text); g.hasMatch()) {
            static const QRegularExpression firstWord(QStringLiteral("\\S+"));
            const auto w = firstWord.match(text, g.capturedEnd());
            const QString word = w.captured().remove(QRegularExpression(QStringLiteral("\\P{L}+$")));
            static const QStringList polite = {u"Sie"_qs, u"Ihre"_qs, u"Ihrer"_qs, u"Ihrem"_qs, u"Ihren"_qs, u"Ihnen"_qs};
            if (!word.isEmpty() && word.at(0).isUpper() && !polite.contains(word) && knownInLowerCase(word))
                report(u"capital after the salutation's comma: "_qs + word, w);
        }
    }

    if (!german) {
        // The applicant's German words only translated ("EN[...]").
        for (const QString &tag : wordTags()) {
            const QString value = LetterWizardFields::text(r, tag).trimmed();
            if (value.size() < 3)
                continue;
            const QRegularExpression typed(u"(?<![\\p{L}\\d])"_qs + QRegularExpression::escape(value) + u"(?![\\p{L}\\d])"_qs);
            if (const auto m = typed.match(untranslated); m.hasMatch())
                found << u"German words of "_qs + tag + u" untranslated: "_qs + value;
        }
        static const QRegularExpression doubleTitle(QStringLiteral("(Mr|Mrs|Ms)\\. (Dr|Prof)\\."));
        if (const auto m = doubleTitle.match(plain); m.hasMatch())
            reportIn(QStringLiteral("courtesy title before an academic one"), m, plain);
        static const QRegularExpression anBeforeYou(QStringLiteral("\\b[Aa]n (u(se|su|ni)|eu|one\\b)"),
                                                    QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression aBeforeVowel(QStringLiteral("\\b[Aa] ([AEIOaeio](?!ne\\b)|IT\\b|HR\\b|SAP\\b)"));
        for (const QRegularExpression *wrong : {&anBeforeYou, &aBeforeVowel}) {
            if (const auto m = wrong->match(untranslated); m.hasMatch())
                reportIn(QStringLiteral("a/an not by sound"), m, untranslated);
        }
        static const QRegularExpression germanDate(QStringLiteral("\\b\\d{1,2}\\.\\d{1,2}\\.\\d{2,4}\\b|start work \\d"));
        if (const auto m = germanDate.match(untranslated); m.hasMatch())
            reportIn(QStringLiteral("German date form or a date without its preposition"), m, untranslated);
        static const QRegularExpression strengths(QStringLiteral("for success in this position (is|are) (?!my )"));
        if (const auto m = strengths.match(plain); m.hasMatch())
            reportIn(QStringLiteral("key strength that is no strength"), m, plain);
    }

    if (c.language != u"DE") {
        static const QRegularExpression word(QStringLiteral("\\p{L}+"));
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            if (isGermanWordOfTheProgram(m.captured())) {
                report(u"German word of the program \"" + m.captured() + u"\" in an English letter", m);
                break;
            }
        }
    }
    return found;
}

// Letter answers beside the applicant's CV, so that every section has its say: an offer in a
// newspaper with the employer's requirements, every quality, three languages, the knowledge,
// travel, the age, a reason, a current job with its notice period and confidentiality.
const QStringList &fullAnswers()
{
    static const QStringList answers = {
        u"StellenAngebot=j"_qs, u"StellenAngebotZ=j"_qs, u"Zeitung=Rundschau"_qs, u"Artikel=der"_qs,
        u"Anzeigendatum=12.03.2026"_qs, u"Branche=Logistik"_qs, u"FirmaFachwissen1=Kommissionierung"_qs,
        u"FirmaForderung1=teamfähig"_qs, u"FirmaForderung2=Schichtarbeit"_qs, u"Eignung=j"_qs,
        u"Gehaltsvorstellung=j"_qs, u"Gehalt=42.000 Euro"_qs, u"Geschick=j"_qs, u"Verhandlung=j"_qs,
        u"Durchsetzung=j"_qs, u"Auftreten=j"_qs, u"Umgangsformen=j"_qs, u"Zuverlaessigkeit=j"_qs,
        u"Flexibilitaet=j"_qs, u"Engagement=j"_qs, u"Eigenverantwortung=j"_qs, u"Sprache1=Englisch"_qs,
        u"WerdegangSprache1=f"_qs, u"Sprache2=Französisch"_qs, u"WerdegangSprache2=g"_qs, u"Sprache3=Spanisch"_qs,
        u"WerdegangSprache3=k"_qs, u"SonstigeKenntnis1=MS Excel"_qs, u"FlagSonstigekenntnisse1=1"_qs,
        u"ReiseBereitschaft=j"_qs, u"UmzugsBereitschaft=j"_qs, u"Führerschein=j"_qs, u"Führerscheinklasse=B"_qs,
        u"Alter=55"_qs, u"Grund=1"_qs, u"JetzigeStelle=j"_qs, u"Frist=drei Monate"_qs, u"Vertraulich=j"_qs,
        u"Gebiet=Einkauf und Disposition"_qs, u"Bereich=Beschaffung"_qs, u"Aufgabe=Lieferantenauswahl"_qs,
        u"WerdegangTaetigkeit1=j"_qs, u"WerdegangTaetigkeit2=j"_qs, u"FlagWerdegangTaetigkeit=1"_qs,
        u"WerdegangAusbildung1=j"_qs, u"WerdegangStudium1=j"_qs, u"WerdegangWeiterbildung1=j"_qs,
        u"WerdegangBerufspraktikum1=j"_qs, u"Anlage1=Arbeitszeugnisse"_qs,
    };
    return answers;
}

// The letters of one application in one language, read as a careful reader reads them; the first
// example of each kind of fault is kept in `failures`.
int readLetters(const Bewerbungsdaten &application, const QString &language, const QList<int> &lengths,
                const QList<Contact> &contacts, QStringList &failures)
{
    QHash<QString, int> shown;
    int letters = 0;
    Letter l;
    for (int length : lengths) {
        for (int variant = 0; variant <= 5; ++variant) {
            for (int kind : {0, 1, 2, 3, 5, 6}) {
                for (Contact contact : contacts) {
                    const Case c{language, length, variant, kind, contact};
                    apply(c, application, l);
                    const qsizetype sent = l.translator.page->sent.size();
                    const QString plain = l.plainText();
                    ++letters;
                    QStringList found = faults(c, plain, l.state.record);
                    // Only the applicant's own words go to the translation: the program's words
                    // have their English form.
                    for (const QString &text : l.translator.page->sent.mid(sent)) {
                        const bool own = std::any_of(fieldTable().begin(), fieldTable().end(), [&](const FieldInfo &field) {
                            const QString value = field.text ? (l.state.record.*field.text).trimmed() : QString();
                            return !value.isEmpty() && text.contains(value);
                        });
                        if (!own)
                            found << u"the program's words sent to the translation: "_qs + text;
                    }
                    for (const QString &fault : std::as_const(found)) {
                        const QString kind = fault.section(u'"', 0, 0).section(u':', 0, 0);
                        if (shown[kind]++ < 1)
                            failures << c.name() + u": " + fault;
                    }
                }
            }
        }
    }
    return letters;
}

Bewerbungsdaten application(const QString &file)
{
    if (file.isEmpty())
        return SampleApplication::record();
    Bewerbungsdaten r;
    DataFileReader::readFile(file, r);
    return r;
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
        // English letters have no length of their own.
        const QList<int> lengths = language == u"DE" ? QList<int>{0, 1, 2} : QList<int>{0};
        QStringList failures;
        const int letters = readLetters(application(file), language, lengths,
                                        {Contact::None, Contact::Named, Contact::EmptyName, Contact::Fraeulein}, failures);
        QVERIFY(letters > 0);
        for (const QString &failure : std::as_const(failures))
            qWarning().noquote() << failure;
        QVERIFY2(failures.isEmpty(), "the letters above read wrong");
    }

    // The applications with letter answers of every kind the applicant may give: job titles
    // whose head noun decides their article, a notice period typed in either case, one to three
    // requirement fields, a management applicant who never led, entries left empty between
    // others, unsolicited letters, sources without an article, a contact with a title.
    void everyAnswerReads_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("answers");
        const QList<std::pair<const char *, QStringList>> rows = {
            {"full answers", {}},
            {"feminine head without -in", {u"Beruf=Fachkraft für Lagerlogistik"_qs}},
            {"feminine head in -schwester", {u"Beruf=Krankenschwester"_qs}},
            {"adjective and feminine head", {u"Beruf=Medizinische Fachangestellte"_qs}},
            {"feminine head with attribute", {u"Beruf=Kauffrau für Büromanagement"_qs}},
            {"weak masculine head with (m/w/d)", {u"Beruf=Lagerist (m/w/d)"_qs}},
            {"weak masculine head with genitive", {u"Beruf=Assistent der Geschäftsführung"_qs}},
            {"weak masculine head with place", {u"Beruf=Praktikant im Einkauf"_qs}},
            {"adjective and masculine head", {u"Beruf=Kaufmännischer Angestellter"_qs}},
            {"both forms", {u"Beruf=Koch/Köchin"_qs}},
            {"English compound", {u"Beruf=Software Engineer"_qs}},
            {"both genders", {u"Beruf=Verkäufer/in"_qs}},
            {"notice period in the dative", {u"Frist=drei Monaten"_qs}},
            {"notice period of one month", {u"Frist=einen Monat"_qs}},
            {"two requirement fields", {u"FirmaFachwissen2=Staplerfahren"_qs}},
            {"three requirement fields", {u"FirmaFachwissen2=Staplerfahren"_qs, u"FirmaFachwissen3=Inventur"_qs}},
            {"requirement fields without sector",
             {u"Branche="_qs, u"FirmaFachwissen2=Staplerfahren"_qs, u"FirmaFachwissen3=Inventur"_qs}},
            {"one field naming two", {u"FirmaFachwissen1=Kommissionierung und Staplerfahren"_qs}},
            {"never led", {u"LeitendTätigFlag=2"_qs}},
            {"has led", {u"LeitendTätigFlag=1"_qs}},
            {"knowledge with a gap", {u"SonstigeKenntnis2="_qs, u"SonstigeKenntnis3=Lexware"_qs}},
            {"internship without occupation", {u"AusbildungBezeichnung1="_qs, u"Ausbildungsstelle1=Bäckerei Korn"_qs}},
            {"unsolicited with own sentence",
             {u"StellenAngebot=n"_qs, u"Einleitung=3"_qs, u"Einleitungssatz=Hiermit bewerbe ich mich initiativ bei Ihnen"_qs}},
            {"unsolicited with own sentence closing a quotation",
             {u"StellenAngebot=n"_qs, u"Einleitung=3"_qs,
              u"Einleitungssatz=Eine Kundin sagte mir: „Bewerben Sie sich dort doch einmal!“"_qs}},
            {"unsolicited with own sentence in brackets",
             {u"StellenAngebot=n"_qs, u"Einleitung=3"_qs,
              u"Einleitungssatz=Hiermit bewerbe ich mich initiativ. (Frau Berger hat mir Ihr Haus empfohlen.)"_qs}},
            {"unsolicited without opening", {u"StellenAngebot=n"_qs, u"Einleitung=0"_qs}},
            {"newspaper without article", {u"Artikel="_qs, u"Zeitung=Frankfurter Rundschau"_qs}},
            {"other source without article", {u"StellenAngebotZ=n"_qs, u"Quelle=Aushang"_qs, u"Artikel="_qs}},
            {"internet", {u"StellenAngebotZ=i"_qs, u"HomePageOptionFlag=1"_qs, u"QuelleInternet=jobs.example"_qs}},
            {"start date", {u"JetzigeStelle=n"_qs, u"Frei=n"_qs, u"Arbeitsbeginn=01.03.2027"_qs}},
            {"start that is no date", {u"JetzigeStelle=n"_qs, u"Frei=n"_qs, u"Arbeitsbeginn=nach Vereinbarung"_qs}},
            {"contact with a title", {u"Ansprech=j"_qs, u"Geschlecht=Frau"_qs, u"Anrede=Dr. Schneider"_qs}},
            {"minimal",
             {u"Strasse="_qs, u"Postleitzahl="_qs, u"Wohnort="_qs, u"TelefonNr="_qs, u"Handynummer="_qs,
              u"EmailAdresse="_qs, u"Firmenname="_qs, u"FirmenAbteilung="_qs, u"Firmenstrasse="_qs, u"Firmenort="_qs,
              u"StellenAngebot="_qs, u"Eignung=n"_qs, u"JetzigeStelle="_qs, u"Frei="_qs, u"Vertraulich="_qs}},
        };
        // Every application with the full answers; each further answer with the sample's CV.
        for (const QString &file : applications()) {
            const QString name = file.isEmpty() ? u"Musterbewerbung"_qs : QFileInfo(file).fileName();
            QTest::newRow(qPrintable(name + u" full answers")) << file << QStringList();
        }
        for (const auto &[row, answers] : rows.mid(1))
            QTest::newRow(qPrintable(u"Musterbewerbung "_qs + QString::fromUtf8(row))) << QString() << answers;
    }

    void everyAnswerReads()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, answers);
        Bewerbungsdaten r = application(file);
        for (const QString &answer : fullAnswers() + answers)
            QVERIFY2(LetterWizardFields::set(r, answer.section(u'=', 0, 0), answer.section(u'=', 1)), qPrintable(answer));
        QStringList failures;
        int letters = 0;
        // The complete letter has every section; English and American differ in their dates only.
        for (const QString &language : {u"DE"_qs, u"EN"_qs})
            letters += readLetters(r, language, {0}, {Contact::Named}, failures);
        QVERIFY(letters > 0);
        for (const QString &failure : std::as_const(failures))
            qWarning().noquote() << failure;
        QVERIFY2(failures.isEmpty(), "the letters above read wrong");
    }
};

QTEST_MAIN(TestLetterProse)
#include "tst_letterprose.moc"
