/*
 * Walks through the text of the output window in small steps and stops at each unknown word until
 * the user answers. The constructor obtains the editor, the dictionary and the run; the first
 * showWindow locks the editor and queues the first step. A step ends in one of three ways: it
 * queues the next one, shows a word and waits, or finishes the loop. The answer buttons report the
 * outcome to the run and go through wordAnswered, which queues the next step. The editor stays
 * read-only from the first showing until releaseEditor, so each way out has to reach that method.
 */
#include "output/ui/RechtschreibpruefungForm.h"

#include "output/PersonalWordList.h"
#include "output/SpellCheck.h"
#include "output/SpellCheckRun.h"
#include "output/ui/TextausgabeForm.h"
#include "platform/HunspellDictionary.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/IntervalTimer.h"
#include "session/ui/Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

namespace kd {

namespace {

// Words checked per step before the event loop runs again.
constexpr int WordsPerStep = 40;
// Shown as a list entry in place of suggestions; showWord makes it unselectable so that it cannot
// be taken for a word.
const QString NoSuggestions = QStringLiteral("keine Vorschläge gefunden");

} // namespace

RechtschreibpruefungForm::RechtschreibpruefungForm(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("Rechtschreibprüfung..."))
{
    // Used only when the context brings no timer source of its own.
    QtTimerSource qtTimers;
    m_endTimer = ctx.timers ? ctx.timers->create(QStringLiteral("TimerRechtschreibende"))
                            : qtTimers.create(QStringLiteral("TimerRechtschreibende"));
    // Stops itself first so that one run of the timer asks for the unload just once.
    m_endTimer->onTimeout = [this] {
        m_endTimer->stop();
        requestUnload();
    };
    buildUi();
    m_progressLabel->setText(QStringLiteral("0%"));
    m_ready->setEnabled(false);

    // A failed start still leaves a fully built window object. m_failed keeps showWindow from
    // displaying it, the active flag is taken back, and the unload is requested here because no
    // button will ever be pressed.
    if (const Expected<void, StartRefusal> started = startCheck(); !started) {
        m_failed = true;
        const StartRefusal &refusal = started.error();
        const QString reason = refusal.code == StartRefusal::Code::NoText
                                   ? QStringLiteral("Es ist kein Text in der Textausgabe geöffnet.")
                                   : SpellCheck::dictionaryErrorText(refusal.dictionary);
        message(QStringLiteral("Die Rechtschreibprüfung kann leider nicht gestartet werden.\r\n\r\nMögliche Ursache: ")
                    + reason + QStringLiteral("\r\nDies ist die Voraussetzung für die Rechtschreibprüfung."),
                Prompt::Icon::Exclamation);
        m_ctx.state.app.handOver.RechtschreibpruefungAktivFlag = 0;
        requestUnload();
    }
}

// Defaulted here, where SpellCheckRun is a complete type, as deleting the run requires.
RechtschreibpruefungForm::~RechtschreibpruefungForm() = default;

void RechtschreibpruefungForm::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    grid->addWidget(label(QStringLiteral("Label2"), QStringLiteral("Dieses Wort ist unbekannt:")), 0, 0);
    m_wrongWord = new QLineEdit(this);
    m_wrongWord->setObjectName(QStringLiteral("txtWrongWord"));
    m_wrongWord->setReadOnly(true);
    grid->addWidget(m_wrongWord, 0, 1);
    grid->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Ersetzen:")), 1, 0);
    m_newWord = new QLineEdit(this);
    m_newWord->setObjectName(QStringLiteral("txtNewWord"));
    grid->addWidget(m_newWord, 1, 1);
    layout->addLayout(grid);

