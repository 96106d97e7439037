#include "online/ui/OnlineAngebotPage.h"
#include "online/ui/OnlineBewerbungText.h"
#include "online/ui/OnlineMailTextFlags.h"
#include "online/ui/OnlinePageWidgets.h"

#include "online/OnlineMailText.h"
#include "session/AppContext.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace kd {

using namespace OnlineBewerbungText;
using OnlinePage::label;

namespace {

void clearOptions(const QList<QRadioButton *> &options)
{
    for (QRadioButton *o : options) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

} // namespace

OnlineAngebotPage::OnlineAngebotPage(AppContext &ctx, OnlineMailTextFlags &flags, QWidget *parent)
    : QWidget(parent)
    , m_ctx(ctx)
    , m_flags(flags)
    , m_controls(this)
{
    setObjectName(s(u"AngebotPage"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label(this, s(u"StellenangebotLabel"), s(u"Liegt Ihnen ein konkretes Stellenangebot vor?")));
    auto *yesNo = new QWidget(this);
    auto *yesNoRow = new QHBoxLayout(yesNo);
    QRadioButton *ja = OnlinePage::option(yesNo, s(u"StellenangebotOptionJa"), s(u"ja"));
    QRadioButton *nein = OnlinePage::option(yesNo, s(u"StellenangebotOptionNein"), s(u"nein"));
    yesNoRow->addWidget(ja);
    yesNoRow->addWidget(nein);
    connect(ja, &QRadioButton::clicked, this, [this] { stellenangebot(true); });
    connect(nein, &QRadioButton::clicked, this, [this] { stellenangebot(false); });
    layout->addWidget(yesNo);

    auto *zFrame = new QGroupBox(s(u"Stellenangebot aus einer Zeitung?"), this);
    zFrame->setObjectName(s(u"StellenangebotZFrame"));
    auto *zRow = new QHBoxLayout(zFrame);
    QRadioButton *zJa = OnlinePage::option(zFrame, s(u"StellenangebotZOptionJa"), s(u"ja"));
    QRadioButton *zNein = OnlinePage::option(zFrame, s(u"StellenangebotZOptionNein"), s(u"nein"));
    zRow->addWidget(zJa);
    zRow->addWidget(zNein);
    connect(zJa, &QRadioButton::clicked, this, [this] { zeitungOption(true); });
    connect(zNein, &QRadioButton::clicked, this, [this] { zeitungOption(false); });
    zFrame->hide();
    layout->addWidget(zFrame);

    QLineEdit *zeitung = addSourceFrame(layout, s(u"ZeitungFrame"), s(u"aus welcher Zeitung?"), s(u"ZeitungBox"),
                                        s(u"AnzeigendatumBox"), s(u"ZeitungArtikelFrame"));
    QLineEdit *quelle = addSourceFrame(layout, s(u"QuelleFrame"), s(u"aus welcher Quelle?"), s(u"QuelleBox"),
                                       s(u"AnzeigendatumQuelleBox"), s(u"QuelleArtikelFrame"));
    connect(zeitung, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_ctx.state.record.Zeitung = text;
        applyArtikel(text, s(u"ZeitungArtikelFrame"));
        m_flags.dataChanged();
    });
    connect(quelle, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_ctx.state.record.Quelle = text;
        applyArtikel(text, s(u"QuelleArtikelFrame"));
        m_flags.dataChanged();
    });
    connect(zeitung, &QLineEdit::editingFinished, this, [this, quelle] {
        m_ctx.state.record.Quelle = quelle->text();
        applyArtikel(quelle->text(), s(u"QuelleArtikelFrame"));
    });

    auto *none = new QFrame(this);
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
    int which = 1;
    for (const auto &[optionName, boxName] : sentences) {
        auto *o = new QRadioButton(none);
        o->setObjectName(s(optionName));
        auto *box = new QTextEdit(none);
        box->setObjectName(s(boxName));
        box->setAcceptRichText(false);
        box->setTabChangesFocus(true);
        box->setMaximumHeight(60);
        noneGrid->addWidget(o, which, 0);
        noneGrid->addWidget(box, which, 1);
        connect(o, &QRadioButton::clicked, this, [this, which] { einleitungOption(which); });
        ++which;
    }
    none->hide();
    layout->addWidget(none);
    layout->addStretch();
}

