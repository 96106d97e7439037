/*
 * Shows job offers from a feed in a side panel, one page of rows at a time. A refresh turns the
 * saved query, topped up from the current record, into a feed address; it downloads when that
 * address is new and otherwise redraws the offers already held. A finished download replaces the
 * held offers and the remembered address together, and drawing then reads the offers, the page
 * number and the panel's height. Paging and leaving a query box both go through the same refresh,
 * so the widgets must be built before anything writes to them.
 */
#include "frame/jobfeed/ui/JobFeedPanel.h"

#include "session/AppContext.h"
#include "session/ui/ElidingLabel.h"
#include "session/ui/Twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStringList>

namespace kd {

namespace {

// Where the rows start and how much the page buttons and the check box below them take.
constexpr int kRowsTop = 1500;
// In twips from the panel's bottom edge up. layout() starts the buttons 80 into this strip, the
// page label at 480 and the check box at 860, which ends at 1160 and leaves 140 free. Moving one
// of them lower means raising this value, which also takes room from the rows.
constexpr int kFooter = 1300;
constexpr int kWidth = 3600;

// The label type is a template parameter so that an ElidingLabel comes back as its own type. A
// given style is appended to "border: none; ", so it can override that default.
template <class Label = QLabel>
Label *plainLabel(const QString &name, QWidget *parent, const QString &style = {})
{
    auto *label = new Label(parent);
    label->setObjectName(name);
    // Feed texts are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("border: none; ") + style);
    return label;
}

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(height));
}

} // namespace

// The panel is the QObject parent, so it deletes this object when it goes. The event filter is
// installed first, so with Build::WhenShown a later show of the panel still triggers the build.
JobFeedPanel::JobFeedPanel(AppContext &ctx, QFrame *panel, Build when)
    : QObject(panel)
    , m_ctx(ctx)
    , m_panel(panel)
    , m_download(ctx.timers, [this](JobFeedDownload::Outcome outcome, const QByteArray &body) {
        downloaded(outcome, body);
    })
{
    m_panel->installEventFilter(this);
    if (when == Build::Now)
        ensureBuilt();
}

JobFeedPanel::~JobFeedPanel() = default;

// Static, so it can answer before any control exists. Its two lists repeat the object names given
// in build(); a control renamed or added there has to be changed here too, or the name is not
// recognised while the panel is unbuilt.
bool JobFeedPanel::isControlName(const QString &name)
{
    static const QStringList fixed = {
        QStringLiteral("InfoTextJobbrowser_0"), QStringLiteral("xpButton1"), QStringLiteral("JobSuchtextBox"),
        QStringLiteral("JobSuchtextBoxLabel"), QStringLiteral("JobPLZBox"), QStringLiteral("JobPLZBoxLabel"),
        QStringLiteral("JobKmBox"), QStringLiteral("JobKmBoxLabel"), QStringLiteral("Label1_101"),
        QStringLiteral("WeitereVorherigeStellenButton_0"), QStringLiteral("WeitereVorherigeStellenButton_1"),
        QStringLiteral("Label1_100"), QStringLiteral("JobboerseCheck")};
    static const QStringList rowPrefixes = {
        QStringLiteral("JobEinzelnPicture_"), QStringLiteral("JobbezeichnungText_"), QStringLiteral("JobFirmaLabel_"),
        QStringLiteral("JobOrtLabel_"), QStringLiteral("JobdatumLabel_"), QStringLiteral("JobLinkLabel_"),
        QStringLiteral("JobDetails_")};
    if (fixed.contains(name))
        return true;
    for (const QString &prefix : rowPrefixes) {
        if (!name.startsWith(prefix))
            continue;
        bool number = false;
        const int row = QStringView(name).mid(prefix.size()).toInt(&number);
        // No prefix begins another, so the first match decides. "JobDetails_3" leaves "3" and
        // passes if 3 is below JobFeed::maxRows; "JobDetails_" leaves nothing, the conversion
        // fails and the answer is false.
        return number && row >= 0 && row < JobFeed::maxRows;
    }
    return false;
}

// Runs the build once, since build() sets m_heading and isBuilt() tests it. The heading, the page
// label and the layout use widgets that build() makes, so they come after it.
void JobFeedPanel::ensureBuilt()
{
    if (isBuilt())
        return;
    build();
    writeHeading();
    writePageLabel();
    layout();
    // Children made inside a panel already on screen stay hidden until shown, as the panel
    // would have shown them.
    if (m_panel->isVisible()) {
        for (QWidget *child : m_panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Children that build() hid itself, such as the hint and the row boxes, carry the
            // explicit attribute and are passed over, so they stay hidden here.
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
        }
    }
}

