/*
 * Drives the window that shows the job applications in a grid and, beneath it, the everyday
 * buttons, the follow-up letter form or the cost lists. Cell edits pass through the delegates into
 * the store's table, and the store loads, saves and writes reports and letters. The constructor
 * loads the store, builds the panels and only then fills in the reminder settings; showing the
 * window sets up columns, letter design and reminder. A letter follows a fixed path: open the
 * form, click a row, check the address, write the file, mark the row, open the file. The clicked
 * row and its applicant data are the state these steps share.
 */
#include "management/ui/Verwaltung.h"

#include "management/ApplicationTableStore.h"
#include "management/ui/CostPanels.h"
#include "record/FileErrorText.h"
#include "session/AppContext.h"
#include "session/DocumentOutput.h"
#include "session/MainWindow.h"
#include "session/OtherText.h"
#include "session/UnloadLists.h"
#include "session/WindowNames.h"
#include "session/ui/LongCellEditor.h"
#include "session/ui/OpenCellEditor.h"
#include "session/ui/ReadableColours.h"
#include "session/ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <limits>

namespace kd {

namespace {

// The follow-up letter's address boxes and the applicant's fields they show.
struct AddressBox
{
    const char16_t *box;
    const char16_t *caption;
    // A pointer to member, so one table serves both directions: showing the field in its box and
    // writing the box back into whichever application the letter is for.
    QString Bewerbungsdaten::*field;
};

// Shared by buildLetterPanel(), which creates the boxes under these names, and
// showLetterAddress(), which finds them again by the same names. A box added here appears in the
// form and is refilled without further code.
const std::array<AddressBox, 5> &letterAddressBoxes()
{
    static const std::array<AddressBox, 5> boxes = {{
        {u"VornameNachfrageBox", u"Vorname:", &Bewerbungsdaten::Vorname},
        {u"NameNachfrageBox", u"Name:", &Bewerbungsdaten::NName},
        {u"StrasseNachfrageBox", u"Straße", &Bewerbungsdaten::Strasse},
        {u"PLZNachfrageBox", u"PLZ", &Bewerbungsdaten::Postleitzahl},
        {u"OrtNachfrageBox", u"Ort", &Bewerbungsdaten::Wohnort},
    }};
    return boxes;
}

// Column widths in twips, columns 1 to 19; 0 hides a column.
constexpr std::array<int, Spalte::Count> kWidths = {0,    300,  0,    1600, 1100, 1000, 900,  1300, 600, 1200,
                                                    1500, 1200, 1650, 1400, 1200, 1000, 1000, 1600, 1500};

// A cell of any length is edited whole: the line editor's own limit (32 767 characters) would
// cut a longer one as it takes it back.
constexpr int kUnlimited = std::numeric_limits<int>::max();

// Gives long texts a multi-line editor and leaves the rest to Qt's own. The length is tested only
// when the editor is created; the other methods go by the editor's type, so a text that grows or
// shrinks while being edited stays with the editor it began in.
class CellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The length of the text to be edited decides, not what fits in the column; a text of
        // exactly MinLength characters already gets the long editor.
        if (index.data(Qt::EditRole).toString().size() >= LongCellEditor::MinLength) {
            auto *editor = new LongCellEditor(parent);
            // Enter stores the text and closes the editor, as a line editor's Enter does.
            auto *self = const_cast<CellDelegate *>(this);
            // The text has to be committed before the editor is closed, because closing makes the
            // view dispose of the editor that holds it. The signals are not const while
            // createEditor() is, hence the cast above.
            connect(editor, &LongCellEditor::finished, self, [self, editor] {
                Q_EMIT self->commitData(editor);
                Q_EMIT self->closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
            });
            return editor;
        }
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Qt picks the editor by the value's type, so it need not be a line edit, and it may be
        // null; the cast covers both.
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setMaxLength(kUnlimited);
        return editor;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *longEditor = qobject_cast<LongCellEditor *>(editor))
            longEditor->setText(index.data(Qt::EditRole).toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *longEditor = qobject_cast<LongCellEditor *>(editor))
            model->setData(index, longEditor->text());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
    // The base class first fits the editor to its cell; a long editor is then only ever enlarged
    // from there.
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        // A long text shows a few lines of some words each, within the grid.
        if (qobject_cast<LongCellEditor *>(editor) && editor->parentWidget()) {
            QRect area = editor->geometry();
            area.setWidth(std::max(area.width(), editor->fontMetrics().averageCharWidth() * 50));
            area.setHeight(std::max(area.height(), editor->fontMetrics().lineSpacing() * 6));
            // Near the right or bottom border the enlarged area would run past the viewport; the
            // intersection cuts it there, so the editor can end up smaller than computed.
            editor->setGeometry(area.intersected(editor->parentWidget()->rect()));
        }
    }
};

// The status column offers the four status words; any other text may still be typed.
class StatusDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The editor is a QComboBox in every case, which is what lets the two methods below use a
    // static_cast. Returning another kind of widget here would break both.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("StatusBox"));
        box->setEditable(true);
        // lineEdit() is null until the box is editable, so this has to follow setEditable(true).
        box->lineEdit()->setMaxLength(kUnlimited);
        box->addItems({QStringLiteral("offen"), QStringLiteral("Zwischenbescheid"), QStringLiteral("Vorstellung am"),
                       QStringLiteral("Absage am")});
        return box;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // In an editable box this puts the text into the edit field even when it is not among the
        // four entries, so a status typed earlier is shown unchanged, for example one with a date
        // after "Absage am".
        static_cast<QComboBox *>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QComboBox *>(editor)->currentText());
    }
};

