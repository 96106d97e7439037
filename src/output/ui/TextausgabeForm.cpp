#include "output/ui/TextausgabeForm.h"

#include "output/CoverSheetDesignFiles.h"
#include "output/HandOver.h"
#include "output/ui/CoverSheetDesigns.h"
#include "output/OutputDocuments.h"
#include "output/TextOpen.h"
#include "output/TextSave.h"
#include "platform/TranslationPrefetch.h"
#include "output/ui/OutputDesign.h"
#include "richtext/PageRenderer.h"
#include "richtext/RichDocument.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/ui/FlowLayout.h"
#include "session/ui/ProgramIcons.h"
#include "session/ui/StandardKeys.h"
#include "session/ui/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPageLayout>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace kd {

namespace {

// The printer of "Druckereinstellung": every output window of this run prints with it.
QPrinter &runPrinter()
{
    static QPrinter *printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

// The icon of a key of the tool bar by its icon-theme name, from the program's own icons. Null for
// the keys that show a short sign instead.
QIcon toolIcon(const QString &key)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("btnNeu"), QStringLiteral("view-refresh")},
        {QStringLiteral("btnÖffnen"), QStringLiteral("document-open")},
        {QStringLiteral("btnSpeichern"), QStringLiteral("document-save")},
        {QStringLiteral("btnDrucken"), QStringLiteral("document-print")},
        {QStringLiteral("btnAusschneiden"), QStringLiteral("edit-cut")},
        {QStringLiteral("btnKopieren"), QStringLiteral("edit-copy")},
        {QStringLiteral("btnEinfügen"), QStringLiteral("edit-paste")},
        {QStringLiteral("btnUndo"), QStringLiteral("edit-undo")},
        {QStringLiteral("btnRedo"), QStringLiteral("edit-redo")},
        {QStringLiteral("btnFett"), QStringLiteral("format-text-bold")},
        {QStringLiteral("btnKursiv"), QStringLiteral("format-text-italic")},
        {QStringLiteral("btnUnterstrichen"), QStringLiteral("format-text-underline")},
        {QStringLiteral("btnLinks"), QStringLiteral("format-justify-left")},
        {QStringLiteral("btnMittig"), QStringLiteral("format-justify-center")},
        {QStringLiteral("btnRechts"), QStringLiteral("format-justify-right")},
        {QStringLiteral("btnBlock"), QStringLiteral("format-justify-fill")},
        {QStringLiteral("btnEinzug"), QStringLiteral("format-indent-more")},
        {QStringLiteral("btnEinzugzurück"), QStringLiteral("format-indent-less")},
    };
    const auto name = names.constFind(key);
    return name == names.cend() ? QIcon() : ProgramIcons::icon(*name);
}

// The short sign of a key of the tool bar that has no icon; its caption is its tool tip.
QString toolSign(const QString &key)
{
    static const QHash<QString, QString> signs = {
        {QStringLiteral("btnNummerierung"), QStringLiteral("1.")},
        {QStringLiteral("btnBullits"), QStringLiteral("•")},
        {QStringLiteral("btnHintergrundfarbe"), QStringLiteral("ab")},
        {QStringLiteral("btnSchriftfarbe"), QStringLiteral("A")},
        {QStringLiteral("btnSteuerzeichen"), QStringLiteral("¶")},
    };
    return signs.value(key);
}

// A document's paper and margins (twips) as a printer's page layout (points), and back.
QPageLayout pageLayout(const PageSetup &page)
{
    const QPageSize paper(QSizeF(page.paperWidth / 20.0, page.paperHeight / 20.0), QPageSize::Point);
    const QMarginsF margins(page.marginLeft / 20.0, page.marginTop / 20.0, page.marginRight / 20.0,
                            page.marginBottom / 20.0);
    return QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Point);
}

PageSetup withPageLayout(PageSetup page, const QPageLayout &layout)
{
    const QSizeF paper = layout.fullRect(QPageLayout::Point).size();
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    // The dialog works in whole points: a value within a point of the text's own stays as it was.
    const auto take = [](int &twips, double points) {
        const int chosen = qRound(points * 20);
        if (qAbs(chosen - twips) > 20)
            twips = chosen;
    };
    take(page.paperWidth, paper.width());
    take(page.paperHeight, paper.height());
    take(page.marginLeft, margins.left());
    take(page.marginRight, margins.right());
    take(page.marginTop, margins.top());
    take(page.marginBottom, margins.bottom());
    return page;
}

using EditorCommandTable::Action;

// The three separation flags of a document (shading, lines, none) in the user's settings.
std::array<qint16 *, 3> separationFlags(BenutzerCfg &cfg, int kind)
{
    switch (kind) {
    case DocumentKind::Anschreiben:
        return {&cfg.AnschreibenMitSchattierungFlag, &cfg.AnschreibenMitLinienFlag, &cfg.AnschreibenOhneLinienFlag};
    case DocumentKind::DritteSeite:
        return {&cfg.DritteSeiteMitSchattierungFlag, &cfg.DritteSeiteMitLinienFlag, &cfg.DritteSeiteOhneLinienFlag};
    case DocumentKind::Deckblatt:
        return {&cfg.DeckblattMitSchattierungFlag, &cfg.DeckblattMitLinienFlag, &cfg.DeckblattOhneLinienFlag};
    default:
        return {&cfg.LebenslaufMitSchattierungFlag, &cfg.LebenslaufMitLinienFlag, &cfg.LebenslaufOhneLinienFlag};
    }
}

// Scrolls the design panel vertically; as wide as the panel and its scroll bar, as high as the
// room beside the editor.
class DesignScrollArea : public QScrollArea
{
public:
    explicit DesignScrollArea(QWidget *parent) : QScrollArea(parent)
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    QSize sizeHint() const override { return {panelWidth(), 0}; }
    QSize minimumSizeHint() const override { return {panelWidth(), 0}; }
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // The panel shows other parts per document: the width follows.
        if (watched == widget() && e->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, e);
    }

private:
    int panelWidth() const
    {
        const int panel = widget() ? widget()->minimumSizeHint().width() : 0;
        return panel + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 2 * frameWidth();
    }
};

const char16_t *const kColourOptions[] = {u"FarbeOptionGrau", u"FarbeOptionBlau", u"FarbeOptionGruen",
                                          u"FarbeOptionRot", u"FarbeOptionGelb", u"FarbeIndividuellOption"};

} // namespace

