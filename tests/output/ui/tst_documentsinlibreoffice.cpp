#include "CoverSheetEntries.h"
#include "DocumentText.h"
#include "FakeTranslator.h"
#include "PageInk.h"
#include "RecipientPages.h"

#include "management/JobAgencyList.h"
#include "management/TaxCostList.h"
#include "record/AtomicFile.h"
#include "record/DataFileReader.h"
#include "richtext/FontTextMeasurer.h"
#include "richtext/RtfPdfConverter.h"
#include "richtext/RtfSegment.h"
#include "richtext/ui/RichTextEditor.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QSemaphore>
#include <QThreadPool>

using namespace kd;
using namespace kd::test;

namespace {

// The kinds of document the program makes for the recipient.
enum class Kind { Lebenslauf, Anschreiben, DritteSeite, Deckblatt, Liste };

// Where an English CV has its profile: none (the application has no third page), before the
// education and work ("Stärken zuerst"), or at the end ("Werdegang zuerst").
enum class Profile { None, First, Last };

// One document as the recipient gets it: a kind in a language, made with the options that
// change its drawing.
struct Variant
{
    Kind kind = Kind::Lebenslauf;
    QString language = QStringLiteral("DE"); // "DE", "EN" or "US"
    int design = 0;                          // the cover sheet's design 1 .. 3
    Profile profile = Profile::None;
    bool photo = false;
    bool signature = false;
    int separation = 0; // "mit Schattierung", "mit Trennlinien", "ohne grafische Trennung"
    bool background = false;
    int list = 0; // the lists: 0 the tax office's of two entries, 1 of all, 2 the job agency's

    // The text that the options after it (separation, background) only restyle.
    QString text() const
    {
        static const char *const kinds[] = {"lebenslauf", "anschreiben", "dritteseite", "deckblatt", "liste"};
        static const char *const profiles[] = {"", "_staerkenzuerst", "_werdegangzuerst"};
        QString name = QString::fromLatin1(kinds[int(kind)]) + u'_' + language.toLower();
        if (kind == Kind::Deckblatt)
            name += QString::number(design);
        if (kind == Kind::Liste)
            name += QString::number(list);
        name += QString::fromLatin1(profiles[int(profile)]);
        if (photo)
            name += u"_foto";
        if (signature)
            name += u"_unterschrift";
        return name;
    }
    QString name() const
    {
        static const char *const separations[] = {"_schattierung", "_linien", "_ohne"};
        if (kind == Kind::Liste)
            return text();
        return text() + QString::fromLatin1(separations[separation]) + (background ? u"_hintergrund" : u"");
    }
    bool sameText(const Variant &other) const { return text() == other.text(); }
};

// Every document kind in every language with every option that changes its drawing, as far as
// the output window offers them: photo and signature in German texts, the photo in the CV and
// the cover sheet, the signature in the CV and the letter, the profile in English CVs, the
// separation styles but in cover-sheet design 3, the background everywhere.
QList<Variant> variants()
{
    QList<Variant> out;
    const QList<bool> noYes = {false, true};
    for (const Kind kind : {Kind::Lebenslauf, Kind::Anschreiben, Kind::DritteSeite, Kind::Deckblatt}) {
        QStringList languages = {QStringLiteral("DE")};
        if (kind == Kind::Lebenslauf)
            languages << QStringLiteral("EN") << QStringLiteral("US");
        else if (kind != Kind::Deckblatt)
            languages << QStringLiteral("EN");
        for (const QString &language : std::as_const(languages)) {
            const bool german = language == u"DE";
            const QList<int> designs = kind == Kind::Deckblatt ? QList<int>{1, 2, 3} : QList<int>{0};
            const QList<Profile> profiles = kind == Kind::Lebenslauf && !german
                                                ? QList<Profile>{Profile::None, Profile::First, Profile::Last}
                                                : QList<Profile>{Profile::None};
            const bool photos = german && (kind == Kind::Lebenslauf || kind == Kind::Deckblatt);
            const bool signatures = german && (kind == Kind::Lebenslauf || kind == Kind::Anschreiben);
            for (const int design : designs) {
                for (const Profile profile : profiles) {
                    for (const bool photo : photos ? noYes : QList<bool>{false}) {
                        for (const bool signature : signatures ? noYes : QList<bool>{false}) {
                            for (int separation = 0; separation < (design == 3 ? 1 : 3); ++separation) {
                                for (const bool background : noYes)
                                    out << Variant{kind, language, design, profile, photo, signature, separation,
                                                   background, 0};
                            }
                        }
                    }
                }
            }
        }
    }
    for (int list = 0; list < 3; ++list) {
        Variant v;
        v.kind = Kind::Liste;
        v.list = list;
        out << v;
    }
    return out;
}

// The background of the table: an own picture over the whole sheet, light enough to write on
// and nowhere white, so that a page without it or a white strip over it shows.
QImage ownBackground()
{
    QImage picture(420, 594, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(205 + 30 * x / picture.width(), 225 + 10 * y / picture.height(), 235));
    }
    return picture;
}