    m_suggestionPanel = new QFrame(this);
    m_suggestionPanel->setObjectName(QStringLiteral("VorschlagPicture"));
    auto *panel = new QVBoxLayout(m_suggestionPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    QLabel *suggestionLabel = label(QStringLiteral("Label3"), QStringLiteral("Ähnliche Wörter aus dem Wörterbuch:"));
    suggestionLabel->setParent(m_suggestionPanel);
    panel->addWidget(suggestionLabel);
    m_suggestions = new QListWidget(m_suggestionPanel);
    m_suggestions->setObjectName(QStringLiteral("lstSuggestions"));
    panel->addWidget(m_suggestions);
    layout->addWidget(m_suggestionPanel);

    m_addToList = new QCheckBox(QStringLiteral("in das Wörterbuch als richtig eintragen"), this);
    m_addToList->setObjectName(QStringLiteral("xpCheck1"));
    layout->addWidget(m_addToList);

    m_change = button(QStringLiteral("cmdChange_0"), QStringLiteral("Durch dieses Wort ersetzen"));
    m_ignore = button(QStringLiteral("cmdIgnore_0"), QStringLiteral("Weitersuchen"));
    m_ready = button(QStringLiteral("cmdReady"), QStringLiteral("Prüfung beenden"));
    m_abort = button(QStringLiteral("cmdAbort"), QStringLiteral("Abbrechen"));
    auto *buttons = new QGridLayout;
    buttons->addWidget(m_change, 0, 0);
    buttons->addWidget(m_ignore, 0, 1);
    buttons->addWidget(m_ready, 1, 0);
    buttons->addWidget(m_abort, 1, 1);
    layout->addLayout(buttons);

    auto *progress = new QHBoxLayout;
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setTextVisible(false);
    m_progressLabel = label(QStringLiteral("lblProgress"), QStringLiteral("Fortschritt"));
    m_progressLabel->setWordWrap(false);
    progress->addWidget(m_progressBar, 1);
    progress->addWidget(m_progressLabel);
    layout->addLayout(progress);

    m_endPanel = new QFrame(this);
    m_endPanel->setObjectName(QStringLiteral("EndePicture"));
    auto *end = new QVBoxLayout(m_endPanel);
    QLabel *endLabel = label(QStringLiteral("EndeLabel"), QStringLiteral("Rechtschreibprüfung abgeschlossen!"));
    endLabel->setParent(m_endPanel);
    end->addWidget(endLabel);
    layout->addWidget(m_endPanel);
    m_endPanel->hide();

    m_change->setEnabled(false);
    m_ignore->setEnabled(false);
    // A change of the unknown word is what enables the two answer buttons; wordAnswered disables
    // them again. showWord relies on this signal and does not touch the buttons itself.
    connect(m_wrongWord, &QLineEdit::textChanged, this, [this] {
        m_ignore->setEnabled(true);
        m_change->setEnabled(true);
    });
    // Takes away the yellow background that cmdChangeClick sets, as soon as the replacement is
    // edited or the next word clears the field.
    connect(m_newWord, &QLineEdit::textChanged, this, [this] { m_newWord->setStyleSheet(QString()); });
    // The notice that nothing was found lacks the selectable flag, so clicking it does not copy
    // its text into the replacement field.
    connect(m_suggestions, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (item->flags() & Qt::ItemIsSelectable)
            m_newWord->setText(item->text());
    });
    connect(m_change, &QPushButton::clicked, this, [this] { cmdChangeClick(); });
    connect(m_ignore, &QPushButton::clicked, this, [this] { cmdIgnoreClick(); });
    connect(m_ready, &QPushButton::clicked, this, [this] { cmdReadyClick(); });
    connect(m_abort, &QPushButton::clicked, this, [this] { cmdAbortClick(); });
}

QString RechtschreibpruefungForm::language(const ApplicationState &a)
{
    return SpellCheck::language(a.outputLanguage.AusgabeSprache, a.outputLanguage.AmerikanischFlag);
}

// Checks for the text first and the dictionary second, and sets the members only when both are
// there. After a refusal m_run and m_editor are therefore still empty, which the handlers test
// for.
Expected<void, RechtschreibpruefungForm::StartRefusal> RechtschreibpruefungForm::startCheck()
{
    auto *output = m_ctx.windows.find<TextausgabeForm>(TextausgabeForm::name());
    if (!output || !output->editor())
        return Unexpected<StartRefusal>{{StartRefusal::Code::NoText, {}}};
    // Opened once for the run, ahead when the output window showed.
    HunspellDictionary::Shared dictionary = HunspellDictionary::shared(language(m_ctx.state.app));
    if (!dictionary)
        return Unexpected<StartRefusal>{{StartRefusal::Code::NoDictionary, dictionary.error()}};
    // Has to be set before the run is created, which is built on the dictionary it points to.
    m_dictionary = std::move(*dictionary);
    m_editor = output->editor();
    m_run = std::make_unique<SpellCheckRun>(*m_dictionary, PersonalWordList(m_ctx.paths().woerterbuch()));
    return {};
}

