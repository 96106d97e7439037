// OnlineBewerbung's data pages: the applicant, the employer, the job offer with its article and
// opening-sentence choices, and the mail text built from them.
#include "online/ui/OnlineBewerbung.h"
#include "online/ui/OnlineBewerbungText.h"

#include "session/AppContext.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace kd {

using namespace OnlineBewerbungText;

namespace {

// Leaves a radio group with nothing selected. Qt refuses to uncheck the checked button of an
// auto-exclusive group, so exclusivity is lifted for the moment of unchecking and then restored,
// otherwise the old choice would stay. Pointers are used unchecked, so the buttons must already
// exist.
void clearOptions(const QList<QRadioButton *> &options)
{
    for (QRadioButton *o : options) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

} // namespace

// Builds the applicant page from a table in which each row names an input box, its caption and the
// state field that mirrors it. The seven boxes take grid rows 1 to 7, the return button lands in
// row 8 and the stretch in row 9.
QWidget *OnlineBewerbung::buildAdresse()
{
    ProgramState &st = m_ctx.state;
    auto *page = new QWidget(this);
    page->setObjectName(s(u"AdressePage"));
    auto *grid = new QGridLayout(page);
    grid->addWidget(label(s(u"Schritt1Label"), s(u"Schritt 1 von 7")), 0, 0);
    grid->addWidget(label(s(u"AdresseTitelLabel"), s(u"Bitte Ihre Daten eingeben:")), 0, 1);
    struct Row
    {
        const char16_t *box;
        const char16_t *caption;
        // Points straight into the program state, which therefore has to outlive the page's signal
        // handlers. Null means the general handler does not store the text, as for the first name.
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
        const QString boxName = QString::fromUtf16(row.box);
        grid->addWidget(label(boxName + s(u"Label"), QString::fromUtf16(row.caption)), r, 0);
        QLineEdit *box = lineBox(boxName);
        grid->addWidget(box, r, 1);
        ++r;
        QString *kept = row.kept;
        // Of the boxes in this table only the surname re-evaluates the register buttons in the
        // shared handler; the first name does so in its own handler below.
        const bool enables = boxName == s(u"NameBox");
        // The pointer and the flag are captured by value because the table is local and gone by
        // the time the signal fires. textChanged also fires when code fills the box, so loading
        // data writes through to the state as well.
        connect(box, &QLineEdit::textChanged, this, [this, kept, enables](const QString &text) {
            if (kept)
                *kept = text;
            markMailText();
            if (enables)
                Onlinebewerbung_Register_Enabled_Sub();
        });
    }
    // The first name is kept when a key is released in its box, not when it is filled.
    QLineEdit *first = m_boxes.value(s(u"VornameBox"));
    // textEdited fires only for user input, not for setText, so this handler comes in addition to
    // the textChanged one above, which still marks the mail text in both cases.
    connect(first, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_ctx.state.online.OnlineVorname = text;
        Onlinebewerbung_Register_Enabled_Sub();
    });
    grid->addWidget(backToSending(s(u"WechselZumSendenButton")), r, 1);
    grid->setRowStretch(r + 1, 1);
    return page;
}

// Creates a return button that starts hidden. The address and employer pages each get their own
// under a different object name, so that one can be found and shown without the other.
QPushButton *OnlineBewerbung::backToSending(const QString &name)
{
    QPushButton *back = button(name, s(u"Nach Eingabe der Daten  --> zurück zum Versand-Formular"));
    back->hide();
    connect(back, &QPushButton::clicked, this, [this, back] {
        // The test mail flag is read at the moment of the click, not when the button is built, so
        // one button can lead back to either sending page.
        if (m_ctx.state.online.TestmailFlag == 1) {
            select(s(u"btnTestversand"));
        } else {
            select(s(u"btnVersand"));
            // On the regular sending page the forward button is hidden; MailTexterstellungSub
            // makes it visible again.
            setVisibleControl(s(u"OnlineBewerbungWeiter"), false);
        }
        // The button hides itself after use, so it has to be shown again for the next detour.
        back->hide();
    });
    return back;
}

