/*
 * Builds the data-entry widgets of the main window and turns their signals and filtered events
 * into calls on the switchboard, the application-kind logic and the career bar. Work starts with
 * `install`, which creates the object and wires the two kind lists; `ensureBuilt` makes the
 * widgets later, and once only. Entries and done marks carry their array and index as dynamic
 * properties, so one event filter can serve them all. Control also flows back: the switchboard
 * holds this object as its `PanelHooks` and asks it for previews and keyboard focus.
 */
#include "frame/panels/ui/StatusPanel.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "frame/panels/PanelLayout.h"
#include "frame/windows/StandInWindows.h"
#include "session/ControlDescription.h"
#include "session/ui/ReadableColours.h"
#include "session/ui/Twips.h"
#include "session/ui/WidgetControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace kd {

using namespace StatusPanelTables;

namespace {

// Dynamic property names written by `tag` and `build` and read in `eventFilter`. An entry and its
// mark share the same array and index; only the mark has the third property.
constexpr const char *kArray = "kdPanelArray";
constexpr const char *kIndex = "kdPanelIndex";
constexpr const char *kMark = "kdDoneMark";
// Left edge of a step caption in twips: right of the done mark (Left 70, Width 190) with a gap.
constexpr int kMarkColumn = 300;

// 0xBBGGRR as the design gives colours.
QColor bgr(unsigned value)
{
    // The lowest byte is red: 0xFEECDD gives red 0xDD, green 0xEC and blue 0xFE, so QColor(221,
    // 236, 254), a light blue.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QFrame *panel(const QString &name, QWidget *parent, unsigned colour)
{
    // The parent owns the frame. Its text colour is derived from the face colour and kept in the
    // palette, where `takePanelText` reads it for the entries.
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, bgr(colour));
    palette.setColor(QPalette::WindowText, ReadableColours::textOn(bgr(colour)));
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    return frame;
}

// An entry's caption in the text colour of its panel's face; Qt would give an option the
// desktop's own, which need not read on the panel.
void takePanelText(QWidget *entry)
{
    // Needs an entry that already has its parent, and a parent whose palette is already set,
    // because the colour is copied once and not followed later.
    QPalette palette = entry->palette();
    palette.setColor(QPalette::WindowText, entry->parentWidget()->palette().color(QPalette::WindowText));
    entry->setPalette(palette);
}

void tag(QObject *object, PanelArray array, int index)
{
    object->setProperty(kArray, int(array));
    object->setProperty(kIndex, index);
}

} // namespace

StatusPanel::StatusPanel(QMainWindow &mainWindow, AppContext &ctx)
    : QObject(&mainWindow)
    , m_mainWindow(mainWindow)
    , m_ctx(ctx)
    , m_switch(ctx, *this)
    , m_kind(ctx, m_switch)
    , m_career(ctx)
    , m_timerTxt(new QTimer(this))
{
    // Members are initialised in declaration order, so `m_switch` exists before `m_kind`, which
    // takes it as an argument. Making the main window the QObject parent gives it ownership and
    // lets `of` find the panel.
    setObjectName(QStringLiteral("StatusPanel"));
    m_timerTxt->setObjectName(QStringLiteral("TimerTXT"));
    m_timerTxt->setSingleShot(true);
    connect(m_timerTxt, &QTimer::timeout, this, [this] { m_switch.timerTxtTick(); });
}

StatusPanel *StatusPanel::install(QMainWindow &mainWindow, AppContext &ctx)
{
    auto *statusPanel = new StatusPanel(mainWindow, ctx);
    // The kind lists belong to the main window, not to this panel, so they have to exist by now; a
    // list that is not found stays unfilled and unconnected.
    statusPanel->connectKindLists();
    return statusPanel;
}

bool StatusPanel::isControlName(const QString &name)
{
    // Filled from the control table on the first call and kept, so the answer does not depend on
    // the widgets having been built.
    static const QSet<QString> names = [] {
        QSet<QString> set;
        for (const ControlDescription &control : panelControls())
            set.insert(control.name);
        return set;
    }();
    return names.contains(name);
}

void StatusPanel::ensureBuilt()
{
    if (m_built)
        return;
    // Set before building, so a call that comes back here while the widgets are being made returns
    // at once instead of making a second set.
    m_built = true;
    auto *container = m_mainWindow.findChild<QWidget *>(QStringLiteral("BorderInnen"));
    build(container ? container : &m_mainWindow);
}

