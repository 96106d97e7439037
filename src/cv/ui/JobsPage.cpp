#include "cv/ui/JobsPage.h"

#include "cv/JobSlots.h"
#include "cv/ui/JobsGrid.h"
#include "cv/ui/SlotBar.h"
#include "session/AppContext.h"
#include "session/ui/NamedWidgets.h"
#include "session/ui/OpenCellEditor.h"
#include "session/ui/Twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace kd {

namespace {

using JobSlots::Flag;
using JobSlots::Text;

const QColor kKeyPointHover(0xFF, 0xFF, 0xC0); // 0xC0FFFF
const QColor kKeyPointResting(0xE0, 0xE0, 0xE0);

QString s(const char16_t *text)
{
    return QString::fromUtf16(text);
}

void place(QWidget *w, int left, int top, int width, int height)
{
    if (w)
        w->setGeometry(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(height));
}

void setBackground(QWidget *w, const QColor &colour)
{
    if (w)
        w->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
}

void showAll(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *w : widgets)
        w->setVisible(visible);
}

} // namespace

JobsPage::JobsPage(QWidget &window, AppContext &ctx, QObject &pointerWatch)
    : SlotStepPage(window, s(u"AssiBeruf"), ctx, pointerWatch, CvEntryBoxes::Slot::Job)
    , m_model(ctx.state.record)
{
    Rows b(*this, this);
    b.widget(makeBar(s(u"CoolbarStellen"), JobSlots::kCount, s(u"FlagStelle#")));
    m_employer = b.box(s(u"Label_110"), s(u"Arbeitsstelle:"), s(u"StelleBox"));
    m_workplace = b.box(s(u"Label_111"), s(u"Ort:"), s(u"ArbeitsortBox"));
    m_title = b.box(s(u"Label_112"), s(u"Berufsbezeichnung:"), s(u"TaetigkeitBox"));
    m_from = b.box(s(u"Label_113"), s(u"von:"), s(u"BvonBox"));
    m_until = b.box(s(u"Label_114"), s(u"bis:"), s(u"BbisBox"));
    m_orderHint = b.note(s(u"HinweisChronologischeEingabeLabel"), s(u"Bitte die Stellen chronologisch eingeben --> die älteste zuerst"));
    m_next = b.button(s(u"ButtonStellenWeiter"), s(u"Zur nächsten Stelle"));
    m_next->hide();
    m_keyPointsButton = b.button(s(u"SchwerpunkteCommand"), s(u"Hier können Sie Schwerpunkte Ihrer Tätigkeit eingeben"));
    m_keyPointsButton->hide();
    m_keyPoints = new QGroupBox(s(u"Schwerpunkte dieser Tätigkeit in Stichworten:"), this);
    m_keyPoints->setObjectName(s(u"SchwerpunktFrame"));
    Rows p(*this, m_keyPoints);
    m_points[0] = p.box(s(u"Label_33"), s(u"Punkt 1:"), s(u"Punkt1Box"), &m_pointLabels[0]);
    m_points[1] = p.box(s(u"Punkt2Label"), s(u"Punkt 2:"), s(u"Punkt2Box"), &m_pointLabels[1]);
    m_points[2] = p.box(s(u"Punkt3Label"), s(u"Punkt3:"), s(u"Punkt3Box"), &m_pointLabels[2]);
    m_morePoints2 = p.button(s(u"Schwerpunkt2Command"), s(u"Weitere Schwerpunkte eingeben?"));
    m_morePoints3 = p.button(s(u"Schwerpunkt3Command"), s(u"Weitere Schwerpunkte eingeben?"));
    m_endPoints = p.button(s(u"command2"), s(u"Schwerpunkte beenden"));
    m_pointsNote = p.note(s(u"Label6"), s(u"Schwerpunkte sollten nur dann angegeben werden, wenn Sie relevant sind!"));
    b.widget(m_keyPoints);
    m_keyPoints->hide();
    const QList<QRadioButton *> seeking = b.options(s(u"Label1_1"), s(u"Sind/waren Sie nach dieser Tätigkeit Arbeit suchend?"),
                                                    Rows::yesNo(s(u"ArbeitsLosJaOption"), s(u"ArbeitsLosNeinOption")), &m_seekingLabel);
    m_seekingYes = seeking[0];
    m_seekingNo = seeking[1];
    const QList<QRadioButton *> leave = b.options(s(u"Label1_0"), s(u"Sind/waren Sie nach dieser Tätigkeit in Elternzeit?"),
                                                  Rows::yesNo(s(u"ElternzeitJaOption"), s(u"ElternzeitNeinOption")), &m_leaveLabel);
    m_leaveYes = leave[0];
    m_leaveNo = leave[1];
    m_gapFrom = b.box(s(u"ArbeitslosVonLabel"), s(u"von:"), s(u"ArbeitslosVonBox"), &m_gapFromLabel);
    m_gapUntil = b.box(s(u"ArbeitslosBisLabel"), s(u"bis:"), s(u"ArbeitslosBisBox"), &m_gapUntilLabel);
    b.finish();
    showGapDates(false);
}