// Creates the widgets and their connections but gives the direct children of the panel no position
// yet. Those with a constant place are noted in m_fixed in twips; those that depend on the panel's
// height or the row number are placed by layout(). Widgets inside a row are placed once, here.
void JobFeedPanel::build()
{
    m_heading = plainLabel(QStringLiteral("InfoTextJobbrowser_0"), m_panel,
                           QStringLiteral("font-weight: bold; color: #1a3d6e;"));
    m_fixed.append({m_heading, QRect(120, 80, kWidth - 600, 360)});

    auto *close = new QPushButton(QStringLiteral("X"), m_panel);
    close->setObjectName(QStringLiteral("xpButton1"));
    close->setToolTip(QStringLiteral("Jobsuche schließen"));
    m_fixed.append({close, QRect(kWidth - 420, 80, 330, 330)});
    connect(close, &QPushButton::clicked, this, [this] {
        m_geschlossen = true;
        m_download.cancel();
        m_panel->hide();
    });

    const QList<std::pair<QString, QString>> boxes = {{QStringLiteral("JobSuchtextBox"), QStringLiteral("Suchwort:")},
                                                      {QStringLiteral("JobPLZBox"), QStringLiteral("Ihre PLZ:")},
                                                      {QStringLiteral("JobKmBox"), QStringLiteral("max. Strecke (km):")}};
    for (int i = 0; i < boxes.size(); ++i) {
        const auto &[name, caption] = boxes.at(i);
        QLabel *label = plainLabel(name + QStringLiteral("Label"), m_panel);
        label->setText(caption);
        auto *box = new QLineEdit(m_panel);
        box->setObjectName(name);
        // Gives tops of 520, 830 and 1140. The last box ends at 1420, just above the rows at 1500,
        // so a fourth box would not fit without moving kRowsTop.
        const int top = 520 + i * 310;
        m_fixed.append({label, QRect(120, top, 1800, 280)});
        m_fixed.append({box, QRect(1950, top, kWidth - 2070, 280)});
        // Enter moves on to the next box; leaving a box starts the new search.
        connect(box, &QLineEdit::returnPressed, box, [box] { box->nextInFocusChain()->setFocus(Qt::TabFocusReason); });
        connect(box, &QLineEdit::editingFinished, this, [this, box] { queryBoxLeft(box); });
    }
    // queryBoxLeft() tells the boxes apart by these pointers, and refresh() fills the boxes
    // through them.
    m_suchtextBox = m_panel->findChild<QLineEdit *>(QStringLiteral("JobSuchtextBox"));
    m_plzBox = m_panel->findChild<QLineEdit *>(QStringLiteral("JobPLZBox"));
    m_kmBox = m_panel->findChild<QLineEdit *>(QStringLiteral("JobKmBox"));

    for (int k = 0; k < JobFeed::maxRows; ++k) {
        Row row;
        const QString n = QString::number(k);
        row.box = new QFrame(m_panel);
        row.box->setObjectName(QStringLiteral("JobEinzelnPicture_") + n);
        // The selector names this one frame because QLabel derives from QFrame: a plain "QFrame"
        // rule would also reach the labels inside the row.
        row.box->setStyleSheet(QStringLiteral("QFrame#JobEinzelnPicture_%1 { border: none; border-bottom: 1px solid "
                                              "#c9d6e8; }")
                                   .arg(k));
        // A feed's texts may be of any length: they end in "…" where they are too long.
        row.titel = plainLabel<ElidingLabel>(QStringLiteral("JobbezeichnungText_") + n, row.box,
                                             QStringLiteral("font-weight: bold;"));
        row.firma = plainLabel<ElidingLabel>(QStringLiteral("JobFirmaLabel_") + n, row.box);
        row.ort = plainLabel<ElidingLabel>(QStringLiteral("JobOrtLabel_") + n, row.box);
        row.datum = plainLabel(QStringLiteral("JobdatumLabel_") + n, row.box, QStringLiteral("color: #4a5d78;"));
        // Never shown: the hidden label carries the offer's link from showPage() to openOffer().
        row.link = plainLabel(QStringLiteral("JobLinkLabel_") + n, row.box);
        row.link->hide();
        row.details = new QPushButton(QStringLiteral("Details"), row.box);
        row.details->setObjectName(QStringLiteral("JobDetails_") + n);
        connect(row.details, &QPushButton::clicked, this, [this, k] { (void)openOffer(k); });
        place(row.titel, 0, 40, kWidth - 120, 320);
        place(row.firma, 60, 380, kWidth - 240, 240);
        place(row.ort, 60, 620, kWidth - 1300, 240); // beside the details button
        place(row.datum, 60, 860, kWidth - 1300, 240);
        place(row.details, kWidth - 1160, 820, 1000, 300);
        row.box->hide();
        m_rows.append(row);
    }

    m_hint = plainLabel(QStringLiteral("Label1_101"), m_panel, QStringLiteral("color: #7a3b00;"));
    m_hint->setWordWrap(true);
    m_hint->hide();
    m_fixed.append({m_hint, QRect(120, kRowsTop + 460, kWidth - 240, 700)});

    m_first = new QPushButton(QStringLiteral("<< Erste Stelle"), m_panel);
    m_first->setObjectName(QStringLiteral("WeitereVorherigeStellenButton_0"));
    m_first->hide();
    m_first->setStyleSheet(QStringLiteral("padding: 1px 0px; font-size: 8pt;"));
    connect(m_first, &QPushButton::clicked, this, &JobFeedPanel::firstPage);
    m_next = new QPushButton(QStringLiteral("Nächste Stellen >>"), m_panel);
    m_next->setObjectName(QStringLiteral("WeitereVorherigeStellenButton_1"));
    m_next->setStyleSheet(QStringLiteral("padding: 1px 0px; font-size: 8pt;"));
    connect(m_next, &QPushButton::clicked, this, &JobFeedPanel::nextPage);
    m_pageLabel = plainLabel(QStringLiteral("Label1_100"), m_panel);
    m_pageLabel->setAlignment(Qt::AlignCenter);

    auto *off = new QCheckBox(QStringLiteral("Zukünftig nicht mehr anzeigen"), m_panel);
    off->setObjectName(QStringLiteral("JobboerseCheck"));
    connect(off, &QCheckBox::clicked, this, [this](bool checked) {
        if (!checked)
            return;
        // refresh() returns at once while this is -1, so the panel is not brought back by the next
        // query.
        m_ctx.state.benutzerCfg.JobboerseAusgeblendetFlag = -1;
        m_download.cancel();
        m_panel->hide();
    });
}

