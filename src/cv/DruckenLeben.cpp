#include "cv/DruckenLeben.h"

#include "cv/CvEnglishDates.h"
#include "session/DocumentOutput.h"
#include "session/GeneratorOutput.h"
#include "session/PreviewTarget.h"
#include "cv/CvRun.h"
#include "platform/BlockTranslation.h"
#include "platform/FileNames.h"
#include "session/GeneratorRun.h"
#include "richtext/GeneratorHeader.h"
#include "richtext/RtfSegment.h"
#include "cv/EducationSections.h"
#include "cv/LastSections.h"
#include "cv/PersonalDataSection.h"
#include "richtext/TextMeasurer.h"
#include "cv/ThirdPageWriter.h"
#include "cv/WorkExperienceSection.h"
#include "record/DateForms.h"

#include <optional>

namespace kd {

namespace {

constexpr int kZeilenBreite = 4900;
constexpr int kTabPosition = 3500;

} // namespace

DruckenLeben::DruckenLeben(const Bewerbungsdaten &record, CvGeneratorState &state, TextMeasurer &measurer)
    : m_record(record)
    , m_state(state)
    , m_measurer(measurer)
{
}

QString DruckenLeben::previewHeader(const QString &F)
{
    return GeneratorHeader::preview(F);
}

QString DruckenLeben::finalHeader(const QString &entry1, const QString &entry3, const QString &DokumentSchrift)
{
    // The CV keeps black at index 2 and its shading at index 3.
    return GeneratorHeader::finalText(entry1 + u"\\red0\\green0\\blue0;" + entry3, DokumentSchrift);
}

QString DruckenLeben::NamenDateiStamm(const QString &Vorname, const QString &NName)
{
    return FileNames::stem(Vorname + u"_" + NName);
}

QString DruckenLeben::proposedName(const QString &Vorname, const QString &NName)
{
    if (Vorname.isEmpty() && NName.isEmpty())
        return QStringLiteral("Mein_Lebenslauf");
    return u"Lebenslauf_" + NamenDateiStamm(Vorname, NName);
}

void DruckenLeben::beginFinalOutput(const QString &path, const QString &header)
{
    m_finalFile = path;
    m_out.clear();
    m_out.write(header);
}

GeneratorDone DruckenLeben::KlassischMit(const QString &TXTPoint, const QString &TXTSelstartWort)
{
    return runGenerator(DocumentKind::Lebenslauf, m_running, m_state,
                        [&] { return generate(TXTPoint, TXTSelstartWort); });
}

GeneratorDone DruckenLeben::generate(const QString &TXTPoint, const QString &TXTSelstartWort)
{
    CvGeneratorState &s = m_state;
    const QString FettschriftCode = s.OhneFettschriftFlag != 0 ? QString() : QStringLiteral("\\b ");
    // English dates live in a copy for this run only; the record keeps its German dates.
    std::optional<Bewerbungsdaten> english;
    if (s.AusgabeSprache == u"EN") {
        const DateForms defaultForms;
        english = CvEnglishDates::englishCopy(m_record, s.AmerikanischFlag == -1, m_dateForms ? *m_dateForms : defaultForms);
    }
    const Bewerbungsdaten &record = english ? *english : m_record;
    if (s.LebenslaufMitSchattierungFlag != 1 && s.LebenslaufMitLinienFlag != 1 && s.LebenslaufOhneLinienFlag != 1)
        s.LebenslaufMitSchattierungFlag = 1;
    if (s.ErstellungAussetzenFlag == 1)
        return {};
    if (m_translation)
        m_translation->beginRun();

    const bool preview = s.VorschauFlag == 1;
    PreviewTarget *wizard = preview && s.LebenAssiOffenFlag == 1 ? m_target : nullptr;
    m_placeGap = {};
    const int base = GeneratorOutput::writePasses({m_out, s.DokumentSchrift, m_VorschauDurchgang, preview, wizard},
                                                  &DruckenLeben::previewHeader, true, [&] {
        m_measurer.setFamily(s.DokumentSchrift);
        m_layouts.beginRun(s.DokumentSchrift);
        m_places.beginRun();
        CvRun run(record, s, m_out, m_measurer);
        run.writer.useLayouts(&m_layouts);
        run.places = &m_places;
        run.translation = m_translation;
        run.TXTPoint = TXTPoint;
        run.VorschauDurchgang = m_VorschauDurchgang;
        run.FettschriftCode = FettschriftCode;
        run.writer.ZeilenBreite = kZeilenBreite;
        run.TabPosition = kTabPosition;
        // The preview is always shaded; the document keeps its own style for the final run.
        run.LebenslaufMitSchattierungFlag = preview ? 1 : s.LebenslaufMitSchattierungFlag;
        writePass(run);
    });

    // A dry run only finds out which texts need translating: nothing is written or handed over.
    if (m_translation && m_translation->dryRun())
        return {};
    if (!preview)
        keepToOnePage();

    return GeneratorOutput::finish(
        {m_out, preview ? m_previewFile : m_finalFile, DocumentKind::Lebenslauf, preview, wizard},
        [&](const QString &path) { KlassischMitFortsetzungSub(record, path); },
        [&](const QString &plain) { return caretPosition(TXTSelstartWort, base, plain); });
}

int DruckenLeben::caretPosition(const QString &TXTSelstartWort, int base, const QString &plainText) const
{
    int caret = 0;
    if (TXTSelstartWort.isEmpty())
        caret = base + (m_record.LebenslaufChronologischFlag == 0 ? 200 : 100);
    // Right after a data file was opened the caret goes to the top, whatever was edited.
    if (TXTSelstartWort == u"0" || m_state.DateiOeffnenFlag == 1)
        caret = 1;
    else if (!TXTSelstartWort.isEmpty())
        caret = SelStartSub(TXTSelstartWort, plainText, m_state.LebenAssiOffenFlag) + int(TXTSelstartWort.size()) + 5;
    return caret;
}

int DruckenLeben::SelStartSub(const QString &TXTSelstartWort, const QString &plainText, int LebenAssiOffenFlag)
{
    if (LebenAssiOffenFlag != 1)
        return 0;
    qsizetype at = plainText.indexOf(TXTSelstartWort);
    if (at < 0 && TXTSelstartWort == u"Wehrdienst:")
        at = plainText.indexOf(u"Ersatzdienst:");
    return at < 0 ? int(plainText.size()) + 1 : int(at) + 1;
}

void DruckenLeben::writePass(CvRun &run)
{
    const Bewerbungsdaten &r = run.r;
    const CvGeneratorState &s = m_state;
    const bool finalEnglish = s.VorschauFlag == 0 && s.AusgabeSprache == u"EN";
    // A profile without an entry is left out, heading and numbering with it.
    const bool profile = finalEnglish && m_thirdPage && m_thirdPage->hasContent();

    const bool noAddress = r.NName.isEmpty() && r.Vorname.isEmpty() && r.Strasse.isEmpty()
                           && r.Postleitzahl.isEmpty() && r.Wohnort.isEmpty();
    bool stopped = false;
    if (!(s.AssistentStatusLeben == 0 && noAddress))
        stopped = KlassischMitLebenslaufPersoenlicheDatenSub(run);

    if (!stopped && profile && s.StaerkenZuerstFlag == -1) {
        run.write(QStringLiteral("\\par "));
        writeThirdPage(run);
        run.write(QStringLiteral("\\par "));
        // "1) Personal data", "2) Personal Profile", then the rest of the CV as the third part,
        // whose heading keeps with the first section under it.
        run.out.keepFromHere();
        run.write(QStringLiteral("\\plain\\f3\\fs22\\b 3) Education and work experience"));
        run.out.keepWithText();
        run.write(QStringLiteral("\\plain\\f3\\fs22 "));
    }

    if (!stopped) {
        using Builder = bool (*)(DruckenLeben &, CvRun &);
        const Builder school = [](DruckenLeben &, CvRun &c) { return writeSchoolSection(c); };
        const Builder training = [](DruckenLeben &, CvRun &c) { return writeTrainingSection(c); };
        const Builder studies = [](DruckenLeben &, CvRun &c) { return writeStudiesSection(c); };
        const Builder jobs = [](DruckenLeben &g, CvRun &c) { return g.KlassischMitStellenSub(c); };
        const Builder further = [](DruckenLeben &g, CvRun &c) {
            return g.KlassischMitWeiterbildungWehrdienstHobbysSub(c);
        };
        const QList<Builder> order = r.LebenslaufChronologischFlag == 2
                                         ? QList<Builder>{jobs, studies, training, school, further}
                                         : QList<Builder>{school, training, studies, jobs, further};
        for (const Builder builder : order) {
            stopped = builder(*this, run);
            if (stopped)
                break;
        }
    }

    if (!stopped && s.AusgabeSprache != u"EN") {
        // The place and date stay with the last line above them, the empty lines between: no
        // page holds them (and the signature under them) alone.
        run.out.keepLastParagraph();
        run.write(QStringLiteral("\\plain\\f3\\fs22 "));
        const int pars = run.pupil() ? 5 : 4;
        run.write(QStringLiteral("\\par "));
        m_placeGap = {m_out.text().size(), -1, pars - 1};
        for (int i = 1; i < pars; ++i)
            run.write(QStringLiteral("\\par "));
        m_placeGap.to = m_out.text().size();
        // Place and date, or nothing: never a place with a bare comma after it.
        if (!r.Wohnort.isEmpty() && !s.DatumText.trimmed().isEmpty())
            run.drucken(RtfSegment().text(r.Wohnort + u", " + s.DatumText));
    }

    if (profile && s.StaerkenZuerstFlag == 0) {
        run.write(QStringLiteral("\\par "));
        writeThirdPage(run);
        run.write(QStringLiteral("\\par "));
    }
    run.write(QStringLiteral("\\par "));
    run.write(QStringLiteral("}"));
}

void DruckenLeben::keepToOnePage()
{
    if (m_placeGap.from < 0 || m_placeGap.to < m_placeGap.from || m_measurer.pages(m_out.bytes()) != 2)
        return;
    // As a typesetter keeps a CV to one page that would spill its last lines onto a second:
    // with fewer empty lines above the place and date, one at the least.
    const auto tighter = [this](int lines) {
        QString text = m_out.text();
        return text.replace(m_placeGap.from, m_placeGap.to - m_placeGap.from, QStringLiteral("\\par ").repeated(lines));
    };
    // Where the tightest does not hold the CV on one page, none does: one layout only.
    if (m_measurer.pages(rtfBytes(tighter(1))) != 1)
        return;
    for (int lines = m_placeGap.lines - 1; lines >= 1; --lines) {
        const QString text = tighter(lines);
        if (m_measurer.pages(rtfBytes(text)) == 1) {
            m_out.replace(0, m_out.text().size(), text);
            return;
        }
    }
}

void DruckenLeben::writeThirdPage(CvRun &run)
{
    if (m_thirdPage)
        m_thirdPage->klassisch(m_out, QString(), QString());
    // The third page wraps with its own widths; the CV goes on with its own.
    run.writer.ZeilenBreite = kZeilenBreite;
    run.TabPosition = kTabPosition;
    m_measurer.setFamily(m_state.DokumentSchrift);
}

bool DruckenLeben::KlassischMitStellenSub(CvRun &run)
{
    return writeWorkExperienceSection(run);
}

bool DruckenLeben::KlassischMitWeiterbildungWehrdienstHobbysSub(CvRun &run)
{
    return writeLastSections(run);
}

// Hands the final text with its proposed name and folder to the output window.
void DruckenLeben::KlassischMitFortsetzungSub(const Bewerbungsdaten &record, const QString &path)
{
    if (m_state.VorschauFlag != 0 || !m_outputWindow)
        return;
    m_outputWindow->loadDocument(path, proposedName(record.Vorname, record.NName), m_proposedFolder);
}

} // namespace kd
