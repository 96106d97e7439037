#include "cv/PersonalDataPage.h"

#include "record/DateForms.h"
#include "session/InterfaceLanguage.h"

#include <QRegularExpression>

namespace kd::PersonalDataPage {

namespace {

bool vowelFree(const QString &name, qsizetype index)
{
    if (index >= name.size())
        return true;
    return !QStringLiteral("aAeEiIoOuU").contains(name.at(index));
}

} // namespace

Plausibility checkBasicData(const QString &NName, const QString &Vorname)
{
    bool noVowel = true;
    for (qsizetype i = 0; i < 6; ++i)
        noVowel = noVowel && vowelFree(NName, i);
    const bool fourEqual = NName.size() >= 4 && NName.at(1) == NName.at(0) && NName.at(2) == NName.at(1)
                           && NName.at(3) == NName.at(2);
    if (!NName.isEmpty() && (fourEqual || noVowel))
        return Plausibility::Unrealistic;
    if (Vorname.isEmpty() || NName.isEmpty())
        return Plausibility::Incomplete;
    return Plausibility::Fine;
}

Prompt plausibilityPrompt(Plausibility finding, bool jobEmpty, const InterfaceLanguage &language)
{
    Prompt prompt;
    prompt.title = QStringLiteral("Hinweis");
    prompt.buttons = Prompt::Buttons::YesNo;
    prompt.icon = Prompt::Icon::Question;
    if (finding == Plausibility::Unrealistic)
        prompt.text = language.message(jobEmpty ? LanguageText::EnglischHinweisGeburtsdatum2
                                                : LanguageText::EnglischHinweisGeburtsdatum1);
    else
        prompt.text = language.message(LanguageText::EnglischHinweisGeburtsdatum3);
    if (language.englishCaptions())
        prompt.title = QStringLiteral("Note");
    return prompt;
}

std::optional<QDate> readBirthDate(const QString &text, const QDate &today)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    int year = m.captured(3).toInt();
    if (m.capturedLength(3) == 2)
        year = DateForms::fullYear(year, today.year());
    const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<int> ageInYears(const QString &Geburtsdatum, const QDate &today)
{
    const std::optional<QDate> birth = readBirthDate(Geburtsdatum, today);
    if (!birth || *birth > today)
        return std::nullopt;
    int years = today.year() - birth->year();
    if (today.month() < birth->month() || (today.month() == birth->month() && today.day() < birth->day()))
        --years;
    return years;
}

bool firstNameNamesFirstUser(const Bewerbungsdaten &r, const QString &Benutzer1Name, bool otherUsers)
{
    return Benutzer1Name == u"Benutzer1" && !otherUsers && !r.Vorname.isEmpty()
           && !(r.Vorname == u"Hans" && r.NName == u"Muster");
}

QString mailDomainHint(const QString &EmailAdresse)
{
    // The provider gave up its German domain; its addresses live on under the international one.
    const QString tail = EmailAdresse.right(6);
    QString suggestion;
    if (tail == u"AOL.DE")
        suggestion = QStringLiteral("AOL.COM");
    else if (tail == u"aol.de")
        suggestion = QStringLiteral("aol.com");
    if (suggestion.isEmpty())
        return {};
    return u"Vermutlich muss es '" + suggestion + u"' heissen. Bitte prüfen!";
}

void setMaritalStatus(Bewerbungsdaten &r, int option)
{
    QString *fields[] = {&r.ledig, &r.verheiratet, &r.getrenntlebend, &r.geschieden, &r.verwitwet};
    for (int i = 0; i < 5; ++i)
        *fields[i] = i == option ? QStringLiteral("j") : QString();
}

} // namespace kd::PersonalDataPage
