/*
 * Builds the employer form and writes each change of its boxes straight into the program state, so
 * there is no separate step for saving. The job title has a handler of its own; the employer's
 * boxes are built from one table that says where each text is kept and whether it affects the mail
 * text flags. The handlers store the text first and then report it through the flags and signals,
 * so a listener reading the state finds the new value.
 */
#include "online/ui/OnlineFirmaPage.h"
#include "online/ui/OnlineBewerbungText.h"
#include "online/ui/OnlineMailTextFlags.h"
#include "online/ui/OnlinePageWidgets.h"

#include "session/AppContext.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace kd {

using namespace OnlineBewerbungText;
using OnlinePage::label;

// The handlers hold references to the state and to `flags`, so both must outlive the page.
OnlineFirmaPage::OnlineFirmaPage(AppContext &ctx, OnlineMailTextFlags &flags, const std::function<void()> &backToSending,
                                 QWidget *parent)
    : QWidget(parent)
{
    ProgramState &st = ctx.state;
    setObjectName(s(u"FirmaPage"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(label(this, s(u"Schritt2Label"), s(u"Schritt 2 von 7")), 0, 0);
    grid->addWidget(label(this, s(u"BewerbungAlsLabel"), s(u"Bewerbung als ...")), 1, 0);
    grid->addWidget(label(this, s(u"BerufMailBoxLabel"), s(u"Berufsbezeichnung:")), 2, 0);
    QLineEdit *beruf = OnlinePage::lineBox(this, s(u"BerufMailBox"));
    m_boxes.append(beruf);
    grid->addWidget(beruf, 2, 1);
    // `textChanged` also fires when code fills the box, so loading a title stores and reports it
    // just like typing does.
    connect(beruf, &QLineEdit::textChanged, this, [this, &st, &flags](const QString &text) {
        st.record.Beruf = text;
        Q_EMIT jobTitleChanged(text);
        flags.dataChanged();
        Q_EMIT requirementsChanged();
    });
    grid->addWidget(label(this, s(u"AnFirmaLabel"), s(u"An Firma/Arbeitgeber:")), 3, 0);
    // `kept` points to the state's field for the box, and `marks` tells whether a change calls
    // `flags.dataChanged`.
    struct Row
    {
        const char16_t *box;
        const char16_t *caption;
        QString *kept;
        bool marks;
    };
    const Row rows[] = {
        {u"FirmaBox", u"Firmenname:", &st.app.online.OnlineFirma, true},
        {u"FirmaabteilungBox", u"(Abteilung:)", &st.app.online.OnlineFirmaAbteilung, false},
        {u"FirmaAnredeBox", u"(Ansprechpartner:)", &st.app.online.OnlineFirmaAnrede, false},
        {u"FirmaStrasseBox", u"Straße:", &st.app.online.OnlineFirmaStrasse, false},
        {u"FirmaOrtBox", u"PLZ Ort:", &st.app.online.OnlineFirmaOrt, false},
        {u"FirmaMailBox", u"Email-Adresse:", &st.app.online.OnlineFirmaMail, true},
    };
    // `r` is the next free grid row. The name takes row 4, the department 5, the salutation
    // options 6, the contact person 7, and street, town and mail address 8 to 10. The way back
    // then lands in row 11, and row 12 takes the spare height.
    int r = 4;
    for (const Row &row : rows) {
        const QString boxName = s(row.box);
        if (boxName == s(u"FirmaAnredeBox")) {
            auto *options = new QWidget(this);
            auto *optionRow = new QHBoxLayout(options);
            optionRow->setContentsMargins(0, 0, 0, 0);
            for (const auto &[optionName, word] : {std::pair{u"HerrOption", u"Herr"}, std::pair{u"FrauOption", u"Frau"},
                                                   std::pair{u"FraeuleinOption", u"Fräulein"}}) {
                QRadioButton *o = OnlinePage::option(options, s(optionName), s(word));
                optionRow->addWidget(o);
                const QString w = s(word);
                // Changing from "Herr" to "Frau" fires `toggled` on both buttons; the test lets
                // only the newly checked one write its word.
                connect(o, &QRadioButton::toggled, this, [&st, w](bool on) {
                    if (on)
                        st.record.Geschlecht = w;
                });
            }
            grid->addWidget(options, r++, 1);
        }
        grid->addWidget(label(this, boxName + s(u"Label"), s(row.caption)), r, 0);
        QLineEdit *box = OnlinePage::lineBox(this, boxName);
        m_boxes.append(box);
        grid->addWidget(box, r++, 1);
        // The handler outlives `rows`, which ends with the constructor, so it gets copies of the
        // row's values. The copied pointer still leads into the program state.
        QString *kept = row.kept;
        const bool marks = row.marks;
        const bool firm = boxName == s(u"FirmaBox");
        const bool mail = boxName == s(u"FirmaMailBox");
        connect(box, &QLineEdit::textChanged, this, [this, &st, &flags, kept, marks, firm, mail](const QString &text) {
            *kept = text;
            // The mail address is kept in two places, the online data and the record, and both
            // must change together.
            if (mail)
                st.record.FirmaMailadresse = text;
            if (marks)
                flags.dataChanged();
            // Only the employer's name is reported here; a new mail address marks the flags but
            // sends no signal.
            if (firm)
                Q_EMIT requirementsChanged();
        });
    }
    grid->addWidget(OnlinePage::backToSending(this, s(u"WechselZumSendenButton2"), backToSending), r, 1);
    grid->setRowStretch(r + 1, 1);
}

} // namespace kd