void RechtschreibpruefungForm::showWindow()
{
    if (m_failed)
        return;
    // Settles the size first, since the position below is calculated from the window's height.
    adjustSize();
    // At the main window's lower left.
    if (auto *main = dynamic_cast<QWidget *>(m_ctx.windows.find(WindowNames::Vantor))) {
        const QRect area = main->frameGeometry();
        move(area.left() + Twips::toPixels(20), area.bottom() - height() - Twips::toPixels(50));
    }
    AppWindow::showWindow();
    // Only the first showing locks the editor and starts the walk; showing the window again just
    // moves it back to its place.
    if (!m_activated) {
        m_activated = true;
        m_editor->setReadOnly(true);
        scheduleStep();
    }
}

// Queues a step for the next pass of the event loop, so that painting and clicks get their turn
// between two portions of 40 words. The flag keeps at most one step pending, whoever asks. With
// this object as the timer's context, a step still queued when the window is destroyed is dropped.
void RechtschreibpruefungForm::scheduleStep()
{
    if (m_stepQueued)
        return;
    m_stepQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_stepQueued = false;
        step();
    });
}

void RechtschreibpruefungForm::step()
{
    // An abort or the closing can come while a step is still queued; that step must not touch the
    // editor any more.
    if (m_stopped)
        return;
    if (!m_editor) {
        endOfLoop(true);
        return;
    }
    QTextDocument *body = m_editor->document().body();
    // The editor may hold another document body than at the last step. The connection then moves
    // to the new body, so that changes to the old one no longer count, and the flag is set so that
    // the run gets the new text.
    if (body != m_walkedBody) {
        if (m_walkedBody)
            disconnect(m_walkedBody, nullptr, this, nullptr);
        m_walkedBody = body;
        connect(body, &QTextDocument::contentsChanged, this, [this] { m_textChanged = true; });
        m_textChanged = true;
    }
    // Extracting the whole text is done only after a change, for instance a replacement. Otherwise
    // the run goes on with the text it was last given.
    const SpellCheckRun::Step result = m_textChanged
        ? m_run->advance(SpellCheck::documentText(m_editor->document()), WordsPerStep)
        : m_run->advance(WordsPerStep);
    m_textChanged = false;
    updateProgress();
    switch (result) {
    case SpellCheckRun::Step::Found:
        // No further step is queued here: the walk rests until one of the answer buttons leads to
        // wordAnswered.
        showWord();
        break;
    case SpellCheckRun::Step::More:
        scheduleStep();
        break;
    case SpellCheckRun::Step::Finished:
        endOfLoop(false);
        break;
    }
}

void RechtschreibpruefungForm::showWord()
{
    const SpellWord &word = m_run->current();
    m_editor->selectRange(word.start, word.start + word.length);
    // The mark lives in the editor's view only; the document, its RTF, print and PDF never see it.
    m_editor->setSpellMarks({{word.start, word.length}});
    // Cleared first because QLineEdit sends textChanged only for a real change. If the same
    // unknown word comes twice in a row, setting it directly would send nothing, and the answer
    // buttons, disabled after the last answer, would stay disabled.
    m_wrongWord->clear();
    m_suggestions->clear();
    m_newWord->clear();
    m_wrongWord->setText(word.word);
    const QStringList suggestions = m_dictionary->suggestions(word.word);
    if (suggestions.isEmpty()) {
        auto *item = new QListWidgetItem(NoSuggestions, m_suggestions);
        item->setFlags(Qt::ItemIsEnabled);
    } else {
        m_suggestions->addItems(suggestions);
        // Filled in directly, as selecting the row below does not trigger itemClicked. The first
        // suggestion can thus be accepted with a single click on the replace button.
        m_newWord->setText(suggestions.first());
        m_suggestions->setCurrentRow(0);
    }
    m_suggestionPanel->show();
}

void RechtschreibpruefungForm::updateProgress()
{
    const int percent = m_run ? m_run->percent() : 0;
    m_progressBar->setValue(percent);
    const QString caption = QString::number(percent) + QStringLiteral(" %");
    // Besides saving a repaint, this keeps the end timer from starting over: step and wordAnswered
    // both come here, and only the first arrival at "100 %" shows the end panel and starts the
    // three seconds. The constructor's "0%" has no space, so the first update always writes the
    // caption.
    if (caption == m_progressLabel->text())
        return;
    m_progressLabel->setText(caption);
    if (caption.contains(u"100")) {
        m_endPanel->show();
        m_endTimer->start(3000);
    }
}

// With stopped set, the window is released and unloaded at once. After a regular finish it stays
// open with only the button to end the check, until the user presses it or the end timer runs out.
void RechtschreibpruefungForm::endOfLoop(bool stopped)
{
    m_ready->setEnabled(true);
    m_abort->setEnabled(false);
    if (stopped)
        cmdReadyClick();
}