// Builds the employer page: the job title, then a table of employer fields stored under
// app.online, while the applicant's fields live under online. The job title handler also reaches
// over to the sentence box on the job offer page.
QWidget *OnlineBewerbung::buildFirma()
{
    ProgramState &st = m_ctx.state;
    auto *page = new QWidget(this);
    page->setObjectName(s(u"FirmaPage"));
    auto *grid = new QGridLayout(page);
    grid->addWidget(label(s(u"Schritt2Label"), s(u"Schritt 2 von 7")), 0, 0);
    grid->addWidget(label(s(u"BewerbungAlsLabel"), s(u"Bewerbung als ...")), 1, 0);
    grid->addWidget(label(s(u"BerufMailBoxLabel"), s(u"Berufsbezeichnung:")), 2, 0);
    QLineEdit *beruf = lineBox(s(u"BerufMailBox"));
    grid->addWidget(beruf, 2, 1);
    connect(beruf, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_ctx.state.record.Beruf = text;
        // The first prepared sentence follows the job title unless one was chosen and stored.
        if (auto *box = findChild<QTextEdit *>(s(u"Einleitungssatz1Box"));
            box && m_ctx.state.record.Einleitungssatz1.isEmpty()) {
            // m_filling is a counter rather than a flag because fills nest: fillAngebot raises it
            // to 1 and sets the job title box, this handler raises it to 2 and lowers it to 1, and
            // the outer fill is still marked as running.
            ++m_filling;
            setPlain(box, OnlineMailText::einleitungssatz1(text, m_ctx.state.SchuelerversionFlag == 1));
            --m_filling;
        }
        markMailText();
        Onlinebewerbung_Register_Enabled_Sub();
    });
    grid->addWidget(label(s(u"AnFirmaLabel"), s(u"An Firma/Arbeitgeber:")), 3, 0);
    struct Row
    {
        const char16_t *box;
        const char16_t *caption;
        QString *kept;
        // True for the fields whose change marks the mail text through the shared handler below.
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
    // Rows 4 and 5 hold firm and department, the salutation options take row 6, and the contact
    // person moves to row 7. The mail address ends in row 10 and the return button in row 11.
    int r = 4;
    for (const Row &row : rows) {
        const QString boxName = QString::fromUtf16(row.box);
        // The salutation options are inserted just before the contact person's own line, which is
        // why they consume a grid row of their own here.
        if (boxName == s(u"FirmaAnredeBox")) {
            auto *options = new QWidget(page);
            auto *optionRow = new QHBoxLayout(options);
            optionRow->setContentsMargins(0, 0, 0, 0);
            for (const auto &[optionName, word] : {std::pair{u"HerrOption", u"Herr"}, std::pair{u"FrauOption", u"Frau"},
                                                   std::pair{u"FraeuleinOption", u"Fräulein"}}) {
                QRadioButton *o = option(QString::fromUtf16(optionName), QString::fromUtf16(word));
                o->setParent(options);
                optionRow->addWidget(o);
                const QString w = QString::fromUtf16(word);
                // toggled fires for the button being switched off as well as for the one switched
                // on; only the latter may write, or the stored word would depend on signal order.
                // The word itself, such as "Frau", is what mailInput passes on.
                connect(o, &QRadioButton::toggled, this, [this, w](bool on) {
                    if (on)
                        m_ctx.state.record.Geschlecht = w;
                });
            }
            grid->addWidget(options, r++, 1);
        }
        grid->addWidget(label(boxName + s(u"Label"), QString::fromUtf16(row.caption)), r, 0);
        QLineEdit *box = lineBox(boxName);
        grid->addWidget(box, r++, 1);
        QString *kept = row.kept;
        const bool marks = row.marks;
        const bool firm = boxName == s(u"FirmaBox");
        const bool mail = boxName == s(u"FirmaMailBox");
        // Unlike on the applicant page, kept is dereferenced without a test, so a row added to
        // this table needs a real target field.
        connect(box, &QLineEdit::textChanged, this, [this, kept, marks, firm, mail](const QString &text) {
            *kept = text;
            // The mail address is held in two places, the online data and the record, and this
            // handler keeps them equal.
            if (mail)
                m_ctx.state.record.FirmaMailadresse = text;
            if (marks)
                markMailText();
            if (firm)
                Onlinebewerbung_Register_Enabled_Sub();
        });
    }
    grid->addWidget(backToSending(s(u"WechselZumSendenButton2")), r, 1);
    grid->setRowStretch(r + 1, 1);
    return page;
}

