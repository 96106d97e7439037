#include "management/ui/NotizenForm.h"

#include "record/Cp1252Codec.h"
#include "record/FileErrorText.h"
#include "richtext/RichDocument.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/ApplicationNotes.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

namespace kd {

namespace {

// The colour entries of the colour menu.
const struct
{
    const char16_t *key;
    const char16_t *caption;
    QRgb rgb;
} kColours[] = {{u"btnColorBlack", u"Schwarz", 0x000000}, {u"btnColorBlue", u"Blau", 0x0000ff},
                {u"btnColorGreen", u"Grün", 0x00ff00}, {u"btnColorRed", u"Rot", 0xff0000}};

const QByteArray kPrintHeading = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031\\deflangfe1031{\\fonttbl{\\f0\\fswiss\\fprq2"
                                 "\\fcharset0 MS Sans Serif;}}\\viewkind4\\uc1\\pard\\nowidctlpar\\b\\qc\\f0\\fs28 \\par "
                                 "NOTIZEN \\par\\par\\b0\\fs16\\par}";

} // namespace

NotizenForm::NotizenForm(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("Ihre Notizen"))
{
    m_printerSetup = [this](QPrinter &printer) { return Printing::choosePrinter(printer, this); };
    {
        const QScopedValueRollback loading(m_loading, true);
        buildUi();
        m_sizes->setCurrentIndex(1);
        loadNotes();
        m_editor->setSelectionPointSize(10);
    }
    placeWhenShown(0, 400);
    m_work = ctx.ledger.join(*this);
}

NotizenForm::~NotizenForm() = default;

void NotizenForm::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("Coolbar1"));
    const auto tool = [this, bar](const QString &key, const QString &text, const QString &tip, bool toggle) {
        auto *b = new QToolButton(bar);
        b->setObjectName(key);
        b->setText(text);
        b->setToolTip(tip);
        b->setCheckable(toggle);
        bar->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, key] {
            if (key == u"btnNew")
                btnNewClick();
            else if (key == u"btnSchriftgroesse")
                m_sizes->setFocus();
            applyToggles();
        });
        return b;
    };
    tool(QStringLiteral("btnNew"), QStringLiteral("Neu"), QStringLiteral("Neue Notiz erstellen"), false);
    bar->addSeparator();
    m_bold = tool(QStringLiteral("btnBold"), QStringLiteral("F"), QStringLiteral("Fett"), true);
    m_italic = tool(QStringLiteral("btnItalic"), QStringLiteral("K"), QStringLiteral("Kursiv"), true);
    m_underline = tool(QStringLiteral("btnUnderline"), QStringLiteral("U"), QStringLiteral("Unterstrichen"), true);
    bar->addSeparator();
    m_colour = new QToolButton(bar);
    m_colour->setObjectName(QStringLiteral("btnColor"));
    m_colour->setText(QStringLiteral("Farbe"));
    m_colour->setToolTip(QStringLiteral("Farbauswahl"));
    m_colour->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(m_colour);
    for (const auto &entry : kColours) {
        QAction *action = menu->addAction(QString::fromUtf16(entry.caption));
        const QString key = QString::fromUtf16(entry.key);
        action->setObjectName(key);
        action->setCheckable(true);
        action->setChecked(key == u"btnColorBlack");
        connect(action, &QAction::triggered, this, [this, key] { chooseColour(key); });
    }
    m_colour->setMenu(menu);
    bar->addWidget(m_colour);
    bar->addSeparator();
    tool(QStringLiteral("btnSchriftgroesse"), QStringLiteral("Schriftgröße:"), QString(), false);
    m_sizes = new QComboBox(bar);
    m_sizes->setObjectName(QStringLiteral("Combo1"));
    m_sizes->addItems({QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"),
                       QStringLiteral("16"), QStringLiteral("20"), QStringLiteral("24")});
    connect(m_sizes, &QComboBox::textActivated, this, [this](const QString &size) {
        if (m_loading)
            return;
        m_editor->setSelectionPointSize(size.toDouble());
        m_editor->setFocus();
    });
    bar->addWidget(m_sizes);
    layout->addWidget(bar);

    m_editor = new RichTextEditor(this);
    m_editor->setObjectName(QStringLiteral("NotizenRTFBox"));
    // The page shows its whole width: at 80 % where the window gives the room for it, smaller
    // where not, never with lines cut at the edge.
    m_editor->setZoomFollowsWidth();
    const double page = RichDocument::toUnits(m_editor->document().pageSetup().paperWidth) * 0.8;
    m_editor->setMinimumSize(qCeil(page) + m_editor->verticalScrollBar()->sizeHint().width() + 2 * m_editor->frameWidth(),
                             360);
    connect(m_editor, &RichTextEditor::modified, this, [this] {
        if (m_loading)
            return;
        m_ctx.state.app.file.DatenGeaendertFlag = -1;
        m_ctx.state.app.notizenGeladen = true;
        m_typed = true;
        m_saved = false;
    });
    connect(m_editor, &RichTextEditor::mouseReleased, this, [this](Qt::MouseButton, int, int) { showSelectionState(); });
    connect(m_editor, &RichTextEditor::keyPressed, this, [this](int, Qt::KeyboardModifiers) { showSelectionState(); });
    layout->addWidget(m_editor, 1);

    layout->addWidget(label(QStringLiteral("Label8"), QStringLiteral("Die Notizen werden automatisch mit der Bewerbung gespeichert")));
    auto *buttons = new QHBoxLayout;
    QPushButton *print = button(QStringLiteral("xpButton1"), QStringLiteral("Drucken"));
    QPushButton *close = button(QStringLiteral("Abbrechen"), QStringLiteral("Beenden"));
    connect(print, &QPushButton::clicked, this, [this] { xpButton1Click(); });
    connect(close, &QPushButton::clicked, this, [this] {
        if (closeRequested())
            requestUnload();
    });
    buttons->addWidget(print);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