// Common end of both answers. The buttons go off before the next step is queued, so a second click
// cannot answer the same word twice; the run must already have been told of the outcome.
void RechtschreibpruefungForm::wordAnswered()
{
    m_ignore->setEnabled(false);
    m_change->setEnabled(false);
    m_suggestionPanel->hide();
    if (m_editor)
        m_editor->setSpellMarks({});
    updateProgress();
    scheduleStep();
}

// A failure to write is only reported; the check goes on either way.
void RechtschreibpruefungForm::addToWordList(const QString &word)
{
    if (const Expected<void, PersonalWordList::AddError> added = PersonalWordList(m_ctx.paths().woerterbuch()).add(word);
        !added)
        message(QStringLiteral("Das Wort konnte nicht in das Wörterbuch eingetragen werden.\r\n")
                    + PersonalWordList::addErrorText(added.error()),
                Prompt::Icon::Exclamation);
}

void RechtschreibpruefungForm::cmdChangeClick()
{
    if (!m_run || m_run->finished() || !m_change->isEnabled())
        return;
    // Marks the field before the test for an empty text, so that it is already highlighted while
    // the message asks for a word. The colour stays until the text changes.
    m_newWord->setStyleSheet(QStringLiteral("background-color: #ffffc0;"));
    const QString replacement = m_newWord->text();
    if (replacement.isEmpty()) {
        message(QStringLiteral("Bitte erst Ersatzwort eintragen oder auf 'Weitersuchen' drücken"));
        return;
    }
    if (!m_editor) {
        endOfLoop(true);
        return;
    }
    // Exactly the shown occurrence, and only while it still stands where it was found.
    const SpellWord word = m_run->current();
    // The offsets count in the text as documentText delivers it, the same form the run was given,
    // so the comparison has to use it too. If the text has become shorter, mid returns less or
    // nothing and the comparison fails.
    if (SpellCheck::documentText(m_editor->document()).mid(word.start, word.length) == word.word) {
        // The lock is lifted just for this insertion. The range is selected anew because the user
        // can still move the selection in a read-only editor.
        m_editor->setReadOnly(false);
        m_editor->selectRange(word.start, word.start + word.length);
        m_editor->insertText(replacement);
        m_editor->setReadOnly(true);
        // The run gets the new length because the text behind the word has moved: "Adrese"
        // replaced by "Adresse" shifts everything after it by one character.
        m_run->replaced(int(replacement.size()));
    } else {
        message(QStringLiteral("Der Text wurde inzwischen geändert; das Wort wurde nicht ersetzt."));
        // The word counts as answered, so the walk continues behind it instead of offering it
        // again.
        m_run->passed();
    }
    addToWordList(replacement);
    wordAnswered();
}

void RechtschreibpruefungForm::cmdIgnoreClick()
{
    if (!m_run || m_run->finished() || !m_ignore->isEnabled())
        return;
    // With the box ticked, the unknown word itself is entered as correct, not the content of the
    // replacement field.
    if (m_addToList->isChecked())
        addToWordList(m_wrongWord->text());
    m_run->passed();
    wordAnswered();
}

void RechtschreibpruefungForm::cmdReadyClick()
{
    m_ctx.state.app.handOver.RechtschreibpruefungAktivFlag = 0;
    // Released before the unload is requested, so the text can be edited again however long the
    // closing takes.
    releaseEditor();
    requestUnload();
}

void RechtschreibpruefungForm::cmdAbortClick()
{
    m_ctx.state.app.handOver.RechtschreibpruefungAktivFlag = 0;
    // Set before the loop is ended, so a step already queued returns without doing anything.
    m_stopped = true;
    endOfLoop(true);
}

// Undoes what the first showing did to the editor. If the window was never activated the editor
// was not locked here, and its state is left alone. Clearing the pointer makes a second call
// harmless, which is needed as cmdReadyClick and closing both call this.
void RechtschreibpruefungForm::releaseEditor()
{
    if (!m_editor || !m_activated)
        return;
    m_editor->setSpellMarks({});
    m_editor->setReadOnly(false);
    m_editor = nullptr;
}

// Repeats the clean-up for a window that is closed without its buttons. The end timer is stopped
// as well, so that it does not request another unload during the closing.
void RechtschreibpruefungForm::closing()
{
    m_stopped = true;
    m_endTimer->stop();
    m_ctx.state.app.handOver.RechtschreibpruefungAktivFlag = 0;
    releaseEditor();
}

} // namespace kd