// The main buttons rest pale yellow and turn yellow under the pointer; the row buttons turn
// pale yellow.
const QString kMainButton = QStringLiteral("QPushButton { background-color: #ffffc0; color: #000000; }"
                                           "QPushButton:hover { background-color: #ffff80; color: #000000; }");
const QString kRowButton = QStringLiteral("QPushButton:hover { background-color: #ffffc0; color: #000000; }");

// The object name matters as much as the title: the window's show and hide steps address their
// controls by name.
QGroupBox *groupBox(QWidget *parent, const QString &name, const QString &title)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

// The order counts: the store is loaded before the grid takes its table, and the panels are built
// before their check box and day box are filled.
Verwaltung::Verwaltung(AppContext &ctx, ApplicationTableStore &store)
    : AppWindow(ctx, name(), QStringLiteral("Verwaltung Ihrer Bewerbungen"))
    , m_store(store)
{
    ctx.state.language.SpracheEinstellenSub();
    ctx.windows.unload(UnloadLists::verwaltungLaden());
    m_store.load();
    // Kept as a replaceable function that returns true only when the user accepts. The button's
    // handler copies the page layout back on that answer alone.
    m_pageSetupDialog = [this](QPrinter &printer) {
        QPageSetupDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Twips::toPixels(20), 6, 8, 8);

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    // The view does not take ownership of the model: the table belongs to the store, which must
    // outlive this window.
    m_grid->setModel(&m_store.table());
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // setItemDelegate() does not take ownership either, so the grid is passed as parent and
    // deletes both delegates with itself.
    m_grid->setItemDelegate(new CellDelegate(m_grid));
    // Spalte numbers count from 1 and model columns from 0, hence the -1 here and in
    // setUpColumns().
    m_grid->setItemDelegateForColumn(Spalte::SpalteStatusBewerbung - 1, new StatusDelegate(m_grid));
    // The table takes the height the panels below leave: a cost list that needs more room than
    // the buttons it replaces shortens the table, so the window keeps its place and size.
    m_grid->setMinimumHeight(Twips::toPixels(1500));
    // Ignored makes the layout disregard the grid's size hint. Together with the stretch factor of
    // 1 below, the grid gives up or takes whatever height is left, down to the minimum set above.
    m_grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    // Lets eventFilter() see the Delete key before the grid handles it.
    m_grid->installEventFilter(this);
    // The columns are set up when the window shows (activated()): loaded in the background for
    // the start's reminder, it needs none.
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex &index) { rowClicked(index.row()); });
    layout->addWidget(m_grid, 1);
    // A cell being typed into when the program ends or saves goes into the table first.
    m_store.commitEditor = [this] { (void)OpenCellEditor::commit(*m_grid); };
    // The autosave takes the cell's text as the delegate would store it: Esc still leaves the
    // table's value.
    m_store.editedCell = [this]() -> std::optional<ApplicationTableStore::EditedCell> {
        // Empty when no cell is being edited. The row and column handed on are model indexes, so
        // both count from 0.
        const std::optional<OpenCellEditor::EditedCell> cell = OpenCellEditor::edited(*m_grid);
        if (!cell)
            return std::nullopt;
        return ApplicationTableStore::EditedCell{cell->index.row(), cell->index.column(), cell->value};
    };

    QLabel *info = label(QStringLiteral("AutomatischeEintragungInfoLabel"),
                         QStringLiteral("Obige Datenbank wird bei Erstellung des Anschreibens oder einer "
                                        "Online-Bewerbung automatisch erstellt oder kann auch manuell ausgefüllt "
                                        "werden."));
    layout->addWidget(info);
    layout->addWidget(label(QStringLiteral("HinweisZellenEditierungLabel"),
                            QStringLiteral("Textänderung durch Doppelklick auf die gewünschte Zelle!")));

    m_defaultPanel = buildDefaultPanel();
    layout->addWidget(m_defaultPanel, 0, Qt::AlignHCenter);
    m_letterPanel = buildLetterPanel();
    layout->addWidget(m_letterPanel);
    m_letterPanel->hide();
    // The cost panels reach the rest of the window only through these hooks: to swap the default
    // panel in and out, to close the window, to report an output error and to open a finished
    // list.
    CostPanels::Hooks costHooks;
    costHooks.showDefaultPanel = [this](bool shown) { m_defaultPanel->setVisible(shown); };
    costHooks.closeWindow = [this] { requestUnload(); };
    costHooks.textOutputError = [this] { textOutputError(); };
    costHooks.openList = [this](const QString &path) { return openLetter(path, QStringLiteral("die Kostenliste")); };
    m_costPanels = new CostPanels(ctx, m_store, m_grid, std::move(costHooks), this);
    layout->addWidget(m_costPanels);

    // Load: the reminder settings as the main window keeps them.
    const ProgramState &s = ctx.state;
    // The flag is stored as -1 for on and 0 for off; any value other than -1 shows as unchecked.
    m_remind->setChecked(s.vantorCfg.NachfrageErinnerungFlag == -1);
    // The values are set before the signals are connected, so loading does not count as an edit.
    // Connected earlier, an empty stored text would run through reminderDaysEdited() and be
    // changed to 30.
    m_days->setText(m_store.reminderDaysText);
    connect(m_remind, &QCheckBox::toggled, this,
            [this](bool on) { m_ctx.state.vantorCfg.NachfrageErinnerungFlag = on ? -1 : 0; });
    connect(m_days, &QLineEdit::textChanged, this, [this](const QString &text) { reminderDaysEdited(text); });

    TimerSource *source = ctx.timers;
    QtTimerSource qtTimers;
    // A supplied timer source takes precedence. The local one serves only for this create() call
    // and ends with the constructor, while the timer stays in m_progressTimer. The cast gives both
    // branches of the choice the same type.
    m_progressTimer = (source ? *source : static_cast<TimerSource &>(qtTimers)).create(QStringLiteral("ProgressTimer"));
    // The handler stops its own timer, so each start() hides the bar once instead of repeating.
    m_progressTimer->onTimeout = [this] {
        m_progress->hide();
        m_progressTimer->stop();
    };
}