// Builds the job offer page as a small decision tree: offer yes or no, then newspaper or other
// source, or three opening sentences if there is no offer. The dependent frames start hidden;
// stellenangebot and zeitungOption reveal them on clicks, fillAngebot when stored data is loaded.
QWidget *OnlineBewerbung::buildAngebot()
{
    auto *page = new QWidget(this);
    page->setObjectName(s(u"AngebotPage"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(label(s(u"StellenangebotLabel"), s(u"Liegt Ihnen ein konkretes Stellenangebot vor?")));
    auto *yesNo = new QWidget(page);
    auto *yesNoRow = new QHBoxLayout(yesNo);
    QRadioButton *ja = option(s(u"StellenangebotOptionJa"), s(u"ja"));
    QRadioButton *nein = option(s(u"StellenangebotOptionNein"), s(u"nein"));
    for (QRadioButton *o : {ja, nein}) {
        // Auto-exclusive radio buttons exclude their siblings under the same parent, so each pair
        // needs its own container; otherwise answering one question would clear the answer to the
        // other.
        o->setParent(yesNo);
        yesNoRow->addWidget(o);
    }
    // clicked is used instead of toggled so that setChecked in fillAngebot restores the mark
    // without running the answer logic, which would raise the status counter or reset the
    // follow-up question.
    connect(ja, &QRadioButton::clicked, this, [this] { stellenangebot(true); });
    connect(nein, &QRadioButton::clicked, this, [this] { stellenangebot(false); });
    layout->addWidget(yesNo);

    auto *zFrame = new QGroupBox(s(u"Stellenangebot aus einer Zeitung?"), page);
    zFrame->setObjectName(s(u"StellenangebotZFrame"));
    auto *zRow = new QHBoxLayout(zFrame);
    QRadioButton *zJa = option(s(u"StellenangebotZOptionJa"), s(u"ja"));
    QRadioButton *zNein = option(s(u"StellenangebotZOptionNein"), s(u"nein"));
    for (QRadioButton *o : {zJa, zNein}) {
        o->setParent(zFrame);
        zRow->addWidget(o);
    }
    connect(zJa, &QRadioButton::clicked, this, [this] { zeitungOption(true); });
    connect(zNein, &QRadioButton::clicked, this, [this] { zeitungOption(false); });
    zFrame->hide();
    layout->addWidget(zFrame);

    // The newspaper frame and the source frame: a name, the advert's date and the article.
    auto sourceFrame = [this, page, layout](const QString &frameName, const QString &caption, const QString &boxName,
                                            const QString &dateName, const QString &articleFrame) {
        // Both source frames come from this lambda, which returns the name box so that the caller
        // can attach the handler specific to newspaper or source.
        auto *frame = new QGroupBox(caption, page);
        frame->setObjectName(frameName);
        auto *grid = new QGridLayout(frame);
        QLineEdit *box = lineBox(boxName);
        box->setParent(frame);
        grid->addWidget(box, 0, 0, 1, 2);
        grid->addWidget(new QLabel(s(u"Datum der Anzeige:"), frame), 1, 0);
        QLineEdit *date = lineBox(dateName);
        date->setParent(frame);
        grid->addWidget(date, 1, 1);
        // The date boxes of both frames write the same record field, so the box edited last
        // determines the advert's date.
        connect(date, &QLineEdit::textChanged, this, [this](const QString &text) {
            m_ctx.state.record.Anzeigendatum = text;
            markMailText();
        });
        auto *articles = new QGroupBox(s(u"entnommen aus ..."), frame);
        articles->setObjectName(articleFrame);
        auto *articleRow = new QHBoxLayout(articles);
        for (const char16_t *word : {u"den", u"dem", u"der"}) {
            const QString w = QString::fromUtf16(word);
            auto *o = new QRadioButton(w, articles);
            // Yields names such as ZeitungArtikelFrame_den. applyArtikel and fillAngebot look the
            // buttons up by this pattern, so all three places must change together.
            o->setObjectName(articleFrame + u'_' + w);
            articleRow->addWidget(o);
            connect(o, &QRadioButton::toggled, this, [this, w](bool on) {
                if (on) {
                    m_ctx.state.record.Artikel = w;
                    markMailText();
                }
            });
        }
        // The article choice stays hidden until applyArtikel meets a name for which it cannot
        // derive the article.
        articles->hide();
        grid->addWidget(articles, 2, 0, 1, 2);
        frame->hide();
        layout->addWidget(frame);
        return box;
    };
    QLineEdit *zeitung = sourceFrame(s(u"ZeitungFrame"), s(u"aus welcher Zeitung?"), s(u"ZeitungBox"),
                                     s(u"AnzeigendatumBox"), s(u"ZeitungArtikelFrame"));
    QLineEdit *quelle = sourceFrame(s(u"QuelleFrame"), s(u"aus welcher Quelle?"), s(u"QuelleBox"),
                                    s(u"AnzeigendatumQuelleBox"), s(u"QuelleArtikelFrame"));
    // Each change of the name looks up its article again, before the mail text is marked, so the
    // record already holds name and article together.
    connect(zeitung, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_ctx.state.record.Zeitung = text;
        applyArtikel(text, findChild<QWidget *>(s(u"ZeitungArtikelFrame")), s(u"ZeitungArtikelFrame"));
        markMailText();
    });
    connect(quelle, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_ctx.state.record.Quelle = text;
        applyArtikel(text, findChild<QWidget *>(s(u"QuelleArtikelFrame")), s(u"QuelleArtikelFrame"));
        markMailText();
    });
    connect(zeitung, &QLineEdit::editingFinished, this, [this, quelle] {
        m_ctx.state.record.Quelle = quelle->text();
        applyArtikel(quelle->text(), findChild<QWidget *>(s(u"QuelleArtikelFrame")), s(u"QuelleArtikelFrame"));
    });

    auto *none = new QFrame(page);
    none->setObjectName(s(u"KeinStellenangebotFrame"));
    auto *noneGrid = new QGridLayout(none);
    noneGrid->addWidget(new QLabel(s(u"Das es sich um eine Bewerbung ohne Stellenangebot handelt, \n"
                                     u"nachfolgend 3 Varianten für den Einleitungssatz:"),
                                   none),
                        0, 0, 1, 2);
    const std::pair<const char16_t *, const char16_t *> sentences[] = {
        {u"Einleitung1Option", u"Einleitungssatz1Box"},
        {u"Einleitung2Option", u"Einleitungssatz2Box"},
        {u"EinleitungOption", u"EinleitungssatzBox"},
    };
    // Serves as grid row, since row 0 holds the notice, and as the sentence number that
    // einleitungOption stores in the record. The order of the table above therefore fixes the
    // meaning of 1, 2 and 3.
    int which = 1;
    for (const auto &[optionName, boxName] : sentences) {
        auto *o = new QRadioButton(none);
        o->setObjectName(QString::fromUtf16(optionName));
        auto *box = new QTextEdit(none);
        box->setObjectName(QString::fromUtf16(boxName));
        box->setAcceptRichText(false);
        // Tab moves on to the next control instead of inserting a tab character into the sentence.
        box->setTabChangesFocus(true);
        box->setMaximumHeight(60);
        noneGrid->addWidget(o, which, 0);
        noneGrid->addWidget(box, which, 1);
        // which is captured by value; a reference would refer to a local variable that no longer
        // exists when the option is clicked.
        connect(o, &QRadioButton::clicked, this, [this, which] { einleitungOption(which); });
        ++which;
    }
    none->hide();
    layout->addWidget(none);
    layout->addStretch();
    return page;
}