// A document as the recipient gets it: the RTF the program saved and the PDF it made of it.
struct Saved
{
    Variant variant;
    QString rtf;
    QString pdf;
};

// The application a variant is made from: an English CV without a profile from the sample,
// whose third page is empty; everything else from the sample with a third page.
QString applicationOf(const Variant &v)
{
    return v.kind == Kind::Lebenslauf && v.language != u"DE" && v.profile == Profile::None
               ? dataPath(u"applications/muster.kvf"_qs)
               : dataPath(u"profile/mit_profil.kvf"_qs);
}

// Makes the variant's text in the output window as the user does: the application opened, the
// document chosen in the main window (the cover sheet filled in first), the language and the
// profile's place chosen, the photo and the signature inserted. Null when a step failed.
TextausgabeForm *makeText(OutputProgram &p, const Variant &v)
{
    if (!p.openCopy(applicationOf(v)))
        return nullptr;
    switch (v.kind) {
    case Kind::Lebenslauf:
        p.chooseCv();
        break;
    case Kind::Anschreiben:
        // The sample's jobs are not rated: the letter is made all the same.
        p.asker.answers << Prompt::Answer::No;
        p.vantor->pressControl(u"AusgabeAnschreibenButton"_qs);
        OutputProgram::settle();
        break;
    case Kind::DritteSeite:
        p.vantor->pressControl(u"AusgabeDritteSeiteButton"_qs);
        OutputProgram::settle();
        break;
    case Kind::Deckblatt:
        if (!enterCoverSheet(p, kLongEmail, kFiveEnclosures))
            return nullptr;
        p.vantor->pressControl(u"AusgabeDeckblattButton"_qs);
        OutputProgram::settle();
        break;
    case Kind::Liste:
        return nullptr;
    }
    TextausgabeForm *w = p.output();
    if (!w)
        return nullptr;
    if (v.language != u"DE") {
        w->pressControl(u"SpracheEinUndAusblendenCommand_0"_qs);
        if (v.profile != Profile::None)
            w->pressControl(v.profile == Profile::First ? u"SkillsReihenfolgeOption_1"_qs : u"SkillsReihenfolgeOption_0"_qs);
        w->pressControl(v.language == u"US" ? u"SpracheImage_2"_qs : u"SpracheImage_1"_qs);
        // The text follows when its translations are in.
        const QString english = v.kind == Kind::Anschreiben   ? u"Sincerely,"_qs
                                : v.kind == Kind::DritteSeite ? u"Personal Profile"_qs
                                : v.profile != Profile::None  ? u"Personal Profile"_qs
                                                              : u"Personal details:"_qs;
        if (!test::waitFor([w, english] { return w->editor()->plainText().contains(english); }, 20000))
            return nullptr;
    }
    if (v.kind == Kind::Deckblatt)
        w->pressControl(u"DeckblattDesign%1Option"_qs.arg(v.design));
    if (v.photo) {
        p.dialogs.paths << dataPath(u"coversheet/foto.png"_qs);
        w->pressControl(u"BildEinfuegenButton"_qs);
    }
    if (v.signature) {
        p.dialogs.paths << dataPath(u"coversheet/unterschrift.png"_qs);
        w->pressControl(u"UnterschriftEinfuegenButton"_qs);
    }
    return w;
}

