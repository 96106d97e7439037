// OnlineBewerbung's mail text: the checks before its pages, and its input from the data pages.
#include "online/ui/OnlineBewerbung.h"
#include "online/ui/OnlineBewerbungText.h"
#include "online/ui/OnlineTextPage.h"

#include "session/AppContext.h"

#include <QLineEdit>

namespace kd {

using namespace OnlineBewerbungText;

// The checks run in a fixed order and stop at the first gap: job advert, then job title, then
// employer's name. Each gap returns false, even when the user agrees to go to the form, so a
// caller goes on only when all three are filled. `preview` affects the wording of the job title
// message and nothing else.
bool OnlineBewerbung::mailTextChecks(bool preview)
{
    const ProgramState &st = m_ctx.state;
    if (st.record.StellenAngebot.isEmpty()) {
        message(s(u"Es fehlen noch Angaben zum Stellenangebot.") + crlf + s(u"Es wird das Eingabeformular gewechselt."));
        select(s(u"btnAngebot"));
        return false;
    }
    if (st.record.Beruf.isEmpty()) {
        message(s(u"Es fehlen noch Angaben zur Berufsbezeichnung.") + crlf
                + (preview ? s(u"Es wird in das Eingabeformular gewechselt") : s(u"Es wid in das Eingabeformular gewechselt")));
        select(s(u"btnFirma"));
        // The focus is set after `select`, when the box's page is the current one.
        m_boxes.value(s(u"BerufMailBox"))->setFocus();
        return false;
    }
    if (st.app.online.OnlineFirma.isEmpty()) {
        Prompt p{s(u"Hinweis"), s(u"Es fehlen Angaben zur Firma.") + crlf + s(u"Wollen Sie in das Eingabeformular wechseln?"),
                 Prompt::Buttons::YesNo};
        if (m_ctx.asker.ask(p) != Prompt::Answer::Yes)
            return false;
        select(s(u"btnFirma"));
        // The text is written here although the employer's name is still missing, and the back and
        // forward buttons appear with it.
        MailTexterstellungSub();
        return false;
    }
    return true;
}

// Personal and employer details come from the boxes as they read now, the job and advert details
// from the record. The employer's boxes and the state that `mailTextChecks` tests stay in step
// because `OnlineFirmaPage` keeps each change at once.
OnlineMailInput OnlineBewerbung::mailInput() const
{
    const ProgramState &st = m_ctx.state;
    const Bewerbungsdaten &r = st.record;
    OnlineMailInput in;
    in.vorname = boxText(u"VornameBox");
    in.name = boxText(u"NameBox");
    in.strasse = boxText(u"StrasseBox");
    in.plz = boxText(u"PostleitzahlBox");
    in.ort = boxText(u"WohnortBox");
    in.telefon = boxText(u"TelefonNrBox");
    in.mail = boxText(u"EmailAdresseBox");
    in.firma = boxText(u"FirmaBox");
    in.abteilung = boxText(u"FirmaabteilungBox");
    in.ansprechpartner = boxText(u"FirmaAnredeBox");
    in.firmaStrasse = boxText(u"FirmaStrasseBox");
    in.firmaOrt = boxText(u"FirmaOrtBox");
    in.geschlecht = r.Geschlecht;
    in.beruf = r.Beruf;
    in.stellenAngebot = r.StellenAngebot;
    in.zeitung = r.Zeitung;
    in.quelle = r.Quelle;
    in.artikel = r.Artikel;
    in.anzeigendatum = r.Anzeigendatum;
    in.einleitung = r.Einleitung;
    in.einleitungssatz1 = r.Einleitungssatz1;
    in.einleitungssatz2 = r.Einleitungssatz2;
    in.einleitungssatz = r.Einleitungssatz;
    // Only the value 1 counts as set for these two flags.
    in.pupil = st.SchuelerversionFlag == 1;
    in.internship = st.PraktikumFlag == 1;
    in.keptMailtext = st.online.OnlineMailtext;
    return in;
}

void OnlineBewerbung::MailTexterstellungSub()
{
    buildMailText();
    setVisibleControl(s(u"OnlineBewerbungZurueck"), true);
    setVisibleControl(s(u"OnlineBewerbungWeiter"), true);
}

// Kept apart from `MailTexterstellungSub` so that `runChecks` can refresh the text before a send
// without touching the buttons.
void OnlineBewerbung::buildMailText()
{
    m_text->writeMail(mailInput());
}

} // namespace kd
