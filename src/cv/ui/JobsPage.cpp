#include "cv/ui/JobsPage.h"

#include "cv/JobSlots.h"
#include "cv/ui/JobsGrid.h"
#include "cv/ui/SlotBar.h"
#include "session/AppContext.h"
#include "session/ui/Twips.h"
#include "session/ui/WidgetControls.h"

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

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kKeyPointHover(0xFF, 0xFF, 0xC0); // 0xC0FFFF
const QColor kKeyPointResting(0xE0, 0xE0, 0xE0);

const QStringList kGapDates = {QStringLiteral("ArbeitslosVonLabel"), QStringLiteral("ArbeitslosVonBox"),
                               QStringLiteral("ArbeitslosBisLabel"), QStringLiteral("ArbeitslosBisBox")};
const QStringList kGridButtons = {QStringLiteral("NormalAnsichtCommand"), QStringLiteral("StelleHinzufuegenCommand"),
                                  QStringLiteral("LoeschenButton"), QStringLiteral("SortierungCommand")};
const QStringList kKeyPointControls = {QStringLiteral("Punkt1Box"), QStringLiteral("Punkt2Box"), QStringLiteral("Punkt3Box"),
                                       QStringLiteral("Label_33"),  QStringLiteral("Punkt2Label"), QStringLiteral("Punkt3Label"),
                                       QStringLiteral("Label6")};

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

} // namespace

JobsPage::JobsPage(QWidget &window, AppContext &ctx, SlotBar &bar, Preview preview)
    : QObject(&window)
    , m_window(window)
    , m_ctx(ctx)
    , m_bar(bar)
    , m_preview(std::move(preview))
    , m_model(ctx.state.record)
{
    m_keyPoints = m_window.findChild<QGroupBox *>(QStringLiteral("SchwerpunktFrame"));
    connect(&m_bar, &SlotBar::hovered, this, [this] { SchwerpunktCommandCaptionSub(); });

    const auto clicked = [this](const QString &name, auto handler) {
        if (auto *b = m_window.findChild<QPushButton *>(name))
            connect(b, &QPushButton::clicked, this, handler);
    };
    clicked(QStringLiteral("SchwerpunkteCommand"), [this] { keyPointsOpened(); });
    clicked(QStringLiteral("Schwerpunkt2Command"), [this] {
        show(QStringLiteral("Punkt2Label"), true);
        show(QStringLiteral("Punkt2Box"), true);
        show(QStringLiteral("Schwerpunkt2Command"), false);
        show(QStringLiteral("Schwerpunkt3Command"), true);
        if (QLineEdit *b = box(QStringLiteral("Punkt2Box")); b && b->isVisible())
            b->setFocus();
    });
    clicked(QStringLiteral("Schwerpunkt3Command"), [this] {
        show(QStringLiteral("Punkt3Label"), true);
        show(QStringLiteral("Punkt3Box"), true);
        show(QStringLiteral("Schwerpunkt3Command"), false);
        if (QLineEdit *b = box(QStringLiteral("Punkt3Box")); b && b->isVisible())
            b->setFocus();
    });
    clicked(QStringLiteral("command2"), [this] { show(QStringLiteral("SchwerpunktFrame"), false); });
    clicked(QStringLiteral("ButtonStellenWeiter"), [this] { nextSlot(); });
    if (QWidget *b = widget(QStringLiteral("SchwerpunkteCommand"))) {
        b->installEventFilter(this);
        // Its caption names the employer: the button takes the page's whole width.
        if (auto *layout = qobject_cast<QGridLayout *>(b->parentWidget()->layout())) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            if (const int index = layout->indexOf(b); index >= 0) {
                layout->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
                layout->removeWidget(b);
                layout->addWidget(b, row, 0, 1, 2, Qt::AlignLeft);
            }
        }
    }
    for (const QString &name : {QStringLiteral("ArbeitslosBisBox"), QStringLiteral("Label1_0"), QStringLiteral("Label1_1")}) {
        if (QWidget *w = widget(name))
            w->installEventFilter(this);
    }
    // The two gap questions take turns in the label column: it keeps the wider one's width, so
    // that the entry column stays where it is when one of them hides.
    if (QWidget *seeking = widget(QStringLiteral("Label1_1")), *leave = widget(QStringLiteral("Label1_0")); seeking && leave) {
        if (auto *layout = qobject_cast<QGridLayout *>(seeking->parentWidget()->layout()); layout && layout->indexOf(seeking) >= 0) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            layout->getItemPosition(layout->indexOf(seeking), &row, &column, &rowSpan, &columnSpan);
            layout->setColumnMinimumWidth(column, std::max(seeking->sizeHint().width(), leave->sizeHint().width()));
        }
    }

    // The gap options: a click (also from code) changes what is shown, a mouse release over one
    // writes the record.
    for (const QString &name : {QStringLiteral("ArbeitsLosJaOption"), QStringLiteral("ArbeitsLosNeinOption"),
                                QStringLiteral("ElternzeitJaOption"), QStringLiteral("ElternzeitNeinOption")}) {
        auto *option = m_window.findChild<QRadioButton *>(name);
        if (!option)
            continue;
        option->installEventFilter(this);
        connect(option, &QRadioButton::toggled, this, [this, name](bool on) {
            if (on)
                gapOptionClicked(name);
        });
    }
    // Change behaviour that runs also while a slot is filled in.
    for (int point = 1; point <= 3; ++point) {
        QLineEdit *b = box(QStringLiteral("Punkt%1Box").arg(point));
        if (b)
            connect(b, &QLineEdit::textChanged, this, [this, b, point] { keyPointChanged(b, point); });
    }
    if (QLineEdit *until = box(QStringLiteral("ArbeitslosBisBox"))) {
        // A gap after the current job makes the next slot reachable.
        connect(until, &QLineEdit::textChanged, this, [this] {
            if (m_current >= 1 && m_current < JobSlots::kCount)
                m_bar.setButtonEnabled(QStringLiteral("btn%1").arg(m_current + 1), true);
        });
    }
    buildGridView();
}