TextausgabeForm::TextausgabeForm(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("Textausgabe"))
{
    // The window draws its own title row and is dragged by it.
    setWindowFlag(Qt::FramelessWindowHint);
    TimerSource *source = ctx.timers;
    QtTimerSource qtTimers;
    m_progressTimer = source ? source->create(QStringLiteral("ProgressTimer")) : qtTimers.create(QStringLiteral("ProgressTimer"));
    m_progressTimer->onTimeout = [this] {
        m_progressBar->setValue(m_progressBar->value() + 10);
        if (m_progressBar->value() >= 100) {
            m_progressBar->setValue(0);
            m_progressBar->hide();
            m_progressTimer->stop();
        }
    };
    m_printerSetup = [this](QPrinter &printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    m_pageSetupDialog = [this](QPrinter &printer) {
        QPageSetupDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    m_textQuestion = [this](const QString &title, const QString &label, const QString &preset) {
        bool ok = false;
        const QString text = QInputDialog::getText(this, title, label, QLineEdit::Normal, preset, &ok);
        return ok ? std::optional<QString>(text) : std::nullopt;
    };

    // Load: the data-entry wizards close, the boxes and the editor start as designed.
    ProgramState &s = ctx.state;
    ctx.windows.unload({WindowNames::Leben_Assi, WindowNames::Schreiben_Assi, WindowNames::DritteSeite,
                        WindowNames::DECK});
    s.app.output.TextAenderungZaehler = 0;
    buildUi();
    m_design = std::make_unique<OutputDesign>(
        ctx, OutputDesign::Host{this, m_designPanel, m_toc1, [this] { return shownKind(); }, [this] { OKClick(); }});
    m_caption->setText(OutputDocuments::caption(OutputDocuments::currentKind(s.app)));
    m_folderBox->setText(ctx.paths().datenOrdner());
    m_toc1->executeCommand(EditorCommand::Initialize);
    // The page is shown as wide as the editor until the user picks a zoom; the zoom key shows
    // the zoom it is shown at.
    connect(m_toc1, &RichTextEditor::zoomChanged, this,
            [this](int percent) { m_zoomButton->setText(QString::number(percent) + u'%'); });
    m_toc1->setZoomFollowsWidth();
    const MainWindow main(ctx.windows);
    main.setVisible(QStringLiteral("PictureWarten"), false);
    ctx.windows.unload(QStringLiteral("NeuAlt"));
}

TextausgabeForm::~TextausgabeForm() = default;

void TextausgabeForm::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);

    // Title row: the document caption, "Design festlegen" and the close cross.
    auto *title = new QHBoxLayout;
    m_caption = label(QStringLiteral("Label5_0"), QString());
    m_caption->setWordWrap(false);
    QFont captionFont = m_caption->font();
    captionFont.setBold(true);
    captionFont.setPointSize(captionFont.pointSize() + 3);
    m_caption->setFont(captionFont);
    QLabel *designTitle = label(QStringLiteral("Label5_1"), QStringLiteral("                              Design festlegen"));
    designTitle->setWordWrap(false);
    QLabel *designLabel = label(QStringLiteral("Label17"), QStringLiteral("Design festlegen"));
    designLabel->setWordWrap(false);
    designTitle->hide();
    QPushButton *cross = button(QStringLiteral("command1"), QStringLiteral("X"));
    cross->setFixedWidth(28);
    connect(cross, &QPushButton::clicked, this, [this] { AbbrechenClick(); });
    for (QLabel *l : {m_caption, designTitle, designLabel}) {
        l->installEventFilter(this);
        l->setCursor(Qt::SizeAllCursor);
    }
    title->addWidget(m_caption, 1);
    title->addWidget(designTitle);
    title->addWidget(designLabel);
    title->addWidget(cross);
    layout->addLayout(title);

    layout->addWidget(buildMenuBar());
    layout->addWidget(buildToolBars());

    // The editor with the design panel beside it, the choice panel below it.
    auto *middle = new QHBoxLayout;
    m_toc1 = new RichTextEditor(this);
    m_toc1->setObjectName(QStringLiteral("Toc1"));
    m_toc1->setMinimumSize(320, 240);
    m_toc1->viewport()->installEventFilter(this);
    connect(m_toc1, &RichTextEditor::modified, this, [this] { onEditorChanged(); });
    connect(m_toc1, &RichTextEditor::caretMoved, this, [this] { onCaretMoved(); });
    connect(m_toc1, &RichTextEditor::mousePressed, this, [this](Qt::MouseButton b, int, int) {
        if (b == Qt::RightButton)
            m_popupMenu->popup(QCursor::pos());
    });
    connect(m_toc1, &RichTextEditor::mouseReleased, this, [this](Qt::MouseButton, int, int) { onCaretMoved(); });
    connect(m_toc1, &RichTextEditor::keyPressed, this, [this](int, Qt::KeyboardModifiers) { onCaretMoved(); });
    connect(m_toc1, &RichTextEditor::mouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, int, int) { m_toc1->setFocus(); });
    connect(m_toc1, &RichTextEditor::dialogRequested, this, [this](int command) { onDialogRequested(command); });
    middle->addWidget(m_toc1, 1);
    // The design panel scrolls when it is taller than the room beside the editor: the window
    // keeps its height whatever the panel shows.
    auto *designScroll = new DesignScrollArea(this);
    designScroll->setObjectName(QStringLiteral("DesignPictureScroll"));
    designScroll->setWidget(buildDesignPanel());
    m_designScroll = designScroll;
    middle->addWidget(designScroll);
    layout->addLayout(middle, 1);
    layout->addWidget(buildChoicePanel());
    layout->addWidget(buildBottomPanel());

    // The right-click menu of the editor.
    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("DruckenMausMenue"));
    const struct
    {
        const char16_t *caption;
        const char16_t *name;
        int command;
    } popupEntries[] = {{u"Kopieren", u"DruckenMausMenueKopieren", EditorCommand::Copy},
                        {u"Ausschneiden", u"DruckenMausMenueAusschneiden", EditorCommand::Cut},
                        {u"Einfügen", u"DruckenMausMenueEinfuegen", EditorCommand::Paste}};
    for (const auto &entry : popupEntries) {
        QAction *action = m_popupMenu->addAction(QString::fromUtf16(entry.caption));
        action->setObjectName(QString::fromUtf16(entry.name));
        const int command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { TocBefehl(command); });
    }
}

QWidget *TextausgabeForm::buildMenuBar()
{
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("Coolbar"));
    for (const EditorCommandTable::Menu &menu : EditorCommandTable::menus()) {
        auto *dropDown = new QToolButton(bar);
        dropDown->setText(menu.caption);
        dropDown->setObjectName(u"Menue" + menu.caption.trimmed());
        dropDown->setPopupMode(QToolButton::InstantPopup);
        auto *popup = new QMenu(dropDown);
        for (const EditorCommandTable::Key &key : menu.items) {
            QAction *action = popup->addAction(key.text);
            action->setObjectName(EditorCommandTable::objectName(key.key));
            if (key.action == Action::Separator) {
                action->setEnabled(false);
                continue;
            }
            connect(action, &QAction::triggered, this, [this, key] { runKey(key, true); });
            giveStandardKey(action, key.key);
        }
        dropDown->setMenu(popup);
        bar->addWidget(dropDown);
    }
    // The background switches of the bar have no action in this window.
    QAction *off = bar->addAction(QStringLiteral("   Hintergrund AUS"));
    off->setObjectName(QStringLiteral("btnHintergrundAUS"));
    off->setVisible(false);
    QAction *on = bar->addAction(QStringLiteral("   Hintergrund EIN"));
    on->setObjectName(QStringLiteral("btnHintergrundEIN"));
    return bar;
}