// The store outlives the window. Left in place, these callbacks would have it reach into a
// destroyed grid at the next save or autosave.
Verwaltung::~Verwaltung()
{
    m_store.commitEditor = nullptr;
    m_store.editedCell = nullptr;
}

// Stops the timer first so that its handler no longer runs for a closing window, then lets the
// store unload its data.
void Verwaltung::closing()
{
    m_progressTimer->stop();
    m_store.unload();
    // The toolbar's button stands pressed while the table is open, however it closes.
    MainWindow(m_ctx.windows).set(QStringLiteral("btnVerwaltung"), ControlProperty::Value, false);
}

// Creates m_remind, m_days and m_progress, which the constructor and other methods use without a
// null check, so it has to run before any of them.
QFrame *Verwaltung::buildDefaultPanel()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("NachfrageEinstellungenPicture"));
    auto *layout = new QVBoxLayout(panel);

    // Moves the button into the panel, styles it and adds it to the row, then returns it so that
    // the call can stand directly inside connect().
    const auto add = [panel](QPushButton *b, QHBoxLayout *row, const QString &style) {
        b->setParent(panel);
        b->setStyleSheet(style);
        row->addWidget(b);
        return b;
    };
    auto *main = new QHBoxLayout;
    connect(add(button(QStringLiteral("ArbeitgeberCommand"), QStringLiteral("Brief an Arbeitgeber")), main,
                kMainButton),
            &QPushButton::clicked, this, [this] { ArbeitgeberCommand(); });
    // The cost lists: not for pupils.
    const bool pupil = m_ctx.state.SchuelerversionFlag != 0;
    QPushButton *finanzamt =
        add(button(QStringLiteral("FinanzamtCommand"), QStringLiteral("Kostenerstattung Finanzamt")), main, kMainButton);
    QPushButton *arbeitsamt = add(button(QStringLiteral("ArbeitsamtDatenbankCommand"),
                                         QStringLiteral("Kostenerstattung Arbeitsagentur")),
                                  main, kMainButton);
    // For pupils the two buttons are hidden, not left out, so they still exist under their names.
    finanzamt->setVisible(!pupil);
    arbeitsamt->setVisible(!pupil);
    connect(finanzamt, &QPushButton::clicked, this, [this] { m_costPanels->FinanzamtCommand(); });
    connect(arbeitsamt, &QPushButton::clicked, this, [this] { m_costPanels->ArbeitsamtDatenbankCommand(); });
    connect(add(button(QStringLiteral("DruckenCommand"), QStringLiteral("Bewerbungsliste ausgeben und drucken")), main,
                kMainButton),
            &QPushButton::clicked, this, [this] { DruckenCommand(); });
    connect(add(button(QStringLiteral("xpButton1"), QStringLiteral("Druck-Seite einrichten (z.B. Querformat)")), main,
                kMainButton),
            &QPushButton::clicked, this, [this] {
                // The printer object only carries the page layout into the dialog and back.
                // Cancelling leaves m_store.reportPage as it was, and nothing is printed here.
                QPrinter printer;
                printer.setPageLayout(m_store.reportPage);
                if (m_pageSetupDialog(printer))
                    m_store.reportPage = printer.pageLayout();
            });
    layout->addLayout(main);

    auto *rows = new QHBoxLayout;
    connect(add(button(QStringLiteral("HinzuCommand"), QStringLiteral("Zeile hinzufügen")), rows, kRowButton),
            &QPushButton::clicked, this, [this] { HinzuCommand(); });
    connect(add(button(QStringLiteral("ZeileLoeschenCommand"), QStringLiteral("markierte Bewerbung löschen")), rows,
                kRowButton),
            &QPushButton::clicked, this, [this] { deleteSelectedRows(); });
    connect(add(button(QStringLiteral("cmdClear"), QStringLiteral("Alle Daten löschen")), rows, kRowButton),
            &QPushButton::clicked, this, [this] { cmdClear(); });
    // The empty style sheet leaves this button without the hover colour the rest of its row has.
    connect(add(button(QStringLiteral("cmdSave"), QStringLiteral("Speichern")), rows, QString()),
            &QPushButton::clicked, this, [this] {
                if (!refusesEdits())
                    m_store.writeTable(true);
            });
    connect(add(button(QStringLiteral("SchliessenCommand"), QStringLiteral("Verwaltung Schließen")), rows, kRowButton),
            &QPushButton::clicked, this, [this] { requestUnload(); });
    layout->addLayout(rows);

    auto *remind = new QHBoxLayout;
    m_remind = new QCheckBox(QStringLiteral(" Ich möchte an Nachfragetermine bei jedem Start des"), panel);
    m_remind->setObjectName(QStringLiteral("ErinnerungsCheck"));
    remind->addWidget(m_remind);
    auto *remindRest = new QLabel(QStringLiteral("KARVOLINDEXAMORAS an offene Termine erinnert werden."), panel);
    remindRest->setObjectName(QStringLiteral("Label5"));
    remind->addWidget(remindRest);
    remind->addStretch();
    layout->addLayout(remind);

    auto *days = new QHBoxLayout;
    m_days = new QLineEdit(panel);
    m_days->setObjectName(QStringLiteral("ErinnerungsTageBox"));
    m_days->setMaximumWidth(50);
    days->addWidget(m_days);
    auto *daysLabel =
        new QLabel(QStringLiteral("Tage nach Bewerbung erinnern, falls nicht oben anders eingetragen."), panel);
    daysLabel->setObjectName(QStringLiteral("Label6"));
    days->addWidget(daysLabel);
    days->addStretch();
    auto *run = new QPushButton(QStringLiteral("Erinnerungsfunktion"), panel);
    run->setObjectName(QStringLiteral("ErinnerungsCommand"));
    run->setAutoDefault(false);
    connect(run, &QPushButton::clicked, this, [this] { ErinnerungsCommand(); });
    days->addWidget(run);
    layout->addLayout(days);

    QLabel *hint = label(QStringLiteral("ErinnerungsLabel"),
                         QStringLiteral("Hinweis: Die fälligen Termine sind links mit \">>\" gekennzeichnet"));
    hint->setParent(panel);
    // Red is adjusted against the window's background colour, so the hint can be read on light and
    // dark palettes. It stays hidden until ErinnerungsCommand() finds a reason to show it.
    hint->setStyleSheet(
        QStringLiteral("color: %1;").arg(ReadableColours::readable(QColor(Qt::red), palette().color(QPalette::Window)).name()));
    hint->hide();
    layout->addWidget(hint);

    m_progress = new QProgressBar(panel);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->hide();
    layout->addWidget(m_progress);
    return panel;
}