JobsPage::~JobsPage() = default;

QWidget *JobsPage::widget(const QString &name) const
{
    return m_window.findChild<QWidget *>(name);
}

QLineEdit *JobsPage::box(const QString &name) const
{
    return m_window.findChild<QLineEdit *>(name);
}

void JobsPage::show(const QString &name, bool visible)
{
    if (QWidget *w = widget(name))
        w->setVisible(visible);
}

void JobsPage::ask(const QString &text)
{
    m_ctx.asker.ask(Prompt{m_window.windowTitle(), text, Prompt::Buttons::Ok, Prompt::Icon::Information});
}

// ---------------------------------------------------------------------------------------------
// Single view.

void JobsPage::refreshSlotButton(int n)
{
    const bool filled = JobSlots::flag(m_ctx.state.record, Flag::FlagStelle, n) == 1;
    m_bar.setButtonColor(QStringLiteral("btn%1").arg(n), filled ? kGreen : QColor());
    if (n < JobSlots::kCount)
        m_bar.setButtonEnabled(QStringLiteral("btn%1").arg(n + 1), filled);
}

void JobsPage::refreshSlotButtons()
{
    m_bar.setButtonEnabled(QStringLiteral("btn1"), true);
    for (int n = 1; n <= JobSlots::kCount; ++n)
        refreshSlotButton(n);
}

void JobsPage::setKeyPointsTitle(int n)
{
    if (!m_keyPoints)
        return;
    const QString employer = JobSlots::text(m_ctx.state.record, Text::Stelle, n).left(25);
    // Through the named-control access, which shows an "&" of the employer's name as typed.
    WidgetControls(&m_window)
        .set(m_keyPoints->objectName(), ControlProperty::Text,
             QString((n <= 4 ? QStringLiteral("Schwerpunkte bei '") : QStringLiteral(" Schwerpunkte bei '")) + employer
                     + QStringLiteral("' eingeben")));
}