JobsPage::~JobsPage() = default;

void JobsPage::attach(QWidget *header, QWidget *previewCaption, QWidget *previewFrame)
{
    m_header = header;
    m_previewCaption = previewCaption;
    m_previewFrame = previewFrame;
    connectControls();
    buildGridView();
}

void JobsPage::connectControls()
{
    connect(bar(), &SlotBar::hovered, this, [this] { SchwerpunktCommandCaptionSub(); });
    connect(m_keyPointsButton, &QPushButton::clicked, this, [this] { keyPointsOpened(); });
    connect(m_morePoints2, &QPushButton::clicked, this, [this] { showMorePoints(2); });
    connect(m_morePoints3, &QPushButton::clicked, this, [this] { showMorePoints(3); });
    connect(m_endPoints, &QPushButton::clicked, this, [this] { m_keyPoints->hide(); });
    connect(m_next, &QPushButton::clicked, this, [this] { nextSlot(m_next); });
    m_keyPointsButton->installEventFilter(this);
    // Its caption names the employer: the button takes the page's whole width.
    if (auto *layout = qobject_cast<QGridLayout *>(m_keyPointsButton->parentWidget()->layout())) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        if (const int index = layout->indexOf(m_keyPointsButton); index >= 0) {
            layout->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            layout->removeWidget(m_keyPointsButton);
            layout->addWidget(m_keyPointsButton, row, 0, 1, 2, Qt::AlignLeft);
        }
    }
    for (QWidget *w : {static_cast<QWidget *>(m_gapUntil), static_cast<QWidget *>(m_leaveLabel),
                       static_cast<QWidget *>(m_seekingLabel)})
        w->installEventFilter(this);
    // The two gap questions take turns in the label column: it keeps the wider one's width, so
    // that the entry column stays where it is when one of them hides.
    if (auto *layout = qobject_cast<QGridLayout *>(m_seekingLabel->parentWidget()->layout());
        layout && layout->indexOf(m_seekingLabel) >= 0) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        layout->getItemPosition(layout->indexOf(m_seekingLabel), &row, &column, &rowSpan, &columnSpan);
        layout->setColumnMinimumWidth(column, std::max(m_seekingLabel->sizeHint().width(), m_leaveLabel->sizeHint().width()));
    }

    // The gap options: a click (also from code) changes what is shown, a mouse release over one
    // writes the record.
    const std::pair<QRadioButton *, Gap> gapOptions[] = {
        {m_seekingYes, Gap::SeekingYes}, {m_seekingNo, Gap::SeekingNo}, {m_leaveYes, Gap::LeaveYes}, {m_leaveNo, Gap::LeaveNo}};
    for (const auto &[option, gap] : gapOptions) {
        option->installEventFilter(this);
        connect(option, &QRadioButton::toggled, this, [this, gap](bool on) {
            if (on)
                gapOptionClicked(gap);
        });
    }
    // Change behaviour that runs also while a slot is filled in.
    for (int point = 1; point <= 3; ++point) {
        QLineEdit *b = m_points[size_t(point - 1)];
        connect(b, &QLineEdit::textChanged, this, [this, b, point] { keyPointChanged(b, point); });
    }
    // A gap after the current job makes the next slot reachable.
    connect(m_gapUntil, &QLineEdit::textChanged, this, [this] {
        if (m_current >= 1 && m_current < JobSlots::kCount)
            bar()->setButtonEnabled(QStringLiteral("btn%1").arg(m_current + 1), true);
    });
}

void JobsPage::ask(const QString &text)
{
    m_ctx.asker.ask(Prompt{window()->windowTitle(), text, Prompt::Buttons::Ok, Prompt::Icon::Information});
}

