/*
 * Supplies an editor window with its toolbar, menus, zoom steps and font sizes as plain data,
 * along with small text helpers for keys, names and one question. The tables are built on their
 * first call and then handed out by constant reference, so callers share one copy that lives until
 * the program ends. Four small builders fill the fields of each entry, which couples a key with an
 * action and, for editor commands, a number. The toolbar and the menus repeat the same numbers for
 * the same command, so a changed number has to be changed in both.
 */
#include "output/EditorCommandTable.h"

namespace kd::EditorCommandTable {

namespace {

using A = Action;

// For entries carried out by number: the action is fixed to Command and `id` tells which one. The
// caption stays empty.
Key cmd(const char16_t *key, const char16_t *tooltip, int id, bool toggle = false)
{
    return {QString::fromUtf16(key), QString(), QString::fromUtf16(tooltip), A::Command, id, toggle, false};
}

// For entries whose action says everything by itself, so the number is 0.
Key act(const char16_t *key, const char16_t *tooltip, Action action)
{
    return {QString::fromUtf16(key), QString(), QString::fromUtf16(tooltip), action, 0, false, false};
}

// Caption comes before key here, while cmd() and act() begin with the key. Both are plain
// character pointers, so swapped arguments would compile without a warning. The toggle flag is
// false for each entry made this way, even where the caption says "ein/aus".
Key item(const char16_t *caption, const char16_t *key, Action action, int id = 0)
{
    return {QString::fromUtf16(key), QString::fromUtf16(caption), QString(), action, id, false, false};
}

// Each separator gets a key of its own, so that it can be told apart from the others like a normal
// entry.
Key separator(const char16_t *key)
{
    return {QString::fromUtf16(key), QStringLiteral("-------------------------"), QString(), A::Separator, 0, false,
            false};
}

} // namespace

const QList<Key> &toolbar()
{
    // The function literal runs once and lets the list be adjusted before it becomes constant.
    static const QList<Key> keys = [] {
        QList<Key> k = {
            act(u"btnNeu", u"Ursprüngliche Seite ohne Änderungen öffnen", A::Reload),
            act(u"btnÖffnen", u"Früheren Bewerbungstext öffnen", A::Open),
            act(u"btnSpeichern", u"Bewerbungstext speichern", A::Save),
            act(u"btnDrucken", u"Drucken", A::Print),
            cmd(u"btnAusschneiden", u"Ausschneiden", 628),
            cmd(u"btnKopieren", u"Kopieren", 629),
            cmd(u"btnEinfügen", u"Einfügen", 630),
            cmd(u"btnUndo", u"Zurück", 638),
            cmd(u"btnRedo", u"Wiederholen", 747),
            act(u"btnZoom", u"Zoom", A::Zoom),
            cmd(u"btnSchriftarten", u"Schriftart ändern", 655),
            {QStringLiteral("btnSchriftgröße"), QStringLiteral("11"), QStringLiteral("Schriftgröße ändern"), A::None, 0,
             false, true},
            cmd(u"btnFett", u"Schrift fett", 648, true),
            cmd(u"btnKursiv", u"Schrift kursiv", 650, true),
            cmd(u"btnUnterstrichen", u"Schrift unterstrichen", 649, true),
            cmd(u"btnLinks", u"linksbündig", 656),
            cmd(u"btnMittig", u"mittig", 657),
            cmd(u"btnRechts", u"rechtsbündig", 658),
            cmd(u"btnBlock", u"Blockschrift", 663),
            cmd(u"btnNummerierung", u"Aufzählung mit Zahlen", 748),
            cmd(u"btnBullits", u"Aufzählung mit Punkten", 729),
            act(u"btnEinzug", u"Einzug vergrößern", A::Indent),
            act(u"btnEinzugzurück", u"Einzug verkleinern", A::Outdent),
            cmd(u"btnHintergrundfarbe", u"Hintergrundfarbe", 711),
            cmd(u"btnSchriftfarbe", u"Schriftfarbe", 654),
            {QStringLiteral("btnSteuerzeichen"), QString(), QString(), A::FormattingMarks, 692, true, false},
        };
        // Index 10 is "btnSchriftarten", counted from 0. The access goes by position, so an entry
        // inserted or removed above it would send the caption and the hidden flag to another
        // button.
        k[10].text = QStringLiteral("Schriftart");
        k[10].hidden = true;
        return k;
    }();
    return keys;
}

const QList<Menu> &menus()
{
    // The blanks in front of the titles are part of the text. Commands found in the toolbar too
    // carry the same number here, for example 628 for both "btnAusschneiden" and
    // "popAusschneiden", while the keys differ by their prefix.
    static const QList<Menu> list = {
        {QStringLiteral("   Datei"),
         {item(u"Neue Bewerbung", u"popNeu", A::Reload), item(u"Früheren Bewerbungstext öffnen", u"popÖffnen", A::Open),
          item(u"Bewerbungstext speichern", u"popSpeichern", A::Save),
          item(u"Bewerbungstext speichern unter", u"popSpeichernUnter", A::SaveAs),
          item(u"Bewerbungstext als PDF speichern", u"popSpeichernPDF", A::SaveAsPdf), separator(u"popStrich1"),
          item(u"Seiteneinrichtung", u"popSeiteneinrichtung", A::Command, 644),
          item(u"Druckereinstellung", u"popDruckereinstellung", A::Command, 645), separator(u"popStrich2"),
          item(u"Vorschau", u"popVorschau", A::Command, 717), item(u"Drucken", u"popDrucken", A::Print)}},
        {QStringLiteral("    Bearbeiten "),
         {item(u"Rückgängig", u"popRückgängig", A::Command, 638),
          item(u"Wiederherstellen", u"popWiederherstellen", A::Command, 747), separator(u"popStrich3"),
          item(u"Kopieren", u"popKopieren", A::Command, 629), item(u"Ausschneiden", u"popAusschneiden", A::Command, 628),
          item(u"Einfügen", u"popEinfügen", A::Command, 630), separator(u"popStrich4"),
          item(u"Alles markieren", u"popMarkieren", A::Command, 625)}},
        {QStringLiteral("    Format"),
         {item(u"Schriftart", u"popSchriftart", A::Command, 655), separator(u"popStrich5"),
          item(u"fett ein/aus", u"popFett", A::Command, 648),
          item(u"unterstrichen ein/aus", u"popUnterstrichen", A::Command, 649),
          item(u"doppelt unterstrichen ein/aus", u"popDoppeltunterstrichen", A::Command, 688),
          item(u"kursiv ein/aus", u"popKursiv", A::Command, 650),
          item(u"durchgestrichen ein/aus", u"popDurchgestrichen", A::Command, 651), separator(u"popStrich6"),
          item(u"Schriftfarbe", u"popSchriftfarbe", A::Command, 654),
          item(u"Schrifthintergrund", u"popSchrifthintergrund", A::Command, 711), separator(u"popStrich7"),
          item(u"Seitenumbruch", u"popSeitenumbruch", A::Command, 773)}},
        {QStringLiteral("    Ausrichtung"),
         {item(u"links ein/aus", u"popLinks", A::Command, 656), item(u"zentrisch ein/aus", u"popZentrisch", A::Command, 657),
          item(u"rechts ein/aus", u"popRechts", A::Command, 658)}},
        {QStringLiteral("    Einfügen "),
         {item(u"Bild einfügen", u"popBild", A::Command, 632), separator(u"popStrich8"),
          item(u"Aufzählung Punkte", u"popAufzählungpunkte", A::Command, 729),
          item(u"Aufzählung Nummer", u"popAufzählungnummer", A::Command, 748), separator(u"popStrich9"),
          item(u"Kopfzeile", u"popKopfzeile", A::Header), item(u"Fußzeile", u"popFußzeile", A::Footer),
          item(u"Fußzeite mit Seitenzahl", u"popSeitenzahl", A::PageNumberFooter), separator(u"popStrich10"),
          item(u"Kopfzeile löschen", u"popKopfzeileLöschen", A::None),
          item(u"Fußzeile löschen", u"popFußzeileLöschen", A::None)}},
        {QStringLiteral("     Extras"),
         {item(u"Suchen", u"popSuchen", A::Command, 633), item(u"Ersetzen", u"popErsetzen", A::Command, 636),
          separator(u"popStrich11"), item(u"Steuerzeichen ein/aus", u"popSteuerzeichen", A::FormattingMarks, 692),
          separator(u"popStrich12"),
          item(u"Text mit Ihrem Standardprogramm öffnen", u"popStandardprogramm", A::WordProcessor)}},
    };
    return list;
}

const QList<QPair<QString, int>> &zoomSteps()
{
    // The number is stored beside the key, so nobody has to read the percentage out of "pop150".
    // The steps run from the largest to the smallest.
    static const QList<QPair<QString, int>> steps = {
        {QStringLiteral("pop200"), 200}, {QStringLiteral("pop150"), 150}, {QStringLiteral("pop100"), 100},
        {QStringLiteral("pop90"), 90},   {QStringLiteral("pop80"), 80},   {QStringLiteral("pop70"), 70},
        {QStringLiteral("pop60"), 60},   {QStringLiteral("pop50"), 50},   {QStringLiteral("pop40"), 40},
    };
    return steps;
}

const QStringList &fontSizes()
{
    // The sizes go up by 1 to 12, by 2 to 28 and by 4 to 40. They are texts, like the "11" the
    // toolbar's size entry starts with.
    static const QStringList sizes = {u"6"_qs,  u"7"_qs,  u"8"_qs,  u"9"_qs,  u"10"_qs, u"11"_qs,
                                      u"12"_qs, u"14"_qs, u"16"_qs, u"18"_qs, u"20"_qs, u"22"_qs,
                                      u"24"_qs, u"26"_qs, u"28"_qs, u"32"_qs, u"36"_qs, u"40"_qs};
    return sizes;
}

QStringList pressedStyleKeys(int style)
{
    // Zero means no style. A value above 7 is refused as a whole instead of being masked: 10 gives
    // an empty list although its bit for bold is set.
    if (style < 1 || style > 7)
        return {};
    QStringList keys;
    // The bits are 1 for underlined, 2 for bold and 4 for italic, so 6 gives "btnFett" and
    // "btnKursiv". The names must equal the toolbar's keys, or the buttons would not be found by
    // them.
    if (style & 2)
        keys << QStringLiteral("btnFett");
    if (style & 4)
        keys << QStringLiteral("btnKursiv");
    if (style & 1)
        keys << QStringLiteral("btnUnterstrichen");
    return keys;
}

QString reloadQuestion(bool fromMenu)
{
    return QStringLiteral("Mit diesem Befehl wird der ursprüngliche Text wieder geladen.\r\n")
           + (fromMenu ? QStringLiteral("Ihre bisherigen individuellen Textänderungen werden gelöscht.")
                       : QStringLiteral("Ihre bisherigen individuellen Textänderungen werden gelöscht. "))
           + QStringLiteral("Soll der ursprüngliche Lebenslauf geladen werden?");
}

QStringList fontNames(const QStringList &systemFonts)
{
    QStringList names;
    for (const QString &name : systemFonts) {
        // Windows lists fonts for vertical writing a second time under a name that begins with
        // "@"; these are left out. The order of the others is kept.
        if (!name.startsWith(u'@'))
            names << name;
    }
    return names;
}

QString objectName(const QString &key)
{
    // Works on a copy, as replace() changes the string in place.
    QString name = key;
    // Turns a key into plain ASCII as far as German letters go: "btnÖffnen" becomes "btnOeffnen"
    // and "btnSchriftgröße" becomes "btnSchriftgroesse". The order of the steps does not matter,
    // because no replacement produces a letter that another one looks for. Two keys that differ
    // only in "ö" and "oe" would end up with the same name.
    name.replace(u"ä"_qs, u"ae"_qs).replace(u"ö"_qs, u"oe"_qs).replace(u"ü"_qs, u"ue"_qs);
    name.replace(u"Ä"_qs, u"Ae"_qs).replace(u"Ö"_qs, u"Oe"_qs).replace(u"Ü"_qs, u"Ue"_qs).replace(u"ß"_qs, u"ss"_qs);
    return name;
}

QString properCase(const QString &name)
{
    // Everything is lowered first, so capitals inside a word are lost.
    QString result = name.toLower();
    bool start = true;
    for (QChar &c : result) {
        if (start && c.isLetter())
            c = c.toUpper();
        // Only white space opens a new word. "ABC-DEF GHI" becomes "Abc-def Ghi", and a word that
        // begins with a bracket or a digit stays in small letters.
        start = c.isSpace();
    }
    return result;
}

} // namespace kd::EditorCommandTable