void JobsPage::slotSelected(int n)
{
    const Bewerbungsdaten &r = m_ctx.state.record;
    const bool single = m_ctx.state.wizards.ListenAnsichtFlag == 0;
    if (single)
        show(QStringLiteral("SchwerpunktFrame"), false);
    show(QStringLiteral("HinweisChronologischeEingabeLabel"), false);
    show(QStringLiteral("SchwerpunkteCommand"), false);
    for (const char16_t *name : {u"ArbeitsLosJaOption", u"ArbeitsLosNeinOption", u"ElternzeitJaOption", u"ElternzeitNeinOption"})
        show(QString::fromUtf16(name), true);
    for (const QString &name : kGapDates)
        show(name, false);
    m_current = n;
    const bool seeking = JobSlots::flag(r, Flag::Arbeitslos, n) == 1;
    const bool leave = JobSlots::flag(r, Flag::ElternZeit, n) == 1;
    // Selecting from code runs the options' click behaviour when the selection changes.
    if (auto *o = m_window.findChild<QRadioButton *>(seeking ? QStringLiteral("ArbeitsLosJaOption") : QStringLiteral("ArbeitsLosNeinOption")))
        o->setChecked(true);
    if (auto *o = m_window.findChild<QRadioButton *>(leave ? QStringLiteral("ElternzeitJaOption") : QStringLiteral("ElternzeitNeinOption")))
        o->setChecked(true);
    // An unchanged selection runs no click: the questions are shown as the answers stand.
    gapOptionClicked(seeking ? QStringLiteral("ArbeitsLosJaOption") : QStringLiteral("ArbeitsLosNeinOption"), false);
    gapOptionClicked(leave ? QStringLiteral("ElternzeitJaOption") : QStringLiteral("ElternzeitNeinOption"), false);
    if (seeking || leave) {
        for (const QString &name : kGapDates)
            show(name, true);
    }
    if (n == 1 && r.FlagStelle1 == 0)
        show(QStringLiteral("HinweisChronologischeEingabeLabel"), true);
    if (single && JobSlots::flag(r, Flag::FlagStelle, n) == 1)
        show(QStringLiteral("SchwerpunkteCommand"), true);
    // The window's load selects slot 1 while the generator is still switched off.
    if (m_ctx.state.app.EingabeFormLaedtFlag != -1)
        m_preview(JobSlots::jobAnchor(n), QString());
    if (JobSlots::text(r, Text::Stelle, n).isEmpty())
        show(QStringLiteral("SchwerpunkteCommand"), false);
    // The pointer stands on the bar after a click: the caption names the slot chosen.
    SchwerpunktCommandCaptionSub();
    // The single view's boxes lie under the grid: the keys stay with the grid.
    if (m_gridShown)
        m_grid->setFocus();
}

void JobsPage::boxChanged(QLineEdit *b)
{
    // Every change of the employer keeps the slot's flag and its button, also a paste.
    if (b->objectName() != u"StelleBox")
        return;
    Bewerbungsdaten &r = m_ctx.state.record;
    JobSlots::flag(r, Flag::FlagStelle, m_current) = JobSlots::text(r, Text::Stelle, m_current).isEmpty() ? 0 : 1;
    refreshSlotButton(m_current);
    // The key points' button names the employer as it is typed.
    SchwerpunktCommandCaptionSub();
}

bool JobsPage::boxKeyRelease(QLineEdit *b)
{
    Bewerbungsdaten &r = m_ctx.state.record;
    const int n = m_current;
    const QString name = b->objectName();
    QString &title = JobSlots::text(r, Text::Taetigkeit, n);
    const bool blankTitle = title.isEmpty() || title == u" " || title == u"  ";
    if (name == u"StelleBox") {
        if (blankTitle)
            title.clear();
        refreshSlotButton(n);
        m_preview(JobSlots::jobAnchor(n), QString());
        return true;
    }
    if (name == u"ArbeitsortBox") {
        // The generator leaves out a job without a title: a blank title is two blanks for this
        // preview only, so that the job shows while its town is typed. A typed title stays.
        if (blankTitle)
            title = QStringLiteral("  ");
        m_preview(JobSlots::jobAnchor(n), QString());
        QString &after = JobSlots::text(r, Text::Taetigkeit, n);
        if (after == u"  ")
            after.clear();
        return true;
    }
    if (name == u"BbisBox") {
        SchwerpunktCommandCaptionSub();
        show(QStringLiteral("SchwerpunkteCommand"), true);
        show(QStringLiteral("ListenAnsichtCommand"), true);
        m_preview(JobSlots::jobAnchor(n), QString());
        show(QStringLiteral("HinweisChronologischeEingabeLabel"), false);
        show(QStringLiteral("ButtonStellenWeiter"), true);
        return true;
    }
    return false;
}