void JobsPage::showGapDates(bool visible)
{
    showAll({m_gapFromLabel, m_gapFrom, m_gapUntilLabel, m_gapUntil}, visible);
}

void JobsPage::showSeekingQuestion(bool visible)
{
    showAll({m_seekingYes, m_seekingNo, m_seekingLabel}, visible);
}

void JobsPage::showLeaveQuestion(bool visible)
{
    showAll({m_leaveYes, m_leaveNo, m_leaveLabel}, visible);
}

void JobsPage::showKeyPointControls(bool visible)
{
    showAll({m_points[0], m_points[1], m_points[2], m_pointLabels[0], m_pointLabels[1], m_pointLabels[2], m_pointsNote}, visible);
}

void JobsPage::showGridButtons(bool visible)
{
    showAll({m_singleView, m_addRow, m_deleteRows, m_sort}, visible);
}

void JobsPage::fill()
{
    // A gap period after job 1 shows its dates.
    const Bewerbungsdaten &r = record();
    const bool gap = r.Arbeitslos1Flag == 1 || r.ElternZeit1Flag == 1;
    showGapDates(gap);
    if (gap)
        m_orderHint->hide();
}

void JobsPage::orderHintFollows()
{
    // Schools are chosen in any order; the jobs' order hint stays until a first job exists.
    if (record().FlagStelle1 == 0)
        m_orderHint->show();
}

// ---------------------------------------------------------------------------------------------
// Single view.

void JobsPage::refreshSlotButton(int n)
{
    colourSlot(n, JobSlots::flag(record(), Flag::FlagStelle, n) == 1);
}

void JobsPage::setKeyPointsTitle(int n)
{
    const QString employer = JobSlots::text(record(), Text::Stelle, n).left(25);
    // As the named-control access sets it, which shows an "&" of the employer's name as typed.
    NamedWidgets::setText(m_keyPoints, QString((n <= 4 ? QStringLiteral("Schwerpunkte bei '") : QStringLiteral(" Schwerpunkte bei '"))
                                               + employer + QStringLiteral("' eingeben")));
}

void JobsPage::slotShown(int n)
{
    const Bewerbungsdaten &r = record();
    const bool single = m_ctx.state.wizards.ListenAnsichtFlag == 0;
    if (single)
        m_keyPoints->hide();
    m_orderHint->hide();
    m_keyPointsButton->hide();
    showAll({m_seekingYes, m_seekingNo, m_leaveYes, m_leaveNo}, true);
    showGapDates(false);
    m_current = n;
    const bool seeking = JobSlots::flag(r, Flag::Arbeitslos, n) == 1;
    const bool leave = JobSlots::flag(r, Flag::ElternZeit, n) == 1;
    // Selecting from code runs the options' click behaviour when the selection changes.
    (seeking ? m_seekingYes : m_seekingNo)->setChecked(true);
    (leave ? m_leaveYes : m_leaveNo)->setChecked(true);
    // An unchanged selection runs no click: the questions are shown as the answers stand.
    gapOptionClicked(seeking ? Gap::SeekingYes : Gap::SeekingNo, false);
    gapOptionClicked(leave ? Gap::LeaveYes : Gap::LeaveNo, false);
    if (seeking || leave)
        showGapDates(true);
    if (n == 1 && r.FlagStelle1 == 0)
        m_orderHint->show();
    if (single && JobSlots::flag(r, Flag::FlagStelle, n) == 1)
        m_keyPointsButton->show();
    // The window's load selects slot 1 while the generator is still switched off.
    if (m_ctx.state.app.EingabeFormLaedtFlag != -1)
        Q_EMIT answered(JobSlots::jobAnchor(n));
    if (JobSlots::text(r, Text::Stelle, n).isEmpty())
        m_keyPointsButton->hide();
    // The pointer stands on the bar after a click: the caption names the slot chosen.
    SchwerpunktCommandCaptionSub();
    // The single view's boxes lie under the grid: the keys stay with the grid.
    if (m_gridShown)
        m_grid->setFocus();
}