// Needs a finished build, as it looks up the check box by name. Hidden rows are placed too, so
// showPage() only has to decide which of them are visible.
void JobFeedPanel::layout()
{
    for (const auto &[widget, rect] : std::as_const(m_fixed))
        place(widget, rect.x(), rect.y(), rect.width(), rect.height());
    const int height = Twips::fromPixels(m_panel->height());
    for (int k = 0; k < m_rows.size(); ++k)
        place(m_rows.at(k).box, 60, kRowsTop + k * JobFeed::rowHeightTwips, kWidth - 120, JobFeed::rowHeightTwips);
    const int buttons = height - kFooter + 80;
    place(m_first, 60, buttons, 1700, 360);
    place(m_next, kWidth - 1760, buttons, 1700, 360);
    place(m_pageLabel, 60, buttons + 400, kWidth - 120, 300);
    place(m_panel->findChild<QCheckBox *>(QStringLiteral("JobboerseCheck")), 120, buttons + 780, kWidth - 240, 300);
}

// ShowToParent arrives when the panel itself is shown and leads to the late build. A resize moves
// the controls and, if offers are held, draws the page again because the number of rows that fit
// may have changed. Events are passed on, not swallowed.
bool JobFeedPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel && event->type() == QEvent::ShowToParent)
        ensureBuilt();
    if (watched == m_panel && event->type() == QEvent::Resize && isBuilt()) {
        layout();
        // Rows that no longer fit are hidden; the page is the same, so it starts with the
        // same offer.
        if (!m_content.offers.isEmpty())
            showPage();
    }
    return QObject::eventFilter(watched, event);
}

int JobFeedPanel::rowsPerPage() const
{
    return JobFeed::rowsPerPage(Twips::fromPixels(m_panel->height()), kRowsTop, kFooter);
}

int JobFeedPanel::pageCount() const
{
    return JobFeed::pageCount(int(m_content.offers.size()), rowsPerPage());
}

