/*
 * Keeps one constant table that pairs each text key with its name, its English and its German
 * wording, and answers lookups from it. A key doubles as an array index, so the table must stay in
 * the order of the enumeration. A text can be reached in two ways: text() reads the object's own
 * copy, which is empty until EnglischeMeldungenSub() fills it under "EN", while message() tests
 * the language at each call and reads the constant table, so it needs no earlier fill.
 */
#include "session/InterfaceLanguage.h"

namespace kd {

namespace {

// Holds pointers to string literals, so an entry owns nothing and its texts last as long as the
// program.
struct Entry
{
    // Repeats the entry's position as a value, so that entry() can compare the two.
    LanguageText key;
    const char16_t *name;
    const char16_t *english;
    const char16_t *german; // empty where the window supplies its own text
};

// The empty u"" in front of #key turns the joined literal into UTF-16, as # alone yields a narrow
// string. KD_ENTRY(EnglischTitelFehler, ...) thus stores the key and the name
// u"EnglischTitelFehler". Renaming an enumerator therefore also changes the name that byName()
// accepts.
#define KD_ENTRY(key, english, german) {LanguageText::key, u"" #key, english, german}

// In the order of the enumeration; checked once at first use.
const Entry kEntries[] = {
    KD_ENTRY(EnglischTitelLebenslauf0, u"CV - Basic data", u"Lebenslauf - Grunddaten"),
    KD_ENTRY(EnglischTitelLebenslauf1, u"CV - Personal data", u"Lebenslauf - Persönliche Daten"),
    KD_ENTRY(EnglischTitelLebenslauf2, u"CV - School education", u"Lebenslauf - Schulbildung"),
    KD_ENTRY(EnglischTitelLebenslauf3, u"CV - Study", u"Lebenslauf  - Studium"),
    KD_ENTRY(EnglischTitelLebenslauf4, u"CV - Apprenticeship", u"Lebenslauf - Ausbildung"),
    KD_ENTRY(EnglischTitelLebenslauf5, u"CV - Professional tasks", u"Lebenslauf - Berufstätigkeit"),
    KD_ENTRY(EnglischTitelLebenslauf6, u"CV - Training", u"Lebenslauf - Weiterbildung"),
    KD_ENTRY(EnglischTitelLebenslauf8, u"CV - Military-/Community service", u"Lebenslauf - Wehr-/Ersatzdienst"),
    KD_ENTRY(EnglischTitelLebenslauf9, u"CV - Hobbies and other interests", u"Lebenslauf - Hobbys/Interessen"),
    KD_ENTRY(EnglischVorschauText, u"forecast of text", u""),
    KD_ENTRY(EnglischHinweisGeburtsdatum1,
             u"The data you entered are probably not realistic.\r\n"
             u"For the software to work correctly and to write sensible texts\r\n"
             u"we recommend entering true data in all fields.\r\n\r\n"
             u"Do you want to go back to the basic data?",
             u"Die eingegebenen Daten sind vermutlich nicht realistisch.\r\n"
             u"Zur korrekten Funktion der Software und sinnvollen Texterstellung\r\n"
             u"wird empfohlen, richtige Daten in alle Felder einzugeben.\r\n\r\n"
             u"Wollen Sie zurück zu den Grunddaten?"),
    KD_ENTRY(EnglischHinweisGeburtsdatum2,
             u"The data you entered are probably not realistic.\r\n"
             u"For the software to work correctly and to write sensible texts\r\n"
             u"we recommend entering true data in all fields.\r\n\r\n"
             u"Please be sure to enter your target occupation as well!\r\n\r\n"
             u"Do you want to go back to the basic data?",
             u"Die eingegebenen Daten sind vermutlich nicht realistisch.\r\n"
             u"Zur korrekten Funktion der Software und sinnvollen Texterstellung\r\n"
             u"wird empfohlen, richtige Daten in alle Felder einzugeben.\r\n\r\n"
             u"Bitte geben Sie auf jeden Fall auch Ihren Ziel-Beruf ein!\r\n\r\n"
             u"Wollen Sie zurück zu den Grunddaten?"),
    KD_ENTRY(EnglischHinweisGeburtsdatum3,
             u"Not all necessary data have been entered.\r\n"
             u"For the software to work correctly and to write sensible texts\r\n"
             u"we recommend filling in all fields that apply.\r\n\r\n"
             u"Do you want to go back to the basic data?",
             u"Es wurden nicht alle notwendigen Daten eingegeben.\r\n"
             u"Zur korrekten Funktion der Software und sinnvollen Texterstellung\r\n"
             u"wird empfohlen, alle zutreffenden Felder einzugeben.\r\n\r\n"
             u"Wollen Sie zurück zu den Grunddaten?"),
    KD_ENTRY(TextBitteZahlEingeben, u"please input a number", u"Bitte Zahl eingeben!"),
    KD_ENTRY(EnglischMeldungBenutzer, u"Sorry, no more than 5 users can be defined.",
             u"Es können leider nur 5 Benutzer definiert werden."),
    KD_ENTRY(EnglischTitelAnschreiben0, u"Cover letter - Company address", u"Anschreiben - Firmenadresse"),
    KD_ENTRY(EnglischTitelAnschreiben1, u"Cover letter - Job offer", u"Anschreiben - Stellenangebot"),
    KD_ENTRY(EnglischTitelAnschreiben2, u"Cover letter - Start of work", u"Anschreiben - Arbeitsbeginn"),
    KD_ENTRY(EnglischTitelAnschreiben3, u"Cover letter - Career", u"Anschreiben - Werdegang"),
    KD_ENTRY(EnglischTitelAnschreiben4, u"Cover letter - Foreign languages", u"Anschreiben - Fremdsprachen"),
    KD_ENTRY(EnglischTitelAnschreiben5, u"Cover letter - Other knowledge", u"Anschreiben - Sonstige Kenntnisse"),
    KD_ENTRY(EnglischTitelAnschreiben6, u"Cover letter - Personal qualities", u"Anschreiben - Eigenschaften"),
    KD_ENTRY(EnglischTitelAnschreiben7, u"Cover letter - Business trips", u"Anschreiben - Dienstreise"),
    KD_ENTRY(EnglischTitelAnschreiben8, u"Cover letter - Reason for applying", u"Anschreiben - Bewerbungsgrund"),
    KD_ENTRY(EnglischTitelAnschreiben9, u"Cover letter - Miscellaneous", u"Anschreiben - Sonstiges"),
    KD_ENTRY(EnglischMeldungAnschreiben,
             u"Important entries of the CV are missing.\r\n"
             u"A sensible cover letter cannot be written!\r\n\r\n"
             u"Do you want to go to the data entry of the CV?",
             u"Es fehlen wichtige Daten-Eingaben aus dem Lebenslauf.\r\n"
             u"Eine sinnvolle Erstellung des Anschreibens ist nicht möglich!\r\n\r\n"
             u"Wollen Sie zum Lebenslauf zur Daten-Eingabe wechseln?"),
    KD_ENTRY(EnglischFrageSpeichern, u"      Do you want to save the current file?",
             u"      Wollen Sie die aktuelle Datei speichern?"),
    KD_ENTRY(EnglischMeldungRTFDatei,
             u"This is not a KARVOLINDEXAMORA file but a text file!\r\n"
             u"Please use the function ''Open application with text file''\r\n"
             u"in the menu ''File''",
             u"Dies ist keine KARVOLINDEXAMORA-Datei, sondern eine Textdatei!\r\n"
             u"Bitte verwenden Sie hierfür die Funktion ''Bewerbung mit Textdatei öffnen''\r\n"
             u"im Menüpunkt ''Datei''"),
    KD_ENTRY(EnglischMeldungDateiFehlt, u"The file cannot be found!", u""),
    KD_ENTRY(EnglischMeldungKeineDatei, u"Not a KARVOLINDEXAMORA file!", u"Keine KARVOLINDEXAMORA-Datei!"),
    KD_ENTRY(EnglischMeldungSchuelerDaten,
             u"These data were not made for the TOVEK version.\r\n"
             u"The matching job type has already been set again.\r\n\r\n"
             u"For the pupils' version please start a new application and then choose the job type!",
             u"Diese Daten wurden nicht für die TOVEK-Version erstellt.\r\n"
             u"Es wurde bereits wieder der passende Berufstyp eingestellt.\r\n\r\n"
             u"Zur Schülerversion bitte eine neue Bewerbung starten und dann Berufstyp wählen!"),
    KD_ENTRY(EnglischMeldungKeineGrunddaten, u"No basic data have been saved for this user yet.", u""),
    KD_ENTRY(EnglischTitelDateiFehler, u"File error!", u"Datei-Fehler!"),
    KD_ENTRY(EnglischTitelFehler, u"Error!", u"Fehler!"),
    KD_ENTRY(ChronologieHinweisText, u"Please check the chronological order of your entries.", u""),
    KD_ENTRY(ChronologieHinweisTitel, u"Note", u""),
    KD_ENTRY(EnglischFehlerText, u"An error occurred while the CV was being written.", u""),
    KD_ENTRY(EnglischFehlerTitel, u"Error", u""),
    KD_ENTRY(TextprogrammFehltTextEnglisch,
             u"No word processor has been chosen.\r\nPlease choose one under 'Options'.", u""),
    KD_ENTRY(TextprogrammFehltTitelEnglisch, u"Note", u""),
    KD_ENTRY(TextausgabeFehlerTextEnglisch,
             u"Possible remedies:\r\n\r\n"
             u"- an earlier text output is still open ... please close it!\r\n"
             u"- choose another word processor under 'Options'!",
             u"Möglichkeiten zur Fehlerbehebung:\r\n\r\n"
             u"- eine frühere Textausgabe ist noch geöffnet ... bitte schließen!\r\n"
             u"- unter 'Optionen' ein anderes Textprogramm wählen!"),
    KD_ENTRY(TextausgabeFehlerTitelEnglisch, u"Error in text output", u"Fehler bei der Textausgabe"),
};

#undef KD_ENTRY

// A missing or surplus entry stops the build, but two swapped entries pass here and are left to
// the assertion in entry(). The count is taken from the last enumerator, so a text added behind
// TextausgabeFehlerTitelEnglisch needs LanguageTextCount to name the new last one.
static_assert(std::size(kEntries) == LanguageTextCount, "one entry per text");

// Finds an entry by position without a range check, so the key must be a real enumerator. The
// position isn't the number in the name: there is no EnglischTitelLebenslauf7, so
// EnglischTitelLebenslauf8 is at index 7 and EnglischVorschauText at index 9.
const Entry &entry(LanguageText key)
{
    const Entry &e = kEntries[int(key)];
    // Catches an entry out of order, but only in builds where Q_ASSERT is active; elsewhere the
    // lookup would quietly return another key's texts.
    Q_ASSERT(e.key == key);
    return e;
}

} // namespace

// Only stores the code. Even with "EN" the table stays empty until one of the two filling methods
// is called.
InterfaceLanguage::InterfaceLanguage(const QString &eingabeSprache)
    : m_eingabeSprache(eingabeSprache)
{
}

void InterfaceLanguage::SpracheEinstellenSub()
{
    EnglischeMeldungenSub();
}

void InterfaceLanguage::EnglischeMeldungenSub()
{
    // The comparison is exact, so "en" fills nothing. Entries from an earlier fill stay as they
    // are when the language has changed since.
    if (m_eingabeSprache != u"EN")
        return;
    // Each value is stored under the entry's own key, not under a loop counter, so this step
    // doesn't depend on the table's order.
    for (const Entry &e : kEntries)
        m_table[int(e.key)] = QString::fromUtf16(e.english);
}

// Ignores the current language: the result depends only on whether the table has been filled
// before.
QString InterfaceLanguage::text(LanguageText key) const
{
    return m_table[int(key)];
}

// Decides by the language at the time of the call, so a change takes effect at once and without a
// refill. With "EN" the caller's German text is ignored; with "DE", an empty or an unknown code it
// is returned unchanged.
QString InterfaceLanguage::message(LanguageText key, const QString &german) const
{
    return englishCaptions() ? englishValue(key) : german;
}

// Suits only entries with a stored German text. For ChronologieHinweisTitel it gives "Note" under
// "EN" but an empty text under "DE", so a window showing that title must pass its own German
// wording to the other overload.
QString InterfaceLanguage::message(LanguageText key) const
{
    return message(key, germanOriginal(key));
}

// Gives the enumerator's spelling, which byName() turns back into the same key.
QString InterfaceLanguage::name(LanguageText key)
{
    return QString::fromUtf16(entry(key).name);
}

// Compares the names one after another, whole and case-sensitive: "EnglischTitelFehler" finds its
// key, while "englischtitelfehler" or an empty name runs through to the end and gives nullopt.
std::optional<LanguageText> InterfaceLanguage::byName(QStringView name)
{
    for (const Entry &e : kEntries) {
        if (name == QStringView(e.name))
            return e.key;
    }
    return std::nullopt;
}

// Reads the constant table, so it gives the English text in any interface language and before any
// fill.
QString InterfaceLanguage::englishValue(LanguageText key)
{
    return QString::fromUtf16(entry(key).english);
}

QString InterfaceLanguage::germanOriginal(LanguageText key)
{
    return QString::fromUtf16(entry(key).german);
}

QList<LanguageText> InterfaceLanguage::allTexts()
{
    // Built anew at each call, in table order, so the caller may change its list freely.
    QList<LanguageText> keys;
    for (const Entry &e : kEntries)
        keys.append(e.key);
    return keys;
}

} // namespace kd