void JobsPage::changed(QLineEdit *b)
{
    // Every change of the employer keeps the slot's flag and its button, also a paste.
    if (b != m_employer)
        return;
    Bewerbungsdaten &r = record();
    JobSlots::flag(r, Flag::FlagStelle, m_current) = JobSlots::text(r, Text::Stelle, m_current).isEmpty() ? 0 : 1;
    refreshSlotButton(m_current);
    // The key points' button names the employer as it is typed.
    SchwerpunktCommandCaptionSub();
}

bool JobsPage::keyReleasePreviewed(QLineEdit *b)
{
    Bewerbungsdaten &r = record();
    const int n = m_current;
    QString &title = JobSlots::text(r, Text::Taetigkeit, n);
    const bool blankTitle = title.isEmpty() || title == u" " || title == u"  ";
    if (b == m_employer) {
        if (blankTitle)
            title.clear();
        refreshSlotButton(n);
        Q_EMIT answered(JobSlots::jobAnchor(n));
        return true;
    }
    if (b == m_workplace) {
        // The generator leaves out a job without a title: a blank title is two blanks for this
        // preview only, so that the job shows while its town is typed. A typed title stays.
        if (blankTitle)
            title = QStringLiteral("  ");
        Q_EMIT answered(JobSlots::jobAnchor(n));
        QString &after = JobSlots::text(r, Text::Taetigkeit, n);
        if (after == u"  ")
            after.clear();
        return true;
    }
    if (b == m_until) {
        SchwerpunktCommandCaptionSub();
        m_keyPointsButton->show();
        m_listView->show();
        Q_EMIT answered(JobSlots::jobAnchor(n));
        m_orderHint->hide();
        m_next->show();
        return true;
    }
    return false;
}

void JobsPage::focusIn(QLineEdit *b)
{
    if (b == m_employer)
        SchwerpunktCommandCaptionSub();
}

void JobsPage::SchwerpunktCommandCaptionSub()
{
    // As the named-control access sets it, which shows an "&" of the employer's name as typed.
    NamedWidgets::setText(m_keyPointsButton, JobSlots::keyPointCaption(record(), m_current));
}

void JobsPage::showMorePoints(int point)
{
    m_pointLabels[size_t(point - 1)]->show();
    m_points[size_t(point - 1)]->show();
    if (point == 2) {
        m_morePoints2->hide();
        m_morePoints3->show();
    } else {
        m_morePoints3->hide();
    }
    focusShown(m_points[size_t(point - 1)]);
}

void JobsPage::keyPointsOpened()
{
    const Bewerbungsdaten &r = record();
    m_keyPoints->show();
    const bool grid = m_ctx.state.wizards.ListenAnsichtFlag == -1;
    showAll({m_pointLabels[1], m_points[1], m_pointLabels[2], m_points[2]}, grid);
    if (!grid) {
        m_morePoints2->show();
        m_morePoints3->show();
        focusShown(m_points[0]);
    }
    const Text points[] = {Text::Schwerpunkt1, Text::Schwerpunkt2, Text::Schwerpunkt3};
    for (int i = 0; i < 3; ++i) {
        QLineEdit *b = m_points[size_t(i)];
        if (b->text() != JobSlots::text(r, points[i], m_current))
            b->setText(JobSlots::text(r, points[i], m_current));
    }
    if (!m_points[1]->text().isEmpty())
        m_morePoints2->click();
    if (!m_points[2]->text().isEmpty())
        m_morePoints3->click();
}

void JobsPage::keyPointChanged(QLineEdit *b, int point)
{
    if (b->cursorPosition() == b->text().size()) {
        const QString spaced = JobSlots::blankAfterPunctuation(b->text());
        if (spaced != b->text()) {
            b->setText(spaced); // runs this again with nothing left to change
            b->setCursorPosition(int(spaced.size()));
            return;
        }
    }
    // While the grid shows, its row of the job follows the frame: the way back rewrites the
    // slot from the rows.
    if (!m_gridShown || !b->hasFocus())
        return;
    for (int row = 0; row < m_model.rowCount(); ++row) {
        if (m_model.cell(row, JobsGridModel::Typ) == JobsGridModel::jobKind() && m_model.jobNumber(row) == m_current) {
            m_model.setCell(row, JobsGridModel::Schwerpunkt1 + point - 1, b->text());
            break;
        }
    }
}