// The form has two stages. At first only the heading and the request to click a row are visible;
// chooseRow() then hides the request and shows the frames and the output button.
// NachfrageSchliessen() returns it to the first stage.
QFrame *Verwaltung::buildLetterPanel()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("ArbeitgeberPicture"));
    auto *layout = new QVBoxLayout(panel);
    const auto panelLabel = [this, panel](const QString &name, const QString &text) {
        QLabel *l = label(name, text);
        l->setParent(panel);
        return l;
    };

    QLabel *heading =
        panelLabel(QStringLiteral("ArbeitgeberLabel2"), QStringLiteral("Erstellung des Briefes zur Nachfrage beim Arbeitsgeber"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    QLabel *choose = panelLabel(QStringLiteral("ArbeitgeberLabel1"), QStringLiteral("Bitte nun oben die gewünschte Zeile anklicken"));
    choose->setAlignment(Qt::AlignHCenter);
    layout->addWidget(choose);
    QLabel *marks = panelLabel(QStringLiteral("ArbeitgeberLabel3"),
                               QStringLiteral("(Die fälligen Termine sind links mit '>>' gekennzeichnet)"));
    marks->setAlignment(Qt::AlignHCenter);
    layout->addWidget(marks);

    auto *frames = new QHBoxLayout;
    m_addressFrame = groupBox(panel, QStringLiteral("AdressangabenFrame"), QStringLiteral("Ihre Adressangaben:"));
    auto *address = new QFormLayout(m_addressFrame);
    for (const auto &[name, caption, field] : letterAddressBoxes()) {
        auto *box = new QLineEdit(m_addressFrame);
        box->setObjectName(QString::fromUtf16(name));
        // Filled from the record at load; leaving a box writes it back at once, into the
        // application the letter is for.
        if (const QString &value = m_ctx.state.record.*field; !value.isEmpty())
            box->setText(value);
        // letterApplication() is called when the box is left, not when the form is built. The same
        // connection therefore writes to the record before a row is chosen and to the row's
        // application afterwards.
        connect(box, &QLineEdit::editingFinished, this, [this, box, field] { letterApplication().*field = box->text(); });
        address->addRow(QString::fromUtf16(caption), box);
    }
    frames->addWidget(m_addressFrame);

    m_rowFrame = groupBox(panel, QStringLiteral("Frame1"), QStringLiteral("Das Schreiben wird für folgende Bewerbung erstellt:"));
    auto *rowLayout = new QFormLayout(m_rowFrame);
    // Each line holds the caption label's name, its caption, the value label's name and a
    // placeholder. chooseRow() finds the value labels by the third entry and replaces the
    // placeholder with the row's text.
    const std::array<std::array<const char16_t *, 4>, 3> rowLabels = {{
        {u"Label1", u"Bewerbung vom:", u"BewerbungLabel", u"Bewerbung vom"},
        {u"Label2", u"Bewerbung als:", u"BerufLabel", u"Bewerbung als"},
        {u"Label4", u"Arbeitgeber:", u"ArbeitgeberLabel", u"Arbeitgeber"},
    }};
    for (const auto &[name, caption, valueName, value] : rowLabels) {
        auto *left = new QLabel(QString::fromUtf16(caption), m_rowFrame);
        left->setObjectName(QString::fromUtf16(name));
        auto *right = new QLabel(QString::fromUtf16(value), m_rowFrame);
        right->setObjectName(QString::fromUtf16(valueName));
        rowLayout->addRow(left, right);
    }
    frames->addWidget(m_rowFrame);

    m_designFrame =
        groupBox(panel, QStringLiteral("SchreibenLayoutFrame"), QStringLiteral("Design-Variante für den ausgegebenen Text:"));
    auto *design = new QVBoxLayout(m_designFrame);
    const std::array<std::pair<const char16_t *, const char16_t *>, 3> designs = {{
        {u"SchreibenOptionOhneLinien", u"ohne Linien"},
        {u"SchreibenOptionMitLinien", u"mit Linien"},
        {u"SchreibenOptionMitSchattierung", u"mit Schattierung"},
    }};
    // The position in the list is the number passed to designChosen(): 0 without lines, 1 with
    // lines, 2 with shading. Reordering the list means changing that method too.
    for (int i = 0; i < 3; ++i) {
        auto *o = new QRadioButton(QString::fromUtf16(designs[size_t(i)].second), m_designFrame);
        o->setObjectName(QString::fromUtf16(designs[size_t(i)].first));
        // clicked() fires only on the user's action. With toggled(), the setChecked() calls in
        // activated() would write back into the settings they are meant to show.
        connect(o, &QRadioButton::clicked, this, [this, i] { designChosen(i); });
        design->addWidget(o);
    }
    // Radio buttons exclude each other within one parent. This inner box keeps the text type
    // separate from the design, so one choice of each can be marked at the same time.
    QGroupBox *variant = groupBox(m_designFrame, QStringLiteral("SchreibenTexttypFrame"), QStringLiteral("Texttyp wählen:"));
    auto *variantLayout = new QHBoxLayout(variant);
    for (const auto &[name, caption] : {std::pair{u"SchreibenKlassisch", u"klassisch"}, std::pair{u"SchreibenModern", u"selbstsicher"}}) {
        auto *o = new QRadioButton(QString::fromUtf16(caption), variant);
        o->setObjectName(QString::fromUtf16(name));
        // Shows the letter wizard's choice; it is changed there.
        o->setEnabled(false);
        variantLayout->addWidget(o);
    }
    design->addWidget(variant);
    frames->addWidget(m_designFrame);
    layout->addLayout(frames);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton *output = button(QStringLiteral("NachfrageTextausgabe"), QStringLiteral("Textausgabe starten"));
    output->setParent(panel);
    output->setStyleSheet(kMainButton);
    connect(output, &QPushButton::clicked, this, [this] { NachfrageTextausgabe(); });
    buttons->addWidget(output);
    QPushButton *close = button(QStringLiteral("NachfrageSchliessen"), QStringLiteral("Schließen"));
    close->setParent(panel);
    close->setStyleSheet(kRowButton);
    connect(close, &QPushButton::clicked, this, [this] { NachfrageSchliessen(); });
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // These four are the ones chooseRow() shows and NachfrageSchliessen() hides again; a new
    // control for the second stage has to be added in all three places.
    for (QWidget *w : {static_cast<QWidget *>(m_addressFrame), static_cast<QWidget *>(m_rowFrame),
                       static_cast<QWidget *>(m_designFrame), static_cast<QWidget *>(output)})
        w->hide();
    return panel;
}

// Gives each shown column the largest of three widths: the fixed one from kWidths, its caption's
// and that of its short entries. It reads the pupil mode from the table, so setPupilMode() has to
// be called first.
void Verwaltung::setUpColumns()
{
    const ApplicationTable &table = m_store.table();
    const bool pupils = table.pupilMode();
    const QFontMetrics captions = m_grid->horizontalHeader()->fontMetrics();
    const QFontMetrics entries = m_grid->fontMetrics();
    // A short entry (a postcode, a date) makes its column grow; a longer text ends in "…". A
    // table repeats its short entries (dates, postcodes, the status words): each is measured
    // once, and a long table is measured at its first and last rows, as the grid's own sizing does.
    constexpr int kMeasuredRows = 1000;
    // Keyed by the text alone, so a date that occurs in several columns is measured once for all
    // of them.
    QHash<QString, int> entryWidths;
    std::array<int, Spalte::Count> entryWidth{};
    const auto measure = [&](int row) {
        size_t column = 0;
        for (const QStringView cell : QStringView(table.lines().at(row)).tokenize(u'\t')) {
            // Cells beyond the last known column are ignored; a line with too few cells leaves the
            // remaining widths as they are.
            if (column == entryWidth.size())
                break;
            const size_t at = column++;
            // Only entries of up to 12 characters widen a column: "Absage am" with 9 counts,
            // "Zwischenbescheid" with 16 does not.
            if (cell.size() > 12)
                continue;
            const QString entry = cell.toString();
            auto known = entryWidths.constFind(entry);
            // The extra 12 pixels leave room around the text, so that an entry that just fits is
            // not cut short.
            if (known == entryWidths.cend())
                known = entryWidths.insert(entry, entries.horizontalAdvance(entry) + 12);
            entryWidth[at] = std::max(entryWidth[at], *known);
        }
    };
    const int rows = table.rows();
    for (int row = 0; row < std::min(rows, kMeasuredRows); ++row)
        measure(row);
    // Starting no earlier than row 1000 keeps rows from being measured twice. With 2500 rows the
    // loops cover 0 to 999 and 1500 to 2499; with 1200 rows the second covers 1000 to 1199; with
    // 500 it does nothing.
    for (int row = std::max(kMeasuredRows, rows - kMeasuredRows); row < rows; ++row)
        measure(row);
    for (int spalte = 1; spalte <= Spalte::Count; ++spalte) {
        // Pupils do not see the columns for the employment agency, the distance travelled and the
        // travel costs, just as they do not get the cost list buttons.
        const bool pupilHidden = pupils
            && (spalte == Spalte::SpalteArbeitsagentur || spalte == Spalte::SpalteFahrtstrecke
                || spalte == Spalte::SpalteFahrtkosten);
        const int width = kWidths[size_t(spalte - 1)];
        m_grid->setColumnHidden(spalte - 1, width == 0 || pupilHidden);
        if (width == 0)
            continue;
        // A caption wider than its column makes the column grow.
        const QString caption = table.headerData(spalte - 1, Qt::Horizontal).toString();
        const int captionWidth = captions.horizontalAdvance(caption) + 16;
        // A caption 70 pixels wide asks for 86 and an entry 90 pixels wide for 102; the column
        // becomes 102 pixels unless its fixed width is larger.
        m_grid->setColumnWidth(spalte - 1, std::max({Twips::toPixels(width), captionWidth, entryWidth[size_t(spalte - 1)]}));
    }
}

// The window is placed only the first time, so a position or size the user chose later survives
// hiding and showing. The refresh in activated() runs on every show.
void Verwaltung::showEvent(QShowEvent *event)
{
    AppWindow::showEvent(event);
    if (!m_placed) {
        // Over the main window, from the screen's left edge, as wide and high as it.
        m_placed = true;
        // Its frame, not only its inside, starts at the screen's edge.
        if (auto *main = dynamic_cast<QWidget *>(m_ctx.windows.find(QStringLiteral("Vantor"))); main && main != this) {
            resize(main->size());
            move(0, main->frameGeometry().top());
        }
    }
    activated();
}

// Brings the window in line with settings that may have changed while it was hidden, so it has to
// bear being run repeatedly.
void Verwaltung::activated()
{
    ProgramState &s = m_ctx.state;
    // Shown to the user, the table is no longer loaded only for the start's reminder.
    s.menus.VerwaltungImHintergrundFlag = 0;
    m_ctx.windows.unload(QStringLiteral("NeuAlt"));
    // Has to come before setUpColumns(), which asks the table for this mode when it hides columns.
    m_store.table().setPupilMode(s.SchuelerversionFlag == 1);
    setUpColumns();

    // The letter design is the cover letter's; WordPad shows no shading.
    BenutzerCfg &b = s.benutzerCfg;
    const bool wordPad = s.vantorCfg.TextprogrammWordPadFlag != 0;
    auto *shading = findChild<QRadioButton *>(QStringLiteral("SchreibenOptionMitSchattierung"));
    if (wordPad) {
        // Without lines is kept as a choice; anything else becomes with lines. Flags of 0, 0, 1
        // (without lines, with lines, shading) turn into 0, 1, 0. This changes the stored setting,
        // not only the display.
        if (b.AnschreibenOhneLinienFlag != 1) {
            b.AnschreibenMitLinienFlag = 1;
            b.AnschreibenMitSchattierungFlag = 0;
        }
        shading->setText(QStringLiteral("mit Schattierung    (nicht bei WORDPAD)"));
        shading->setEnabled(false);
    } else if (b.AnschreibenOhneLinienFlag != 1 && b.AnschreibenMitLinienFlag != 1 && b.AnschreibenMitSchattierungFlag != 1) {
        // No design chosen yet: shading is the default where the word processor can show it.
        b.AnschreibenMitSchattierungFlag = 1;
    }
    findChild<QRadioButton *>(QStringLiteral("SchreibenOptionOhneLinien"))->setChecked(b.AnschreibenOhneLinienFlag == 1);
    findChild<QRadioButton *>(QStringLiteral("SchreibenOptionMitLinien"))->setChecked(b.AnschreibenMitLinienFlag == 1);
    // Shading gives way to the other two. Marking it whenever its flag is 1 would take the mark
    // from a button set just above, since the three exclude each other.
    shading->setChecked(b.AnschreibenMitSchattierungFlag == 1 && b.AnschreibenMitLinienFlag != 1
                        && b.AnschreibenOhneLinienFlag != 1);
    findChild<QRadioButton *>(QStringLiteral("SchreibenModern"))->setChecked(b.TextvarianteSelbstsicher == 1);
    findChild<QRadioButton *>(QStringLiteral("SchreibenKlassisch"))->setChecked(b.TextvarianteSelbstsicher != 1);

    ErinnerungsCommand();
}

// Delete removes whole rows while the grid itself has the keyboard. In an open cell editor the key
// goes to the editor first, where it deletes characters. Returning true keeps the grid from
// handling the key as well.
bool Verwaltung::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        deleteSelectedRows();
        return true;
    }
    return AppWindow::eventFilter(watched, event);
}

