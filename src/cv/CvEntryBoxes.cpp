#include "cv/CvEntryBoxes.h"

#include "record/FieldTable.h"

#include <QHash>

namespace kd::CvEntryBoxes {

using namespace Qt::StringLiterals;

namespace {

BoxRule box(const QString &name, const QString &field, const QString &anchor, Arrows arrows, bool escape)
{
    BoxRule s;
    s.box = name;
    s.field = field;
    s.anchor = anchor;
    s.arrows = arrows;
    s.escape = escape;
    return s;
}

BoxRule slotBox(Slot slot, const QString &name, const QString &field, const QString &anchor, Arrows arrows,
             bool escape = false)
{
    BoxRule s = box(name, field, anchor, arrows, escape);
    s.slot = slot;
    return s;
}

QList<BoxRule> build()
{
    using A = Arrows;
    QList<BoxRule> list;

    // Basic data.
    const QString hintPhone = QStringLiteral(" Telefonnummer eintragen, wenn Sie diese nennen wollen.");
    const QString hintMobile = QStringLiteral(" Handynummer eintragen, wenn Sie diese nennen wollen.");
    const QString hintMail =
        QStringLiteral(" Sinnvoll anzugeben, da diese Kommunikation bereits von vielen Firmen genutzt wird.");
    const QString hintJob = QStringLiteral(" Bezeichnung des Berufs, für den Sie sich bewerben!");
    const QString hintAge = QStringLiteral(" Alter in Jahren eingeben.");
    for (BoxRule s : {box(u"NameBox"_s, u"NName"_s, u"L1001"_s, A::Both, true), box(u"VornameBox"_s, u"Vorname"_s, u"L1001"_s, A::DownOnly, true),
                   box(u"StrasseBox"_s, u"Strasse"_s, u"L1003"_s, A::Both, true),
                   box(u"PostleitzahlBox"_s, u"Postleitzahl"_s, u"L1003"_s, A::Both, true),
                   box(u"WohnortBox"_s, u"Wohnort"_s, u"L1003"_s, A::Both, true)}) {
        s.clearsStatusLine = true;
        s.hover = Hover::ClearHint;
        if (s.box == u"NameBox")
            s.counting = Counting::NameBox;
        list << s;
    }
    BoxRule phone = box(u"TelefonNrBox"_s, u"TelefonNr"_s, u"L1006"_s, A::Both, true);
    phone.focusHint = hintPhone;
    phone.leavingClearsHint = true;
    phone.hover = Hover::ClearUnlessStanding;
    BoxRule mobile = box(u"HandyBox"_s, u"Handynummer"_s, u"L1006"_s, A::Both, true);
    mobile.focusHint = hintMobile;
    mobile.leavingClearsHint = true;
    BoxRule mail = box(u"EmailAdresseBox"_s, u"EmailAdresse"_s, u""_s, A::Both, true);
    mail.focusHint = hintMail;
    mail.hover = Hover::StandingHint;
    mail.hoverText = hintMail;
    BoxRule job = box(u"BerufBox"_s, u"Beruf"_s, u""_s, A::UpOnly, true);
    job.focusHint = hintJob;
    job.leavingClearsHint = true;
    job.hover = Hover::Hint;
    job.hoverText = hintJob;
    BoxRule age = box(u"AlterBox"_s, u"Alter"_s, u""_s, A::Both, true);
    age.focusHint = hintAge;
    age.leavingClearsHint = true;
    age.hover = Hover::Hint;
    age.hoverText = hintAge;
    list << phone << mobile << mail << job << age;

    // Personal data.
    BoxRule birth = box(u"GeburtsdatumBox"_s, u"Geburtsdatum"_s, u"L1004"_s, A::DownOnly, true);
    birth.counting = Counting::Leben;
    list << birth << box(u"GeburtsortBox"_s, u"Geburtsort"_s, u"L1006"_s, A::Both, true)
         << box(u"StaatsangehBox"_s, u"Staatsangeh"_s, u"L1015"_s, A::UpOnly, true)
         << box(u"KinderBox"_s, u"Kinder"_s, u"L1015"_s, A::None, false)
         << box(u"BerufDerElternBox_0"_s, u"BerufDesVaters"_s, u"L1008"_s, A::None, false)
         << box(u"BerufDerElternBox_1"_s, u"BerufDerMutter"_s, u"L1008"_s, A::None, false);

    // School: A(n) for the school, Q(n) for the qualification.
    list << slotBox(Slot::School, u"SchuleBox"_s, u"Schule#"_s, u"L2#10"_s, A::DownOnly)
         << slotBox(Slot::School, u"OrtSchuleBox"_s, u"OrtSchule#"_s, u"L2#10"_s, A::Both)
         << slotBox(Slot::School, u"SvonBox"_s, u"Svon#"_s, u"L2#10"_s, A::Both)
         << slotBox(Slot::School, u"SbisBox"_s, u"Sbis#"_s, u"L2#10"_s, A::UpOnly)
         << slotBox(Slot::School, u"BezeichnungBox"_s, u"Bezeichnung#"_s, u"L2#20"_s, A::None);

    // Studies: each study has boxes of its own.
    for (int n : {1, 2}) {
        const QString a = n == 1 ? QStringLiteral("L3010") : QStringLiteral("L3110");
        const QString q = n == 1 ? QStringLiteral("L3020") : QStringLiteral("L3120");
        auto study = [&](const QString &name, const QString &field, const QString &anchor, Arrows arrows) {
            BoxRule s;
            s.box = name;
            s.field = field;
            s.anchor = anchor;
            s.arrows = arrows;
            s.escape = true;
            return s;
        };
        BoxRule subject = study(QStringLiteral("Studium%1Box").arg(n), QStringLiteral("Studium%1").arg(n), a, A::DownOnly);
        subject.counting = Counting::StudyPair;
        BoxRule degree = study(QStringLiteral("StudiumAbschluss%1Box").arg(n), QStringLiteral("StudiumAbschluss%1").arg(n), q,
                            A::None);
        // The first degree box has no key release of its own: it previews on each change.
        degree.previewOnChange = n == 1;
        degree.enterStays = n == 2;
        list << subject << study(QStringLiteral("Uni%1Box").arg(n), QStringLiteral("Uni%1").arg(n), a, A::Both)
             << study(QStringLiteral("StOrt%1Box").arg(n), QStringLiteral("StOrt%1").arg(n), a, A::Both)
             << study(QStringLiteral("Stvon%1Box").arg(n), QStringLiteral("Stvon%1").arg(n), a, A::Both)
             << study(n == 1 ? QStringLiteral("StBis1Box") : QStringLiteral("Stbis2Box"), QStringLiteral("Stbis%1").arg(n), a,
                      A::UpOnly)
             << degree;
    }

    // Training: apprenticeships, or internships while step 7 is chosen.
    auto training = [&](const QString &name, const QString &field, const QString &internship, Arrows arrows) {
        BoxRule s = slotBox(Slot::Training, name, field, u"L4#10"_s, arrows);
        s.fieldInternship = internship;
        s.anchorInternship = QStringLiteral("L8#10");
        return s;
    };
    list << training(u"AusbildungBezeichnungBox"_s, u"AusbildungBezeichnung#"_s, u"BerufsPraktikumBezeichnung#"_s, A::DownOnly)
         << training(u"AusbildungsStelleBox"_s, u"Ausbildungsstelle#"_s, u"BerufsPraktikumStelle#"_s, A::None)
         << training(u"AusbildungsOrtBox"_s, u"Ausbildungsort#"_s, u"BerufsPraktikumOrt#"_s, A::None)
         << training(u"AvonBox"_s, u"Avon#"_s, u"BerufsPraktikumVon#"_s, A::None)
         << training(u"AbisBox"_s, u"Abis#"_s, u"BerufsPraktikumBis#"_s, A::None);

    // Jobs with key points and gap period.
    list << slotBox(Slot::Job, u"StelleBox"_s, u"Stelle#"_s, u"L510##"_s, A::DownOnly, true)
         << slotBox(Slot::Job, u"ArbeitsortBox"_s, u"Arbeitsort#"_s, u"L510##"_s, A::Both, true)
         << slotBox(Slot::Job, u"TaetigkeitBox"_s, u"Taetigkeit#"_s, u"L510##"_s, A::Both, true)
         << slotBox(Slot::Job, u"BvonBox"_s, u"Bvon#"_s, u"L510##"_s, A::None, true)
         << slotBox(Slot::Job, u"BbisBox"_s, u"Bbis#"_s, u"L510##"_s, A::None, true)
         << slotBox(Slot::Job, u"Punkt1Box"_s, u"Schwerpunkt1Stelle#"_s, u"L510##"_s, A::None)
         << slotBox(Slot::Job, u"Punkt2Box"_s, u"Schwerpunkt2Stelle#"_s, u"L510##"_s, A::None)
         << slotBox(Slot::Job, u"Punkt3Box"_s, u"Schwerpunkt3Stelle#"_s, u"L510##"_s, A::None)
         << slotBox(Slot::Job, u"ArbeitslosVonBox"_s, u"ArbeitslosVon#"_s, u"LA510##"_s, A::Both)
         << slotBox(Slot::Job, u"ArbeitslosBisBox"_s, u"ArbeitslosBis#"_s, u"LA510##"_s, A::UpOnly);

    // Further training.
    list << slotBox(Slot::FurtherTraining, u"WeiterbildungBox"_s, u"Weiterbildung#"_s, u"L6910"_s, A::DownOnly)
         << slotBox(Slot::FurtherTraining, u"WeiterbildungVonBox"_s, u"Weiterbildungvon#"_s, u"L6910"_s, A::Both)
         << slotBox(Slot::FurtherTraining, u"WeiterbildungBisBox"_s, u"Weiterbildungbis#"_s, u"L6910"_s, A::Both);

    // Service and hobbies.
    BoxRule civil = box(u"ErsatzdienstBox"_s, u"Ersatzdienst"_s, u"L7010"_s, A::DownOnly, true);
    civil.previewOnChange = true;
    BoxRule until = box(u"DienstBisBox"_s, u"DienstBis"_s, u"L7010"_s, A::None, true);
    until.hover = Hover::ClearAndReset;
    list << box(u"WehrOrganisationBox"_s, u"WehrOrganisation"_s, u"L7010"_s, A::DownOnly, true) << civil
         << box(u"DienstvonBox"_s, u"DienstVon"_s, u"L7010"_s, A::DownOnly, true) << until;
    for (int i = 1; i <= 4; ++i)
        list << box(QStringLiteral("FreizeitBox_%1").arg(i), QStringLiteral("Hobby%1").arg(i), u"L9999"_s, A::None, false);
    return list;
}

// Tags whose case differs between slots ("Weiterbildungvon4", "WeiterbildungVon5").
const FieldInfo *fieldIgnoringCase(const QString &tag)
{
    if (const FieldInfo *exact = fieldByTag(tag))
        return exact;
    for (const FieldInfo &info : fieldTable()) {
        if (info.tag.compare(tag, Qt::CaseInsensitive) == 0)
            return &info;
    }
    return nullptr;
}

} // namespace

const QList<BoxRule> &all()
{
    static const QList<BoxRule> list = build();
    return list;
}

const BoxRule *find(const QString &name)
{
    for (const BoxRule &s : all()) {
        if (s.box == name)
            return &s;
    }
    return nullptr;
}

QString Bewerbungsdaten::*textField(const QString &tag)
{
    // Looked up on every keystroke: the table is searched once per tag.
    static QHash<QString, QString Bewerbungsdaten::*> cache;
    const auto it = cache.constFind(tag);
    if (it != cache.constEnd())
        return *it;
    const FieldInfo *info = fieldIgnoringCase(tag);
    QString Bewerbungsdaten::*member = info ? info->text : nullptr;
    cache.insert(tag, member);
    return member;
}

qint16 Bewerbungsdaten::*intField(const QString &tag)
{
    const FieldInfo *info = fieldIgnoringCase(tag);
    return info ? info->integer : nullptr;
}

QString Bewerbungsdaten::*field(const BoxRule &boxRule, int slot, bool internship)
{
    QString tag = internship && !boxRule.fieldInternship.isEmpty() ? boxRule.fieldInternship : boxRule.field;
    return textField(tag.replace(u'#', QString::number(slot)));
}

QString anchor(const BoxRule &boxRule, int slot, bool internship)
{
    QString code = internship && !boxRule.anchorInternship.isEmpty() ? boxRule.anchorInternship : boxRule.anchor;
    code.replace(QStringLiteral("##"), QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0')));
    code.replace(u'#', QString::number(slot - 1));
    return code;
}

int counterChange(Counting counting, int key, bool character, const QString &text, const QString &partnerText,
                  bool fieldEmpty)
{
    if (counting == Counting::None)
        return 0;
    const bool backspace = key == Qt::Key_Backspace;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool escape = key == Qt::Key_Escape;
    const bool typed = character || backspace || escape;
    if (!typed)
        return 0;
    const bool partnerEmpty = counting != Counting::StudyPair || partnerText.isEmpty();
    int change = 0;
    if (text.isEmpty() && partnerEmpty && !backspace && !enter)
        ++change;
    if (text.size() == 1 && backspace && partnerEmpty)
        --change;
    if (escape && fieldEmpty && (counting == Counting::NameBox || counting == Counting::Leben))
        --change;
    return change;
}

} // namespace kd::CvEntryBoxes
