// The panels beside the letter wizard's pages: the employer's requirements, the letter's preview
// with its notice and print, and the own address the route needs, with the map and route pages.
#include "letter/ui/SchreibenAssi.h"

#include "letter/LetterWizardTexts.h"
#include "letter/ui/LetterPreviewPane.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "platform/PageAddress.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/IntervalTimer.h"
#include "session/ui/Twips.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace kd {

using LetterWizardWidgets::grid;
using LetterWizardWidgets::indexed;
using LetterWizardWidgets::place;
using LetterWizardWidgets::str;

// ---------------------------------------------------------------------------------------------
// The employer's requirements over the preview.

void SchreibenAssi::buildRequirementsPanel()
{
    // The employer's requirements, over the preview while it is open.
    auto *panel = new QFrame(this);
    // requirementsClick looks the panel up by this exact name to show and raise it, so the two
    // strings have to change together.
    panel->setObjectName(str(u"StellenprofilPicture"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    // Everything below goes into one column, with row as the running counter, so an added line
    // only has to use row++ to push the rest down.
    QGridLayout *g = grid(panel);
    int row = 0;
    for (const char16_t *note : {u"Label16_21", u"Label16_26", u"Label16_30", u"Label16_28"})
        g->addWidget(caption(panel, str(note)), row++, 0);
    // One caption over each group of boxes: the industry, knowledge, work, other aspects.
    const char16_t *tags[] = {u"Branche",         u"FirmaFachwissen1", u"FirmaFachwissen2", u"FirmaFachwissen3",
                              u"FirmaForderung1", u"FirmaForderung2",  u"FirmaForderung3",  u"ForderungFreieFormulierung"};
    // Each pair holds the number of the box that opens a group and the caption set above it. The
    // groups are therefore box 1, boxes 2 to 4, boxes 5 to 7 and box 8.
    const std::pair<int, const char16_t *> groups[] = {{1, u"Label16_29"}, {2, u"Label16_22"}, {5, u"Label16_23"},
                                                       {8, u"Label16_25"}};
    // The box names count from 1 but tags from 0, hence tags[i - 1]. For i = 5 the inner loop
    // first adds Label16_23 in row 10, then StellenprofilTextBox_5 with the tag FirmaForderung1
    // goes into row 11. A new box needs an entry in tags and a higher limit here.
    for (int i = 1; i <= 8; ++i) {
        for (const auto &[first, label] : groups) {
            if (first == i)
                g->addWidget(caption(panel, str(label)), row++, 0);
        }
        g->addWidget(box(panel, indexed(u"StellenprofilTextBox", i), str(tags[i - 1])), row++, 0);
    }
    variantBar(panel, g, row++, 1);
    QLabel *back = caption(panel, str(u"Label16_24"));
    back->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the wizard watches the label's events through its own
    // event filter.
    back->installEventFilter(this);
    g->addWidget(back, row++, 0);
    // After the last row++ the counter stands at the first unused row, here 18. Giving that empty
    // row the stretch lets it take the spare height, and the rows above stay packed at the top.
    g->setRowStretch(row, 1);
    panel->hide();
}

void SchreibenAssi::requirementsClick()
{
    m_ctx.state.app.StellenprofilOffenFlag = -1;
    showControl(QStringLiteral("StellenprofilPicture"), true);
    // The panel shares its parent with the preview frame, so it has to be raised to lie over it.
    // The result of widget() is used unchecked, so buildRequirementsPanel must have run before.
    widget(QStringLiteral("StellenprofilPicture"))->raise();
    // isVisible is true only when the parents are shown as well, so the focus stays where it is if
    // the box can't be seen yet.
    if (QWidget *first = widget(QStringLiteral("StellenprofilTextBox_1")); first && first->isVisible())
        first->setFocus();
    changed(QString(), QStringLiteral("StellenangebotArbeitgeberforderung:"));
}

// ---------------------------------------------------------------------------------------------
// The preview with its notice, and its print.

void SchreibenAssi::buildPreviewPane()
{
    auto *frame = new QFrame(this);
    frame->setObjectName(str(u"Picture11"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    m_toc1 = new RichTextEditor(frame);
    m_toc1->setObjectName(str(u"Toc1"));
    m_toc1->setReadOnly(true);
    layout->addWidget(m_toc1);
    // The pane is given the editor itself, so the editor has to exist first. The frame owns the
    // editor as its parent, while the pane belongs to the wizard.
    m_pane = std::make_unique<LetterPreviewPane>(*m_toc1);
    // The preview takes the focus only from the pointer over its right part.
    connect(m_toc1, &RichTextEditor::mouseMoved, this, [this](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int) {
        // The limit is in twips, so it doesn't depend on the screen's resolution. At 96 dpi a
        // pixel is 15 twips, which puts the border at x = 200.
        if (Twips::fromPixels(x) > 3000)
            m_toc1->setFocus();
    });
    // A left press toggles the notice: it closes one that is showing, otherwise it opens it and
    // starts the timer that closes it again. The timer is created further down, which is enough
    // because this runs only on a later press.
    connect(m_toc1, &RichTextEditor::mousePressed, this, [this](Qt::MouseButton button, int, int) {
        if (button != Qt::LeftButton)
            return;
        if (isShownControl(QStringLiteral("TXTInfo"))) {
            showControl(QStringLiteral("TXTInfo"), false);
            return;
        }
        showControl(QStringLiteral("TXTInfo"), true);
        m_noticeTimer->start(5000);
    });

    // The generator's measuring box and the two boxes that lie over it.
    auto *txt = new QTextEdit(this);
    txt->setObjectName(str(u"TXT"));
    txt->hide();
    for (const char16_t *name : {u"TXTHintergrund", u"TXTAbdeckung"}) {
        auto *cover = new QLabel(this);
        cover->setObjectName(str(name));
        cover->hide();
    }
    // The notice is a child of the wizard, not of the preview's frame, and is created after it, so
    // it is stacked above the preview. The filled background keeps the letter's text from showing
    // through.
    auto *info = new QLabel(str(u"Hier in der Textvorschau sind keine Änderungen möglich.\n"
                              u"Änderungen können später in der Textausgabe gemacht werden!"),
                            this);
    info->setObjectName(str(u"TXTInfo"));
    info->setFrameShape(QFrame::Box);
    info->setAutoFillBackground(true);
    info->installEventFilter(this);
    info->hide();
    // A timer source in the context takes precedence, otherwise a Qt one is used. That fallback
    // source is a temporary and is gone after this statement; only the timer it created is kept.
    m_noticeTimer = m_ctx.timers ? m_ctx.timers->create(QStringLiteral("TimerTXT")) : QtTimerSource().create(QStringLiteral("TimerTXT"));
    // Stopping first makes each start count for one closing only. InfoZeile is closed by the same
    // timeout, whichever of the two was showing.
    m_noticeTimer->onTimeout = [this] {
        m_noticeTimer->stop();
        showControl(QStringLiteral("TXTInfo"), false);
        showControl(QStringLiteral("InfoZeile"), false);
    };
    auto *line = new QLabel(this);
    line->setObjectName(str(u"InfoZeile"));
    line->setText(str(u"Änderungen dieser Tätigkeitsfelder können Sie im Lebenslauf vornehmen"));
    line->hide();
}

void SchreibenAssi::DruckenButtonClick()
{
    // The dialog writes the user's choices into this printer, so it must be the same object that
    // is handed to print. Cancelling leaves without printing.
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        m_toc1->print(&printer);
}

// ---------------------------------------------------------------------------------------------
// The own address for the route, the map and the route.

void SchreibenAssi::buildOwnAddressPanel(QWidget *page)
{
    auto *panel = new QFrame(page);
    panel->setObjectName(QStringLiteral("EigeneAdressePicture"));
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    QGridLayout *g = grid(panel);
    auto *title = new QLabel(QStringLiteral("Bitte Ihre Adresse eingeben:"), panel);
    title->setObjectName(QStringLiteral("EigeneAdresseLabel_0"));
    g->addWidget(title, 0, 0, 1, 2);
    const char16_t *labels[] = {u"Straße:", u"PLZ:", u"Ort:"};
    // labels and tags run in parallel: i = 1 gives "PLZ:" and AdresseBox_1 with the tag
    // Postleitzahl in row 2, since the title holds row 0. The tags match the record fields that
    // routeClick reads.
    const char16_t *tags[] = {u"Strasse", u"Postleitzahl", u"Wohnort"};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(str(labels[i]), panel), i + 1, 0);
        g->addWidget(box(panel, indexed(u"AdresseBox", i), str(tags[i])), i + 1, 1);
    }
    auto *why = new QLabel(QStringLiteral("Wird zur Fahrtrouten-Berechnung benötigt"), panel);
    why->setObjectName(QStringLiteral("EigeneAdresseLabel_1"));
    g->addWidget(why, 4, 0, 1, 2);
    auto *close = new QLabel(QStringLiteral("Schließen"), panel);
    close->setObjectName(QStringLiteral("EigeneAdresseSchliessenLabel"));
    close->installEventFilter(this);
    g->addWidget(close, 5, 1, Qt::AlignRight);
    // The panel stays hidden until routeClick finds no street in the record.
    panel->hide();
}

void SchreibenAssi::mapClick()
{
    const Bewerbungsdaten &r = m_ctx.state.record;
    // The check looks at the box on the page, while the address below is taken from the record, so
    // the record must already hold what was typed. Nothing resumes after the message; the user has
    // to click again.
    if (findChild<QLineEdit *>(QStringLiteral("FirmenortBox"))->text().isEmpty()) {
        message(QStringLiteral("Bitte geben Sie die Firmenadresse ein.\r\nDanach bitte nochmals die Kartenanzeige starten"));
        return;
    }
    const QUrl page = m_ctx.platform.settings.webAddress(InstallationSettings::Key::KartenSeitenAdresse);
    // The configured page is the base and the employer's town and street are added to it. If the
    // result is empty, or there is no desktop service, the click ends without a message.
    const QUrl url = PageAddress::mapUrl(page, PageAddress::companyPlace(r.Firmenort, r.Firmenstrasse));
    // The desktop's browser shows and prints the page.
    if (m_ctx.platform.desktop && !url.isEmpty())
        (void)m_ctx.platform.desktop->openWebAddress(url.toString(QUrl::FullyEncoded));
}

void SchreibenAssi::routeClick()
{
    const Bewerbungsdaten &r = m_ctx.state.record;
    if (findChild<QLineEdit *>(QStringLiteral("FirmenortBox"))->text().isEmpty()) {
        message(QStringLiteral("Bitte geben Sie die Firmenadresse ein.\r\nDanach bitte nochmals die Kartenanzeige starten"));
        return;
    }
    // The street alone decides whether the own address counts as entered; postcode and town are
    // passed on as they are.
    if (r.Strasse.isEmpty()) {
        // The panel is moved before it is shown, so it appears in its place, and it is already
        // open and on top when the message asks for the address.
        m_controls.set(QStringLiteral("EigeneAdressePicture"), ControlProperty::Left, 360);
        showControl(QStringLiteral("EigeneAdressePicture"), true);
        widget(QStringLiteral("EigeneAdressePicture"))->raise();
        message(QStringLiteral("Bitte geben Sie Ihre Adresse ein.\r\nDanach bitte den Routenplaner nochmals starten"));
        return;
    }
    const QUrl page = m_ctx.platform.settings.webAddress(InstallationSettings::Key::RoutenSeitenAdresse);
    // The employer's place comes first and the home second; the order of these arguments has to be
    // kept.
    const QUrl url = PageAddress::routeUrl(page, PageAddress::companyPlace(r.Firmenort, r.Firmenstrasse),
                                                PageAddress::homePlace(r.Postleitzahl, r.Wohnort, r.Strasse));
    if (m_ctx.platform.desktop && !url.isEmpty())
        (void)m_ctx.platform.desktop->openWebAddress(url.toString(QUrl::FullyEncoded));
}

} // namespace kd
