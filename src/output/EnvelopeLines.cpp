/*
 * Builds a letter's address lines from the contents of the boxes, gives their vertical positions
 * in the previews and turns them into printed lines for a sheet or an envelope.
 * AdresseAusfuellenSub makes the Lines that printedBlock later reads; chooseLayout picks the
 * Layout that both margins and printedBlock take. The functions keep no state, so the caller holds
 * the previous sender line and passes it back in.
 */
#include "output/EnvelopeLines.h"

namespace kd::EnvelopeLines {

Lines AdresseAusfuellenSub(const Boxes &b, const QString &previousSender)
{
    Lines l;
    if (!b.Vorname.isEmpty() || !b.NName.isEmpty() || !b.Strasse.isEmpty() || !b.Wohnort.isEmpty())
        l.absender = b.Vorname + u' ' + b.NName + u", " + b.Strasse + u", " + b.Postleitzahl + u' ' + b.Wohnort;
    else if (!b.Postleitzahl.isEmpty())
        l.absender = previousSender;
    l.firma = b.Firmenname;
    if (!b.FirmenAbteilung.isEmpty())
        l.abteilung = u"- " + b.FirmenAbteilung + u"- ";
    l.ansprechpartner1 = b.Geschlecht + u' ' + b.AnredeBox;
    l.ansprechpartner2 = b.Geschlecht + u' ' + b.Anrede;
    l.strasse = b.Firmenstrasse;
    l.ort = b.Firmenort;
    return l;
}

std::optional<Placement> ZeilenPlatzierungSub(const QString &Ansprech, bool hasDepartment)
{
    if (Ansprech == u"j") {
        if (hasDepartment)
            return Placement{{260, 480, 640, 800, 960, 1140}, {1080, 1320, 1560, 1800, 2040, 2300}};
        // Without a department its slot is -1 and the lines below close the gap: on the sheet the
        // contact moves up from 800 to 640.
        return Placement{{260, 480, -1, 640, 800, 980}, {1080, 1320, -1, 1560, 1800, 2060}};
    }
    if (Ansprech == u"n" || Ansprech.isEmpty()) {
        if (hasDepartment)
            return Placement{{260, 480, 640, -1, 800, 980}, {1080, 1320, 1560, -1, 1800, 2060}};
        return Placement{{260, 480, -1, -1, 640, 800}, {1080, 1320, -1, -1, 1560, 1820}};
    }
    return std::nullopt;
}

std::optional<Layout> chooseLayout(int AdressblattFlag, int KuvertDirektFlag, bool KuvertDINA4Flag, int KuvertDINA5Flag)
{
    // The sheet is tested first, so it wins when envelope flags are set as well; the int flags
    // count as set at exactly -1.
    if (AdressblattFlag == -1)
        return Layout::Sheet;
    if (KuvertDINA4Flag && KuvertDirektFlag == -1)
        return Layout::EnvelopeA4;
    if (KuvertDirektFlag == -1 && KuvertDINA5Flag == -1)
        return Layout::EnvelopeA5;
    return std::nullopt;
}

LayoutMargins margins(Layout layout)
{
    switch (layout) {
    case Layout::Sheet:
        return {false, 1000, 5, 24};
    case Layout::EnvelopeA4:
        return {true, 6000, 9, 30};
    case Layout::EnvelopeA5:
        return {false, 4000, 6, 30};
    }
    return {};
}

QList<PrintedLine> printedBlock(const Lines &l, const QString &Ansprech, Layout layout)
{
    QList<PrintedLine> block;
    block.append({l.absender, 10, false, true});
    block.append({QString(), 6, false, false});
    block.append({l.firma, 12, false, false});
    if (!l.abteilung.isEmpty())
        block.append({l.abteilung, 12, false, false});
    // Any value but "j" drops the contact, so the block has five to seven lines.
    if (Ansprech == u"j")
        block.append({layout == Layout::Sheet ? l.ansprechpartner1 : l.ansprechpartner2, 12, false, false});
    block.append({l.strasse, 12, false, false});
    block.append({l.ort, 14, true, false});
    return block;
}

} // namespace kd::EnvelopeLines