// Leaves early when the panel is switched off, closed for this run or without a feed address.
// Otherwise it completes the query, fills the boxes and either draws the held offers or starts a
// download, whose answer goes to downloaded().
void JobFeedPanel::refresh()
{
    ProgramState &s = m_ctx.state;
    BenutzerCfg &cfg = s.benutzerCfg;
    if (cfg.JobboerseAusgeblendetFlag == -1 || m_geschlossen)
        return;
    // Without an address the installation has no feed: the panel stays away without a word.
    const QUrl page = m_ctx.platform.settings.webAddress(InstallationSettings::Key::JobFeedAdresse);
    if (page.isEmpty()) {
        m_panel->hide();
        return;
    }

    const Bewerbungsdaten &r = s.record;
    // A query needs a search word and a five-character postcode, each from the settings or from
    // the record. With both settings empty, Beruf "Koch" and Postleitzahl "80331" are enough;
    // without any search word there is no query.
    const bool query = !(cfg.JobSuchtext.isEmpty() && r.Beruf.isEmpty())
        && !(cfg.JobPLZ.size() != 5 && r.Postleitzahl.size() != 5);
    // An unbuilt panel writes its heading and page when it is built.
    if (!query && !isBuilt())
        return;
    ensureBuilt();
    m_hint->hide();
    writeHeading();
    if (!query) {
        writePageLabel();
        return;
    }
    m_panel->show();
    // The gaps are filled in the settings themselves, so a value taken from the record stays there
    // and wins over a later record.
    if (cfg.JobSuchtext.isEmpty())
        cfg.JobSuchtext = r.Beruf;
    if (cfg.JobPLZ.isEmpty())
        cfg.JobPLZ = r.Postleitzahl;
    if (cfg.JobUmkreisKm.isEmpty())
        cfg.JobUmkreisKm = QStringLiteral("25");
    // Filled by the program, a box shows its text from the start (a long job title's beginning).
    for (const auto &[box, text] : {std::pair{m_suchtextBox, cfg.JobSuchtext}, std::pair{m_plzBox, cfg.JobPLZ},
                                    std::pair{m_kmBox, cfg.JobUmkreisKm}}) {
        // setText() does not emit editingFinished, so filling a box does not start another search.
        // It leaves the cursor at the end, hence the move to the start, which is skipped for the
        // box being typed in.
        box->setText(text);
        if (!box->hasFocus())
            box->setCursorPosition(0);
    }
    for (const Row &row : std::as_const(m_rows))
        row.box->hide();

    const bool pupils = s.SchuelerversionFlag != 0;
    const bool internship = pupils && s.PraktikumFlag != 0;
    const QUrl address = JobFeed::address(page, cfg.JobSuchtext, cfg.JobPLZ, cfg.JobUmkreisKm, pupils, internship);
    // With NeuAltSichtbarFlag at -1 the feed is fetched even for an unchanged address.
    const bool download = s.NeuAltSichtbarFlag == -1 || address != m_addressZuletzt;
    if (!download) {
        m_download.cancel(); // an answer to another query would no longer fit the boxes
        showPage();
        return;
    }
    // The same request still on its way shows its offers when it arrives.
    if (m_download.isRunning() && m_download.url() == address)
        return;
    m_download.start(address);
}

// Takes over the result of a download. A truncated body is still parsed and shown; other failures
// empty the offers and clear the remembered address, so the next refresh asks again.
void JobFeedPanel::downloaded(JobFeedDownload::Outcome outcome, const QByteArray &body)
{
    using Outcome = JobFeedDownload::Outcome;
    if (outcome != Outcome::Received && outcome != Outcome::Truncated) {
        m_content = {};
        m_addressZuletzt.clear();
        showPage();
        showHint(hintOffline());
        return;
    }
    JobFeed::Content content = JobFeed::parse(body);
    if (content.ueberlastet) {
        // Not kept as the last query, so the next refresh asks again.
        m_content = {};
        m_addressZuletzt.clear();
        showPage();
        // showPage() has just put up the offline hint because no offers are held. This text
        // replaces it, so the order matters.
        showHint(hintOverloaded());
        return;
    }
    // Another query (also another kind of application) is a new search: from its first page.
    if (m_download.url() != m_addressZuletzt)
        m_page = 1;
    m_content = std::move(content);
    m_truncated = outcome == Outcome::Truncated;
    // Set only after the comparison above, which would otherwise never see a new query.
    m_addressZuletzt = m_download.url();
    showPage();
}

