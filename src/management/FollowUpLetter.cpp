/*
 * Turns one table row, the applicant's data and the program's settings into a finished German
 * letter in RTF. input() gathers everything into one plain structure, so that rtf() needs nothing
 * but that and a text measurer; file() and write() carry its result on to bytes and to disk. The
 * letter is composed strictly from top to bottom, and since RTF formatting stays in force until it
 * is changed, the order of the pieces matters.
 */
#include "management/FollowUpLetter.h"

#include "record/AtomicFile.h"
#include "richtext/RtfOutput.h"
#include "richtext/RtfSegment.h"
#include "richtext/TextMeasurer.h"
#include "session/ProgramState.h"

#include <cmath>

namespace kd {

namespace {

// Pieces of the letter: fixed RTF code, or text that is escaped when written.
class Pieces
{
public:
    void code(const QString &code) { m_out.write(code); }
    // User text has to come through here: a brace or backslash passed to code() would be read as
    // RTF control.
    void text(const QString &text) { m_out.write(RtfSegment().text(text).toRtf()); }
    void par(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            code(QStringLiteral("\\par "));
    }
    const QString &result() const { return m_out.text(); }

private:
    RtfOutput m_out;
};

// Both case forms count as the same word. The address line then writes "Herrn" and the salutation
// "Herr", whichever of them the row holds.
bool isHerr(const QString &word)
{
    return word == u"Herr" || word == u"Herrn";
}

} // namespace

// Copies the cells as they stand, empty ones included; rtf() decides which lines an empty value
// drops.
FollowUpLetter::Input FollowUpLetter::input(const ApplicationTable::Cells &row, const Bewerbungsdaten &application,
                                            const ProgramState &state)
{
    // The column constants count from 1, the row's cells from 0.
    const auto cell = [&row](int spalte) { return row[size_t(spalte - 1)]; };
    Input in;
    in.jobTitle = cell(Spalte::SpalteBewerbungAls);
    in.employer = cell(Spalte::SpalteArbeitgeber);
    in.department = cell(Spalte::SpalteAbteilung);
    in.salutationWord = cell(Spalte::SpalteAnrede);
    in.contactName = cell(Spalte::SpalteAnsprechpartner);
    in.postcode = cell(Spalte::SpaltePLZ);
    in.town = cell(Spalte::SpalteOrt);
    in.street = cell(Spalte::SpalteStrasse);
    in.appliedOn = cell(Spalte::SpalteBeworbenAm);
    in.kindMark = cell(Spalte::SpalteStatusDatum);
    const Bewerbungsdaten &r = application;
    in.Vorname = r.Vorname;
    in.NName = r.NName;
    in.Strasse = r.Strasse;
    in.Postleitzahl = r.Postleitzahl;
    in.Wohnort = r.Wohnort;
    in.TelefonNr = r.TelefonNr;
    in.EmailAdresse = r.EmailAdresse;
    in.StellenAngebot = r.StellenAngebot;
    in.DatumText = state.DatumText;
    in.design = design(state);
    in.selbstsicher = state.benutzerCfg.TextvarianteSelbstsicher == 1;
    // Needs both settings, and has an effect only in the design with lines.
    in.narrowRule = state.vantorCfg.TextprogrammWordPadFlag != 0 && state.vantorCfg.TextprogrammBFlag == 1;
    return in;
}

FollowUpLetter::Design FollowUpLetter::design(const ProgramState &state)
{
    // This flag is asked first, so it wins when both are set.
    if (state.benutzerCfg.AnschreibenOhneLinienFlag == 1)
        return Design::OhneLinien;
    if (state.benutzerCfg.AnschreibenMitLinienFlag == 1)
        return Design::MitLinien;
    return Design::MitSchattierung;
}

int FollowUpLetter::kind(const QString &kindMark)
{
    // At most nine digits are taken, so the number fits an int. "12a" gives 12, while "a12" and an
    // empty mark give 0.
    qsizetype digits = 0;
    while (digits < kindMark.size() && digits < 9 && kindMark.at(digits).isDigit())
        ++digits;
    return digits == 0 ? 0 : kindMark.left(digits).toInt();
}

QString FollowUpLetter::rtf(const Input &in, const TextMeasurer &measurer)
{
    Pieces p;
    // The colour table is always written: the shaded line of the third design refers to it.
    p.code(QStringLiteral("{\\rtf1{\\colortbl;\\red0\\green0\\blue0;\\red196\\green196\\blue196;}\\ansi\\ansicpg1252"
                          "\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}}"));
    p.code(QStringLiteral("\\deflang1031\\pard\\tx3500\\plain\\f2\\fs22\\b\\paperh16840\\paperw11907 "));

    // Name left, place and date ending near 7800 twips on the same line.
    p.code(in.design == Design::OhneLinien ? QStringLiteral("\\plain\\f2\\fs24\\b ")
                                           : QStringLiteral("\\plain\\f2\\fs24\\b\\i "));
    p.text(in.Vorname + u' ' + in.NName);
    const QString placeDate = in.Wohnort + u", " + in.DatumText;
    // A left tab stop set back by the text's own width makes the text end at 7800: at a width of
    // 2600 the stop is 5200. Text wider than 7800 gets stop 0, never a negative one.
    const long tab = std::max(0L, std::lround(7800.0 - measurer.width(placeDate)));
    // Paragraph settings hold for the whole paragraph that the next \par ends, so this stop also
    // serves the line the name has already begun. \pard clears the stop set in the head.
    p.code(u"\\deflang1031\\pard\\tx" + QString::number(tab) + u"\\plain\\f2\\fs22 ");
    p.code(QStringLiteral("\\plain\\f2\\fs22\\tab "));
    p.text(placeDate);
    p.par();

    if (in.design == Design::MitLinien) {
        const qreal width = in.narrowRule ? 8200 : 8500;
        // Bounded, so that a measurer that reports nothing cannot grow the rule without end.
        QString rule(22, u'_');
        // Stops at the first length that reaches 8300 twips, or 8000 for the narrow rule. If an
        // underscore took 100 twips, that would be 83 of them.
        while (measurer.width(rule) < width - 200 && rule.size() < 400)
            rule += u'_';
        p.code(rule);
        p.par();
    } else if (in.design == Design::MitSchattierung) {
        p.code(QStringLiteral("\\pard\\fs8 "));
        p.par();
        // The band's grey is 15 % black over light grey, written as the colour it makes: readers
        // mix a shading pattern each in their own way.
        p.code(QStringLiteral("\\plain\\f2\\fs8\\b\\i\\cbpat2 "));
        // \par ends the shaded paragraph, which \cbpat2 colours with the second entry after the
        // table's empty first one. \pard then drops the shading, which would otherwise run on
        // through the letter.
        p.code(QStringLiteral("\\par\\pard\\fs12 "));
        p.par();
        p.code(QStringLiteral("\\plain\\f2\\fs22 "));
    }

    // Sender; the same four empty lines follow its last line, whichever lines there are.
    if (!in.Strasse.isEmpty())
        p.text(in.Strasse);
    // Outside the condition, so the postcode line keeps its height without a street. The telephone
    // and e-mail lines below bring their own break and vanish completely when empty.
    p.par();
    p.text(in.Postleitzahl + u' ' + in.Wohnort);
    if (!in.TelefonNr.isEmpty()) {
        p.par();
        p.text(u"Tel.-Nr.: " + in.TelefonNr);
    }
    if (!in.EmailAdresse.isEmpty()) {
        p.par();
        p.text(u"E-Mail: " + in.EmailAdresse);
    }
    p.par(4);

    // Return address in small print.
    p.code(QStringLiteral("\\plain\\f2\\fs12 "));
    // Font sizes count in half points, so this line is set at 6 points.
    p.text(in.Vorname + u' ' + in.NName + u", " + in.Strasse + u", " + in.Postleitzahl + u' ' + in.Wohnort);
    p.code(QStringLiteral("\\plain\\f2\\fs8 "));
    p.par(2);
    p.code(QStringLiteral("\\plain\\f2\\fs22 "));

    // Recipient. A contact line and a personal salutation need the contact's name.
    if (!in.employer.isEmpty())
        p.text(in.employer);
    p.par();
    if (!in.department.isEmpty()) {
        p.text(in.department);
        p.par();
    }
    const bool named = !in.contactName.trimmed().isEmpty();
    // Clearing the word for a missing or blank name sends both the contact line and the salutation
    // further down to their impersonal form.
    const QString word = named ? in.salutationWord : QString();
    QString contact;
    if (isHerr(word))
        contact = u"Herrn " + in.contactName;
    else if (word == u"Frau" || word == u"Fräulein")
        contact = word + u' ' + in.contactName;
    // A word other than those above leaves the contact empty; the line then goes together with its
    // break, so no gap appears in the address.
    if (!contact.isEmpty()) {
        p.text(contact);
        p.par();
    }
    if (!in.street.isEmpty())
        p.text(in.street);
    p.par();
    p.code(QStringLiteral("\\plain\\b\\f2\\fs22 "));
    p.text(in.postcode + u' ' + in.town);
    p.par(8);
    p.code(QStringLiteral("\\plain\\b\\f2\\fs22 "));

    // Subject.
    const int kindOfRow = kind(in.kindMark);
    // The internship subject names no job title. Kind 0 and all other numbers take the general
    // wording.
    if (kindOfRow == 1)
        p.text(u"Bewerbung um eine Ausbildungsstelle als " + in.jobTitle);
    else if (kindOfRow == 2)
        p.text(QStringLiteral("Bewerbung um eine Praktikantenstelle"));
    else
        p.text(u"Bewerbung als " + in.jobTitle);
    p.code(QStringLiteral("\\plain\\f2\\fs22 "));
    p.par(3);

    // Salutation and body.
    if (word == u"Frau")
        p.text(u"Sehr geehrte Frau " + in.contactName + u',');
    else if (word == u"Fräulein")
        p.text(u"Sehr geehrtes Fräulein " + in.contactName + u',');
    else if (isHerr(word))
        p.text(u"Sehr geehrter Herr " + in.contactName + u',');
    else
        p.text(in.selbstsicher ? QStringLiteral("Guten Tag,") : QStringLiteral("Sehr geehrte Damen und Herren,"));
    p.par(2);
    // With "n" the letter asks about the employer's need instead of a selection procedure. Any
    // other value, an empty one too, takes the second wording.
    const QString ending = in.StellenAngebot == u"n"
        ? QStringLiteral(" beworben. Da ich noch keinen Zwischenbescheid erhalten habe, möchte ich nachfragen, ob "
                         "Sie den Bedarf bei Ihnen schon klären konnten oder ob bereits eine Entscheidung getroffen "
                         "wurde.")
        : QStringLiteral(" beworben. Da ich noch keinen Zwischenbescheid erhalten habe, möchte ich nachfragen, ob "
                         "das Auswahlverfahren bei Ihnen noch läuft oder ob die Entscheidung bereits getroffen wurde.");
    // Begins in lower case because each salutation above ends in a comma.
    p.text(u"ich hatte mich am " + in.appliedOn + u" bei Ihnen als " + in.jobTitle + ending);
    p.par(2);
    p.text(QStringLiteral("Gerne würde ich über den Stand eine Information erhalten. "));
    p.par(2);
    p.text(QStringLiteral("Für Ihre Bemühungen im Voraus besten Dank. "));
    p.par(3);
    p.text(in.selbstsicher ? QStringLiteral("Mit freundlichem Gruß") : QStringLiteral("Mit freundlichen Grüßen"));
    p.par();
    // Closes the group that the very first piece opened.
    p.code(QStringLiteral("}"));
    return p.result();
}

QByteArray FollowUpLetter::file(const Input &input, const TextMeasurer &measurer)
{
    // write() takes its bytes from here too, so both give the same letter.
    return rtfBytes(rtf(input, measurer));
}

FileWritten FollowUpLetter::write(const QString &path, const Input &input, const TextMeasurer &measurer)
{
    // Written as a whole, so a failed write leaves no part of a letter behind.
    return AtomicFile::write(path, file(input, measurer));
}

} // namespace kd