// Every command here that changes or saves the table asks this first and stops on true. The notice
// is given here, so callers need no message of their own.
bool Verwaltung::refusesEdits() const
{
    // An empty window over a file it could not read: an edit here would never reach the file.
    if (!m_store.isRefused())
        return false;
    m_store.tellRefused();
    return true;
}

void Verwaltung::HinzuCommand()
{
    if (refusesEdits())
        return;
    const int row = m_store.table().appendEmptyRow();
    // Puts the cursor into the new row at its job title cell, so the user can start filling it in
    // from there.
    m_grid->setCurrentIndex(m_store.table().cellIndex(row, Spalte::SpalteBewerbungAls));
    m_store.rowsChanged();
}

// Serves both the button and the Delete key. Rows are gathered and confirmed before anything
// changes, and any answer other than Yes leaves the table alone.
void Verwaltung::deleteSelectedRows()
{
    if (refusesEdits())
        return;
    // The grid selects whole rows, so its ranges name the rows. selectedRows() would ask every
    // row of every range whether it is selected: rows times ranges for a scattered selection.
    QList<int> rows;
    for (const QItemSelectionRange &range : m_grid->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows << row;
    }
    // Ranges come in the order of selection and may name a row more than once. Rows 5, 6, 2, 3, 6
    // become 2, 3, 5, 6, so the question states the true count of 4 and each row is removed once.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // With nothing selected, the row holding the cursor is taken instead.
    if (rows.isEmpty() && m_grid->currentIndex().isValid())
        rows << m_grid->currentIndex().row();
    if (rows.isEmpty())
        return;
    Prompt prompt;
    prompt.title = QStringLiteral("Löschen");
    prompt.text = rows.size() == 1 ? QStringLiteral("Datensatz löschen?")
                                   : u"Achtung!\r\nEs sind " + QString::number(rows.size())
            + u" Datensätze selektiert.\r\n\r\nAlle selektierten Datenzeilen löschen?";
    prompt.buttons = Prompt::Buttons::YesNo;
    prompt.icon = Prompt::Icon::Question;
    if (m_ctx.asker.ask(prompt) != Prompt::Answer::Yes)
        return;
    m_store.table().removeRowNumbers(rows);
    // Removing rows shifts the numbers of those below, so the remembered row could now mean
    // another application; -1 stands for none.
    m_nachfrageZeile = -1;
    m_store.rowsChanged();
}