// Lays out a mail page with step, title, subject line and text area. The created subject and text
// widgets are handed back through the two reference parameters, while the page owns them through
// Qt's parent relationship.
QWidget *OnlineBewerbung::mailPage(const MailPageNames &names, QLineEdit *&subject, QTextEdit *&text)
{
    auto *page = new QWidget(this);
    page->setObjectName(s(names.page));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(label(s(names.stepLabel), s(names.step)));
    layout->addWidget(label(s(names.titleLabel), s(names.title)));
    auto *row = new QHBoxLayout;
    row->addWidget(label(s(names.subjectLabel), s(names.subjectCaption)));
    subject = lineBox(s(names.subjectBox));
    row->addWidget(subject, 1);
    layout->addLayout(row);
    text = new QTextEdit(page);
    text->setObjectName(s(names.textBox));
    text->setAcceptRichText(false);
    layout->addWidget(text, 1);
    return page;
}

// Creates the mail text page and thereby sets m_betreff and m_mailText. buildMailText dereferences
// both, so this has to run first.
QWidget *OnlineBewerbung::buildText()
{
    QWidget *page = mailPage({u"TextPage", u"Schritt3Label", u"Schritt 3 von 7", u"MailTextTitelLabel",
                              u"Festlegung des Mail-Textes", u"BetreffLabel", u" Betreff:", u"BetreffBox",
                              u"MailTextBox"},
                             m_betreff, m_mailText);
    // The cast is unchecked and relies on mailPage installing a QVBoxLayout; another layout type
    // there would break this line.
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    layout->addWidget(label(s(u"AnlagenHinweisLabel"), s(u"Hinweis: Die Anlagen werden auf dem nächsten Blatt festgelegt!")));
    return page;
}

