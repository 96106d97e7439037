/*
 * Turns the code of a MailError into one German message and fills in the value that caused it. The
 * address errors quote error.value as it stands, the attachment errors cut it down to the file
 * name, and the size error takes its figure from error.bytes.
 */
#include "online/MailErrorText.h"

#include <QFileInfo>

namespace kd {

QString mailErrorText(const MailError &error)
{
    using C = MailError::Code;
    switch (error.code) {
    case C::LineBreak:
        return QStringLiteral("Betreff und Absendername dürfen keinen Zeilenumbruch enthalten.");
    case C::SenderAddress:
        return QStringLiteral("Die Absenderadresse \"%1\" ist keine gültige Mail-Adresse.").arg(error.value);
    case C::RecipientAddress:
        return QStringLiteral("Die Empfängeradresse \"%1\" ist keine gültige Mail-Adresse.").arg(error.value);
    case C::CopyAddress:
        return QStringLiteral("Die Kopie-Adresse \"%1\" ist keine gültige Mail-Adresse.").arg(error.value);
    case C::AttachmentMissing:
        return QStringLiteral("Die Anlage \"%1\" wurde nicht gefunden oder kann nicht gelesen werden.\r\n"
                              "Die Nachricht wurde nicht verschickt.")
            .arg(QFileInfo(error.value).fileName());
    case C::AttachmentsTooLarge:
        return QStringLiteral("Die Anlagen sind zusammen %1 kB groß; eine Mail kann höchstens %2 kB an Anlagen "
                              "mitnehmen.\r\nBitte packen Sie große Dateien oder lassen Sie Anlagen weg.\r\n"
                              "Die Nachricht wurde nicht verschickt.")
            .arg(MailComposer::kiloBytes(error.bytes), MailComposer::kiloBytes(MailComposer::MaxAttachmentBytes));
    // This code leaves the switch and gets the text below it, so a code value outside the listed
    // cases still yields a message. Without a default label a compiler can warn when a new code
    // has no case.
    case C::AttachmentChanged:
        break;
    }
    return QStringLiteral("Die Anlage \"%1\" wurde während des Versands verändert oder kann nicht mehr "
                          "gelesen werden.\r\nDie Nachricht wurde nicht verschickt.")
        .arg(QFileInfo(error.value).fileName());
}

} // namespace kd