// The newspaper frame and the source frame: a name, the advert's date and the article.
QLineEdit *OnlineAngebotPage::addSourceFrame(QLayout *layout, const QString &frameName, const QString &caption,
                                             const QString &boxName, const QString &dateName, const QString &articleFrame)
{
    auto *frame = new QGroupBox(caption, this);
    frame->setObjectName(frameName);
    auto *grid = new QGridLayout(frame);
    QLineEdit *box = OnlinePage::lineBox(frame, boxName);
    grid->addWidget(box, 0, 0, 1, 2);
    grid->addWidget(new QLabel(s(u"Datum der Anzeige:"), frame), 1, 0);
    QLineEdit *date = OnlinePage::lineBox(frame, dateName);
    grid->addWidget(date, 1, 1);
    connect(date, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_ctx.state.record.Anzeigendatum = text;
        m_flags.dataChanged();
    });
    auto *articles = new QGroupBox(s(u"entnommen aus ..."), frame);
    articles->setObjectName(articleFrame);
    auto *articleRow = new QHBoxLayout(articles);
    for (const char16_t *word : {u"den", u"dem", u"der"}) {
        const QString w = s(word);
        auto *o = new QRadioButton(w, articles);
        o->setObjectName(articleFrame + u'_' + w);
        articleRow->addWidget(o);
        connect(o, &QRadioButton::toggled, this, [this, w](bool on) {
            if (on) {
                m_ctx.state.record.Artikel = w;
                m_flags.dataChanged();
            }
        });
    }
    articles->hide();
    grid->addWidget(articles, 2, 0, 1, 2);
    frame->hide();
    layout->addWidget(frame);
    return box;
}

void OnlineAngebotPage::fill()
{
    const Bewerbungsdaten &r = m_ctx.state.record;
    const bool pupil = m_ctx.state.SchuelerversionFlag == 1;
    const QScopedValueRollback<int> filling(m_flags.filling, m_flags.filling + 1);
    const QString artikel = r.Artikel;
    const QString datum = r.Anzeigendatum;
    findChild<QLineEdit *>(s(u"ZeitungBox"))->setText(r.Zeitung);
    findChild<QLineEdit *>(s(u"QuelleBox"))->setText(r.Quelle);
    findChild<QLineEdit *>(s(u"AnzeigendatumBox"))->setText(datum);
    findChild<QLineEdit *>(s(u"AnzeigendatumQuelleBox"))->setText(datum);
    for (const char16_t *frame : {u"ZeitungArtikelFrame", u"QuelleArtikelFrame"})
        if (auto *o = findChild<QRadioButton *>(s(frame) + u'_' + artikel))
            o->setChecked(true);
    m_ctx.state.record.Artikel = artikel.isEmpty() ? m_ctx.state.record.Artikel : artikel;
    if (r.StellenAngebot == s(u"j") || r.StellenAngebot == s(u"n")) {
        const bool ja = r.StellenAngebot == s(u"j");
        findChild<QRadioButton *>(ja ? s(u"StellenangebotOptionJa") : s(u"StellenangebotOptionNein"))->setChecked(true);
        setVisibleControl(s(u"StellenangebotZFrame"), ja);
        setVisibleControl(s(u"KeinStellenangebotFrame"), !ja);
    }
    if (r.StellenAngebotZ == s(u"j") || r.StellenAngebotZ == s(u"n")) {
        const bool ja = r.StellenAngebotZ == s(u"j");
        findChild<QRadioButton *>(ja ? s(u"StellenangebotZOptionJa") : s(u"StellenangebotZOptionNein"))->setChecked(true);
        if (r.StellenAngebot == s(u"j")) {
            setVisibleControl(s(u"ZeitungFrame"), ja);
            setVisibleControl(s(u"QuelleFrame"), !ja);
        }
    }
    setPlain(findChild<QTextEdit *>(s(u"Einleitungssatz1Box")),
             r.Einleitungssatz1.isEmpty() ? OnlineMailText::einleitungssatz1(r.Beruf, pupil) : r.Einleitungssatz1);
    setPlain(findChild<QTextEdit *>(s(u"Einleitungssatz2Box")),
             r.Einleitungssatz2.isEmpty() ? OnlineMailText::einleitungssatz2(r.BerufsArt, pupil, r.Beruf) : r.Einleitungssatz2);
    setPlain(findChild<QTextEdit *>(s(u"EinleitungssatzBox")),
             r.Einleitungssatz.isEmpty() ? OnlineMailText::eigenerVorschlag() : r.Einleitungssatz);
    const char16_t *sentenceOptions[] = {u"Einleitung1Option", u"Einleitung2Option", u"EinleitungOption"};
    if (r.Einleitung >= 1 && r.Einleitung <= 3)
        findChild<QRadioButton *>(s(sentenceOptions[r.Einleitung - 1]))->setChecked(true);
}

