#pragma once

#include "platform/HunspellDictionary.h"
#include "record/Expected.h"
#include "session/WindowNames.h"
#include "session/ui/AppWindow.h"

#include <QPointer>

#include <memory>

class QCheckBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QTextDocument;

namespace kd {

struct ApplicationState;
class IntervalTimer;
class RichTextEditor;
class SpellCheckRun;
class SpellingDictionary;

// The spell check `RechtschreibprüfungForm` of the output window's editor: word by word against
// the hunspell dictionary of the output language and the user's word list. The walk runs in
// small steps on the event loop and waits for the user's answer between them, never in a loop of
// its own; the editor stays read-only while it runs. Closing this window or the output window
// ends the check.
class RechtschreibpruefungForm : public AppWindow
{
    Q_OBJECT

public:
    explicit RechtschreibpruefungForm(AppContext &ctx);
    ~RechtschreibpruefungForm() override;

    static QString name() { return WindowNames::RechtschreibpruefungForm; }

    void showWindow() override;
    void closing() override;

    // The dictionary's language the check of the output language uses.
    static QString language(const ApplicationState &a);

private:
    // Why the check cannot start.
    struct StartRefusal
    {
        enum class Code {
            NoText,       // no text is open in the output window
            NoDictionary, // the output language's dictionary cannot be used: `dictionary` says why
        };
        Code code = Code::NoText;
        DictionaryError dictionary;
    };

    void buildUi();
    Expected<void, StartRefusal> startCheck();
    void scheduleStep();
    void step();
    void showWord();
    void updateProgress();
    void endOfLoop(bool stopped);
    void wordAnswered();
    void addToWordList(const QString &word);
    void releaseEditor();

    // Handlers.
    void cmdChangeClick();
    void cmdIgnoreClick();
    void cmdReadyClick();
    void cmdAbortClick();

    QPointer<RichTextEditor> m_editor;
    // The text the walk runs over is taken again only when the shown document changed or was
    // replaced; taking it at every step made the check grow with the square of the text.
    QPointer<QTextDocument> m_walkedBody;
    bool m_textChanged = true;
    std::shared_ptr<SpellingDictionary> m_dictionary;
    std::unique_ptr<SpellCheckRun> m_run;
    std::unique_ptr<IntervalTimer> m_endTimer; // `TimerRechtschreibende`
    bool m_activated = false;
    bool m_failed = false;
    bool m_stopped = false;
    bool m_stepQueued = false;

    QLineEdit *m_wrongWord = nullptr;
    QLineEdit *m_newWord = nullptr;
    QFrame *m_suggestionPanel = nullptr;
    QListWidget *m_suggestions = nullptr;
    QCheckBox *m_addToList = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_ignore = nullptr;
    QPushButton *m_ready = nullptr;
    QPushButton *m_abort = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_progressLabel = nullptr;
    QFrame *m_endPanel = nullptr;
};

} // namespace kd