// Saves the text shown under the variant's name into `folder`, with its separation style and
// background (the picture file `background`) chosen first; the background goes again after the
// save.
bool saveVariant(OutputProgram &p, TextausgabeForm *w, const Variant &v, const QString &background,
                 const QString &folder, QList<Saved> &documents)
{
    static const QString separations[] = {u"OptionMitSchattierung"_qs, u"OptionMitLinien"_qs, u"OptionOhneLinien"_qs};
    if (v.design != 3)
        w->pressControl(separations[v.separation]);
    if (v.background) {
        // After a colour change the window applies the picture chosen before without asking.
        p.dialogs.paths << background;
        w->pressControl(u"btnEigenesBildEinfuegen"_qs);
        p.dialogs.paths.clear();
        if (w->editor()->document().watermark().isNull())
            return false;
    }
    const QString saved = p.saveAsPdf(w, v.name());
    if (v.background)
        w->pressControl(u"HintergrundbildLoeschenCommand_0"_qs);
    const QString base = QFileInfo(saved).path() + u'/' + QFileInfo(saved).completeBaseName();
    Saved d{v, folder + u'/' + v.name() + u".rtf", folder + u'/' + v.name() + u"_ours.pdf"};
    if (!QFile::copy(base + u".rtf", d.rtf) || !QFile::copy(base + u".pdf", d.pdf))
        return false;
    documents << d;
    return true;
}

// One row of the table of applications for the sample's employer, as often as asked, all sent
// in 2026.
QList<ApplicationTable::Cells> tableOf(int times)
{
    Bewerbungsdaten r;
    DataFileReader::read(AtomicFile::read(dataPath(u"profile/mit_profil.kvf"_qs), test::AnyFileBytes).value_or(QByteArray()), r);
    QList<ApplicationTable::Cells> rows;
    for (int i = 0; i < times; ++i) {
        ApplicationTable::Cells c;
        const auto set = [&c](int spalte, const QString &text) { c[size_t(spalte - 1)] = text; };
        set(Spalte::SpalteArbeitgeber, u"Müller & Söhne GmbH "_qs + QString::number(i + 1));
        set(Spalte::SpalteAbteilung, u"Personalabteilung"_qs);
        set(Spalte::SpalteAnrede, u"Frau"_qs);
        set(Spalte::SpalteAnsprechpartner, u"Erika Beispiel"_qs);
        set(Spalte::SpalteStrasse, u"Hauptstraße 1"_qs);
        set(Spalte::SpaltePLZ, u"12345"_qs);
        set(Spalte::SpalteOrt, u"Musterstadt"_qs);
        set(Spalte::SpalteBeworbenAm, u"%1.03.2026"_qs.arg(10 + i % 18));
        set(Spalte::SpalteBewerbungAls, r.Beruf);
        set(Spalte::SpalteFahrtstrecke, u"40"_qs);
        rows << c;
    }
    return rows;
}

// The tax office's list and the job agency's list, written by the lists' writers; our PDF by
// our converter.
bool saveList(const Variant &v, const QString &folder, QList<Saved> &documents)
{
    const FontTextMeasurer measurer(u"arial"_qs);
    Saved d{v, folder + u'/' + v.name() + u".rtf", folder + u'/' + v.name() + u"_ours.pdf"};
    bool written = false;
    if (v.list < 2) {
        TaxCostList::Input in;
        in.rows = tableOf(v.list == 0 ? 2 : 12);
        in.kopien = u"3"_qs;
        in.passbild = u"3"_qs;
        in.porto = u"3.44"_qs;
        in.mappe = u"2"_qs;
        in.sonstige = u"0"_qs;
        in.kilometerpauschale = u"0.3"_qs;
        in.year = u"2026"_qs;
        in.Vorname = u"Jörg"_qs;
        in.NName = u"Müßig"_qs;
        in.DatumText = u"14.12.2026"_qs;
        in.finanzamt = u"Musterstadt"_qs;
        in.steuernummer = u"123/456/7890"_qs;
        written = TaxCostList::write(d.rtf, in, measurer, nullptr).has_value();
    } else {
        JobAgencyList::Input in;
        in.rows = tableOf(12);
        in.Vorname = u"Jörg"_qs;
        in.NName = u"Müßig"_qs;
        in.kundennummer = u"123A456789"_qs;
        written = JobAgencyList::write(d.rtf, in, measurer).has_value();
    }
    if (!written || !RtfPdfConverter::convertFile(d.rtf, d.pdf))
        return false;
    documents << d;
    return true;
}