void Verwaltung::cmdClear()
{
    if (refusesEdits())
        return;
    Prompt prompt;
    prompt.title = QStringLiteral("Wichtiger Hinweis");
    prompt.text = QStringLiteral("Wollen Sie wirklich alle Daten dieser Liste löschen???");
    prompt.buttons = Prompt::Buttons::YesNo;
    prompt.icon = Prompt::Icon::Stop;
    if (m_ctx.asker.ask(prompt) != Prompt::Answer::Yes)
        return;
    m_store.table().clearAll();
    m_nachfrageZeile = -1;
    // Clearing is written out at once, whereas adding or deleting rows only reports the change
    // through rowsChanged().
    m_store.writeTable(true);
}

// The bar does not follow the real progress: it stands at 50 until the timer's handler hides it,
// whether or not the report succeeded.
void Verwaltung::DruckenCommand()
{
    m_progress->setValue(50);
    m_progress->show();
    m_progressTimer->start(5000);
    const Expected<QString, WriteError> report = m_store.writeReport();
    if (!report) {
        message(u"Die Bewerbungsliste konnte nicht ausgegeben werden:\r\n" + fileErrorText(report.error()),
                Prompt::Icon::Exclamation);
        return;
    }
    // Without a desktop service the report is still written, just not opened.
    if (m_ctx.platform.desktop)
        m_ctx.platform.desktop->openDocument(*report);
}