// Loads the stored record into the job offer page and the job title box. The boxes are looked up
// without null checks, so the employer and job offer pages must both be built beforehand.
void OnlineBewerbung::fillAngebot()
{
    const Bewerbungsdaten &r = m_ctx.state.record;
    const bool pupil = m_ctx.state.SchuelerversionFlag == 1;
    ++m_filling;
    // Article and date are copied first because the setText calls below run handlers that write to
    // the same record. Filling the newspaper box, for instance, can replace the stored article
    // with the one derived from the name.
    const QString artikel = r.Artikel;
    const QString datum = r.Anzeigendatum;
    m_boxes.value(s(u"ZeitungBox"))->setText(r.Zeitung);
    m_boxes.value(s(u"QuelleBox"))->setText(r.Quelle);
    m_boxes.value(s(u"AnzeigendatumBox"))->setText(datum);
    m_boxes.value(s(u"AnzeigendatumQuelleBox"))->setText(datum);
    for (const char16_t *frame : {u"ZeitungArtikelFrame", u"QuelleArtikelFrame"})
        if (auto *o = findChild<QRadioButton *>(QString::fromUtf16(frame) + u'_' + artikel))
            o->setChecked(true);
    // Puts a stored article back, even if its button was already checked and sent no signal. With
    // no stored article, the one derived while filling the boxes remains.
    m_ctx.state.record.Artikel = artikel.isEmpty() ? m_ctx.state.record.Artikel : artikel;
    // Any value other than j or n means the question is unanswered, and then neither the options
    // nor the frames are touched.
    if (r.StellenAngebot == s(u"j") || r.StellenAngebot == s(u"n")) {
        const bool ja = r.StellenAngebot == s(u"j");
        // setChecked emits no clicked signal, so stellenangebot does not run and the frames have
        // to be set by hand here.
        findChild<QRadioButton *>(ja ? s(u"StellenangebotOptionJa") : s(u"StellenangebotOptionNein"))->setChecked(true);
        setVisibleControl(s(u"StellenangebotZFrame"), ja);
        setVisibleControl(s(u"KeinStellenangebotFrame"), !ja);
    }
    if (r.StellenAngebotZ == s(u"j") || r.StellenAngebotZ == s(u"n")) {
        const bool ja = r.StellenAngebotZ == s(u"j");
        findChild<QRadioButton *>(ja ? s(u"StellenangebotZOptionJa") : s(u"StellenangebotZOptionNein"))->setChecked(true);
        // The answer to the newspaper question is always marked, but its frames appear only if
        // there is a job offer at all.
        if (r.StellenAngebot == s(u"j")) {
            setVisibleControl(s(u"ZeitungFrame"), ja);
            setVisibleControl(s(u"QuelleFrame"), !ja);
        }
    }
    if (!r.Beruf.isEmpty())
        m_boxes.value(s(u"BerufMailBox"))->setText(r.Beruf);
    // A stored sentence takes precedence over the generated one. This applies to all three boxes,
    // the third falling back to a placeholder suggestion.
    setPlain(findChild<QTextEdit *>(s(u"Einleitungssatz1Box")),
             r.Einleitungssatz1.isEmpty() ? OnlineMailText::einleitungssatz1(r.Beruf, pupil) : r.Einleitungssatz1);
    setPlain(findChild<QTextEdit *>(s(u"Einleitungssatz2Box")),
             r.Einleitungssatz2.isEmpty() ? OnlineMailText::einleitungssatz2(r.BerufsArt, pupil, r.Beruf) : r.Einleitungssatz2);
    setPlain(findChild<QTextEdit *>(s(u"EinleitungssatzBox")),
             r.Einleitungssatz.isEmpty() ? OnlineMailText::eigenerVorschlag() : r.Einleitungssatz);
    const char16_t *sentenceOptions[] = {u"Einleitung1Option", u"Einleitung2Option", u"EinleitungOption"};
    // The range check protects the array access: 2 picks index 1, Einleitung2Option, while a value
    // outside 1 to 3 leaves the options as they are.
    if (r.Einleitung >= 1 && r.Einleitung <= 3)
        findChild<QRadioButton *>(QString::fromUtf16(sentenceOptions[r.Einleitung - 1]))->setChecked(true);
    --m_filling;
}