// The pictures in the text of a document.
int pictures(const RichDocument &document)
{
    int count = 0;
    for (QTextBlock block = document.body()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            count += it.fragment().charFormat().isImageFormat() ? int(it.fragment().length()) : 0;
    }
    return count;
}

// The colours of the shaded paragraphs, in their order.
QList<QColor> shadings(const RichDocument &document)
{
    QList<QColor> colours;
    for (QTextBlock block = document.body()->begin(); block.isValid(); block = block.next()) {
        const QVariant back = block.blockFormat().property(RichProperty::PatternBack);
        if (back.isValid())
            colours << back.value<QColor>();
    }
    return colours;
}

// What a recipient sees of a PDF: the words of each page, the pages as pictures and as a grid
// of colours, the text runs with their colours.
struct Pages
{
    QStringList words;
    QList<QImage> images;
    PageColours colours;
    PageInk ink; // for the lines, too thin for a cell's colour: only the strokes are compared
    QList<QList<TextRun>> runs;

    static Pages of(const QString &pdf)
    {
        Pages p{pageTexts(pdf), pageImages(pdf, PageColours::Dpi), {}, PageInk::of(pdf), textRuns(pdf)};
        p.colours = PageColours::of(p.images);
        return p;
    }
};

// What differs between our PDF of a document and LibreOffice's of our RTF, page by page, and
// what a recipient could not see on either: the pages, the words on each, the coloured areas,
// pictures and lines, the background on every page, text drawn in about the colour it stands
// on, a page that ends with a heading, the marks of the photo's place.
// What a check found, each kind of finding with how often and its first places: the report of
// a document stays short enough to read whole.
class Findings
{
public:
    void add(const QString &what, const QString &where) { m_found[what] << where; }
    QStringList lines() const
    {
        QStringList out;
        for (auto it = m_found.cbegin(); it != m_found.cend(); ++it)
            out << u"%1 (%2): %3"_qs.arg(it.key()).arg(it.value().size()).arg(it.value().mid(0, 3).join(u"; "_qs));
        return out;
    }

private:
    QMap<QString, QStringList> m_found;
};

QStringList differences(const Saved &d, const Pages &ours, const Pages &theirs, const QImage &background)
{
    Findings found;
    if (ours.words.isEmpty())
        return {u"our PDF has no pages"_qs};
    if (theirs.words.size() != ours.words.size())
        found.add(u"pages"_qs, u"ours %1, LibreOffice's %2"_qs.arg(ours.words.size()).arg(theirs.words.size()));
    for (qsizetype i = 0; i < std::min(ours.words.size(), theirs.words.size()); ++i) {
        if (ours.words.at(i) != theirs.words.at(i))
            found.add(u"words of the page"_qs,
                      u"page %1\n  ours:   %2\n  theirs: %3"_qs.arg(i + 1).arg(ours.words.at(i), theirs.words.at(i)));
    }
    for (const QString &cell : theirs.colours.differences(ours.colours))
        found.add(u"colours, LibreOffice's / ours"_qs, cell);
    for (const QString &stroke : theirs.ink.differences(ours.ink, 1.0))
        found.add(u"lines and edges"_qs, stroke);
    // The headings, as the program reads its file: the shaded paragraphs.
    RichDocument document(RichDocument::Layout::None);
    if (!document.load(d.rtf))
        return {u"our RTF does not read"_qs};
    QStringList headings;
    for (QTextBlock block = document.body()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().property(RichProperty::PatternBack).isValid() && !block.text().trimmed().isEmpty())
            headings << words(block.text()).join(QString());
    }
    for (const auto &[pages, who] : {std::pair(&ours, u"ours"_qs), std::pair(&theirs, u"LibreOffice's"_qs)}) {
        for (qsizetype i = 0; i < pages->images.size(); ++i) {
            const QString page = u"page %1"_qs.arg(i + 1);
            if (d.variant.background && !carriesBackground(pages->images.at(i), background))
                found.add(who + u": a page without the background"_qs, page);
            if (d.variant.background) {
                for (const QString &strip : whiteStrips(pages->images.at(i), background))
                    found.add(who + u": a white strip over the background"_qs, page + u" at "_qs + strip);
            }
            for (const QString &run : unreadableRuns(pages->runs.value(i), pages->images.at(i), PageColours::Dpi))
                found.add(who + u": text in about the colour behind it"_qs, page + u": "_qs + run);
        }
        for (qsizetype i = 0; i + 1 < pages->runs.size(); ++i) {
            // the last line of the page: its runs at the greatest height
            QList<TextRun> runs = pages->runs.at(i);
            runs.removeIf([](const TextRun &r) { return r.text.trimmed().isEmpty(); });
            if (runs.isEmpty())
                continue;
            const double bottom = std::max_element(runs.cbegin(), runs.cend(), [](const TextRun &a, const TextRun &b) {
                                      return a.box.top() < b.box.top();
                                  })->box.top();
            QString last;
            for (const TextRun &r : std::as_const(runs)) {
                if (std::abs(r.box.top() - bottom) < 2)
                    last += r.text;
            }
            if (headings.contains(words(last).join(QString())))
                found.add(who + u": a page that ends with a heading"_qs, u"page %1: %2"_qs.arg(i + 1).arg(last));
        }
        for (const QString &mark : {u".:."_qs, u"[Bild]"_qs}) {
            if (pages->words.join(QString()).contains(mark))
                found.add(who + u": the photo's mark"_qs, mark);
        }
    }
    for (const QString &mark : {u".:."_qs, u"[ Bild ]"_qs}) {
        if (document.plainText().contains(mark))
            found.add(u"our RTF: the photo's mark"_qs, mark);
    }
    return found.lines();
}