void TextausgabeForm::giveStandardKey(QAction *action, const QString &key)
{
    // The window's commands answer their keys wherever the focus is in the window; the editing
    // commands the editor answers itself, so their menu entries only show the key.
    static const QHash<QString, QKeySequence::StandardKey> windowKeys = {
        {QStringLiteral("popÖffnen"), QKeySequence::Open},       {QStringLiteral("popSpeichern"), QKeySequence::Save},
        {QStringLiteral("popSpeichernUnter"), QKeySequence::SaveAs}, {QStringLiteral("popDrucken"), QKeySequence::Print},
        {QStringLiteral("popSuchen"), QKeySequence::Find},       {QStringLiteral("popErsetzen"), QKeySequence::Replace},
    };
    static const QHash<QString, QKeySequence::StandardKey> editorKeys = {
        {QStringLiteral("popRückgängig"), QKeySequence::Undo},   {QStringLiteral("popWiederherstellen"), QKeySequence::Redo},
        {QStringLiteral("popKopieren"), QKeySequence::Copy},     {QStringLiteral("popAusschneiden"), QKeySequence::Cut},
        {QStringLiteral("popEinfügen"), QKeySequence::Paste},    {QStringLiteral("popMarkieren"), QKeySequence::SelectAll},
        {QStringLiteral("popFett"), QKeySequence::Bold},         {QStringLiteral("popKursiv"), QKeySequence::Italic},
        {QStringLiteral("popUnterstrichen"), QKeySequence::Underline},
    };
    if (const auto found = windowKeys.constFind(key); found != windowKeys.cend()) {
        action->setShortcuts(standardKeys(*found));
        addAction(action);
    } else if (const auto edit = editorKeys.constFind(key); edit != editorKeys.cend()) {
        action->setShortcuts(standardKeys(*edit));
        action->setShortcutContext(Qt::WidgetShortcut);
    }
}

QWidget *TextausgabeForm::buildToolBars()
{
    // The bars wrap onto a second row where the window is too narrow for one, so that no command
    // hides behind a tool bar's extension button.
    auto *row = new QWidget(this);
    auto *layout = new FlowLayout(row, 6, 0);
    layout->setContentsMargins(0, 0, 0, 0);

    // Icons with the caption as tool tip: the captions are long, and the bar must show all
    // 25 commands on a laptop's screen.
    auto *bar = new QToolBar(row);
    bar->setObjectName(QStringLiteral("Coolbar2"));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const QList<EditorCommandTable::Key> &keys = EditorCommandTable::toolbar();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const EditorCommandTable::Key &key = keys.at(i);
        // Groups: file, clipboard, undo, zoom and fonts, styles, alignment, lists, colours.
        if (i == 4 || i == 7 || i == 9 || i == 12 || i == 15 || i == 19 || i == 23)
            bar->addSeparator();
        auto *b = new QToolButton(bar);
        b->setObjectName(EditorCommandTable::objectName(key.key));
        b->setToolTip(key.key == u"btnSteuerzeichen" ? QStringLiteral("Steuerzeichen ein/aus") : key.tooltip);
        b->setCheckable(key.toggle);
        const QString sign = toolSign(key.key);
        b->setText(!sign.isEmpty() ? sign : key.text.isEmpty() ? key.tooltip : key.text);
        const QIcon icon = toolIcon(key.key);
        if (icon.isNull()) {
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        } else {
            b->setIcon(icon);
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
        QAction *action = bar->addWidget(b);
        action->setVisible(!key.hidden);
        if (key.action == Action::Zoom) {
            m_zoomButton = b;
            b->setPopupMode(QToolButton::InstantPopup);
            auto *zoomMenu = new QMenu(b);
            for (const auto &[zoomKey, percent] : EditorCommandTable::zoomSteps()) {
                QAction *zoom = zoomMenu->addAction(QString::number(percent) + u'%');
                zoom->setObjectName(zoomKey);
                const int p = percent;
                connect(zoom, &QAction::triggered, this, [this, p] { setZoom(p); });
            }
            b->setMenu(zoomMenu);
            continue;
        }
        connect(b, &QToolButton::clicked, this, [this, key] { runKey(key, false); });
    }
    layout->addWidget(bar);

    auto *fonts = new QWidget(row);
    auto *fontLayout = new QHBoxLayout(fonts);
    fontLayout->setContentsMargins(0, 0, 0, 0);
    m_fontBox = new QComboBox(fonts);
    m_fontBox->setObjectName(QStringLiteral("SchriftartCombo2"));
    m_fontBox->setToolTip(QStringLiteral("Schriftart"));
    m_fontBox->addItems(EditorCommandTable::fontNames(QFontDatabase::families()));
    if (m_fontBox->findText(QStringLiteral("Arial")) < 0)
        m_fontBox->insertItem(0, QStringLiteral("Arial"));
    m_fontBox->setCurrentText(QStringLiteral("Arial"));
    connect(m_fontBox, &QComboBox::textActivated, this, [this](const QString &family) {
        m_toc1->setSelectionFont(family);
        m_toc1->setFocus();
    });
    m_sizeBox = new QComboBox(fonts);
    m_sizeBox->setObjectName(QStringLiteral("SchriftgroesseCombo"));
    m_sizeBox->setToolTip(QStringLiteral("Schriftgröße"));
    m_sizeBox->addItems(EditorCommandTable::fontSizes());
    m_sizeBox->setCurrentText(QStringLiteral("11"));
    connect(m_sizeBox, &QComboBox::textActivated, this, [this](const QString &size) {
        m_toc1->setSelectionPointSize(size.toDouble());
        m_toc1->setFocus();
    });
    fontLayout->addWidget(m_fontBox);
    fontLayout->addWidget(m_sizeBox);
    layout->addWidget(fonts);

    auto *wordBar = new QToolBar(row);
    wordBar->setObjectName(QStringLiteral("Coolbar1"));
    auto *word = new QToolButton(wordBar);
    word->setObjectName(QStringLiteral("btnStandardtextprogramm"));
    word->setText(QStringLiteral("Text in Ihrem Textprogramm öffnen (z.B. WORD)"));
    connect(word, &QToolButton::clicked, this, [this] { standardtextprogramm(true); });
    wordBar->addWidget(word);
    layout->addWidget(wordBar);
    return row;
}