void NotizenForm::showEvent(QShowEvent *event)
{
    AppWindow::showEvent(event);
    // The editor took its notes before the window had its size, and scrolled its caret into the
    // small view it had then: the first line showed cut in half.
    if (!m_shown) {
        m_shown = true;
        m_editor->verticalScrollBar()->setValue(0);
    }
    // What the user types first goes into the notes, never to a button of the bar: a space on
    // "Neu" would ask to delete the notes, and the next one answer it.
    m_editor->setFocus(Qt::ActiveWindowFocusReason);
}

void NotizenForm::changeEvent(QEvent *event)
{
    AppWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_editor->setFocus(Qt::ActiveWindowFocusReason);
}

void NotizenForm::loadNotes()
{
    ApplicationState &a = m_ctx.state.app;
    m_dataFile = a.file.AktuelleDatenDatei;
    // Notes the application holds already (read with its file, typed, or brought back by a
    // recovery) are newer than the notes file: the file is read only for notes not yet held.
    if (!a.file.AktuelleDatenDatei.isEmpty() && !a.notizenGeladen) {
        // A data file without notes file has no notes yet; notes typed before it was saved stay.
        if (const Expected<QString, ReadError> notes = ApplicationNotes::read(m_ctx, a.file.AktuelleDatenDatei)) {
            a.NotizenText = *notes;
            a.notizenGeladen = true;
        } else if (notes.error().code != ReadError::Code::Missing) {
            // Notes that could not be read are not shown as empty ones, which closing would
            // write over them: the window shows nothing and keeps its hands off the file.
            m_unreadable = true;
            m_editor->setReadOnly(true);
            for (QWidget *bar : findChildren<QToolBar *>())
                bar->setEnabled(false);
            if (auto *note = findChild<QLabel *>(QStringLiteral("Label8")))
                note->setText(QStringLiteral("Die Notizen dieser Bewerbung konnten nicht gelesen werden und bleiben unverändert"));
            message(u"Die Notizen zu dieser Bewerbung konnten nicht gelesen werden und werden nicht überschrieben:\r\n"
                        + fileErrorText(notes.error()),
                    Prompt::Icon::Exclamation);
            return;
        }
    }
    // Notes are RTF, or plain text from elsewhere: the editor shows either.
    if (!a.NotizenText.isEmpty() && !m_editor->setRtf(Cp1252Codec::encode(a.NotizenText)))
        m_editor->insertText(a.NotizenText);
}

void NotizenForm::applyToggles()
{
    const RichTextEditor::FontInfo font = m_editor->fontAtCaret();
    const struct
    {
        QToolButton *button;
        int style;
        int command;
    } toggles[] = {{m_bold, 2, EditorCommand::Bold}, {m_italic, 4, EditorCommand::Italic},
                   {m_underline, 1, EditorCommand::Underline}};
    for (const auto &t : toggles) {
        if (((font.style & t.style) != 0) != t.button->isChecked())
            m_editor->executeCommand(t.command);
    }
    m_editor->setFocus();
}

void NotizenForm::showSelectionState()
{
    const int style = m_editor->fontAtCaret().style;
    m_bold->setChecked(style & 2);
    m_italic->setChecked(style & 4);
    m_underline->setChecked(style & 1);
}

void NotizenForm::chooseColour(const QString &key)
{
    for (QAction *action : m_colour->menu()->actions())
        action->setChecked(action->objectName() == key);
    for (const auto &entry : kColours) {
        if (key == QString::fromUtf16(entry.key))
            m_editor->setSelectionColor(QColor::fromRgb(entry.rgb));
    }
    m_editor->setFocus();
}