void JobsPage::gapOptionClicked(Gap option, bool focus)
{
    const auto focusFrom = [this, focus] {
        if (focus)
            focusShown(m_gapFrom);
    };
    switch (option) {
    case Gap::SeekingYes:
        showGapDates(true);
        showLeaveQuestion(false);
        focusFrom();
        break;
    case Gap::SeekingNo:
        showGapDates(false);
        showLeaveQuestion(true);
        break;
    case Gap::LeaveYes:
        showSeekingQuestion(false);
        showGapDates(true);
        focusFrom();
        break;
    case Gap::LeaveNo:
        showSeekingQuestion(true);
        showGapDates(false);
        break;
    }
}

void JobsPage::gapOptionReleased(Gap option)
{
    const int n = m_current;
    if (n < 1 || n > JobSlots::kCount)
        return;
    Bewerbungsdaten &r = record();
    qint16 &seeking = JobSlots::flag(r, Flag::Arbeitslos, n);
    qint16 &leave = JobSlots::flag(r, Flag::ElternZeit, n);
    switch (option) {
    case Gap::SeekingYes:
        seeking = 1;
        leave = 0;
        break;
    case Gap::SeekingNo:
        seeking = 0;
        break;
    case Gap::LeaveYes:
        leave = 1;
        seeking = 0;
        break;
    case Gap::LeaveNo:
        leave = 0;
        break;
    }
    Q_EMIT answered(JobSlots::gapAnchor(n));
}

bool JobsPage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const std::pair<QObject *, Gap> gapOptions[] = {
        {m_seekingYes, Gap::SeekingYes}, {m_seekingNo, Gap::SeekingNo}, {m_leaveYes, Gap::LeaveYes}, {m_leaveNo, Gap::LeaveNo}};
    if (type == QEvent::MouseButtonRelease) {
        for (const auto &[option, gap] : gapOptions) {
            if (watched != option)
                continue;
            auto *widget = static_cast<QWidget *>(watched);
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (widget->isEnabled() && widget->rect().contains(mouse->position().toPoint()))
                gapOptionReleased(gap);
        }
    } else if (type == QEvent::Enter && watched == m_keyPointsButton) {
        setBackground(m_keyPointsButton, kKeyPointHover);
    } else if (type == QEvent::Enter && (watched == m_gapUntil || watched == m_seekingLabel || watched == m_leaveLabel)) {
        setBackground(m_keyPointsButton, kKeyPointResting);
    }
    return SlotStepPage::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Grid view.

void JobsPage::buildGridView()
{
    QWidget *w = window();
    m_grid = new JobsGrid(m_model, [this](const QString &text) { ask(text); }, w);
    m_grid->hide();
    connect(m_grid, &QAbstractItemView::pressed, this, [this](const QModelIndex &index) { cellClicked(index.row()); });
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { m_gridHint->hide(); });
    connect(&m_model, &JobsGridModel::refused, this, [this](const QString &text) { ask(text); });
    connect(&m_model, &JobsGridModel::cellWritten, this, [this](const QString &anchor) { Q_EMIT answered(anchor); });
    // A key point edited in the grid shows at once in the frame below it when the frame shows
    // that job (the cell reaches the slot just after).
    connect(&m_model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        if (m_gridShown)
            showKeyPointsOfRows(from.row(), to.row(), from.column(), to.column());
    });

    const bool english = m_ctx.state.language.englishCaptions();
    const auto caption = [english](const char16_t *german, const char16_t *englishText) {
        return QString::fromUtf16(english ? englishText : german);
    };
    // The single view's way into the grid sits at the foot of the page.
    m_listView = NamedWidgets::button(this, s(u"ListenAnsichtCommand"),
                                      caption(u"Übersichtstabelle aller Stellen", u"Overview tables of all employments"));
    m_listView->hide();
    if (auto *layout = qobject_cast<QGridLayout *>(this->layout()))
        layout->addWidget(m_listView, layout->rowCount(), 1, Qt::AlignLeft);
    connect(m_listView, &QPushButton::clicked, this, [this] {
        m_ctx.state.wizards.ListenAnsichtFlag = -1;
        openGridView();
    });
    const auto gridButton = [&](const char16_t *name, const char16_t *german, const char16_t *englishText) {
        QPushButton *button = NamedWidgets::button(w, s(name), caption(german, englishText));
        button->hide();
        return button;
    };
    m_singleView = gridButton(u"NormalAnsichtCommand", u"Normale Einzelansicht der Stellen", u"Normal view of the employments");
    connect(m_singleView, &QPushButton::clicked, this, [this] { returnToSingleView(true); });
    m_addRow = gridButton(u"StelleHinzufuegenCommand", u"Neue Zeile hinzu", u"Add new row");
    connect(m_addRow, &QPushButton::clicked, this, &JobsPage::addRow);
    m_deleteRows = gridButton(u"LoeschenButton", u"Markierte Zeilen löschen", u"Delete marked rows");
    connect(m_deleteRows, &QPushButton::clicked, this, &JobsPage::deleteRow);
    m_sort = gridButton(u"SortierungCommand", u"Sortierung nach Datum", u"Sort by date");
    connect(m_sort, &QPushButton::clicked, this, &JobsPage::sortRows);
    m_gridHint = new QLabel(caption(u"Bearbeitung der Felder in der Liste durch Doppelklick",
                                    u"Adapting of the fields in the list by double clicking"),
                            w);
    m_gridHint->setObjectName(s(u"DatenbankEingabeHinweisLabel"));
    m_gridHint->hide();
}