StatusPanel *StatusPanel::of(const QObject &mainWindow)
{
    // An empty name matches every object name; the search stays with direct children because the
    // constructor parents the panel to the window itself.
    return mainWindow.findChild<StatusPanel *>(QString(), Qt::FindDirectChildrenOnly);
}

void StatusPanel::build(QWidget *container)
{
    // The language is read once, here; the entry captions follow the setting as it stands when the
    // panel is built.
    const bool english = m_ctx.state.language.englishCaptions();
    QFrame *assistent = panel(QStringLiteral("AssistentPicture_0"), container, 0xFEECDD);
    auto *heading = new QLabel(QStringLiteral("DATENEINGABE"), assistent);
    heading->setObjectName(QStringLiteral("LabelMenueHinweis_0"));
    QPalette headingPalette = heading->palette();
    headingPalette.setColor(QPalette::WindowText, bgr(0x603000));
    heading->setPalette(headingPalette);
    auto *line = new QFrame(assistent);
    line->setObjectName(QStringLiteral("Line3"));
    line->setFrameShape(QFrame::HLine);

    auto *command5 = new QPushButton(QStringLiteral("Formatierung linkes Menü und Untermenü"), assistent);
    command5->setObjectName(QStringLiteral("Command5"));
    command5->hide();
    // The button stays hidden, but a click raised by code still runs the layout routine.
    connect(command5, &QPushButton::clicked, this,
            [this] { PanelLayout::LinkesMenueFormatierenSub(MainWindow(m_ctx.windows), m_ctx.state); });

    for (int d = 0; d < 4; ++d) {
        auto *entry = new QRadioButton(entryCaption(PanelArray::Dokument, d, english), assistent);
        entry->setObjectName(entryName(PanelArray::Dokument, d));
        takePanelText(entry);
        connectEntry(PanelArray::Dokument, d, entry);
    }
    for (PanelArray array : {PanelArray::Leben, PanelArray::Schreiben, PanelArray::DritteSeite}) {
        QFrame *sub = panel(subPanelName(array), assistent, 0xFEECDD);
        sub->hide();
        if (array == PanelArray::Leben) {
            // A plain frame takes no focus from a click. Without this policy a click on it would
            // not raise the FocusIn that `eventFilter` passes to `cvSubPanelFocused`.
            sub->setFocusPolicy(Qt::ClickFocus);
            sub->installEventFilter(this);
        }
        for (int i = 0; i < entryCount(array); ++i) {
            // The done mark stands in the place of the option circle: the entry draws none and
            // its caption starts right of the mark. The padding spaces of the captions served
            // the same purpose.
            auto *entry = new QRadioButton(entryCaption(array, i, english).trimmed(), sub);
            // The mark ends at 70 + 190 = 260 twips, so padding of 300 twips leaves 40 between it
            // and the caption.
            entry->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 0px; height: 0px; }"
                                                "QRadioButton { padding-left: %1px; }")
                                     .arg(Twips::toPixels(kMarkColumn)));
            entry->setObjectName(entryName(array, i));
            takePanelText(entry);
            connectEntry(array, i, entry);
            auto *mark = new QCheckBox(sub);
            mark->setObjectName(markName(array, i));
            mark->setProperty(kMark, true);
            tag(mark, array, i);
            mark->installEventFilter(this);
        }
    }

    QFrame *segment = panel(QStringLiteral("BerufsSegmentPicture"), container, 0xD0A070);
    segment->hide();
    auto *segmentLabel = new QLabel(QStringLiteral("Branche wählen:"), segment);
    segmentLabel->setObjectName(QStringLiteral("BerufsSegmentLabel"));
    auto *segmentBox = new QComboBox(segment);
    segmentBox->setObjectName(QStringLiteral("BerufsSegmentBox"));
    // The switch logic receives the position in this list, 0 for "Allgemein" up to 5 for
    // "Dienstleistung", so reordering the items changes what a choice means.
    segmentBox->addItems({QStringLiteral("Allgemein"), QStringLiteral("Handwerk"), QStringLiteral("Technik"),
                          QStringLiteral("Büro/Verwaltung"), QStringLiteral("Verkauf"), QStringLiteral("Dienstleistung")});
    connect(segmentBox, &QComboBox::activated, this, [this](int index) { m_kind.berufsSegmentChosen(index); });

    // The bar is a child of the window but is not added to a toolbar area here, so it stands where
    // the geometry loop below puts it.
    auto *bar = new QToolBar(&m_mainWindow);
    bar->setObjectName(QStringLiteral("WerdegangCoolbar"));
    bar->setOrientation(Qt::Vertical);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->installEventFilter(this);
    const QStringList captions = {QStringLiteral("Ausbildung"),   QStringLiteral("Studium"),
                                  QStringLiteral("Arbeitsstellen"), QStringLiteral("Beschreibung"),
                                  QStringLiteral("Praktikum"),    QStringLiteral("Weiterbildung")};
    const QStringList keys = CareerBar::keys();
    // Captions are paired with the keys by position: both lists need the same order, and there may
    // be no more keys than the six captions.
    for (int k = 0; k < keys.size(); ++k) {
        if (k > 0)
            bar->addSeparator();
        auto *button = new QToolButton(bar);
        button->setObjectName(keys[k]);
        button->setText(captions[k]);
        button->setCheckable(true);
        bar->addWidget(button);
        // The key is captured by value because the `keys` list ends with this function while the
        // connection lives on.
        connect(button, &QToolButton::clicked, this, [this, key = keys[k]] { m_career.clicked(key); });
    }
    // The design's place is smaller than the six captions: the bar takes the room they need, so
    // that none hides behind its extension button.
    bar->setMinimumSize(bar->sizeHint());
    bar->hide();

    // Design places, through the twips helper of the named-control access.
    const WidgetControls controls(&m_mainWindow);
    // Runs after all widgets are made and named, since each placement finds its control by name.
    for (const PanelLayout::Placement &p : PanelLayout::designGeometry()) {
        // These three containers are not made by this function, so their geometry is left alone.
        if (p.control == u"Border" || p.control == u"BorderInnen" || p.control == u"Textausgabe")
            continue;
        controls.set(p.control, ControlProperty::Left, p.left);
        controls.set(p.control, ControlProperty::Top, p.top);
        controls.set(p.control, ControlProperty::Width, p.width);
        controls.set(p.control, ControlProperty::Height, p.height);
    }
    // Showing this panel later brings up the document entries with it, but not the step panels:
    // those were hidden explicitly and need to be shown themselves.
    assistent->hide();
}