void JobsPage::boxFocusIn(QLineEdit *b)
{
    if (b->objectName() == u"StelleBox")
        SchwerpunktCommandCaptionSub();
}

void JobsPage::SchwerpunktCommandCaptionSub()
{
    // Through the named-control access, which shows an "&" of the employer's name as typed.
    WidgetControls(&m_window)
        .set(QStringLiteral("SchwerpunkteCommand"), ControlProperty::Text,
             JobSlots::keyPointCaption(m_ctx.state.record, m_current));
}

void JobsPage::keyPointsOpened()
{
    const Bewerbungsdaten &r = m_ctx.state.record;
    show(QStringLiteral("SchwerpunktFrame"), true);
    const QStringList more = {QStringLiteral("Punkt2Label"), QStringLiteral("Punkt2Box"), QStringLiteral("Punkt3Label"),
                              QStringLiteral("Punkt3Box")};
    if (m_ctx.state.wizards.ListenAnsichtFlag == -1) {
        for (const QString &name : more)
            show(name, true);
    } else {
        for (const QString &name : more)
            show(name, false);
        show(QStringLiteral("Schwerpunkt2Command"), true);
        show(QStringLiteral("Schwerpunkt3Command"), true);
        if (QLineEdit *b = box(QStringLiteral("Punkt1Box")); b && b->isVisible())
            b->setFocus();
    }
    const Text points[] = {Text::Schwerpunkt1, Text::Schwerpunkt2, Text::Schwerpunkt3};
    for (int i = 0; i < 3; ++i) {
        if (QLineEdit *b = box(QStringLiteral("Punkt%1Box").arg(i + 1)); b && b->text() != JobSlots::text(r, points[i], m_current))
            b->setText(JobSlots::text(r, points[i], m_current));
    }
    if (QLineEdit *b = box(QStringLiteral("Punkt2Box")); b && !b->text().isEmpty()) {
        if (auto *c = m_window.findChild<QPushButton *>(QStringLiteral("Schwerpunkt2Command")))
            c->click();
    }
    if (QLineEdit *b = box(QStringLiteral("Punkt3Box")); b && !b->text().isEmpty()) {
        if (auto *c = m_window.findChild<QPushButton *>(QStringLiteral("Schwerpunkt3Command")))
            c->click();
    }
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

void JobsPage::gapOptionClicked(const QString &option, bool focus)
{
    const auto focusFrom = [this, focus] {
        if (!focus)
            return;
        if (QLineEdit *b = box(QStringLiteral("ArbeitslosVonBox")); b && b->isVisible())
            b->setFocus();
    };
    const QStringList seekingQuestion = {QStringLiteral("ArbeitsLosJaOption"), QStringLiteral("ArbeitsLosNeinOption"),
                                         QStringLiteral("Label1_1")};
    const QStringList leaveQuestion = {QStringLiteral("ElternzeitJaOption"), QStringLiteral("ElternzeitNeinOption"),
                                       QStringLiteral("Label1_0")};
    const auto showAll = [this](const QStringList &names, bool visible) {
        for (const QString &name : names)
            show(name, visible);
    };
    if (option == u"ArbeitsLosJaOption") {
        showAll(kGapDates, true);
        showAll(leaveQuestion, false);
        focusFrom();
    } else if (option == u"ArbeitsLosNeinOption") {
        showAll(kGapDates, false);
        showAll(leaveQuestion, true);
    } else if (option == u"ElternzeitJaOption") {
        showAll(seekingQuestion, false);
        showAll(kGapDates, true);
        focusFrom();
    } else if (option == u"ElternzeitNeinOption") {
        showAll(seekingQuestion, true);
        showAll(kGapDates, false);
    }
}

void JobsPage::gapOptionReleased(const QString &option)
{
    const int n = m_current;
    if (n < 1 || n > JobSlots::kCount)
        return;
    Bewerbungsdaten &r = m_ctx.state.record;
    qint16 &seeking = JobSlots::flag(r, Flag::Arbeitslos, n);
    qint16 &leave = JobSlots::flag(r, Flag::ElternZeit, n);
    if (option == u"ArbeitsLosJaOption") {
        seeking = 1;
        leave = 0;
    } else if (option == u"ArbeitsLosNeinOption") {
        seeking = 0;
    } else if (option == u"ElternzeitJaOption") {
        leave = 1;
        seeking = 0;
    } else if (option == u"ElternzeitNeinOption") {
        leave = 0;
    }
    m_preview(JobSlots::gapAnchor(n), QString());
}

void JobsPage::nextSlot()
{
    for (int k = JobSlots::kCount - 1; k >= 1; --k) {
        if (m_bar.checkedKey() == QStringLiteral("btn%1").arg(k))
            m_bar.check(QStringLiteral("btn%1").arg(k + 1));
    }
    show(QStringLiteral("ButtonStellenWeiter"), false);
}

bool JobsPage::eventFilter(QObject *watched, QEvent *event)
{
    const QString name = watched->objectName();
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease && name.endsWith(u"Option")) {
        auto *option = static_cast<QWidget *>(watched);
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (option->isEnabled() && option->rect().contains(mouse->position().toPoint()))
            gapOptionReleased(name);
    } else if (type == QEvent::Enter && name == u"SchwerpunkteCommand") {
        setBackground(static_cast<QWidget *>(watched), kKeyPointHover);
    } else if (type == QEvent::Enter && (name == u"ArbeitslosBisBox" || name.startsWith(u"Label1_"))) {
        setBackground(widget(QStringLiteral("SchwerpunkteCommand")), kKeyPointResting);
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Grid view.

void JobsPage::buildGridView()
{
    m_grid = new JobsGrid(m_model, [this](const QString &text) { ask(text); }, &m_window);
    m_grid->hide();
    connect(m_grid, &QAbstractItemView::pressed, this, [this](const QModelIndex &index) { cellClicked(index.row()); });
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { show(QStringLiteral("DatenbankEingabeHinweisLabel"), false); });
    connect(&m_model, &JobsGridModel::refused, this, [this](const QString &text) { ask(text); });
    connect(&m_model, &JobsGridModel::cellWritten, this, [this](const QString &anchor) { m_preview(anchor, QString()); });

    const bool english = m_ctx.state.language.englishCaptions();
    const auto caption = [english](const char16_t *german, const char16_t *englishText) {
        return QString::fromUtf16(english ? englishText : german);
    };
    // The single view's way into the grid sits at the foot of the page.
    if (QWidget *page = widget(QStringLiteral("AssiBeruf"))) {
        auto *open = new QPushButton(caption(u"Übersichtstabelle aller Stellen", u"Overview tables of all employments"), page);
        open->setObjectName(QStringLiteral("ListenAnsichtCommand"));
        open->setAutoDefault(false);
        open->hide();
        if (auto *layout = qobject_cast<QGridLayout *>(page->layout()))
            layout->addWidget(open, layout->rowCount(), 1, Qt::AlignLeft);
        connect(open, &QPushButton::clicked, this, [this] {
            m_ctx.state.wizards.ListenAnsichtFlag = -1;
            openGridView();
        });
    }
    const struct
    {
        const char16_t *name;
        const char16_t *german;
        const char16_t *english;
        void (JobsPage::*handler)();
    } buttons[] = {
        {u"NormalAnsichtCommand", u"Normale Einzelansicht der Stellen", u"Normal view of the employments", nullptr},
        {u"StelleHinzufuegenCommand", u"Neue Zeile hinzu", u"Add new row", &JobsPage::addRow},
        {u"LoeschenButton", u"Markierte Zeilen löschen", u"Delete marked rows", &JobsPage::deleteRow},
        {u"SortierungCommand", u"Sortierung nach Datum", u"Sort by date", &JobsPage::sortRows},
    };
    for (const auto &b : buttons) {
        auto *button = new QPushButton(caption(b.german, b.english), &m_window);
        button->setObjectName(QString::fromUtf16(b.name));
        button->setAutoDefault(false);
        button->hide();
        if (b.handler)
            connect(button, &QPushButton::clicked, this, b.handler);
        else
            connect(button, &QPushButton::clicked, this, [this] { returnToSingleView(true); });
    }
    auto *hint = new QLabel(caption(u"Bearbeitung der Felder in der Liste durch Doppelklick",
                                    u"Adapting of the fields in the list by double clicking"),
                            &m_window);
    hint->setObjectName(QStringLiteral("DatenbankEingabeHinweisLabel"));
    hint->hide();
}

void JobsPage::openGridView()
{
    const int width = Twips::fromPixels(m_window.width());
    const int height = Twips::fromPixels(m_window.height());
    // The frame as the grid view shows it: the three key points, no buttons.
    for (const char16_t *name : {u"ListenAnsichtCommand", u"SchwerpunkteCommand", u"command2", u"Schwerpunkt2Command",
                                 u"Schwerpunkt3Command"})
        show(QString::fromUtf16(name), false);
    for (const QString &name : kKeyPointControls)
        show(name, true);
    int frameHeight = 1800;
    if (m_keyPoints) {
        const int frameWidth = Twips::toPixels(5890);
        frameHeight = Twips::fromPixels(m_keyPoints->hasHeightForWidth() ? m_keyPoints->heightForWidth(frameWidth)
                                                                         : m_keyPoints->sizeHint().height());
    }
    // Room below the grid for two rows of buttons, the hint and the key-point frame.
    const int gridHeight = std::max(1500, height - frameHeight - 2780);
    const int gridTop = 360;
    const int below = gridTop + gridHeight + 60;

    if (!m_gridShown) {
        if (QWidget *page = widget(QStringLiteral("AssiBeruf")))
            m_pageGeometry = page->geometry();
        if (QWidget *preview = widget(QStringLiteral("TXTRahmen")))
            m_previewGeometry = preview->geometry();
        if (QWidget *header = widget(QStringLiteral("KopfzeileLinksLabel")))
            m_headerGeometry = header->geometry();
    }
    m_gridShown = true;
    place(m_grid, 50, gridTop, width - 200, gridHeight);
    m_grid->show();
    m_grid->raise();
    // The single view's boxes lie under the grid: the page shrinks to the grid's place.
    if (QWidget *page = widget(QStringLiteral("AssiBeruf")))
        page->setGeometry(m_grid->geometry());
    show(QStringLiteral("Label2"), false);
    if (QWidget *header = widget(QStringLiteral("KopfzeileLinksLabel")))
        header->resize(m_window.width(), header->height());

    // Below the grid: its buttons and the key points on the left, the preview on the right.
    place(widget(QStringLiteral("NormalAnsichtCommand")), 120, below, 3300, 375);
    place(widget(QStringLiteral("StelleHinzufuegenCommand")), 3520, below, 2490, 375);
    place(widget(QStringLiteral("LoeschenButton")), 120, below + 440, 3300, 375);
    place(widget(QStringLiteral("SortierungCommand")), 3520, below + 440, 2490, 375);
    place(widget(QStringLiteral("DatenbankEingabeHinweisLabel")), 120, below + 880, 5890, 250);
    show(QStringLiteral("DatenbankEingabeHinweisLabel"), true);
    place(widget(QStringLiteral("TXTRahmen")), 6120, below, 7810, std::max(1000, height - below - 1500));
    if (m_keyPoints) {
        // The frame leaves the page for the grid view and goes back on return.
        if (auto *layout = qobject_cast<QGridLayout *>(m_keyPoints->parentWidget()->layout())) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            const int index = layout->indexOf(m_keyPoints);
            if (index >= 0) {
                layout->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
                m_keyPointsRow = row;
                layout->removeWidget(m_keyPoints);
                m_keyPoints->setParent(&m_window);
            }
        }
        place(m_keyPoints, 120, below + 1160, 5890, frameHeight);
        m_keyPoints->show();
        m_keyPoints->raise();
        m_keyPointsTitle = m_keyPoints->title();
    }

    m_bar.check(QStringLiteral("btn1"));
    // The frame shows the key points of the job clicked last, the first one to begin with.
    setKeyPointsTitle(1);
    for (const QString &name : kGridButtons) {
        show(name, true);
        if (QWidget *w = widget(name))
            w->raise();
    }
    if (QWidget *hint = widget(QStringLiteral("DatenbankEingabeHinweisLabel")))
        hint->raise();
    m_model.fill();
    m_rowsFilled = true;
    m_preview(QString(), QStringLiteral("0"));
}

