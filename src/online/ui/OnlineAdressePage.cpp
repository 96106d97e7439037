#include "online/ui/OnlineAdressePage.h"
#include "online/ui/OnlineBewerbungText.h"
#include "online/ui/OnlineMailTextFlags.h"
#include "online/ui/OnlinePageWidgets.h"

#include "session/AppContext.h"

#include <QEvent>
#include <QGridLayout>

namespace kd {

using namespace OnlineBewerbungText;
using OnlinePage::label;

OnlineAdressePage::OnlineAdressePage(AppContext &ctx, OnlineMailTextFlags &flags, const std::function<void()> &backToSending,
                                     QWidget *parent)
    : QWidget(parent)
{
    ProgramState &st = ctx.state;
    setObjectName(s(u"AdressePage"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(label(this, s(u"Schritt1Label"), s(u"Schritt 1 von 7")), 0, 0);
    grid->addWidget(label(this, s(u"AdresseTitelLabel"), s(u"Bitte Ihre Daten eingeben:")), 0, 1);
    struct Row
    {
        const char16_t *box;
        const char16_t *caption;
        QString *kept;
    };
    const Row rows[] = {
        {u"VornameBox", u"Vorname:", nullptr},          {u"NameBox", u"Nachname:", &st.online.OnlineName},
        {u"StrasseBox", u"Straße:", &st.online.OnlineStrasse}, {u"PostleitzahlBox", u"PLZ:", &st.online.OnlinePLZ},
        {u"WohnortBox", u"Ort:", &st.online.OnlineOrt},        {u"TelefonNrBox", u"Telefon:", &st.online.OnlineTelefon},
        {u"EmailAdresseBox", u"Mailadresse:", &st.online.OnlineMail},
    };
    int r = 1;
    for (const Row &row : rows) {
        const QString boxName = s(row.box);
        grid->addWidget(label(this, boxName + s(u"Label"), s(row.caption)), r, 0);
        QLineEdit *box = OnlinePage::lineBox(this, boxName);
        m_boxes.append(box);
        grid->addWidget(box, r, 1);
        ++r;
        QString *kept = row.kept;
        const bool enables = boxName == s(u"NameBox");
        connect(box, &QLineEdit::textChanged, this, [this, &flags, kept, enables](const QString &text) {
            if (kept)
                *kept = text;
            flags.dataChanged();
            if (enables)
                Q_EMIT requirementsChanged();
        });
    }
    // The first name is kept when a key is released in its box (any key, End and the arrows
    // too), or when the user changes it otherwise (pasting with the mouse); not when it is
    // filled.
    m_firstNameKept = [this, &st] {
        st.online.OnlineVorname = m_boxes.first()->text();
        Q_EMIT requirementsChanged();
    };
    m_boxes.first()->installEventFilter(this);
    connect(m_boxes.first(), &QLineEdit::textEdited, this, [this] { m_firstNameKept(); });
    grid->addWidget(OnlinePage::backToSending(this, s(u"WechselZumSendenButton"), backToSending), r, 1);
    grid->setRowStretch(r + 1, 1);
}

bool OnlineAdressePage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease && watched == m_boxes.first())
        m_firstNameKept();
    return QWidget::eventFilter(watched, event);
}

} // namespace kd
