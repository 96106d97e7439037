/*
 * Reads and lists the settings behind the cost lists. values names the texts in the order of the
 * file's record; readOverDefaults reads a file into one object and lays its non-empty values over
 * a second one that still holds the defaults.
 */
#include "management/VerwaltungCfg.h"

namespace kd {

// The order of the calls is the value numbering 1 to 12 in the header. Moving or inserting one
// shifts which field the later values belong to.
void VerwaltungCfg::values(ConfigValues &v)
{
    v.text(Vorname);
    v.text(NName);
    v.text(Finanzamt);
    v.text(Steuernummer);
    v.text(Arbeitsamtnummer);
    v.text(KostenKopien);
    v.text(KostenPassbild);
    v.text(KostenPorto);
    v.text(KostenMappe);
    v.text(SonstigeKosten);
    v.text(SonstigeKostenBezeichnung);
    v.text(KostenKilometerpauschale);
    v.endRecord();
}

VerwaltungCfg VerwaltungCfg::readOverDefaults(const QString &path)
{
    VerwaltungCfg read;
    for (QString *field : {&read.Finanzamt, &read.Steuernummer, &read.Arbeitsamtnummer, &read.KostenKopien,
                           &read.KostenPassbild, &read.KostenPorto, &read.KostenMappe, &read.SonstigeKosten,
                           &read.SonstigeKostenBezeichnung, &read.KostenKilometerpauschale})
        field->clear();
    // Whatever the file holds is taken; what it lacks keeps its default.
    read.read(path);

    VerwaltungCfg out;
    out.Vorname = read.Vorname;
    out.NName = read.NName;
    // A "0" in the file is not empty, so it replaces the default "3"; an empty text leaves the "3"
    // in place.
    const auto over = [](QString &value, const QString &fromFile) {
        if (!fromFile.isEmpty())
            value = fromFile;
    };
    over(out.Finanzamt, read.Finanzamt);
    over(out.Steuernummer, read.Steuernummer);
    over(out.Arbeitsamtnummer, read.Arbeitsamtnummer);
    over(out.KostenKopien, read.KostenKopien);
    over(out.KostenPassbild, read.KostenPassbild);
    over(out.KostenPorto, read.KostenPorto);
    over(out.KostenMappe, read.KostenMappe);
    over(out.SonstigeKosten, read.SonstigeKosten);
    over(out.SonstigeKostenBezeichnung, read.SonstigeKostenBezeichnung);
    over(out.KostenKilometerpauschale, read.KostenKilometerpauschale);
    return out;
}

} // namespace kd
