#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace kd {

// The envelope window's address lines without its widgets: the line builder of the two
// previews, their placement, and what each printed layout writes.
namespace EnvelopeLines {

struct Boxes
{
    QString Vorname, NName, Strasse, Postleitzahl, Wohnort;
    QString Firmenname, FirmenAbteilung, Firmenstrasse, Firmenort;
    QString Ansprech;   // "j" / "n"
    QString Geschlecht; // "Herr", "Frau", "Fräulein"
    QString AnredeBox;  // the contact's name as the box shows it
    QString Anrede;     // the contact's name in the record
};

struct Lines
{
    QString absender;
    QString firma;
    QString abteilung;
    QString ansprechpartner1; // sheet
    QString ansprechpartner2; // envelope
    QString strasse;
    QString ort;
};

// `AdresseAusfuellenSub`. The sender line is built when any of first name, surname, street and
// town is set; when all four and the postcode are empty it is emptied, so no old sender is
// printed; a postcode alone keeps the line as it was.
Lines AdresseAusfuellenSub(const Boxes &boxes, const QString &previousSender);

// `ZeilenPlatzierungSub`: the top (twips from the top of the preview) of the lines sender,
// company, department, contact, street, town; -1 for a hidden line. Nothing for an `Ansprech`
// that is neither "j", "n" nor empty (the placement stays).
struct Placement
{
    std::array<int, 6> sheet;
    std::array<int, 6> envelope;
};
std::optional<Placement> ZeilenPlatzierungSub(const QString &Ansprech, bool hasDepartment);

enum class Layout { Sheet, EnvelopeA4, EnvelopeA5 };

// The layout that a print uses; nothing when no preview was chosen.
std::optional<Layout> chooseLayout(int AdressblattFlag, int KuvertDirektFlag, bool KuvertDINA4Flag,
                                   int KuvertDINA5Flag);

struct LayoutMargins
{
    bool landscape = false;
    int leftMarginTwips = 0;
    int emptyLines = 0;
    int emptyLinePoints = 0;
};
// Orientation, left margin and the empty lines before the sender of a layout.
LayoutMargins margins(Layout layout);

struct PrintedLine
{
    QString text;
    int points = 12;
    bool bold = false;
    bool underline = false;
};
// The block after the empty lines, one entry per printed line.
QList<PrintedLine> printedBlock(const Lines &lines, const QString &Ansprech, Layout layout);

} // namespace EnvelopeLines

} // namespace kd
