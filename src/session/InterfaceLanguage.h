#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace kd {

// The texts of the English message table, named as the windows know them.
enum class LanguageText {
    EnglischTitelLebenslauf0,
    EnglischTitelLebenslauf1,
    EnglischTitelLebenslauf2,
    EnglischTitelLebenslauf3,
    EnglischTitelLebenslauf4,
    EnglischTitelLebenslauf5,
    EnglischTitelLebenslauf6,
    EnglischTitelLebenslauf8,
    EnglischTitelLebenslauf9,
    EnglischVorschauText,
    EnglischHinweisGeburtsdatum1,
    EnglischHinweisGeburtsdatum2,
    EnglischHinweisGeburtsdatum3,
    TextBitteZahlEingeben,
    EnglischMeldungBenutzer,
    EnglischTitelAnschreiben0,
    EnglischTitelAnschreiben1,
    EnglischTitelAnschreiben2,
    EnglischTitelAnschreiben3,
    EnglischTitelAnschreiben4,
    EnglischTitelAnschreiben5,
    EnglischTitelAnschreiben6,
    EnglischTitelAnschreiben7,
    EnglischTitelAnschreiben8,
    EnglischTitelAnschreiben9,
    EnglischMeldungAnschreiben,
    EnglischFrageSpeichern,
    EnglischMeldungRTFDatei,
    EnglischMeldungDateiFehlt,
    EnglischMeldungKeineDatei,
    EnglischMeldungSchuelerDaten,
    EnglischMeldungKeineGrunddaten,
    EnglischTitelDateiFehler,
    EnglischTitelFehler,
    ChronologieHinweisText,
    ChronologieHinweisTitel,
    EnglischFehlerText,
    EnglischFehlerTitel,
    TextprogrammFehltTextEnglisch,
    TextprogrammFehltTitelEnglisch,
    TextausgabeFehlerTextEnglisch,
    TextausgabeFehlerTitelEnglisch,
};
inline constexpr int LanguageTextCount = int(LanguageText::TextausgabeFehlerTitelEnglisch) + 1;

// The interface language `EingabeSprache` ("DE" German, "EN" English) and the English message
// table that the windows show instead of their German messages and titles.
class InterfaceLanguage
{
public:
    explicit InterfaceLanguage(const QString &eingabeSprache = QString());

    QString EingabeSprache() const { return m_eingabeSprache; }
    void setEingabeSprache(const QString &language) { m_eingabeSprache = language; }

    // English captions are set only for "EN".
    bool englishCaptions() const { return m_eingabeSprache == u"EN"; }
    // Hover hints and the German-only features show for "DE" and before the language is set.
    bool germanFeatures() const { return m_eingabeSprache.isEmpty() || m_eingabeSprache == u"DE"; }

    // The first call of every window's load: applies the language by filling the table.
    void SpracheEinstellenSub();
    // Fills every table entry with its English value when the language is "EN"; otherwise
    // changes nothing. Refilling gives the same values.
    void EnglischeMeldungenSub();

    // The table entry as it stands: empty until filled in English mode.
    QString text(LanguageText key) const;

    // What a window shows for a listed message or title: the English text in English mode, the
    // German text otherwise (also for an unknown language code, which would leave the table
    // empty). `german` is the window's own text; without it the stored German original is used.
    QString message(LanguageText key, const QString &german) const;
    QString message(LanguageText key) const;

    static QString name(LanguageText key);
    static std::optional<LanguageText> byName(QStringView name);
    static QString englishValue(LanguageText key);
    // The German text the entry replaces; empty where the window supplies it itself.
    static QString germanOriginal(LanguageText key);
    static QList<LanguageText> allTexts();

private:
    QString m_eingabeSprache;
    std::array<QString, LanguageTextCount> m_table;
};

} // namespace kd