// The documents that go round through LibreOffice and come back under a new name: one of each
// kind and language, shaded over the background, with the photo, the signature and the profile
// where they can be.
bool roundTrips(const Variant &v)
{
    if (v.kind == Kind::Liste || v.separation != 0 || !v.background)
        return false;
    const bool german = v.language == u"DE";
    if (v.kind == Kind::Lebenslauf && !german && v.profile != Profile::First)
        return false;
    return v.photo == (german && (v.kind == Kind::Lebenslauf || v.kind == Kind::Deckblatt))
           && v.signature == (german && (v.kind == Kind::Lebenslauf || v.kind == Kind::Anschreiben));
}

// How long LibreOffice may take for one batch of PDFs, and for each of its three saves of the
// round trip (milliseconds): the runs go side by side, inside the test's time.
constexpr int kBatchBound = 200000;
constexpr int kRunBound = 120000;
// Documents per LibreOffice run: a run starts as soon as its documents are saved.
constexpr int kBatch = 32;

} // namespace

// What the recipient sees: every document kind the program saves, in every language, with every
// option that changes its drawing, opened in LibreOffice has the pages, the words on each page
// and the coloured areas, pictures and lines of the program's own PDF; in both every page
// carries the background and no text stands in about the colour behind it. And what LibreOffice
// saves of it (as RTF, or as DOCX saved as RTF) opens again in the program as the kind it is,
// with its design, also under another name.
class TestDocumentsInLibreOffice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_theirs;
    QTemporaryDir m_profiles;   // LibreOffice's profiles, one for each run
    QTemporaryDir m_resaved;    // LibreOffice's RTF of our RTF
    QTemporaryDir m_docx;       // LibreOffice's DOCX of our RTF
    QTemporaryDir m_docxResaved; // LibreOffice's RTF of that DOCX
    QList<Saved> m_documents;
    QHash<QString, QStringList> m_differences;
    QStringList m_roundTrip;

