// The output window's layout: the title row, the bars, the editor beside the design panel, the
// choice of documents and the bottom row; the editor's reports to the window.
#include "output/ui/TextausgabeForm.h"

#include "output/ui/TextausgabeBars.h"
#include "output/ui/TextausgabeBottomPanel.h"
#include "output/ui/TextausgabeChoicePanel.h"
#include "output/ui/TextausgabeDesignPanel.h"
#include "output/ui/TextausgabeRuns.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd {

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

    TextausgabeBars::Host bars;
    bars.window = this;
    bars.runKey = [this](const EditorCommandTable::Key &key, bool fromMenu) { m_commands->runKey(key, fromMenu); };
    bars.zoom = [this](int percent) { setZoom(percent); };
    bars.font = [this](const QString &family) {
        m_toc1->setSelectionFont(family);
        m_toc1->setFocus();
    };
    bars.size = [this](double pointSize) {
        m_toc1->setSelectionPointSize(pointSize);
        m_toc1->setFocus();
    };
    bars.wordProcessor = [this] { standardtextprogramm(true); };
    m_bars = new TextausgabeBars(std::move(bars));
    layout->addWidget(m_bars->menuBar());
    layout->addWidget(m_bars->toolBars());

    // The editor with the design panel beside it, the choice panel below it.
    auto *middle = new QHBoxLayout;
    m_toc1 = new RichTextEditor(this);
    m_toc1->setObjectName(QStringLiteral("Toc1"));
    m_toc1->setMinimumSize(320, 240);
    m_toc1->viewport()->installEventFilter(this);
    TextausgabeCommands::Host commands;
    commands.window = this;
    commands.editor = m_toc1;
    commands.paper = [this] { return coverSheetOnPaper(); };
    commands.reload = [this](bool fromMenu) { reload(fromMenu); };
    commands.open = [this] { TextOeffnenSub(); };
    commands.save = [this] { return SpeichernButtonClick(); };
    commands.wordProcessor = [this] { standardtextprogramm(false); };
    commands.marksShown = [this](bool shown) { m_bars->showFormattingMarks(shown); };
    commands.name = [this] { return m_bottom ? m_bottom->name() : QString(); };
    m_commands = new TextausgabeCommands(m_ctx, std::move(commands));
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
    connect(m_toc1, &RichTextEditor::dialogRequested, this, [this](int command) { m_commands->dialogRequested(command); });
    middle->addWidget(m_toc1, 1);
    m_designPanel = new TextausgabeDesignPanel(m_ctx, *this, *m_toc1, [this](int command) { TocBefehl(command); });
    middle->addWidget(m_designPanel->scrollArea());
    layout->addLayout(middle, 1);
    TextausgabeChoicePanel::Host choice;
    choice.window = this;
    choice.setFolder = [this](const QString &folder) { m_bottom->setFolder(folder); };
    choice.setName = [this](const QString &name) { m_bottom->setName(name); };
    choice.showNew = [this] { Command2Click(); };
    choice.showSaved = [this] { Command3Click(); };
    choice.takeOver = [this] { UebernehmenButtonClick(); };
    choice.close = [this] { InfoSchliessenButtonClick(); };
    m_choice = new TextausgabeChoicePanel(m_ctx, std::move(choice));
    layout->addWidget(m_choice->panel());
    TextausgabeBottomPanel::Host bottom;
    bottom.window = this;
    bottom.save = [this] { SpeichernButtonClick(); };
    bottom.spelling = [this] { RechtschreibungCommandClick(); };
    bottom.print = [this] { m_commands->print(); };
    // A new output replaces the shown text: edits and a kept text go only when the user agrees.
    bottom.ok = [this] {
        if (mayRegenerate())
            OKClick();
    };
    bottom.close = [this] { AbbrechenClick(); };
    bottom.cancelTranslation = [this] { m_runs->cancelWait(); };
    m_bottom = new TextausgabeBottomPanel(m_ctx, std::move(bottom));
    layout->addWidget(m_bottom->panel());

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

void TextausgabeForm::TocBefehl(int command)
{
    m_toc1->executeCommand(command);
}

void TextausgabeForm::setZoom(int percent)
{
    m_toc1->setZoom(percent);
    m_bars->showZoom(m_toc1->zoom());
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
    m_bars->showCaretFont(m_toc1->fontAtCaret());
}

} // namespace kd