// Takes the answer to whether a job offer exists, stores it as j or n and switches the frames that
// depend on it.
void OnlineBewerbung::stellenangebot(bool ja)
{
    Bewerbungsdaten &r = m_ctx.state.record;
    r.FlagStellenangebot = 1;
    // Must come before the assignment below: only the first answer finds the field empty and
    // raises the status. Going from yes to no later leaves the counter alone.
    if (r.StellenAngebot.isEmpty())
        r.StatusSchreiben = qint16(r.StatusSchreiben + 1);
    r.StellenAngebot = ja ? s(u"j") : s(u"n");
    setVisibleControl(s(u"StellenangebotZFrame"), ja);
    setVisibleControl(s(u"ZeitungFrame"), false);
    setVisibleControl(s(u"KeinStellenangebotFrame"), !ja);
    if (!ja)
        setVisibleControl(s(u"QuelleFrame"), false);
    // The newspaper question loses its mark, so it is asked afresh after each answer to the main
    // question.
    clearOptions({findChild<QRadioButton *>(s(u"StellenangebotZOptionJa")),
                  findChild<QRadioButton *>(s(u"StellenangebotZOptionNein"))});
    // For a speculative application without a chosen sentence, the second one is preselected. An
    // existing choice is respected.
    if (!ja && m_ctx.state.BlindbewerbungFlag == -1) {
        const bool none = !findChild<QRadioButton *>(s(u"Einleitung1Option"))->isChecked()
                          && !findChild<QRadioButton *>(s(u"Einleitung2Option"))->isChecked()
                          && !findChild<QRadioButton *>(s(u"EinleitungOption"))->isChecked();
        if (none) {
            findChild<QRadioButton *>(s(u"Einleitung2Option"))->setChecked(true);
            // Called explicitly because setChecked does not emit clicked; without it the option
            // would look selected while the record held neither sentence nor number.
            einleitungOption(2);
        }
    }
    markMailText();
}

