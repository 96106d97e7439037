#pragma once

#include <QString>
#include <QStringList>

namespace kd {

struct ProgramState;

// The program state the cover-sheet generator reads, taken from the program's state object
// before each run; the record is read directly. Integer flags keep the program's values.
struct CoverSheetSettings
{
    QString DokumentSchrift = QStringLiteral("arial");
    int SchuelerversionFlag = 0;     // 1: pupil mode
    int PraktikumFlag = 0;           // 1: pupils' internship
    int TextprogrammWordPadFlag = 0; // 1: title lines centred with leading blanks
    int FarbSchema = 0;              // 0 grau .. 4 gelb, 5 individuell
    QStringList schemeEntries;       // the colour-table entries of schemes 0 .. 4
    // The cover sheet's separation style as the output window chose it.
    int DeckblattMitSchattierungFlag = 1;
    int DeckblattMitLinienFlag = 0;
    int DritteSeiteMitSchattierungFlag = 0; // design 2 writes its thin bar only when 1
    // The design the output window shows.
    int DeckblattDesign1Flag = 1;
    int DeckblattDesign2Flag = 0;
    int DeckblattDesign3Flag = 0;

    bool comicFont() const { return DokumentSchrift.compare(u"comic sans ms", Qt::CaseInsensitive) == 0; }

    static CoverSheetSettings fromState(const ProgramState &state);
};

} // namespace kd
