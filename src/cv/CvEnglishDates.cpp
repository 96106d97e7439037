#include "cv/CvEnglishDates.h"

#include "record/DateForms.h"

namespace kd {

namespace {

using B = Bewerbungsdaten;

#define KD_20(f)                                                                                                   \
    &B::f##1, &B::f##2, &B::f##3, &B::f##4, &B::f##5, &B::f##6, &B::f##7, &B::f##8, &B::f##9, &B::f##10, &B::f##11, \
        &B::f##12, &B::f##13, &B::f##14, &B::f##15, &B::f##16, &B::f##17, &B::f##18, &B::f##19, &B::f##20
#define KD_8(f) &B::f##1, &B::f##2, &B::f##3, &B::f##4, &B::f##5, &B::f##6, &B::f##7, &B::f##8
#define KD_4(f) &B::f##1, &B::f##2, &B::f##3, &B::f##4

} // namespace

const QList<QString Bewerbungsdaten::*> &CvEnglishDates::fields()
{
    static const QList<QString Bewerbungsdaten::*> list = {
        KD_20(Bvon), KD_20(Bbis), KD_20(ArbeitslosVon), KD_20(ArbeitslosBis), KD_8(Svon), KD_8(Sbis),
        KD_4(Avon), KD_4(Abis), &B::Stvon1, &B::Stvon2, &B::Stbis1, &B::Stbis2,
        KD_4(Weiterbildungvon), &B::WeiterbildungVon5, &B::Weiterbildungvon6, &B::Weiterbildungvon7,
        &B::Weiterbildungvon8, &B::Weiterbildungvon9, &B::WeiterbildungVon10,
        KD_4(Weiterbildungbis), &B::WeiterbildungBis5, &B::Weiterbildungbis6, &B::Weiterbildungbis7,
        &B::Weiterbildungbis8, &B::Weiterbildungbis9, &B::WeiterbildungBis10,
        &B::DienstVon, &B::DienstBis,
    };
    return list;
}

#undef KD_20
#undef KD_8
#undef KD_4

Bewerbungsdaten CvEnglishDates::englishCopy(const Bewerbungsdaten &record, bool american, const DateForms &forms)
{
    Bewerbungsdaten copy = record;
    for (const auto field : fields()) {
        const QString german = copy.*field;
        // The end of a period that lasts until now is a word of the program, not a date: it has
        // its English form.
        if (german.trimmed().compare(u"heute", Qt::CaseInsensitive) == 0
            || german.trimmed().compare(u"bis heute", Qt::CaseInsensitive) == 0) {
            copy.*field = QStringLiteral("present");
            continue;
        }
        QString unused;
        if (american)
            forms.DatumKonvertierungSub(german, unused, copy.*field);
        else
            forms.DatumKonvertierungSub(german, copy.*field, unused);
    }
    return copy;
}

} // namespace kd
