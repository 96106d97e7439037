#include "cv/PersonalDataSection.h"

#include "cv/CvRun.h"

namespace kd {

namespace {

QString s(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace

QString familienstandText(const Bewerbungsdaten &r)
{
    const std::pair<const QString *, const char16_t *> states[] = {
        {&r.ledig, u"ledig"},
        {&r.getrenntlebend, u"getrennt lebend"},
        {&r.geschieden, u"geschieden"},
        {&r.verheiratet, u"verheiratet"},
        {&r.verwitwet, u"verwitwet"},
    };
    QString text;
    for (const auto &[field, word] : states) {
        if (*field != u"j")
            continue;
        text = s(word);
        if (r.Kinder.isEmpty() || r.Kinder == u"0")
            continue;
        if (r.Kinder == u"1")
            text += u", 1 Kind";
        else if (r.Kinder.contains(u"kind", Qt::CaseInsensitive))
            text += u", " + r.Kinder; // "2 Kinder" is not to become "2 Kinder Kinder"
        else
            text += u", " + r.Kinder + u" Kinder";
    }
    return text;
}

bool KlassischMitLebenslaufPersoenlicheDatenSub(CvRun &run)
{
    const Bewerbungsdaten &r = run.r;
    const bool en = run.english();
    const bool us = run.american();
    const bool highlighted = run.pageShows(WizardPage::AssiGrunddaten)
                             || run.pageShows(WizardPage::AssiPersoenlicheDaten);
    const QString par = QStringLiteral("\\par ");
    auto label = [en](const char16_t *german, const char16_t *english) { return s(en ? english : german); };
    auto line = [&run](const QString &labelText, const QString &value) {
        run.drucken(labelText);
        run.write(QStringLiteral("\\tab "));
        run.drucken(RtfSegment().text(value));
    };

    // Title block
    run.write(QStringLiteral("\\plain\\f2\\fs32\\b\\qc "));
    if (run.pupil())
        run.write(par);
    run.write(us ? QStringLiteral("RESUME") : en ? QStringLiteral("Curriculum Vitae") : QStringLiteral("L E B E N S L A U F "));
    run.write(QStringLiteral("\\plain\\f2\\fs22 "));
    run.write(QStringLiteral("\\par\\ql "));
    if (!run.compact() && !en)
        run.write(par);
    if (run.pupil())
        run.write(par);
    if (run.s.VorschauFlag == 0) {
        run.write(QStringLiteral("\\cf1 "));
        run.headingRule();
    }
    if (en && run.s.AusgabeLebenslaufButton) {
        run.write(par);
        run.write(QStringLiteral("\\plain\\f3\\fs28\\b 1) Personal data"));
    }
    if (!run.compact())
        run.write(par);
    run.write(par);

    // Heading
    run.write(QStringLiteral("\\plain\\f2\\fs22\\b\\i\\cbpat3"));
    if (highlighted)
        run.write(QStringLiteral("\\plain\\f3\\fs22\\ul\\b\\i\\cf0 "));
    if (!run.compact())
        run.write(en ? QStringLiteral("Personal details:") : s(u"Persönliche Daten"));
    run.write(QStringLiteral("\\par\\pard\\tx3500\\plain\\f2\\fs22 "));
    if (highlighted)
        run.write(QStringLiteral("\\plain\\f3\\fs22\\cf0 "));
    if (!run.compact())
        run.write(par);

    // Data lines. A row the applicant left empty is left out: a CV with a bare "Geburtstag:" reads
    // as a form not filled in. Its anchor still stands where the row would be.
    line(label(u"Vor- und Nachname:", u"Name:"), r.Vorname + u' ' + r.NName);
    if (run.stopsAt(u"L1001"))
        return true;
    run.write(par);
    auto row = [&](const char16_t *german, const char16_t *english, const QString &value, const char16_t *anchor) {
        if (!value.isEmpty())
            line(label(german, english), value);
        if (run.stopsAt(anchor))
            return true;
        if (!value.isEmpty())
            run.write(par);
        return false;
    };
    if (!us) {
        if (row(u"Geburtstag:", u"Date of birth:", r.Geburtsdatum, u"L1004"))
            return true;
        if (row(u"Geburtsort:", u"Place of birth:", r.Geburtsort, u"L1006"))
            return true;
    }
    line(label(u"Adresse:", u"Address:"), r.Postleitzahl + u' ' + r.Wohnort + u", " + r.Strasse);
    if (run.stopsAt(u"L1003"))
        return true;

    QString telefon;
    if (!r.TelefonNr.isEmpty() && !r.Handynummer.isEmpty())
        telefon = r.TelefonNr + (en ? u" or " : u" oder ") + r.Handynummer;
    else
        telefon = r.TelefonNr.isEmpty() ? r.Handynummer : r.TelefonNr;
    if (!telefon.isEmpty()) {
        run.write(par);
        line(label(u"Telefon:", u"Telephone:"), telefon);
    }
    if (run.stopsAt(u"L1006"))
        return true;

    if (!us && !r.Staatsangeh.isEmpty()) {
        run.write(par);
        line(label(u"Staatsangehörigkeit:", u"Nationality:"), r.Staatsangeh);
    } else if (us) {
        run.write(par); // the American resume keeps its empty line before the next section
    }
    if (!en) {
        run.write(par);
        const QString familienstand = familienstandText(r);
        if (!familienstand.isEmpty())
            line(s(u"Familienstand:"), familienstand);
    }
    if (run.stopsAt(u"L1015"))
        return true;

    if (run.pupil()) {
        if (!r.BerufDesVaters.isEmpty() || !r.BerufDerMutter.isEmpty())
            run.write(par);
        if (!r.BerufDesVaters.isEmpty()) {
            line(s(u"Beruf des Vaters:"), r.BerufDesVaters);
            if (run.stopsAt(u"L1008"))
                return true;
            run.write(par);
        }
        if (!r.BerufDerMutter.isEmpty()) {
            line(s(u"Beruf der Mutter:"), r.BerufDerMutter);
            if (run.stopsAt(u"L1008"))
                return true;
            run.write(par);
        }
    }
    return false;
}

} // namespace kd