// Shows exactly one of the two source frames, the newspaper for yes and the other source for no,
// and then puts the cursor into that frame's name box.
void OnlineBewerbung::zeitungOption(bool ja)
{
    m_ctx.state.record.StellenAngebotZ = ja ? s(u"j") : s(u"n");
    setVisibleControl(s(u"ZeitungFrame"), ja);
    setVisibleControl(s(u"QuelleFrame"), !ja);
    m_boxes.value(ja ? s(u"ZeitungBox") : s(u"QuelleBox"))->setFocus();
    Onlinebewerbung_Register_Enabled_Sub();
    markMailText();
}

// Stores the chosen sentence as it reads at the moment of the click, together with its number. The
// other two stored sentences are left alone.
void OnlineBewerbung::einleitungOption(int which)
{
    Bewerbungsdaten &r = m_ctx.state.record;
    if (which == 1) {
        r.Einleitungssatz1 = plainText(findChild<QTextEdit *>(s(u"Einleitungssatz1Box")));
    } else if (which == 2) {
        r.Einleitungssatz2 = plainText(findChild<QTextEdit *>(s(u"Einleitungssatz2Box")));
    } else {
        auto *box = findChild<QTextEdit *>(s(u"EinleitungssatzBox"));
        const QString text = plainText(box);
        // Text still beginning with the placeholder's "(Eigener" is not taken over, so an earlier
        // sentence of the user's own survives. The number 3 is stored regardless, and the focus
        // moves to the box for typing.
        if (!text.startsWith(s(u"(Eigener")))
            r.Einleitungssatz = text;
        box->setFocus();
    }
    r.Einleitung = qint16(which);
    Onlinebewerbung_Register_Enabled_Sub();
    markMailText();
}

// Settles the article for a newspaper or source name in one of three ways: an empty name hides the
// choice, an unknown one shows it to the user, and a recognised one is stored, marked and the
// choice hidden. In the first two cases the record keeps its previous article.
void OnlineBewerbung::applyArtikel(const QString &name, QWidget *frame, const QString &optionPrefix)
{
    if (!frame)
        return;
    if (name.isEmpty()) {
        frame->hide();
        return;
    }
    const QString artikel = OnlineMailText::artikelFuer(name);
    if (artikel.isEmpty()) {
        frame->show();
        return;
    }
    // Set directly as well, because checking a button that is already checked sends no toggled
    // signal.
    m_ctx.state.record.Artikel = artikel;
    if (auto *o = findChild<QRadioButton *>(optionPrefix + u'_' + artikel))
        o->setChecked(true);
    frame->hide();
}

// Checks offer, job title and firm in this order and stops at the first gap, so the user deals
// with one missing entry at a time. Returns true only if all three are present; the preview
// parameter merely affects a message's wording.
bool OnlineBewerbung::mailTextChecks(bool preview)
{
    const ProgramState &st = m_ctx.state;
    if (st.record.StellenAngebot.isEmpty()) {
        message(s(u"Es fehlen noch Angaben zum Stellenangebot.") + crlf + s(u"Es wird das Eingabeformular gewechselt."));
        select(s(u"btnAngebot"));
        return false;
    }
    if (st.record.Beruf.isEmpty()) {
        message(s(u"Es fehlen noch Angaben zur Berufsbezeichnung.") + crlf
                + (preview ? s(u"Es wird in das Eingabeformular gewechselt") : s(u"Es wid in das Eingabeformular gewechselt")));
        select(s(u"btnFirma"));
        m_boxes.value(s(u"BerufMailBox"))->setFocus();
        return false;
    }
    if (st.app.online.OnlineFirma.isEmpty()) {
        Prompt p{s(u"Hinweis"), s(u"Es fehlen Angaben zur Firma fehlt.") + crlf + s(u"Wollen Sie in das Eingabeformular wechseln?"),
                 Prompt::Buttons::YesNo};
        // The missing firm is the only gap that asks first. Either answer fails the check; yes
        // additionally changes the page and builds the mail text.
        if (m_ctx.asker.ask(p) != Prompt::Answer::Yes)
            return false;
        select(s(u"btnFirma"));
        MailTexterstellungSub();
        return false;
    }
    return true;
}