void StatusPanel::connectEntry(PanelArray array, int index, QWidget *widget)
{
    // The cast is unchecked, so callers have to pass a QRadioButton; both calls in `build` do.
    auto *entry = static_cast<QRadioButton *>(widget);
    // The panel keeps one entry per array chosen; a click on the chosen entry raises no
    // selection, but opens the entry's wizard again when it was closed.
    entry->setAutoExclusive(false);
    tag(entry, array, index);
    // `toggled` also fires when code sets the value, so a change from outside counts as a
    // selection. The `choosing` test keeps the switchboard's own changes from coming back as new
    // selections; switching off is ignored.
    connect(entry, &QRadioButton::toggled, this, [this, array, index](bool on) {
        if (on && !m_switch.choosing())
            m_switch.selected(array, index);
    });
    // Without auto-exclusion a click on the chosen entry unchecks it: `toggled(false)` is ignored
    // above, then `clicked(false)` arrives here and the check is put back. A click on another
    // entry arrives as `clicked(true)`, which needs nothing more because `toggled` has already
    // selected it.
    connect(entry, &QRadioButton::clicked, this, [this, entry, array, index](bool checked) {
        if (!checked) {
            {
                // Without the blocker, re-checking would raise `toggled(true)` and run a full
                // selection. The inner scope ends the blocking before the switchboard is called.
                const QSignalBlocker blocker(entry);
                entry->setChecked(true);
            }
            m_switch.chosenEntryClicked(array, index);
        }
    });
    // Qt raises `pressed` before the check state changes, so these calls run ahead of the
    // selection made in `toggled`.
    switch (array) {
    case PanelArray::Dokument:
        connect(entry, &QRadioButton::pressed, this, [this] { m_switch.documentEntryPressed(); });
        break;
    case PanelArray::Schreiben:
        entry->installEventFilter(this);
        connect(entry, &QRadioButton::pressed, this, [this] { m_switch.letterEntryPressed(); });
        connect(entry, &QRadioButton::released, this, [this, index] { m_career.letterEntryReleased(index); });
        break;
    case PanelArray::DritteSeite:
        connect(entry, &QRadioButton::pressed, this, [this] { m_switch.thirdPageEntryPressed(); });
        break;
    case PanelArray::Leben:
        break;
    }
}

