#pragma once

#include <QtGlobal>

namespace kd {

// Whether the online application's mail text was edited by hand, and whether the data it is
// written from changed since; the program's own filling of boxes (`filling` above 0) is
// neither. The window and its pages share one.
struct OnlineMailTextFlags
{
    qint16 MailtextManuellFlag = 0;
    qint16 MailtextDatenGeaendertFlag = 0;
    // The user typed into the subject: from then on it is what the mail carries, never rebuilt.
    bool subjectTyped = false;
    int filling = 0;

    void dataChanged()
    {
        if (filling == 0)
            MailtextDatenGeaendertFlag = -1;
    }
    void editedByHand()
    {
        if (filling == 0)
            MailtextManuellFlag = -1;
    }
};

} // namespace kd