QWidget *TextausgabeForm::buildDesignPanel()
{
    m_designPanel = new QFrame(this);
    m_designPanel->setObjectName(QStringLiteral("DesignPicture"));
    auto *layout = new QVBoxLayout(m_designPanel);
    layout->addWidget(label(QStringLiteral("LabelTrennung"), QStringLiteral("Absatz-Trennung:")));
    m_optionMitSchattierung = option(QStringLiteral("OptionMitSchattierung"), QStringLiteral("mit Schattierung"));
    m_optionMitLinien = option(QStringLiteral("OptionMitLinien"), QStringLiteral("mit Trennlinien"));
    m_optionOhneLinien = option(QStringLiteral("OptionOhneLinien"), QStringLiteral("ohne grafische Trennung"));
    for (QRadioButton *o : {m_optionMitSchattierung, m_optionMitLinien, m_optionOhneLinien}) {
        m_designPanel->layout()->addWidget(o);
        // The design is changed by later tools; here the options show the text's style.
        o->setEnabled(false);
    }
    auto *colours = new QFrame(m_designPanel);
    colours->setObjectName(QStringLiteral("FarbePicture"));
    auto *colourLayout = new QVBoxLayout(colours);
    const QString captions[] = {QStringLiteral("  grau"),  QStringLiteral("  blau"), QStringLiteral("  grün"),
                                QStringLiteral("  orange"), QStringLiteral("  gelb"), QStringLiteral("  Eigene Farbe")};
    for (int i = 0; i < 6; ++i) {
        auto *o = new QRadioButton(captions[i], colours);
        o->setObjectName(QString::fromUtf16(kColourOptions[i]));
        o->setAutoExclusive(false);
        o->setEnabled(false);
        colourLayout->addWidget(o);
    }
    colours->findChild<QRadioButton *>(QStringLiteral("FarbeIndividuellOption"))->hide();
    layout->addWidget(colours);
    // The separation and colour choices keep their room while a design hides them: the controls
    // below stay where the user's next click expects them.
    for (QWidget *w : std::initializer_list<QWidget *>{m_designPanel->findChild<QLabel *>(QStringLiteral("LabelTrennung")),
                                                       m_optionMitSchattierung, m_optionMitLinien, m_optionOhneLinien,
                                                       colours}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    m_coverSheet = new CoverSheetDesigns(m_ctx, *this, *m_toc1, [this](int command) { TocBefehl(command); });
    layout->addWidget(m_coverSheet->panel());
    layout->addStretch(1);
    return m_designPanel;
}

QWidget *TextausgabeForm::buildChoicePanel()
{
    m_choicePanel = new QFrame(this);
    m_choicePanel->setObjectName(QStringLiteral("RTFOeffnenInfoPicture"));
    m_choicePanel->setFrameShape(QFrame::Box);
    auto *layout = new QGridLayout(m_choicePanel);
    layout->addWidget(label(QStringLiteral("Label1"),
                            QStringLiteral(" Hinweis: Sie hatten einen fertigen Text geladen und nun eine neue "
                                           "automatische Texterstellung gestartet. Womit möchten Sie weiterarbeiten?")),
                      0, 0, 1, 2);
    QPushButton *close = button(QStringLiteral("InfoSchliessenButton"), QStringLiteral("X"));
    close->setFixedWidth(28);
    layout->addWidget(close, 0, 2);
    m_command3 = button(QStringLiteral("Command3"),
                        QStringLiteral("Den zuletzt optimierten und bereits gespeicherten Text anzeigen"));
    m_command3->setEnabled(false);
    m_command2 = button(QStringLiteral("Command2"), QStringLiteral("Den neu erstellten Text anzeigen"));
    QPushButton *takeOver = button(QStringLiteral("UebernehmenButton"), QStringLiteral("Text übernehmen und weiterarbeiten"));
    layout->addWidget(m_command3, 1, 0);
    layout->addWidget(m_command2, 1, 1);
    layout->addWidget(takeOver, 2, 0, 1, 2);
    ApplicationState &a = m_ctx.state.app;
    // Pressing a choice first puts back the names it belongs to; a press from code does not.
    connect(m_command2, &QPushButton::pressed, this, [this, &a] {
        if (!a.output.GeoeffneterTextOrdner.isEmpty())
            m_folderBox->setText(a.output.GeoeffneterTextOrdner);
        if (!a.output.GeoeffneterTextName.isEmpty())
            m_nameBox->setText(a.output.GeoeffneterTextName);
    });
    connect(m_command3, &QPushButton::pressed, this, [this, &a] {
        if (!a.handOver.FruehererTextPfad.isEmpty())
            m_folderBox->setText(a.handOver.FruehererTextPfad);
        if (!a.handOver.FruehererTextName.isEmpty())
            m_nameBox->setText(a.handOver.FruehererTextName);
    });
    connect(m_command2, &QPushButton::clicked, this, [this] { Command2Click(); });
    connect(m_command3, &QPushButton::clicked, this, [this] { Command3Click(); });
    connect(takeOver, &QPushButton::clicked, this, [this] { UebernehmenButtonClick(); });
    connect(close, &QPushButton::clicked, this, [this] { InfoSchliessenButtonClick(); });
    m_choicePanel->hide();
    return m_choicePanel;
}

QWidget *TextausgabeForm::buildBottomPanel()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("BottomMenuePicture"));
    auto *layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->addWidget(label(QStringLiteral("Label8"), QStringLiteral("Dateiname (Änderung möglich)")), 0, 0);
    m_nameBox = new QLineEdit(panel);
    m_nameBox->setObjectName(QStringLiteral("TextLadenSpeichernNameBox"));
    connect(m_nameBox, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_nameBox->setToolTip(text + u".rtf"); });
    m_folderBox = new QLineEdit(panel);
    m_folderBox->setObjectName(QStringLiteral("TextLadenSpeichernPfadBox"));
    m_folderBox->setReadOnly(true);
    layout->addWidget(m_nameBox, 0, 1);
    layout->addWidget(m_folderBox, 1, 0, 1, 2);

    QPushButton *save = button(QStringLiteral("SpeichernButton"), QStringLiteral("Text speichern"));
    connect(save, &QPushButton::clicked, this, [this] { SpeichernButtonClick(); });
    m_pdfCheck = new QCheckBox(QStringLiteral("auch PDF erstellen"), panel);
    m_pdfCheck->setObjectName(QStringLiteral("PDFCheck"));
    m_progressBar = new QProgressBar(panel);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();
    m_progressBar1 = new QProgressBar(panel);
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setRange(0, 100);
    m_progressBar1->hide();
    // Shown while an English document waits for its translations: the run then goes on with
    // the German texts.
    m_cancelTranslation = button(QStringLiteral("UebersetzungAbbrechen"), QStringLiteral("Abbrechen"));
    m_cancelTranslation->hide();
    QPushButton *spelling = button(QStringLiteral("RechtschreibungCommand"), QStringLiteral("Rechtschreibprüfung"));
    connect(spelling, &QPushButton::clicked, this, [this] { RechtschreibungCommandClick(); });
    QPushButton *print = button(QStringLiteral("DruckenButton"), QStringLiteral("Drucken"));
    connect(print, &QPushButton::clicked, this, [this] { DruckenButtonClick(); });
    QPushButton *ok = button(QStringLiteral("OK"), QStringLiteral("Textausgabe starten"));
    connect(ok, &QPushButton::clicked, this, [this] { OKClick(); });
    QPushButton *close = button(QStringLiteral("Abbrechen"), QStringLiteral("Schließen"));
    connect(close, &QPushButton::clicked, this, [this] { AbbrechenClick(); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(m_pdfCheck);
    buttons->addWidget(m_progressBar);
    buttons->addWidget(m_progressBar1);
    buttons->addWidget(m_cancelTranslation);
    buttons->addStretch(1);
    buttons->addWidget(spelling);
    buttons->addWidget(print);
    buttons->addWidget(ok);
    buttons->addWidget(close);
    layout->addLayout(buttons, 2, 0, 1, 2);
    return panel;
}

void TextausgabeForm::place()
{
    // Over the main window's free area right of its left panel, as high as the main window
    // allows; a position the user dragged to earlier in this run comes back.
    auto *main = dynamic_cast<QWidget *>(m_ctx.windows.find(WindowNames::Vantor));
    const int widthPx = Twips::toPixels(13500);
    if (!main) {
        resize(widthPx, Twips::toPixels(11000));
        return;
    }
    ManagedWindow *mainWindow = m_ctx.windows.find(WindowNames::Vantor);
    const QRect area = main->frameGeometry();
    const int mainWidth = Twips::fromPixels(area.width());
    const int mainHeight = Twips::fromPixels(area.height());
    const int border = mainWindow->hasControl(QStringLiteral("Border"))
                           ? mainWindow->controlProperty(QStringLiteral("Border"), ControlProperty::Width).toInt()
                           : 0;
    int left = (mainWidth - border) / 2 - Twips::fromPixels(widthPx) / 2 + border;
    const int height = std::min(mainHeight - 1500, 13000);
    int top = 1280;
    const MainCfg &cfg = m_ctx.state.mainCfg;
    if (cfg.AusgabeLeft != 0 && cfg.AusgabeLeft < mainWidth - 1000)
        left = cfg.AusgabeLeft;
    if (cfg.AusgabeTop != 0 && cfg.AusgabeTop < mainHeight - 1000)
        top = cfg.AusgabeTop;
    QRect geometry(area.left() + Twips::toPixels(left), area.top() + Twips::toPixels(top), widthPx,
                   std::max(Twips::toPixels(height), 300));
    // Whatever the main window's size, the window lies on its screen.
    geometry = withinScreen(geometry, main);
    resize(geometry.size());
    move(geometry.topLeft());
}

void TextausgabeForm::showWindow()
{
    if (!m_placed) {
        m_placed = true;
        place();
    }
    AppWindow::showWindow();
    activate();
}

void TextausgabeForm::activate()
{
    ProgramState &s = m_ctx.state;
    ApplicationState &a = s.app;
    OutputState &o = a.output;
    const MainWindow main(m_ctx.windows);
    if (o.TextausgabeAktiviertFlag == 0) {
        m_choicePanel->hide();
        for (const char16_t *name : {u"BarRechtsPicture", u"BarRechtsLine", u"JobPicture"})
            main.setVisible(QString::fromUtf16(name), false);
        if (!s.benutzerCfg.FarbeintragIndividuell.isEmpty())
            setVisibleControl(QStringLiteral("FarbeIndividuellOption"), true);
        const int kind = OutputDocuments::currentKind(a);
        setVisibleControl(QStringLiteral("RechtschreibungCommand"), kind != DocumentKind::Deckblatt);
        if (s.TextGeoeffnetFlag == 0) {
            selectSeparationOption(kind);
        } else {
            const HandOver::Boxes boxes = HandOver::splitOpened(a.handOver.TextPfadUndName);
            m_folderBox->setText(boxes.folder);
            m_nameBox->setText(boxes.name);
            o.GeoeffneterTextOrdner = boxes.folder;
            o.GeoeffneterTextName = boxes.name;
        }
        if (kind != 0 && kind == a.handOver.AusgabeTextArt)
            handOver(kind);
        if (m_choicePanel->isVisibleTo(this))
            m_designScroll->hide();
        s.TextGeoeffnetFlag = 0;
        m_design->activated(shownKind());
    }
    o.TextausgabeAktiviertFlag = -1;
    main.set(QStringLiteral("AusgabeAdresseButton"), ControlProperty::Enabled, true);
    m_coverSheet->refresh();
}

void TextausgabeForm::selectSeparationOption(int kind)
{
    std::array<qint16 *, 3> flags = separationFlags(m_ctx.state.benutzerCfg, kind);
    if (*flags[0] != 1 && *flags[1] != 1 && *flags[2] != 1)
        *flags[0] = 1;
    if (*flags[2] == 1)
        m_optionOhneLinien->setChecked(true);
    if (*flags[1] == 1)
        m_optionMitLinien->setChecked(true);
    if (*flags[0] == 1)
        m_optionMitSchattierung->setChecked(true);
    if (kind == DocumentKind::Deckblatt) {
        BenutzerCfg &cfg = m_ctx.state.benutzerCfg;
        if (cfg.DeckblattDesign1Flag != 1 && cfg.DeckblattDesign2Flag != 1 && cfg.DeckblattDesign3Flag != 1)
            cfg.DeckblattDesign1Flag = 1;
    }
}

void TextausgabeForm::selectColourOption(int scheme)
{
    for (int i = 0; i < 6; ++i)
        m_controls.set(QString::fromUtf16(kColourOptions[i]), ControlProperty::Value, i == scheme);
}

int TextausgabeForm::selectedSeparation() const
{
    if (m_optionMitSchattierung->isChecked())
        return 0;
    if (m_optionMitLinien->isChecked())
        return 1;
    if (m_optionOhneLinien->isChecked())
        return 2;
    return -1;
}

std::unique_ptr<RichDocument> TextausgabeForm::coverSheetOnPaper() const
{
    if (shownKind() != DocumentKind::Deckblatt)
        return nullptr;
    auto paper = std::make_unique<RichDocument>();
    if (!paper->setRtf(CoverSheetDesignFiles::withoutPhotoPlaceholder(m_toc1->rtfText())))
        return nullptr;
    return paper;
}

bool TextausgabeForm::printText(QPrinter *printer, QString *error) const
{
    const std::unique_ptr<RichDocument> paper = coverSheetOnPaper();
    if (!paper)
        return m_toc1->print(printer, error);
    // As the editor prints: the renderer places everything on the whole sheet.
    printer->setFullPage(true);
    return PageRenderer(*paper).print(printer, error);
}

int TextausgabeForm::shownKind() const
{
    const int kind = OutputDocuments::currentKind(m_ctx.state.app);
    return kind != 0 ? kind : m_ctx.state.app.handOver.AusgabeTextArt;
}

void TextausgabeForm::handOver(int kind)
{
    ProgramState &s = m_ctx.state;
    ApplicationState &a = s.app;
    const qint16 *changed = OutputDocuments::dataChangedFlag(a, kind);
    const qint16 *saved = OutputDocuments::savedFlag(a, kind);
    switch (HandOver::decide(s.TextGeoeffnetFlag, changed ? *changed : 0, saved ? *saved : 0)) {
    case HandOver::Action::KeepOpened:
    case HandOver::Action::KeepSaved: {
        const bool opened = s.TextGeoeffnetFlag != 0;
        const HandOver::Boxes boxes =
            opened ? HandOver::splitOpened(a.handOver.TextPfadUndName) : HandOver::splitSaved(a.handOver.TextPfadUndName);
        m_folderBox->setText(boxes.folder);
        m_nameBox->setText(boxes.name);
        a.handOver.FruehererTextPfad = boxes.folder;
        a.handOver.FruehererTextName = boxes.name;
        Command3Click();
        break;
    }
    case HandOver::Action::New:
        m_command2->setEnabled(true);
        Command2Click();
        break;
    case HandOver::Action::NewAndAsk:
        m_command2->setEnabled(true);
        Command2Click();
        m_choicePanel->show();
        break;
    }
}

bool TextausgabeForm::loadText(const QString &path)
{
    QString error;
    if (m_toc1->loadFile(path, &error))
        return true;
    showLoadFailure(path, error);
    return false;
}

void TextausgabeForm::showLoadFailure(const QString &path, const QString &error)
{
    Prompt prompt;
    prompt.title = QStringLiteral("Fehler bei der Textausgabe");
    prompt.text = u"Der Text \"" + QDir::toNativeSeparators(path) + u"\" konnte nicht geladen werden."
                  + (error.isEmpty() ? QString() : u"\r\n\r\n" + error);
    prompt.icon = Prompt::Icon::Exclamation;
    m_ctx.asker.ask(prompt);
}

void TextausgabeForm::loadDocument(const QString &rtfPath, const QString &proposedName, const QString &proposedFolder)
{
    if (!loadText(rtfPath))
        return;
    if (!proposedName.isEmpty()) {
        m_nameBox->setText(proposedName);
        m_folderBox->setText(proposedFolder);
    }
    m_coverSheet->documentLoaded();
}

void TextausgabeForm::setSaveName(const QString &name, const QString &folder)
{
    m_nameBox->setText(name);
    m_folderBox->setText(folder);
}

void TextausgabeForm::setProgress(int value)
{
    m_progressBar1->setValue(value);
    if (value > 0)
        m_progressBar1->show();
}

namespace {

// Each document whose current-document flag is set, in the documents' order; a flag is read
// when its turn comes, after the runs before it.
template <class Call>
void forEachCurrentDocument(ApplicationState &a, Call call)
{
    for (int kind : {DocumentKind::Lebenslauf, DocumentKind::Anschreiben, DocumentKind::DritteSeite,
                     DocumentKind::Deckblatt}) {
        const qint16 *flag = OutputDocuments::currentFlag(a, kind);
        if (flag && *flag != 0)
            call(kind);
    }
}

} // namespace

void TextausgabeForm::OKClick()
{
    // A run still waiting for its translations is superseded: the latest choice is made.
    if (m_prefetch && m_prefetch->isRunning()) {
        const QScopedValueRollback superseded(m_superseded, true);
        m_prefetch->cancel();
    }
    if (WebTranslation *web = m_ctx.platform.translation.get()) {
        if (!m_prefetch) {
            m_prefetch = new TranslationPrefetch(web, this);
            connect(m_prefetch, &TranslationPrefetch::progress, this,
                    [this](int percent) { setProgress(qMax(1, percent)); });
            connect(m_prefetch, &TranslationPrefetch::finished, this, [this] { translationFinished(); });
            connect(m_cancelTranslation, &QPushButton::clicked, m_prefetch, &TranslationPrefetch::cancel);
        }
        // A dry run of the documents that translate finds the texts they lack; those are fetched
        // away from the window, which stays usable meanwhile.
        const bool waiting = m_prefetch->start([this] {
            forEachCurrentDocument(m_ctx.state.app, [this](int kind) {
                auto *generator = dynamic_cast<DocumentGenerator *>(
                    m_ctx.windows.load(OutputDocuments::generatorWindow(kind)));
                if (generator && generator->translates()) {
                    QString ignored;
                    (void)generator->OK(&ignored);
                }
            });
        });
        if (waiting) {
            setProgress(1);
            m_cancelTranslation->show();
            return;
        }
    }
    runGenerators();
}

void TextausgabeForm::translationFinished()
{
    m_cancelTranslation->hide();
    if (!m_superseded)
        runGenerators();
}

void TextausgabeForm::runGenerators()
{
    forEachCurrentDocument(m_ctx.state.app, [this](int kind) {
        ManagedWindow *window = m_ctx.windows.load(OutputDocuments::generatorWindow(kind));
        if (auto *generator = dynamic_cast<DocumentGenerator *>(window)) {
            QString error;
            if (!generator->OK(&error) && !error.isEmpty()) {
                Prompt prompt;
                prompt.title = QStringLiteral("Fehler bei der Textausgabe");
                prompt.text = error;
                prompt.icon = Prompt::Icon::Exclamation;
                m_ctx.asker.ask(prompt);
            }
        } else if (window) {
            window->pressControl(QStringLiteral("OK"));
        }
    });
    m_progressBar1->hide();
}

void TextausgabeForm::Command2Click()
{
    ProgramState &s = m_ctx.state;
    OutputState &o = s.app.output;
    o.DesignNichtGespeichertFlag = 0;
    m_command2->setEnabled(false);
    m_command3->setEnabled(true);
    // A new text starts grey with shading.
    m_optionMitSchattierung->setChecked(true);
    selectColourOption(0);
    std::array<qint16 *, 3> flags = separationFlags(s.benutzerCfg, shownKind());
    *flags[0] = 1;
    *flags[1] = 0;
    *flags[2] = 0;
    s.benutzerCfg.FarbSchema = 0;
    o.FarbSchemaAusgabe = 0;
    OKClick();
}

void TextausgabeForm::Command3Click()
{
    ProgramState &s = m_ctx.state;
    ApplicationState &a = s.app;
    setVisibleControl(QStringLiteral("SchreibenFeaturesPicture"), false);
    const QString folder = m_folderBox->text();
    const QString name = m_nameBox->text();
    QString error;
    if (const std::optional<QByteArray> text = TextOpen::readText(m_ctx, folder, name, &error)) {
        if (!m_toc1->setRtf(*text, &error))
            showLoadFailure(folder + name + u".rtf", error);
    } else {
        showLoadFailure(folder + name + u".rtf", error);
    }
    TextOpen::applySideFile(m_ctx, folder, name);
    m_command2->setEnabled(true);
    m_command3->setEnabled(false);
    selectColourOption(s.benutzerCfg.FarbSchema);
    switch (a.handOver.TrennungsstilGespeichert) {
    case 1:
        m_optionMitLinien->setChecked(true);
        break;
    case 2:
        m_optionOhneLinien->setChecked(true);
        break;
    default:
        m_optionMitSchattierung->setChecked(true);
        break;
    }
}

void TextausgabeForm::UebernehmenButtonClick()
{
    ProgramState &s = m_ctx.state;
    s.TextGeoeffnetFlag = 0;
    // Only the shown document's marks: the others' texts are not touched.
    if (qint16 *changed = OutputDocuments::dataChangedFlag(s.app, shownKind()))
        *changed = 0;
    if (qint16 *saved = OutputDocuments::savedFlag(s.app, shownKind()))
        *saved = 0;
    s.app.output.TextGeaendertFlag = -1;
    m_choicePanel->hide();
    m_designScroll->show();
    m_design->takenOver();
}

void TextausgabeForm::InfoSchliessenButtonClick()
{
    m_choicePanel->hide();
}

void TextausgabeForm::AbbrechenClick()
{
    if (mayClose())
        requestUnload();
}

void TextausgabeForm::startProgress()
{
    m_progressBar->setValue(0);
    m_progressBar->show();
    m_progressTimer->start(10);
}

bool TextausgabeForm::SpeichernButtonClick()
{
    startProgress();
    TextSave::Request request;
    request.kind = shownKind();
    request.rtf = m_toc1->rtfText();
    request.folder = m_folderBox->text();
    request.name = m_nameBox->text();
    request.trennungsstil = selectedSeparation();
    request.pdf = m_pdfCheck->isChecked();
    // The PDF is drawn from the shown document; the cover sheet's without its photo placeholder.
    const std::unique_ptr<RichDocument> paper = coverSheetOnPaper();
    request.document = paper ? paper.get() : &m_toc1->document();
    const TextSave::Outcome outcome = TextSave::speichern(m_ctx, request);
    if (outcome == TextSave::Outcome::Saved) {
        m_folderBox->setText(m_ctx.state.app.handOver.FruehererTextPfad);
        return true;
    }
    return false;
}

void TextausgabeForm::DruckenButtonClick()
{
    QPrinter &printer = runPrinter();
    if (!m_printerSetup || !m_printerSetup(printer))
        return;
    QString error;
    if (!printText(&printer, &error)) {
        Prompt prompt;
        prompt.title = QStringLiteral("Fehler beim Drucken");
        prompt.text = QStringLiteral("Bitte Drucker überprüfen!") + (error.isEmpty() ? QString() : u"\r\n\r\n" + error);
        prompt.icon = Prompt::Icon::Exclamation;
        m_ctx.asker.ask(prompt);
    }
}

void TextausgabeForm::TextOeffnenSub()
{
    // The shown text's unsaved changes are asked about before another text replaces it.
    if (!mayClose())
        return;
    const TextOpen::Opened opened = TextOpen::TextOeffnenSub(m_ctx);
    if (opened.outcome != TextOpen::Opened::Outcome::Opened)
        return;
    m_folderBox->setText(opened.folder);
    m_nameBox->setText(opened.name);
    for (int i = 0; i < 6; ++i)
        m_controls.set(QString::fromUtf16(kColourOptions[i]), ControlProperty::Value, false);
    Command3Click();
    m_ctx.state.app.output.TextGeaendertFlag = 0;
}

void TextausgabeForm::reload(bool fromMenu)
{
    Prompt prompt;
    prompt.title = QStringLiteral("Hinweis");
    prompt.text = EditorCommandTable::reloadQuestion(fromMenu);
    prompt.buttons = Prompt::Buttons::YesNo;
    prompt.icon = Prompt::Icon::Question;
    if (m_ctx.asker.ask(prompt) != Prompt::Answer::Yes)
        return;
    TocBefehl(EditorCommand::SelectAll);
    TocBefehl(EditorCommand::Cut);
    OutputState &o = m_ctx.state.app.output;
    o.DesignNichtGespeichertFlag = 0;
    o.TextGeaendertFlag = 0;
    OKClick();
}

void TextausgabeForm::standardtextprogramm(bool withHint)
{
    OutputState &o = m_ctx.state.app.output;
    if (withHint && o.StandardtextprogrammHinweisFlag == 0) {
        Prompt prompt;
        prompt.title = QStringLiteral("Hinweis");
        prompt.text = QStringLiteral("Ein Wechsel in Ihr Standardtextprogramm ist nicht unbedingt erforderlich,\r\n"
                                     "bietet Ihnen jedoch Ihr gewohntes Arbeitsumfeld.\r\n\r\n"
                                     "Nachteile sind, dass die Dateien sehr groß werden.\r\n"
                                     "Lösung: Die Dateien im DOC-, WPS- oder OO-Format speichern.\r\n\r\n"
                                     "Wollen Sie in Ihr Standard-Textprogramm wechseln?");
        prompt.buttons = Prompt::Buttons::YesNo;
        prompt.icon = Prompt::Icon::Question;
        if (m_ctx.asker.ask(prompt) != Prompt::Answer::Yes)
            return;
    }
    // Only a text that is on disk goes to the word processor.
    if (!SpeichernButtonClick())
        return;
    if (m_ctx.platform.desktop)
        m_ctx.platform.desktop->openDocument(m_folderBox->text() + m_nameBox->text() + u".rtf");
    if (withHint) {
        o.DesignNichtGespeichertFlag = -1;
        o.TextGeaendertFlag = 0;
        o.StandardtextprogrammHinweisFlag = -1;
    }
}

void TextausgabeForm::runKey(const EditorCommandTable::Key &key, bool fromMenu)
{
    switch (key.action) {
    case Action::Command:
        TocBefehl(key.id);
        break;
    case Action::Reload:
        reload(fromMenu);
        break;
    case Action::Open:
        TextOeffnenSub();
        break;
    case Action::Save:
        SpeichernButtonClick();
        break;
    case Action::SaveAs:
        TextSave::speichernUnter(m_ctx, m_toc1->rtfText());
        break;
    case Action::SaveAsPdf: {
        const std::unique_ptr<RichDocument> paper = coverSheetOnPaper();
        TextSave::speichernAlsPdf(m_ctx, paper ? *paper : m_toc1->document(), m_toc1->rtfText());
        break;
    }
    case Action::Print:
        DruckenButtonClick();
        break;
    case Action::Indent:
    case Action::Outdent:
        m_toc1->changeParagraphIndent(key.action == Action::Indent);
        break;
    case Action::Header:
        TocBefehl(EditorCommand::HeaderFooter);
        m_toc1->editHeader();
        break;
    case Action::Footer:
        TocBefehl(EditorCommand::HeaderFooter);
        m_toc1->editFooter();
        break;
    case Action::PageNumberFooter:
        m_toc1->editFooter();
        TocBefehl(EditorCommand::AlignCenter);
        TocBefehl(EditorCommand::PageNumberField);
        m_toc1->insertText(QStringLiteral(" ("));
        TocBefehl(EditorCommand::PageCountField);
        m_toc1->insertText(QStringLiteral(")"));
        break;
    case Action::FormattingMarks: {
        TocBefehl(EditorCommand::FormattingMarks);
        if (auto *marks = findChild<QToolButton *>(QStringLiteral("btnSteuerzeichen")))
            marks->setChecked(m_toc1->showsFormattingMarks());
        break;
    }
    case Action::WordProcessor:
        standardtextprogramm(false);
        break;
    case Action::Zoom:
    case Action::Separator:
    case Action::None:
        break;
    }
}

void TextausgabeForm::TocBefehl(int command)
{
    m_toc1->executeCommand(command);
}

void TextausgabeForm::setZoom(int percent)
{
    m_toc1->setZoom(percent);
    m_zoomButton->setText(QString::number(m_toc1->zoom()) + u'%');
}

void TextausgabeForm::onEditorChanged()
{
    OutputState &o = m_ctx.state.app.output;
    if (o.TextAenderungZaehler < 32767)
        ++o.TextAenderungZaehler;
    if (o.TextAenderungZaehler > 5) {
        InfoSchliessenButtonClick();
        setVisibleControl(QStringLiteral("SchreibenFeaturesPicture"), false);
    }
    o.TextGeaendertFlag = -1;
}

void TextausgabeForm::onCaretMoved()
{
    const RichTextEditor::FontInfo font = m_toc1->fontAtCaret();
    const QString family = EditorCommandTable::properCase(font.name);
    const int index = m_fontBox->findText(family, Qt::MatchFixedString);
    if (index >= 0)
        m_fontBox->setCurrentIndex(index);
    const int sizeIndex = m_sizeBox->findText(QString::number(qRound(font.pointSize)));
    if (sizeIndex >= 0)
        m_sizeBox->setCurrentIndex(sizeIndex);
    const QStringList pressed = EditorCommandTable::pressedStyleKeys(font.style);
    for (const char16_t *key : {u"btnFett", u"btnUnterstrichen", u"btnKursiv"}) {
        if (auto *b = findChild<QToolButton *>(QString::fromUtf16(key)))
            b->setChecked(pressed.contains(QString::fromUtf16(key)));
    }
}

void TextausgabeForm::onDialogRequested(int command)
{
    switch (command) {
    case EditorCommand::TextColor:
    case EditorCommand::TextBackground: {
        const QColor colour = QColorDialog::getColor(Qt::black, this);
        if (!colour.isValid())
            return;
        if (command == EditorCommand::TextColor)
            m_toc1->setSelectionColor(colour);
        else
            m_toc1->setSelectionBackground(colour);
        break;
    }
    case EditorCommand::FontDialog: {
        bool ok = false;
        const RichTextEditor::FontInfo info = m_toc1->fontAtCaret();
        const QFont font = QFontDialog::getFont(&ok, QFont(info.name, qRound(info.pointSize)), this);
        if (ok) {
            m_toc1->setSelectionFont(font.family());
            m_toc1->setSelectionPointSize(font.pointSizeF());
        }
        break;
    }
    case EditorCommand::InsertPicture: {
        FileDialogs::Request request;
        request.caption = QStringLiteral("Bild einfügen");
        request.folder = m_ctx.paths().datenOrdner();
        request.filter = QStringLiteral("Bilder (*.png;*.jpg;*.jpeg;*.bmp;*.gif)|*.png;*.jpg;*.jpeg;*.bmp;*.gif");
        const QString path = m_ctx.fileDialogs.openFile(request);
        QString error;
        if (!path.isEmpty() && m_toc1->insertPictureFile(path, &error) < 0) {
            Prompt prompt;
            prompt.title = request.caption;
            prompt.text = u"Das Bild \"" + QDir::toNativeSeparators(path) + u"\" konnte nicht eingefügt werden."
                          + (error.isEmpty() ? QString() : u"\r\n\r\n" + error);
            prompt.icon = Prompt::Icon::Exclamation;
            m_ctx.asker.ask(prompt);
        }
        break;
    }
    case EditorCommand::Search:
    case EditorCommand::Replace: {
        const QString search =
            m_textQuestion(QStringLiteral("Suchen"), QStringLiteral("Suchen nach:"), m_toc1->selectedText())
                .value_or(QString());
        if (search.isEmpty())
            return;
        if (command == EditorCommand::Replace) {
            if (const auto replacement =
                    m_textQuestion(QStringLiteral("Ersetzen"), QStringLiteral("Ersetzen durch:"), QString()))
                m_toc1->searchReplace(search, *replacement);
            return;
        }
        // From the caret on, so that asking again finds the next occurrence.
        if (!m_toc1->findNext(search)) {
            Prompt prompt;
            prompt.title = QStringLiteral("Suchen");
            prompt.text = u"\"" + search + u"\" wurde ab der Cursorposition nicht (mehr) gefunden.";
            prompt.icon = Prompt::Icon::Information;
            m_ctx.asker.ask(prompt);
        }
        break;
    }
    case EditorCommand::PageSetup: {
        QPrinter &printer = runPrinter();
        const PageSetup page = m_toc1->document().pageSetup();
        printer.setPageLayout(pageLayout(page));
        if (m_pageSetupDialog(printer))
            m_toc1->setPageSetup(withPageLayout(page, printer.pageLayout()));
        break;
    }
    case EditorCommand::PrinterSetup:
        // The printer chosen here serves the next prints of this run.
        m_printerSetup(runPrinter());
        break;
    case EditorCommand::Print:
        DruckenButtonClick();
        break;
    case EditorCommand::PrintPreview: {
        QPrintPreviewDialog preview(this);
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter *printer) { printText(printer, nullptr); });
        preview.exec();
        break;
    }
    default:
        break;
    }
}

