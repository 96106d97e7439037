/*
 * Supplies the profile tests with one well-filled record and the means to compare generated bytes
 * with golden files. A test fills the record, generates from it and hands the bytes to
 * compareGolden, which reads the stored file through readBytes and reports the first difference.
 */
#pragma once

#include "profile/DruckenDritteSeite.h"
#include "record/AtomicFile.h"
#include "record/Bewerbungsdaten.h"
#include "record/Cp1252Codec.h"

#include "TestSupport.h"

#include <QTest>

// A record with every section of the third page filled, some entries long enough to wrap at
// 76 characters of the fixed-width measurer (7600 twips), and text that RTF must escape.
inline kd::Bewerbungsdaten fullProfile()
{
    kd::Bewerbungsdaten r;
    // The braces here and the backslash in Staerke3 are the characters with a meaning of their own
    // in RTF.
    r.Vorname = QStringLiteral("Jörg {Jo}");
    r.NName = QStringLiteral("Muster");
    r.DritteSeiteTitel = QStringLiteral("Persönliches Profil");
    r.AbschlussDritteSeite1 = QStringLiteral("Diplom-Informatiker (FH)");
    r.AbschlussDritteSeite2 = QStringLiteral("Fachinformatiker Anwendungsentwicklung");
    r.WeiterbildungDritteSeite1 = QStringLiteral("Projektmanagement nach PRINCE2");
    // 90 characters, so it does not fit a line of 76 and has to wrap.
    r.WeiterbildungDritteSeite2 =
        QStringLiteral("Zertifizierter Scrum Master mit Schwerpunkt auf agilen Methoden in großen verteilten Teams");
    r.PraktikumDritteSeite1 = QStringLiteral("Rechenzentrum der Stadtwerke Köln");
    r.Branche1 = QStringLiteral("Energieversorgung");
    r.Branche2 = QStringLiteral("Banken");
    r.WettbewerbsKenntnisse = true;
    r.Funktion1 = QStringLiteral("Teamleitung");
    r.Aufgabenbereich1 = QStringLiteral("Entwicklung von Abrechnungssystemen");
    r.Fachwissen1 = QStringLiteral("C++ und Qt");
    r.Fachwissen2 = QStringLiteral("SQL-Datenbanken");
    r.Spezialwissen1 = QStringLiteral("Energiewirtschaftsgesetz");
    r.Sprache1 = QStringLiteral("Englisch");
    r.WerdegangSprache1 = QStringLiteral("f");
    r.Sprache2 = QStringLiteral("Französisch");
    r.WerdegangSprache2 = QStringLiteral("k");
    r.EDVKenntnisse1 = QStringLiteral("MS Office");
    r.EDVKenntnisse1Note = QStringLiteral("f");
    r.EDVKenntnisse2 = QStringLiteral("Linux");
    r.EDVKenntnisse2Note = QStringLiteral("g");
    r.Staerke1 = QStringLiteral("Teamfähigkeit");
    r.Staerke2 = QStringLiteral("Belastbarkeit");
    r.Staerke3 = QStringLiteral("Analytisches Denken \\ strukturiertes Arbeiten");
    r.Hobby1DritteSeite = QStringLiteral("Radfahren");
    r.StellenwechselFlag = kd::optionValue(true);
    r.AufstiegFlag = kd::optionValue(true);
    r.GrundEigeneFormulierung = QStringLiteral("Ich möchte Verantwortung übernehmen.");
    return r;
}

inline QByteArray readBytes(const QString &path)
{
    // A file that cannot be read becomes empty bytes, so a missing golden file shows up as a
    // difference from any output that is not empty.
    return kd::AtomicFile::read(path, kd::test::AnyFileBytes).value_or(QByteArray());
}

// Compares with the golden file; KD_UPDATE_GOLDEN=1 rewrites it (check it again before committing).
inline void compareGolden(const QString &name, const QByteArray &actual)
{
    const QString goldenPath = kd::test::dataPath(QStringLiteral("profile/") + name);
    // After rewriting, the comparison still runs and reads the file back. A failing QVERIFY leaves
    // just this helper; the calling test goes on.
    if (qEnvironmentVariableIntValue("KD_UPDATE_GOLDEN") == 1)
        QVERIFY(kd::AtomicFile::write(goldenPath, actual));
    const QString diff = kd::test::firstDifference(readBytes(goldenPath), actual);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}