// Fills the rows from m_content and hides those that don't fit or have no offer.
void JobFeedPanel::showPage()
{
    const int rows = rowsPerPage();
    // Fewer offers or a taller panel can leave m_page past the end. std::clamp needs pageCount()
    // to be at least 1.
    m_page = std::clamp(m_page, 1, pageCount());
    // With 5 rows, page 3 starts at index 10; if 12 offers are held, rows 0 and 1 are filled and
    // the others hidden.
    const qsizetype first = qsizetype(m_page - 1) * rows;
    int shown = 0;
    for (int k = 0; k < m_rows.size(); ++k) {
        const Row &row = m_rows.at(k);
        const qsizetype index = first + k;
        if (k >= rows || index >= m_content.offers.size()) {
            row.box->hide();
            continue;
        }
        const JobFeed::Offer &offer = m_content.offers.at(index);
        row.titel->setText(offer.titel);
        row.firma->setText(offer.firma);
        row.ort->setText(offer.ort);
        row.datum->setText(QStringLiteral("Online seit ") + offer.datum);
        row.link->setText(offer.link);
        row.details->setEnabled(!JobFeed::offerAddress(offer.link).isEmpty());
        row.box->show();
        ++shown;
    }
    m_first->setVisible(m_page > 1);
    writePageLabel();
    if (shown == 0)
        showHint(hintOffline());
}

// PraktikumFlag counts only together with SchuelerversionFlag, the same rule refresh() uses for
// the feed address.
void JobFeedPanel::writeHeading()
{
    const ProgramState &s = m_ctx.state;
    const bool pupils = s.SchuelerversionFlag != 0;
    const bool internship = pupils && s.PraktikumFlag != 0;
    m_heading->setText(!pupils ? QStringLiteral("Aktuelle Stellen")
                               : internship ? QStringLiteral("Aktuelle Praktika und Jobs")
                                            : QStringLiteral("Aktuelle Ausbildungsstellen"));
}

void JobFeedPanel::showHint(const QString &text)
{
    m_hint->setText(text);
    m_hint->show();
    m_hint->raise();
}

// With 1200 shown and 3500 announced the text says "1.200 von 3.500 Angeboten". An announced count
// that is not above the shown one, such as 0, is left out and the text says "1.200 Angebote".
QString JobFeedPanel::truncatedText(qsizetype shown, int announced)
{
    const QLocale german(QLocale::German);
    const QString offers = announced > shown ? QStringLiteral("%1 von %2 Angeboten").arg(german.toString(shown), german.toString(announced))
                                             : QStringLiteral("%1 Angebote").arg(german.toString(shown));
    return QStringLiteral("Die Liste der Stellenangebote war zu lang: Es werden nur die ersten %1 gezeigt, die übrigen "
                          "wurden weggelassen.")
        .arg(offers);
}

// Writes for example "2/7". m_truncated can outlast the offers it describes, as failures don't
// reset it, so the note also requires offers to be held.
void JobFeedPanel::writePageLabel()
{
    const QString pages = QString::number(m_page) + u'/' + QString::number(pageCount());
    // A feed cut at its size limit says so where the pages are counted.
    const bool truncated = m_truncated && !m_content.offers.isEmpty();
    m_pageLabel->setText(truncated ? pages + QStringLiteral(" (Liste gekürzt)") : pages);
    m_pageLabel->setToolTip(truncated ? truncatedText(m_content.offers.size(), m_content.gesamt) : QString());
}

// The button and the label change before refresh() because that may only start a download and
// return without drawing a page.
void JobFeedPanel::firstPage()
{
    m_page = 1;
    m_first->hide();
    writePageLabel();
    refresh();
}

void JobFeedPanel::nextPage()
{
    m_first->show();
    if (m_page >= pageCount())
        return;
    // The address does not depend on the page, so the refresh normally redraws from the held
    // offers. If it does download, the unchanged address keeps this page number.
    ++m_page;
    refresh();
}

// Also false when the row does not exist or the platform has no desktop to open addresses with.
bool JobFeedPanel::openOffer(int row)
{
    if (row < 0 || row >= m_rows.size())
        return false;
    const QUrl url = JobFeed::offerAddress(m_rows.at(row).link->text());
    if (url.isEmpty() || !m_ctx.platform.desktop)
        return false;
    return m_ctx.platform.desktop->openWebAddress(url.toString(QUrl::FullyEncoded));
}

// Stores the text of the box that was left and searches from page one. The folded search word is
// what refresh() writes back into the box. An unchanged query costs little, since refresh() then
// redraws or lets the running request finish.
void JobFeedPanel::queryBoxLeft(QLineEdit *box)
{
    BenutzerCfg &cfg = m_ctx.state.benutzerCfg;
    if (box == m_suchtextBox)
        cfg.JobSuchtext = JobFeed::foldUmlauts(box->text());
    else if (box == m_plzBox)
        cfg.JobPLZ = box->text();
    else
        cfg.JobUmkreisKm = box->text();
    firstPage();
}

} // namespace kd