bool TextausgabeForm::mayClose()
{
    ProgramState &s = m_ctx.state;
    OutputState &o = s.app.output;
    if (o.TextGeaendertFlag != -1 && o.DesignNichtGespeichertFlag != -1 && s.FruehererTextGeoeffnetFlag != -1)
        return true;
    Prompt prompt;
    prompt.title = QStringLiteral("Der Text ist noch nicht gespeichert");
    prompt.text = OutputDocuments::saveQuestion(shownKind());
    prompt.buttons = Prompt::Buttons::YesNoCancel;
    prompt.icon = Prompt::Icon::Question;
    const Prompt::Answer answer = m_ctx.asker.ask(prompt);
    s.FruehererTextGeoeffnetFlag = 0;
    switch (answer) {
    case Prompt::Answer::Yes:
        // A text that could not be saved stays open.
        return SpeichernButtonClick();
    case Prompt::Answer::No:
        return true;
    default:
        return false;
    }
}

void TextausgabeForm::RechtschreibungCommandClick()
{
    m_ctx.state.app.handOver.RechtschreibpruefungAktivFlag = -1;
    if (ManagedWindow *check = m_ctx.windows.load(WindowNames::RechtschreibpruefungForm))
        check->showWindow();
}

void TextausgabeForm::closeEvent(QCloseEvent *event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    AppWindow::closeEvent(event);
}

