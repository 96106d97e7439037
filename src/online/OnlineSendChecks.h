#pragma once

#include "record/Prompt.h"

#include <QList>
#include <QString>

#include <optional>

namespace kd {

// What the two send buttons of the online application check before a mail goes out.
struct OnlineSendInput
{
    enum class Smtp { None, Ja, Nein, WeissNicht };
    QString firma;     // `FirmaBox`
    QString name;      // `NameBox`
    QString mail;      // `EmailAdresseBox`
    QString firmaMail; // `FirmaMailBox`
    Smtp smtp = Smtp::None;
    QString smtpServer; // `SMTPBox`
    bool relay = true;  // the installation names a relay server for "nein" and "weiß nicht"
    int attachments = 0;
    int failures = 0; // `OnlineVersandFehlversuche`
    QString subject;  // `BetreffBox`
    QString body;     // `MailTextBox`
};

// A check that stopped the send: the message, and where a Yes (or the plain OK of the address
// test) leads.
struct OnlineSendProblem
{
    enum class Target {
        None,
        Adresse,      // select "btnAdresse", show `WechselZumSendenButton` and "Weiter"
        Firma,        // select "btnFirma", show `WechselZumSendenButton2` and "Weiter"
        Seite1Direkt, // show page 1 without the toolbar, `WechselZumSendenButton` and "Weiter"
        Text,         // select "btnText"
    };
    Prompt prompt;
    Target onYes = Target::None;
    // The address test of the application send leads to page 1 after its OK.
    Target onOk = Target::None;
};

namespace OnlineSendChecks {

// What "nein" and "weiß nicht" say when the installation names no relay server.
QString ohneRelayText();
// The placeholder address that both send buttons refuse as the applicant's own.
QString BeispielMailadresse();
// An "@" and, at a later position, a "."; the first 201 characters count.
bool adresseGueltig(const QString &address);

// The first failing check of the application send (`test` false) or the test send, or nullopt.
std::optional<OnlineSendProblem> ersterFehler(const OnlineSendInput &in, bool test);
// The OK/Cancel questions that follow the checks, in order; Cancel on any ends the send.
QList<Prompt> rueckfragen(const OnlineSendInput &in, bool test);

} // namespace OnlineSendChecks

} // namespace kd