// Runs on each show and from its button. The store is told whether the window is visible, which is
// already the case while showEvent() is running.
void Verwaltung::ErinnerungsCommand()
{
    const ApplicationTableStore::Reminder reminder = m_store.Nachfrageerinnerung(isVisible());
    if (reminder.showLabel)
        setVisibleControl(QStringLiteral("ErinnerungsLabel"), true);
}

// Runs on every keystroke and keeps two things in step: the number in the settings and the text
// exactly as typed. A text with spaces around 45 gives the number 45 but is kept with its spaces.
void Verwaltung::reminderDaysEdited(const QString &text)
{
    bool ok = false;
    const qint16 days = text.trimmed().toShort(&ok);
    if (!ok) {
        // Reached by an empty box, letters or a number beyond 32767, such as 40000. setText()
        // emits textChanged, so this method runs again with "30" and stores it before this outer
        // call returns without storing anything.
        m_days->setText(QStringLiteral("30")); // comes back here with a number
        return;
    }
    m_ctx.state.vantorCfg.NachfrageErinnerungTage = days;
    m_store.reminderDaysText = text;
}

// The row is remembered on every click, but the form is filled only while it is open. Once
// chooseRow() has hidden the grid no further click can change the row, so it still matches the
// form when the letter is written.
void Verwaltung::rowClicked(int row)
{
    m_nachfrageZeile = row;
    if (m_letterPanel->isVisible())
        chooseRow(row);
}

// Dropping the application of an earlier row makes letterApplication() return the record again
// until a row is clicked.
void Verwaltung::ArbeitgeberCommand()
{
    // The address as the record holds it now: a data file may have been opened since the load.
    m_rowApplication.reset();
    showLetterAddress();
    m_defaultPanel->hide();
    m_letterPanel->show();
}

// Returns a reference, so edits in the address boxes reach the application itself. It must not be
// kept beyond a reset or replacement of m_rowApplication.
Bewerbungsdaten &Verwaltung::letterApplication()
{
    return m_rowApplication ? *m_rowApplication : m_ctx.state.record;
}

// Text set from code does not emit editingFinished, so filling the boxes does not write back into
// the application.
void Verwaltung::showLetterAddress()
{
    const Bewerbungsdaten &r = letterApplication();
    for (const auto &[box, caption, field] : letterAddressBoxes())
        m_controls.set(QString::fromUtf16(box), ControlProperty::Text, r.*field);
}