void JobsPage::openGridView()
{
    QWidget *w = window();
    const int width = Twips::fromPixels(w->width());
    const int height = Twips::fromPixels(w->height());
    // The frame as the grid view shows it: the three key points, no buttons.
    showAll({m_listView, m_keyPointsButton, m_endPoints, m_morePoints2, m_morePoints3}, false);
    showKeyPointControls(true);
    const int frameWidth = Twips::toPixels(5890);
    const int frameHeight = Twips::fromPixels(m_keyPoints->hasHeightForWidth() ? m_keyPoints->heightForWidth(frameWidth)
                                                                               : m_keyPoints->sizeHint().height());
    // Room below the grid for two rows of buttons, the hint and the key-point frame.
    const int gridHeight = std::max(1500, height - frameHeight - 2780);
    const int gridTop = 360;
    const int below = gridTop + gridHeight + 60;

    if (!m_gridShown) {
        m_pageGeometry = geometry();
        m_previewGeometry = m_previewFrame->geometry();
        m_headerGeometry = m_header->geometry();
    }
    m_gridShown = true;
    place(m_grid, 50, gridTop, width - 200, gridHeight);
    m_grid->show();
    m_grid->raise();
    // The single view's boxes lie under the grid: the page shrinks to the grid's place.
    setGeometry(m_grid->geometry());
    m_previewCaption->hide();
    m_header->resize(w->width(), m_header->height());

    // Below the grid: its buttons and the key points on the left, the preview on the right.
    place(m_singleView, 120, below, 3300, 375);
    place(m_addRow, 3520, below, 2490, 375);
    place(m_deleteRows, 120, below + 440, 3300, 375);
    place(m_sort, 3520, below + 440, 2490, 375);
    place(m_gridHint, 120, below + 880, 5890, 250);
    m_gridHint->show();
    place(m_previewFrame, 6120, below, 7810, std::max(1000, height - below - 1500));
    // The frame leaves the page for the grid view and goes back on return.
    if (auto *layout = qobject_cast<QGridLayout *>(m_keyPoints->parentWidget()->layout())) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        const int index = layout->indexOf(m_keyPoints);
        if (index >= 0) {
            layout->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            m_keyPointsRow = row;
            layout->removeWidget(m_keyPoints);
            m_keyPoints->setParent(w);
        }
    }
    place(m_keyPoints, 120, below + 1160, 5890, frameHeight);
    m_keyPoints->show();
    m_keyPoints->raise();
    m_keyPointsTitle = m_keyPoints->title();

    bar()->check(QStringLiteral("btn1"));
    // The frame shows the key points of the job clicked last, the first one to begin with.
    setKeyPointsTitle(1);
    for (QWidget *button : {m_singleView, m_addRow, m_deleteRows, m_sort}) {
        button->show();
        button->raise();
    }
    m_gridHint->raise();
    m_model.fill();
    m_rowsFilled = true;
    Q_EMIT answered(QString(), QStringLiteral("0"));
}

void JobsPage::cellClicked(int row)
{
    m_model.clearNewMark(row);
    const int n = m_model.jobNumber(row);
    if (n >= 1 && n <= JobSlots::kCount) {
        const QString key = QStringLiteral("btn%1").arg(n);
        bar()->setButtonEnabled(key, true);
        bar()->check(key);
        setKeyPointsTitle(n);
    }
    showKeyPointControls(m_model.cell(row, JobsGridModel::Typ) == JobsGridModel::jobKind());
}