private Q_SLOTS:
    void initTestCase()
    {
        const QString soffice = QStandardPaths::findExecutable(u"soffice"_qs);
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        for (const char *tool : {"pdftoppm", "pdftotext", "pdftohtml"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                     qPrintable(QString::fromLatin1(tool) + u" is missing: run scripts/install-deps"));
        const QList<Variant> table = variants();
        const QString background = m_dir.filePath(u"hintergrund.jpg"_qs);
        QVERIFY(ownBackground().save(background, "JPEG", 95));
        const QImage backgroundPicture(background);
        QVERIFY(!backgroundPicture.isNull());
        // Our pages are read while the documents are made, LibreOffice's as soon as its run of
        // them has ended; then the two are compared.
        std::vector<Pages> ours(size_t(table.size()));
        std::vector<std::unique_ptr<QSemaphore>> oursRead;
        for (qsizetype i = 0; i < table.size(); ++i)
            oursRead.push_back(std::make_unique<QSemaphore>());
        QList<QStringList> found(table.size());
        QThreadPool pool; // after what its work fills: it waits for the work when it goes
        LibreOfficeBatches batches(soffice, u"pdf"_qs, m_theirs.path(), m_profiles.path(), kBatch);
        QStringList made;
        const auto startBatch = [&](bool all) {
            for (qsizetype i = made.size(); i < m_documents.size(); ++i)
                made << m_documents.at(i).rtf;
            batches.convert(made, all);
        };
        for (qsizetype i = 0; i < table.size();) {
            const Variant &first = table.at(i);
            const qsizetype before = m_documents.size();
            if (first.kind == Kind::Liste) {
                QVERIFY2(saveList(first, m_dir.path(), m_documents), qPrintable(first.name()));
                ++i;
            } else {
                FakeTranslator translator;
                OutputProgram p;
                p.platform.translation = std::move(translator.web);
                TextausgabeForm *w = makeText(p, first);
                QVERIFY2(w, qPrintable(first.text()));
                for (; i < table.size() && table.at(i).sameText(first); ++i)
                    QVERIFY2(saveVariant(p, w, table.at(i), background, m_dir.path(), m_documents),
                             qPrintable(table.at(i).name()));
            }
            for (qsizetype k = before; k < m_documents.size(); ++k) {
                pool.start([pdf = m_documents.at(k).pdf, &ours, &oursRead, k] {
                    ours[size_t(k)] = Pages::of(pdf);
                    oursRead[size_t(k)]->release();
                });
            }
            startBatch(false);
        }
        startBatch(true);
        // One of each kind and language goes round: our RTF as LibreOffice saves it as RTF, and
        // as DOCX which it saves as RTF again.
        QStringList roundTrip;
        for (const Saved &d : std::as_const(m_documents)) {
            if (roundTrips(d.variant)) {
                m_roundTrip << d.variant.name();
                roundTrip << d.rtf;
            }
        }
        LibreOfficeRun resave;
        resave.start(soffice, roundTrip, u"rtf:Rich Text Format"_qs, m_resaved.path(), m_profiles.filePath(u"resave"_qs));
        LibreOfficeRun docx;
        docx.start(soffice, roundTrip, u"docx"_qs, m_docx.path(), m_profiles.filePath(u"docx"_qs));
        for (LibreOfficeBatches::Batch &batch : batches.batches()) {
            QVERIFY2(batch.run.finish(kBatchBound), "LibreOffice's PDFs");
            for (qsizetype k = batch.first; k < batch.end; ++k) {
                pool.start([d = m_documents.at(k), theirs = m_theirs.filePath(m_documents.at(k).variant.name() + u".pdf"),
                            &ours, &oursRead, &found, &backgroundPicture, k] {
                    const Pages their = Pages::of(theirs);
                    oursRead[size_t(k)]->acquire();
                    found[k] = differences(d, ours[size_t(k)], their, backgroundPicture);
                });
            }
        }
        QVERIFY2(docx.finish(kRunBound), "LibreOffice's DOCX");
        QStringList docxFiles;
        for (const QString &name : std::as_const(m_roundTrip))
            docxFiles << m_docx.filePath(name + u".docx");
        LibreOfficeRun docxResave;
        docxResave.start(soffice, docxFiles, u"rtf:Rich Text Format"_qs, m_docxResaved.path(),
                         m_profiles.filePath(u"docxresave"_qs));
        QVERIFY2(resave.finish(kRunBound), "LibreOffice's RTF");
        QVERIFY2(docxResave.finish(kRunBound), "LibreOffice's RTF of its DOCX");
        pool.waitForDone();
        for (qsizetype i = 0; i < m_documents.size(); ++i)
            m_differences.insert(m_documents.at(i).variant.name(), found.at(i));
    }

    void sameInLibreOffice_data()
    {
        QTest::addColumn<QString>("name");
        for (const Saved &d : std::as_const(m_documents))
            QTest::newRow(qPrintable(d.variant.name())) << d.variant.name();
    }

    void sameInLibreOffice()
    {
        QFETCH(QString, name);
        const QStringList found = m_differences.value(name, {u"not compared"_qs});
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // Every RTF the program writes is plain ASCII: readers that follow the standard take its
    // characters beyond ASCII from their escapes, whatever code page they assume.
    void writtenInAscii_data() { sameInLibreOffice_data(); }
    void writtenInAscii()
    {
        QFETCH(QString, name);
        const QByteArray rtf = AtomicFile::read(m_dir.filePath(name + u".rtf"), test::AnyFileBytes).value_or(QByteArray());
        QVERIFY(!rtf.isEmpty());
        const auto raw = std::find_if(rtf.cbegin(), rtf.cend(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        QVERIFY2(raw == rtf.cend(), qPrintable(u"a raw byte at "_qs + QString::number(raw - rtf.cbegin()) + u": "
                                               + QString::fromLatin1(QByteArrayView(raw, std::min<qsizetype>(40, rtf.cend() - raw)))));
    }

    void reopened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("route");
        for (const QString &name : std::as_const(m_roundTrip)) {
            for (const char *route : {"renamed", "rtf", "docx"})
                QTest::addRow("%s %s", qPrintable(name), route) << name << QString::fromLatin1(route);
        }
    }

    // Our RTF under another name, LibreOffice's RTF of it, and LibreOffice's RTF of its DOCX:
    // the program opens each ("Früheren Bewerbungstext öffnen") without a question, as the kind
    // of text it is, with its words, its colours, its background, its pictures and its lines
    // where they were.
    void reopened()
    {
        QFETCH(QString, name);
        QFETCH(QString, route);
        const QString source = route == u"renamed" ? m_dir.filePath(name + u".rtf")
                               : route == u"rtf"   ? m_resaved.filePath(name + u".rtf")
                                                   : m_docxResaved.filePath(name + u".rtf");
        QVERIFY2(QFileInfo::exists(source), qPrintable(source));
        RichDocument original;
        QVERIFY(original.load(m_dir.filePath(name + u".rtf")));

        OutputProgram p;
        const QString path = p.paths().datenOrdner() + u"umbenannt_" + route + u".rtf";
        QVERIFY(QFile::copy(source, path));
        p.dialogs.paths << path;
        p.vantor->pressControl(u"MenueDruckenvorhanden"_qs);
        OutputProgram::settle();
        QStringList asked;
        for (const Prompt &prompt : std::as_const(p.asker.asked))
            asked << prompt.text;
        QCOMPARE(asked.join(u"\n"_qs), QString());
        TextausgabeForm *w = p.output();
        QVERIFY(w && w->isWindowVisible());
        static const QStringList kinds = {u"lebenslauf"_qs, u"anschreiben"_qs, u"dritteseite"_qs, u"deckblatt"_qs};
        QCOMPARE(int(p.state.app.handOver.AusgabeTextArt), int(kinds.indexOf(name.section(u'_', 0, 0))) + 1);
        const RichDocument &reopened = w->editor()->document();
        QCOMPARE(words(reopened.plainText()), words(original.plainText()));
        QCOMPARE(shadings(reopened), shadings(original));
        QCOMPARE(reopened.watermark().isNull(), original.watermark().isNull());
        QCOMPARE(pictures(reopened), pictures(original));
        const auto byPlace = [](QList<LineObject> lines) {
            std::sort(lines.begin(), lines.end(), [](const LineObject &a, const LineObject &b) {
                return std::pair(a.y1, a.x1) < std::pair(b.y1, b.x1);
            });
            return lines;
        };
        const QList<LineObject> ours = byPlace(original.lines());
        const QList<LineObject> theirs = byPlace(reopened.lines());
        QCOMPARE(theirs.size(), ours.size());
        for (qsizetype i = 0; i < ours.size(); ++i) {
            const LineObject &a = ours.at(i);
            const LineObject &b = theirs.at(i);
            QVERIFY2(std::abs(a.x1 - b.x1) <= 30 && std::abs(a.y1 - b.y1) <= 30 && std::abs(a.x2 - b.x2) <= 30
                         && std::abs(a.y2 - b.y2) <= 30,
                     qPrintable(u"line %1: (%2,%3)-(%4,%5) came back as (%6,%7)-(%8,%9)"_qs.arg(i)
                                    .arg(a.x1).arg(a.y1).arg(a.x2).arg(a.y2).arg(b.x1).arg(b.y1).arg(b.x2).arg(b.y2)));
        }
    }
};

QTEST_MAIN(TestDocumentsInLibreOffice)
#include "tst_documentsinlibreoffice.moc"