// Collects everything the text builder needs. Applicant and employer data are read from the boxes,
// so a first name filled in by code counts although only typing stores it; offer, article and
// sentences come from the record. A box name missing from m_boxes would yield a null pointer here.
OnlineMailInput OnlineBewerbung::mailInput() const
{
    const ProgramState &st = m_ctx.state;
    const Bewerbungsdaten &r = st.record;
    auto box = [this](const char16_t *name) { return m_boxes.value(QString::fromUtf16(name))->text(); };
    OnlineMailInput in;
    in.vorname = box(u"VornameBox");
    in.name = box(u"NameBox");
    in.strasse = box(u"StrasseBox");
    in.plz = box(u"PostleitzahlBox");
    in.ort = box(u"WohnortBox");
    in.telefon = box(u"TelefonNrBox");
    in.mail = box(u"EmailAdresseBox");
    in.firma = box(u"FirmaBox");
    in.abteilung = box(u"FirmaabteilungBox");
    in.ansprechpartner = box(u"FirmaAnredeBox");
    in.firmaStrasse = box(u"FirmaStrasseBox");
    in.firmaOrt = box(u"FirmaOrtBox");
    in.geschlecht = r.Geschlecht;
    in.beruf = r.Beruf;
    in.stellenAngebot = r.StellenAngebot;
    in.zeitung = r.Zeitung;
    in.quelle = r.Quelle;
    in.artikel = r.Artikel;
    in.anzeigendatum = r.Anzeigendatum;
    in.einleitung = r.Einleitung;
    in.einleitungssatz1 = r.Einleitungssatz1;
    in.einleitungssatz2 = r.Einleitungssatz2;
    in.einleitungssatz = r.Einleitungssatz;
    in.pupil = st.SchuelerversionFlag == 1;
    in.internship = st.PraktikumFlag == 1;
    in.keptMailtext = st.online.OnlineMailtext;
    return in;
}

// Builds the mail text and makes both navigation buttons visible, whether or not the text was
// actually replaced.
void OnlineBewerbung::MailTexterstellungSub()
{
    buildMailText();
    setVisibleControl(s(u"OnlineBewerbungZurueck"), true);
    setVisibleControl(s(u"OnlineBewerbungWeiter"), true);
}

// Renews the subject on each call, but replaces the mail text only if that loses no manual edits
// or the user agrees.
void OnlineBewerbung::buildMailText()
{
    const ProgramState &st = m_ctx.state;
    const OnlineMailInput in = mailInput();
    m_betreff->setText(OnlineMailText::betreff(m_betreff->text(), st.online.OnlineBetreff, in.beruf, in.pupil, in.internship));
    const QString text = OnlineMailText::mailText(in);
    // Three cases follow: an unedited text is replaced silently, an edited one with changed data
    // prompts a question, and an edited one with unchanged data is kept without asking.
    bool write = m_MailtextManuellFlag == 0;
    if (m_MailtextManuellFlag == -1 && m_MailtextDatenGeaendertFlag == -1) {
        Prompt p{s(u"Hinweis"),
                 s(u"Sie haben den Mailtext bereits manuell bearbeitet.") + crlf + s(u"Wollen Sie diesen überschreiben?"),
                 Prompt::Buttons::YesNo};
        if (m_ctx.asker.ask(p) == Prompt::Answer::Yes)
            write = true;
        else
            m_MailtextDatenGeaendertFlag = 0;
    }
    if (write) {
        ++m_filling;
        setPlain(m_mailText, text);
        --m_filling;
        // Cleared only after the text is written, so anything the write itself sets in these flags
        // does not last and the fresh text counts as unedited.
        m_MailtextManuellFlag = 0;
        m_MailtextDatenGeaendertFlag = 0;
    }
}

} // namespace kd