void JobsPage::showKeyPointsOfRows(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    for (int row = firstRow; row <= lastRow; ++row) {
        if (m_model.cell(row, JobsGridModel::Typ) != JobsGridModel::jobKind() || m_model.jobNumber(row) != m_current)
            continue;
        for (int i = 0; i < 3; ++i) {
            const int column = JobsGridModel::Schwerpunkt1 + i;
            if (column >= firstColumn && column <= lastColumn && !m_points[size_t(i)]->hasFocus())
                showText(m_points[size_t(i)], m_model.cell(row, column));
        }
    }
}

void JobsPage::addRow()
{
    m_model.addRow();
    m_gridHint->show();
}

void JobsPage::deleteRow()
{
    const QModelIndex marked = m_grid->currentIndex();
    if (!marked.isValid())
        return;
    const Prompt prompt{window()->windowTitle(), QStringLiteral("Soll der blau markierte Datensatz gelöscht werden?"),
                        Prompt::Buttons::YesNoCancel, Prompt::Icon::Question};
    if (m_ctx.asker.ask(prompt) == Prompt::Answer::Yes)
        m_model.removeRow(marked.row());
}

void JobsPage::sortRows()
{
    if (m_model.sortByDate())
        ask(QStringLiteral("Die chronologische Sortierung wurde durchgeführt"));
}

void JobsPage::returnToSingleView(bool byUser)
{
    if (byUser) {
        const Bewerbungsdaten before = record();
        m_model.writeBack();
        // Rows deleted or sorted reach the record here: the user's change.
        if (!(record() == before))
            m_ctx.state.app.file.DatenGeaendertFlag = -1;
        m_ctx.state.wizards.ListenAnsichtFlag = 0;
    }
    const bool wasShown = m_gridShown;
    m_gridShown = false;
    if (wasShown) {
        m_previewCaption->show();
        m_header->setGeometry(m_headerGeometry);
        setGeometry(m_pageGeometry);
        if (m_keyPoints->parentWidget() == window()) {
            m_keyPoints->setTitle(m_keyPointsTitle);
            if (auto *layout = qobject_cast<QGridLayout *>(this->layout())) {
                m_keyPoints->setParent(this);
                layout->addWidget(m_keyPoints, m_keyPointsRow, 0, 1, 2);
            }
        }
        // The grid's edits and the way back changed the slots' flags.
        prepareBar();
        m_gridHint->hide();
        showGridButtons(false);
        m_endPoints->show();
        m_keyPointsButton->show();
        m_keyPoints->hide();
        m_grid->hide();
        m_previewFrame->setGeometry(m_previewGeometry);
    }
    if (record().FlagStelle1 == 1)
        m_listView->show();
    if (byUser)
        Q_EMIT answered(QString(), QStringLiteral("0"));
}

void JobsPage::stepShown(int step)
{
    // The step switch leaves the grid without writing it back; on the jobs step the grid opens
    // again, rebuilt from the slots, while the wizard is in the grid view.
    returnToSingleView(false);
    if (step == 5 && m_ctx.state.wizards.ListenAnsichtFlag == -1)
        openGridView();
}

bool JobsPage::gridPending() const
{
    return m_gridShown && (m_model.rearranged() || OpenCellEditor::pending(*m_grid));
}

bool JobsPage::commitGrid()
{
    if (!gridPending())
        return false;
    const Bewerbungsdaten before = record();
    // The cell first: it goes into the slot its row names, as its Enter would.
    (void)OpenCellEditor::commit(*m_grid);
    if (m_model.rearranged())
        m_model.writeBack();
    return !(record() == before);
}

void JobsPage::gridInto(Bewerbungsdaten &into) const
{
    if (!m_gridShown)
        return;
    if (m_model.rearranged())
        m_model.writeBackInto(into);
    if (const std::optional<OpenCellEditor::EditedCell> cell = OpenCellEditor::edited(*m_grid))
        m_model.cellInto(into, cell->index.row(), cell->index.column(), cell->value.toString());
}

void JobsPage::closing()
{
    // Rows made in this window's life replace the slots, deletions and emptied cells included.
    if (m_ctx.state.wizards.ListenAnsichtFlag == -1 && m_rowsFilled)
        m_model.writeBack();
}

} // namespace kd