// Moves the form to its second stage for the clicked row, or closes it when the row names no
// employer, since the letter would have no one to go to.
void Verwaltung::chooseRow(int row)
{
    const ApplicationTable &table = m_store.table();
    m_controls.set(QStringLiteral("BerufLabel"), ControlProperty::Text, table.text(row, Spalte::SpalteBewerbungAls));
    m_controls.set(QStringLiteral("BewerbungLabel"), ControlProperty::Text, table.text(row, Spalte::SpalteBeworbenAm));
    m_controls.set(QStringLiteral("ArbeitgeberLabel"), ControlProperty::Text, table.text(row, Spalte::SpalteArbeitgeber));
    if (table.text(row, Spalte::SpalteArbeitgeber).isEmpty()) {
        Prompt prompt;
        prompt.title = windowTitle();
        prompt.text = QStringLiteral("In der gewählten Zeile fehlen Daten.\r\nBitte ergänzen und 'Brief an Arbeitgeber' neu starten.");
        m_ctx.asker.ask(prompt);
        NachfrageSchliessen();
        return;
    }
    // The letter is signed by the applicant of the row's own application, which the user checks
    // in the address boxes.
    m_rowApplication = m_store.applicationOf(row);
    showLetterAddress();
    for (const char16_t *name : {u"ArbeitgeberLabel1", u"ArbeitgeberLabel3"})
        setVisibleControl(QString::fromUtf16(name), false);
    // The panel now covers the grid.
    m_grid->hide();
    for (const char16_t *name : {u"AutomatischeEintragungInfoLabel", u"HinweisZellenEditierungLabel"})
        setVisibleControl(QString::fromUtf16(name), false);
    for (const char16_t *name : {u"Frame1", u"SchreibenLayoutFrame", u"NachfrageTextausgabe", u"AdressangabenFrame"})
        setVisibleControl(QString::fromUtf16(name), true);
}

// Undoes chooseRow() in full and also works when no row was chosen, because showing or hiding a
// control twice does no harm. Every way out of the form leads through here, so the grid always
// comes back.
void Verwaltung::NachfrageSchliessen()
{
    m_letterPanel->hide();
    m_grid->show();
    for (const char16_t *name : {u"AutomatischeEintragungInfoLabel", u"HinweisZellenEditierungLabel"})
        setVisibleControl(QString::fromUtf16(name), true);
    for (const char16_t *name : {u"ArbeitgeberLabel1", u"ArbeitgeberLabel3"})
        setVisibleControl(QString::fromUtf16(name), true);
    for (const char16_t *name : {u"SchreibenLayoutFrame", u"Frame1", u"AdressangabenFrame", u"NachfrageTextausgabe"})
        setVisibleControl(QString::fromUtf16(name), false);
    m_defaultPanel->show();
}

// Sets all three flags each time, so exactly one is 1: design 1 gives 0, 1, 0. activated() reads
// the same flags to mark the buttons.
void Verwaltung::designChosen(int design)
{
    BenutzerCfg &b = m_ctx.state.benutzerCfg;
    b.AnschreibenOhneLinienFlag = design == 0 ? 1 : 0;
    b.AnschreibenMitLinienFlag = design == 1 ? 1 : 0;
    b.AnschreibenMitSchattierungFlag = design == 2 ? 1 : 0;
}

// The order protects the table's mark: ask about the open output, write the letter, mark the row,
// then open the file.
void Verwaltung::NachfrageTextausgabe()
{
    // The letter takes the output window's place: its text is asked about first, and
    // "Abbrechen" there writes and marks nothing.
    if (m_ctx.letterOutput && !m_ctx.windows.close(WindowNames::TextausgabeForm))
        return;
    const int row = m_nachfrageZeile;
    const std::optional<QString> letter = m_store.writeFollowUpLetter(row, letterApplication());
    if (!letter) {
        // Nothing is marked or opened unless the whole letter is on disk.
        textOutputError();
        NachfrageSchliessen();
        return;
    }
    // The mark depends on the written file, not on its display. If opening fails, the row stays
    // marked and the user only gets the error message.
    m_store.markFollowUpDone(row);
    if (!openLetter(*letter, QStringLiteral("den Nachfrage-Brief")))
        textOutputError();
    NachfrageSchliessen();
}

// Also opens the cost lists through the openList hook. The name is a German phrase with its
// article, such as "die Kostenliste", and is used only by the output window. False means that
// nothing was opened, which callers report through textOutputError().
bool Verwaltung::openLetter(const QString &path, const QString &name)
{
    // The output window where the program has one, else the desktop's word processor.
    if (m_ctx.letterOutput)
        return showOtherText(m_ctx, path, m_ctx.paths().datenOrdner(), name);
    return m_ctx.platform.desktop && m_ctx.platform.desktop->openDocument(path);
}

// Shared by the letter and, through their hook, the cost panels. The message names no particular
// file, so it suits a failed write as well as a failed opening.
void Verwaltung::textOutputError()
{
    const InterfaceLanguage &language = m_ctx.state.language;
    Prompt prompt;
    prompt.title = language.message(LanguageText::TextausgabeFehlerTitelEnglisch, QStringLiteral("Fehler bei der Textausgabe"));
    prompt.text = language.message(LanguageText::TextausgabeFehlerTextEnglisch,
                                   QStringLiteral("Möglichkeiten zur Fehlerbehebung:\r\n\r\n- eine frühere Textausgabe ist "
                                                  "noch geöffnet ... bitte schließen!\r\n- unter 'Optionen' ein anderes "
                                                  "Textprogramm wählen!"));
    prompt.icon = Prompt::Icon::Exclamation;
    m_ctx.asker.ask(prompt);
}

} // namespace kd