void TextausgabeForm::closing()
{
    ProgramState &s = m_ctx.state;
    ApplicationState &a = s.app;
    OutputState &o = a.output;
    const MainWindow main(m_ctx.windows);
    m_progressTimer->stop();
    // A run still waiting for its translations ends with the window: nothing is generated.
    if (m_prefetch) {
        disconnect(m_prefetch, nullptr, this, nullptr);
        m_prefetch->cancel();
    }

    a.outputLanguage.AusgabeSprache = QStringLiteral("DE");
    if (!s.language.englishCaptions()) {
        main.setVisible(QStringLiteral("BarRechtsPicture"), true);
        main.setVisible(QStringLiteral("BarRechtsLine"), true);
    }
    main.JobboerseAktualisierungSub();
    main.press(QStringLiteral("WeitereVorherigeStellenButton_0"));

    // The text's own state goes; the application's unsaved data stay marked.
    o.DesignNichtGespeichertFlag = 0;
    o.TextGeaendertFlag = 0;
    o.TextausgabeAktiviertFlag = 0;
    o.TextAenderungZaehler = 0;
    a.handOver.Design3LinienGezeichnetFlag = 0;
    a.handOver.AltesTextformatFlag = 0;

    const QString generator = OutputDocuments::generatorWindow(OutputDocuments::currentKind(a));
    if (!generator.isEmpty())
        m_ctx.windows.unload(generator);
    main.setVisible(QStringLiteral("SprachePicture"), true);
    a.outputLanguage.StaerkenZuerstFlag = 0;
    m_ctx.windows.unload(WindowNames::RechtschreibpruefungForm);

    a.handOver.AusgabeLebenslaufAktiv = a.handOver.AusgabeAnschreibenAktiv = a.handOver.AusgabeDritteSeiteAktiv = a.handOver.AusgabeDeckblattAktiv = 0;
    a.handOver.RechtschreibpruefungAktivFlag = 0;
    main.setVisible(QStringLiteral("PictureWarten"), false);
    main.set(QStringLiteral("AusgabeLebenslaufButton"), ControlProperty::ForeColor, QColor(Qt::white));
}