void NotizenForm::btnNewClick()
{
    Prompt prompt;
    prompt.title = QStringLiteral("Notizen");
    prompt.text = QStringLiteral("Soll der jetzige Text gelöscht werden?");
    prompt.buttons = Prompt::Buttons::YesNo;
    if (m_ctx.asker.ask(prompt) != Prompt::Answer::Yes)
        return;
    m_editor->setRtf("{\\rtf1 }");
    m_ctx.state.app.NotizenText.clear();
    m_ctx.state.app.notizenGeladen = true;
    m_ctx.state.app.file.DatenGeaendertFlag = -1;
    m_typed = true;
    m_saved = false;
}

void NotizenForm::xpButton1Click()
{
    // The heading "NOTIZEN", then the notes, 15 mm in from both sides.
    RichDocument printout;
    if (!printout.setRtf(kPrintHeading))
        return;
    QTextCursor end(printout.body());
    end.movePosition(QTextCursor::End);
    QTextCursor all(m_editor->document().body());
    all.select(QTextCursor::Document);
    end.insertFragment(all.selection());
    PageSetup page = printout.pageSetup();
    page.marginLeft = page.marginRight = 850; // 15 mm
    printout.setPageSetup(page);
    QPrinter printer;
    Printing::print(
        printer, m_printerSetup,
        [&printout](QPrinter *chosen) { return Printing::document(printout, chosen); },
        m_ctx.asker.function(), [this](const QString &error) {
            return windowMessage(QStringLiteral("Bitte Drucker überprüfen!\r\n") + error, Prompt::Icon::Exclamation);
        });
}

FileWritten NotizenForm::writeNotes()
{
    if (m_unreadable)
        return {};
    const QString notes = takeNotes();
    // Without a file of their own (a new application, recovered data) the notes go with the
    // record when it is saved.
    if (!hasOwnFile())
        return {};
    const FileWritten written = ApplicationNotes::write(m_ctx, m_dataFile, notes);
    if (written)
        m_typed = false;
    return written;
}

QString NotizenForm::takeNotes()
{
    const QString notes = Cp1252Codec::decode(m_editor->rtfText());
    // Another data file opened meanwhile has notes of its own: these go to the file they belong to.
    if (m_ctx.state.app.file.AktuelleDatenDatei == m_dataFile)
        m_ctx.state.app.NotizenText = notes;
    return notes;
}

bool NotizenForm::hasOwnFile() const
{
    return !ApplicationNotes::fileOf(m_ctx, m_dataFile).isEmpty();
}

bool NotizenForm::saveNotes()
{
    const FileWritten written = writeNotes();
    if (!written)
        message(QStringLiteral("Die Notizen konnten nicht gespeichert werden.\r\n") + ApplicationNotes::errorText(written.error()),
                Prompt::Icon::Exclamation);
    return written.has_value();
}

bool NotizenForm::closeRequested()
{
    m_saved = saveNotes();
    return m_saved;
}

bool NotizenForm::mayClose()
{
    if (m_saved)
        return true;
    m_saved = true;
    if (m_unreadable)
        return true;
    // Written, or kept as the user says, the way every path settles the notes.
    const QString notes = takeNotes();
    if (hasOwnFile() && ApplicationNotes::settle(m_ctx, m_dataFile, notes))
        m_typed = false;
    return true;
}

void NotizenForm::commitPending()
{
    ApplicationState &a = m_ctx.state.app;
    if (m_typed && !m_unreadable && a.file.AktuelleDatenDatei == m_dataFile)
        a.NotizenText = Cp1252Codec::decode(m_editor->rtfText());
}

FileWritten NotizenForm::writeAutosave(AutosaveSet &set)
{
    Q_UNUSED(set);
    // The editor has no stored value to go back to: its text is the notes of the application,
    // which the application's holder puts into the set after this window.
    commitPending();
    return {};
}

bool NotizenForm::settle(const QString &title)
{
    Q_UNUSED(title);
    // Written, or kept as the user said: the path goes on either way, and the window's close
    // writes nothing more unless more is typed.
    m_saved = false;
    mayClose();
    m_typed = false;
    return true;
}

QStringList NotizenForm::shownFiles() const
{
    return {m_dataFile.isEmpty() ? QString() : m_ctx.paths().notizenDatei(m_dataFile)};
}

void NotizenForm::reload()
{
    const QScopedValueRollback loading(m_loading, true);
    m_ctx.state.app.NotizenText.clear();
    m_ctx.state.app.notizenGeladen = false;
    m_editor->setRtf("{\\rtf1 }");
    loadNotes();
    m_typed = false;
}

void NotizenForm::closing()
{
    if (!m_saved) {
        m_saved = true;
        saveNotes();
    }
}

} // namespace kd