void StatusPanel::connectKindLists()
{
    // The kinds run their procedure on the user's choice only, never on an index set by code.
    if (auto *box = m_mainWindow.findChild<QComboBox *>(QStringLiteral("BerufsartBox"))) {
        // Clearing first makes the positions depend on this list alone. The dashed row takes index
        // 4, so "Ausbildungsstelle" is 5 and "Praktikum für Schüler" is 6, the same numbers
        // `NewApplicationDialog::startWizard` writes to `BerufsArt`.
        box->clear();
        box->addItems({QStringLiteral("Standard"), QStringLiteral("Arbeiter(in)"), QStringLiteral("Angestellte(r)"),
                       QStringLiteral("Management"), QStringLiteral("-------------------"),
                       QStringLiteral("Ausbildungsstelle"), QStringLiteral("Praktikum für Schüler")});
        connect(box, &QComboBox::activated, this, [this] { m_kind.BerufsartBoxSub(); });
    }
    if (auto *box = m_mainWindow.findChild<QComboBox *>(QStringLiteral("BerufsartSchuelerBox"))) {
        box->clear();
        box->addItems({QStringLiteral("Ausbildungsstelle"), QStringLiteral("Praktikum für Schüler")});
        connect(box, &QComboBox::activated, this, [this] { m_kind.BerufsartSchuelerBoxSub(); });
    }
}

bool StatusPanel::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // An object without the property yields an invalid value, which reads as false, so other
    // watched widgets go on to the tests below.
    if (watched->property(kMark).toBool()) {
        // Done marks follow the record: a click opens the step and never ticks the mark.
        const auto array = PanelArray(watched->property(kArray).toInt());
        // Returning true keeps the press from the check box, which would otherwise start its own
        // click handling and tick itself.
        if (type == QEvent::MouseButtonPress) {
            m_switch.doneMarkPressed(array, watched->property(kIndex).toInt());
            return true;
        }
        // Qt delivers the second press of a double click as its own event type, so it is caught
        // here as well.
        if (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick) {
            m_switch.doneMarkReleased(array);
            return true;
        }
        return false;
    }
    // Untagged objects read as array 0, which is why the letter test below also asks for a valid
    // index. These branches only observe: the event goes on to the widget.
    if (type == QEvent::Enter && watched->objectName() == u"WerdegangCoolbar") {
        m_career.barHovered(m_switch);
    } else if (type == QEvent::Enter && watched->property(kArray).toInt() == int(PanelArray::Schreiben)
               && watched->property(kIndex).isValid()) {
        m_career.letterEntryHovered(watched->property(kIndex).toInt());
    } else if (type == QEvent::FocusIn && watched->objectName() == subPanelName(PanelArray::Leben)) {
        m_switch.cvSubPanelFocused();
    }
    return false;
}

void StatusPanel::startTimerTxt(int intervalMs)
{
    // Starting a running timer restarts it, so a later notice gets its full interval.
    m_timerTxt->start(intervalMs);
}

void StatusPanel::cvPreview(const QString &TXTPoint, const QString &TXTSelstartWort)
{
    // Previews are optional: when none are attached, this and the two calls below do nothing.
    if (m_ctx.previews)
        m_ctx.previews->cvPreview(TXTPoint, TXTSelstartWort);
}

void StatusPanel::letterPreview(const QString &TXTPoint, const QString &TXTSelstartWort)
{
    if (m_ctx.previews)
        m_ctx.previews->letterPreview(TXTPoint, TXTSelstartWort);
}

void StatusPanel::thirdPagePreview(const QString &TXTPoint, const QString &TXTSelstartWort)
{
    if (m_ctx.previews)
        m_ctx.previews->thirdPagePreview(TXTPoint, TXTSelstartWort);
}

void StatusPanel::focus(const QString &window, const QString &control)
{
    // The cast gives null both for a window that is not found and for one that is not a widget.
    auto *wizard = dynamic_cast<QWidget *>(m_ctx.windows.find(window));
    // An empty control name means the wizard itself. A name that is not found gives null, and then
    // the wizard is not raised either. A target past the check implies a wizard, so it can be used
    // below without another test.
    QWidget *target = wizard && !control.isEmpty() ? wizard->findChild<QWidget *>(control) : wizard;
    if (!target)
        return;
    // A step chosen in this panel leaves the main window active: the keyboard goes over to the
    // wizard, where the step's box waits for it.
    if (wizard->isVisible() && !wizard->isActiveWindow()) {
        wizard->raise();
        wizard->activateWindow();
    }
    // In a window that is not active yet, Qt remembers this widget and gives it the keyboard once
    // the window becomes active.
    target->setFocus();
}

} // namespace kd