void JobsPage::cellClicked(int row)
{
    m_model.clearNewMark(row);
    const int n = m_model.jobNumber(row);
    if (n >= 1 && n <= JobSlots::kCount) {
        const QString key = QStringLiteral("btn%1").arg(n);
        m_bar.setButtonEnabled(key, true);
        m_bar.check(key);
        setKeyPointsTitle(n);
    }
    const bool job = m_model.cell(row, JobsGridModel::Typ) == JobsGridModel::jobKind();
    for (const QString &name : kKeyPointControls)
        show(name, job);
}

void JobsPage::addRow()
{
    m_model.addRow();
    show(QStringLiteral("DatenbankEingabeHinweisLabel"), true);
}

void JobsPage::deleteRow()
{
    const QModelIndex marked = m_grid->currentIndex();
    if (!marked.isValid())
        return;
    const Prompt prompt{m_window.windowTitle(), QStringLiteral("Soll der blau markierte Datensatz gelöscht werden?"),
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
        const Bewerbungsdaten before = m_ctx.state.record;
        m_model.writeBack();
        // Rows deleted or sorted reach the record here: the user's change.
        if (!(m_ctx.state.record == before))
            m_ctx.state.app.file.DatenGeaendertFlag = -1;
        m_ctx.state.wizards.ListenAnsichtFlag = 0;
    }
    const bool wasShown = m_gridShown;
    m_gridShown = false;
    if (wasShown) {
        show(QStringLiteral("Label2"), true);
        if (QWidget *header = widget(QStringLiteral("KopfzeileLinksLabel")))
            header->setGeometry(m_headerGeometry);
        if (QWidget *page = widget(QStringLiteral("AssiBeruf")))
            page->setGeometry(m_pageGeometry);
        if (m_keyPoints && m_keyPoints->parentWidget() == &m_window) {
            m_keyPoints->setTitle(m_keyPointsTitle);
            if (auto *layout = qobject_cast<QGridLayout *>(widget(QStringLiteral("AssiBeruf"))->layout())) {
                m_keyPoints->setParent(widget(QStringLiteral("AssiBeruf")));
                layout->addWidget(m_keyPoints, m_keyPointsRow, 0, 1, 2);
            }
        }
        // The grid's edits and the way back changed the slots' flags.
        refreshSlotButtons();
        m_bar.check(QStringLiteral("btn1"));
        show(QStringLiteral("DatenbankEingabeHinweisLabel"), false);
        for (const QString &name : kGridButtons)
            show(name, false);
        show(QStringLiteral("command2"), true);
        show(QStringLiteral("SchwerpunkteCommand"), true);
        show(QStringLiteral("SchwerpunktFrame"), false);
        m_grid->hide();
        if (QWidget *preview = widget(QStringLiteral("TXTRahmen")))
            preview->setGeometry(m_previewGeometry);
    }
    if (m_ctx.state.record.FlagStelle1 == 1)
        show(QStringLiteral("ListenAnsichtCommand"), true);
    if (byUser)
        m_preview(QString(), QStringLiteral("0"));
}

void JobsPage::stepShown(int step)
{
    // The step switch leaves the grid without writing it back; on the jobs step the grid opens
    // again, rebuilt from the slots, while the wizard is in the grid view.
    returnToSingleView(false);
    if (step == 5 && m_ctx.state.wizards.ListenAnsichtFlag == -1)
        openGridView();
}

bool JobsPage::rowsPending() const
{
    return m_gridShown && m_model.rearranged();
}

bool JobsPage::commitRows()
{
    if (!rowsPending())
        return false;
    const Bewerbungsdaten before = m_ctx.state.record;
    m_model.writeBack();
    return !(m_ctx.state.record == before);
}

void JobsPage::rowsInto(Bewerbungsdaten &record) const
{
    if (rowsPending())
        m_model.writeBackInto(record);
}

void JobsPage::closing()
{
    // Rows made in this window's life replace the slots, deletions and emptied cells included.
    if (m_ctx.state.wizards.ListenAnsichtFlag == -1 && m_rowsFilled)
        m_model.writeBack();
}

} // namespace kd