void OnlineAngebotPage::followJobTitle(const QString &title)
{
    if (auto *box = findChild<QTextEdit *>(s(u"Einleitungssatz1Box")); box && m_ctx.state.record.Einleitungssatz1.isEmpty()) {
        const QScopedValueRollback<int> filling(m_flags.filling, m_flags.filling + 1);
        setPlain(box, OnlineMailText::einleitungssatz1(title, m_ctx.state.SchuelerversionFlag == 1));
    }
}

void OnlineAngebotPage::stellenangebot(bool ja)
{
    Bewerbungsdaten &r = m_ctx.state.record;
    r.FlagStellenangebot = 1;
    if (r.StellenAngebot.isEmpty())
        r.StatusSchreiben = qint16(r.StatusSchreiben + 1);
    r.StellenAngebot = ja ? s(u"j") : s(u"n");
    setVisibleControl(s(u"StellenangebotZFrame"), ja);
    setVisibleControl(s(u"ZeitungFrame"), false);
    setVisibleControl(s(u"KeinStellenangebotFrame"), !ja);
    if (!ja)
        setVisibleControl(s(u"QuelleFrame"), false);
    clearOptions({findChild<QRadioButton *>(s(u"StellenangebotZOptionJa")),
                  findChild<QRadioButton *>(s(u"StellenangebotZOptionNein"))});
    if (!ja && m_ctx.state.BlindbewerbungFlag == -1) {
        const bool none = !findChild<QRadioButton *>(s(u"Einleitung1Option"))->isChecked()
                          && !findChild<QRadioButton *>(s(u"Einleitung2Option"))->isChecked()
                          && !findChild<QRadioButton *>(s(u"EinleitungOption"))->isChecked();
        if (none) {
            findChild<QRadioButton *>(s(u"Einleitung2Option"))->setChecked(true);
            einleitungOption(2);
        }
    }
    m_flags.dataChanged();
}

void OnlineAngebotPage::zeitungOption(bool ja)
{
    m_ctx.state.record.StellenAngebotZ = ja ? s(u"j") : s(u"n");
    setVisibleControl(s(u"ZeitungFrame"), ja);
    setVisibleControl(s(u"QuelleFrame"), !ja);
    findChild<QLineEdit *>(ja ? s(u"ZeitungBox") : s(u"QuelleBox"))->setFocus();
    Q_EMIT requirementsChanged();
    m_flags.dataChanged();
}

void OnlineAngebotPage::einleitungOption(int which)
{
    Bewerbungsdaten &r = m_ctx.state.record;
    if (which == 1) {
        r.Einleitungssatz1 = plainText(findChild<QTextEdit *>(s(u"Einleitungssatz1Box")));
    } else if (which == 2) {
        r.Einleitungssatz2 = plainText(findChild<QTextEdit *>(s(u"Einleitungssatz2Box")));
    } else {
        auto *box = findChild<QTextEdit *>(s(u"EinleitungssatzBox"));
        const QString text = plainText(box);
        if (!text.startsWith(s(u"(Eigener")))
            r.Einleitungssatz = text;
        box->setFocus();
    }
    r.Einleitung = qint16(which);
    Q_EMIT requirementsChanged();
    m_flags.dataChanged();
}

void OnlineAngebotPage::applyArtikel(const QString &name, const QString &frameName)
{
    auto *frame = findChild<QWidget *>(frameName);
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
    m_ctx.state.record.Artikel = artikel;
    if (auto *o = findChild<QRadioButton *>(frameName + u'_' + artikel))
        o->setChecked(true);
    frame->hide();
}

} // namespace kd
