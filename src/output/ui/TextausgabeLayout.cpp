// The output window's layout: the title row, the editor beside the design panel, the choice of
// documents and the bottom row with the save name, the progress bars and the keys.
#include "output/ui/TextausgabeForm.h"

#include "output/ui/CoverSheetDesigns.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace kd {

namespace {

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

void TextausgabeForm::selectColourOption(int scheme)
{
    for (int i = 0; i < 6; ++i)
        m_controls.set(QString::fromUtf16(kColourOptions[i]), ControlProperty::Value, i == scheme);
}

} // namespace kd