bool TextausgabeForm::eventFilter(QObject *watched, QEvent *event)
{
    const QString name = watched->objectName();
    if (name == u"Label5_0" || name == u"Label5_1" || name == u"Label17") {
        // Cast only once the type says it is a mouse event.
        const auto mouse = [event] { return static_cast<QMouseEvent *>(event); };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_dragging = true;
            m_dragStart = mouse()->globalPosition().toPoint();
            return true;
        case QEvent::MouseMove:
            if (m_dragging) {
                const QPoint now = mouse()->globalPosition().toPoint();
                move(pos() + (now - m_dragStart));
                m_dragStart = now;
                // Remembered relative to the main window, in twips, as the placement reads it.
                if (auto *main = dynamic_cast<QWidget *>(m_ctx.windows.find(WindowNames::Vantor))) {
                    const QPoint offset = pos() - main->frameGeometry().topLeft();
                    m_ctx.state.mainCfg.AusgabeLeft = qint16(std::clamp(Twips::fromPixels(offset.x()), -32768, 32767));
                    m_ctx.state.mainCfg.AusgabeTop = qint16(std::clamp(Twips::fromPixels(offset.y()), -32768, 32767));
                }
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            m_dragging = false;
            return true;
        default:
            break;
        }
    }
    return AppWindow::eventFilter(watched, event);
}

} // namespace kd
