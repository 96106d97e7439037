/*
 * Maps the name of a wizard control to the code of the letter section it edits. anchor() first
 * looks up the full name in a hash that table() builds on first use, then falls back to the name
 * without its array index. One entry can thus serve a whole option array, while single boxes of an
 * array can still have codes of their own. Names are compared exactly, including case.
 * variantBars() stands apart and gives a fixed order of bar numbers.
 */
#include "letter/LetterWizardAnchors.h"

#include <QHash>
#include <QList>

namespace kd::LetterWizardAnchors {

namespace {

// The control's name without the index of its array ("StelleWichtig_3" -> "StelleWichtig").
QString stem(const QString &control)
{
    // A name without an underscore, or with something other than a number after the last one,
    // comes back whole: "BerufBox" stays "BerufBox", and so does "X_", since an empty text is no
    // number.
    const qsizetype underscore = control.lastIndexOf(u'_');
    if (underscore < 0)
        return control;
    bool number = false;
    control.mid(underscore + 1).toInt(&number);
    return number ? control.left(underscore) : control;
}

const QHash<QString, QString> &table()
{
    // Built by the lambda on the first call and constant from then on, so later lookups share one
    // hash.
    static const QHash<QString, QString> codes = [] {
        QHash<QString, QString> map;
        // Enters one code under several control names. insert() replaces, so a control listed a
        // second time would take the later code.
        const auto add = [&map](const char16_t *code, std::initializer_list<const char16_t *> controls) {
            for (const char16_t *control : controls)
                map.insert(QString::fromUtf16(control), QString::fromUtf16(code));
        };
        add(u"S1010", {u"ModernCheck"});
        add(u"S2010", {u"BerufBox"});
        add(u"S2020", {u"FirmennameBox", u"FirmenstrasseBox", u"LandCombo", u"LandCheck"});
        add(u"S2030", {u"FirmenortBox"});
        add(u"S2040", {u"FirmenabteilungBox", u"HerrOption", u"FrauOption", u"FraeuleinOption",
                       u"ansprechpartnerOptionNein", u"AnsprechpartnerOptionJa"});
        add(u"S2050", {u"AnredeBox"});
        add(u"S3010", {u"StellenangebotOptionJa", u"StellenangebotOptionNein", u"StellenangebotQuelle", u"HomepageOption",
                       u"QuelleBox", u"QuelleArtikelOptionDer", u"QuelleArtikelOptionDem", u"QuelleArtikelOptionDen",
                       u"AnzeigendatumQuelleBox", u"Einleitung1Option", u"Einleitung2Option", u"EinleitungOption",
                       u"Einleitungssatz1Box", u"Einleitungssatz2Box", u"EinleitungssatzBox"});
        add(u"S3080", {u"GehaltOptionJa", u"GehaltOptionNein", u"GehaltBox"});
        add(u"S4110", {u"EignungOptionJa", u"EignungOptionMittel", u"EignungOptionNein"});
        // The boxes of this array lead to two sections, 1 to 4 to S4110 and 5 to 8 to SP1500. They
        // are entered with their index because a single entry for the stem could hold just one
        // code.
        for (int i = 1; i <= 4; ++i)
            map.insert(QStringLiteral("StellenprofilTextBox_%1").arg(i), QStringLiteral("S4110"));
        for (int i = 5; i <= 8; ++i)
            map.insert(QStringLiteral("StellenprofilTextBox_%1").arg(i), QStringLiteral("SP1500"));
        add(u"S9010", {u"JetzigeStelleOptionJa", u"JetzigeStelleOptionNein", u"FreiOptionJa", u"FreiOptionNein",
                       u"ArbeitsbeginnBox", u"FristBox"});
        add(u"S4410", {u"StelleWichtig", u"StelleUnwichtig"});
        add(u"S4210", {u"studiumWichtig", u"StudiumUnwichtig", u"AusbildungWichtig", u"AusbildungUnwichtig"});
        add(u"S8110", {u"BerufsPraktikumWichtig", u"BerufsPraktikumUnwichtig"});
        add(u"S4510", {u"WeiterbildungWichtig", u"WeiterbildungUnwichtig", u"AufgabeBox", u"GebietBox", u"BereichBox"});
        add(u"S5010", {u"Sprache1Box", u"Sprache2Box", u"Sprache3Box", u"Sprache4Box", u"WerdegangSpracheOptionGrund",
                       u"WerdegangSpracheOptionGut", u"WerdegangSpracheOptionFliessend"});
        add(u"S6010", {u"SonstigeKenntnisseBox"});
        add(u"S7010", {u"AuftretenJa", u"AuftretenNein", u"DurchsetzungJa", u"DurchsetzungNein", u"VerhandlungJa",
                       u"VerhandlungNein"});
        add(u"S7020", {u"UmgangsformenJa", u"UmgangsformenNein"});
        add(u"S7090", {u"EigenverantwortungJa", u"EigenverantwortungNein", u"EngagementJa", u"EngagementNein",
                       u"FlexibilitaetJa", u"FlexibilitaetNein", u"GeschickJa", u"GeschickNein", u"ZuverlaessigkeitJa",
                       u"ZuverlaessigkeitNein"});
        add(u"S8011", {u"DienstreisenOptionJa", u"DienstreisenOptionNein", u"DienstreisenBereitOptionJa",
                       u"DienstreisenBereitOptionNein", u"UmzugOptionJa", u"UmzugOptionNein", u"UmzugBereitJaOption",
                       u"UmzugBereitNeinOption"});
        add(u"S10010", {u"GrundOption", u"BegruendungBox"});
        add(u"S8010", {u"FuehrerscheinOptionJa", u"FuehrerscheinOptionNein", u"FuehrerscheinKlasseBox"});
        add(u"S11010", {u"VertraulichOptionJa", u"VertraulichOptionNein"});
        add(u"S12010", {u"CheckAnschreiben"});
        add(u"S12020", {u"CheckLebenslauf", u"Anlage1Box"});
        add(u"S12030", {u"Anlage2Box"});
        add(u"S12040", {u"Anlage3Box"});
        add(u"S12050", {u"Anlage4Box", u"AnlagenOrtOption"});
        return map;
    }();
    return codes;
}

} // namespace

QString anchor(const QString &control)
{
    const QHash<QString, QString> &codes = table();
    const auto exact = codes.constFind(control);
    // The exact match has to come first: "StellenprofilTextBox_6" finds SP1500 here, whereas
    // "GrundOption_9" misses and is then found as "GrundOption" with S10010.
    if (exact != codes.constEnd())
        return *exact;
    return codes.value(stem(control));
}

const QList<int> &variantBars()
{
    // A bar's number is not its position: 3, the salary, stands before 2, the start of work, and
    // 31 and 32 for the career come before 4.
    static const QList<int> list = {0, 1, 3, 2, 31, 32, 4, 5, 6, 7, 8, 9, 10};
    return list;
}

} // namespace kd::LetterWizardAnchors
