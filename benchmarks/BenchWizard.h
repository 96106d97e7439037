#pragma once

#include "BenchLoad.h"

#include "richtext/RichDocument.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/MainWindow.h"
#include "session/WindowRegistry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QList>
#include <QTest>
#include <QTextDocument>
#include <QWidget>

namespace kdbench {

using namespace Qt::StringLiterals;

// A wizard opened from the main window's status panel as the user opens it: the document's
// entry, then its first step. The times from the click to the wizard's first paint (the window
// is open) and to its preview shown (its preview editor holds the document, or the pane says why
// it cannot). What never comes within a minute fails the benchmark: open() gives no window.
class WizardOpening : public QObject
{
public:
    WizardOpening(kd::WindowRegistry &windows, int document, const QString &firstStep, const QString &name)
        : m_windows(windows)
        , m_document(document)
        , m_firstStep(firstStep)
        , m_name(name)
    {
    }

    // Until the window is painted, or until its preview shows as well.
    enum class Until { Painted, Preview };

    // The wizard, or null when it was not painted, or its preview not shown, within a minute
    // (failure() says which).
    kd::ManagedWindow *open(Until until)
    {
        constexpr qint64 Limit = 60000;
        qApp->installEventFilter(this);
        m_clock.start();
        const kd::MainWindow main(m_windows);
        main.set(u"AssistentStatus_%1"_s.arg(m_document), kd::ControlProperty::Value, true);
        main.set(m_firstStep, kd::ControlProperty::Value, true);
        while (m_paintedMs < 0 && m_clock.elapsed() < Limit)
            QCoreApplication::processEvents();
        while (until == Until::Preview && m_paintedMs >= 0 && previewShown() == Shown::Nothing
               && m_clock.elapsed() < Limit)
            QCoreApplication::processEvents();
        m_previewMs = double(m_clock.nsecsElapsed()) / 1e6;
        m_shown = until == Until::Preview ? previewShown() : Shown::Nothing;
        qApp->removeEventFilter(this);
        if (m_paintedMs < 0)
            m_failure = u"%1 was not painted within %2 ms"_s.arg(m_name).arg(Limit);
        else if (until == Until::Preview && m_shown == Shown::Nothing)
            m_failure = u"%1 showed neither its preview nor why not within %2 ms"_s.arg(m_name).arg(Limit);
        return m_failure.isEmpty() ? m_windows.find(m_name) : nullptr;
    }

    double paintedMs() const { return m_paintedMs; }
    double previewMs() const { return m_previewMs; }
    QString failure() const { return m_failure; }
    // What the preview pane showed at the end of open(Until::Preview).
    enum class Shown { Nothing, Preview, Reason };
    Shown shown() const { return m_shown; }
    const char *shownText() const { return m_shown == Shown::Reason ? "the reason for no preview" : "its preview"; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_paintedMs < 0 && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window()->objectName() == m_name)
            m_paintedMs = double(m_clock.nsecsElapsed()) / 1e6;
        return false;
    }

private:
    Shown previewShown() const
    {
        auto *window = dynamic_cast<QWidget *>(m_windows.find(m_name));
        if (!window)
            return Shown::Nothing;
        for (const kd::RichTextEditor *editor : window->findChildren<kd::RichTextEditor *>()) {
            if (!editor->document().body()->isEmpty())
                return Shown::Preview;
            if (const QWidget *reason = editor->findChild<QWidget *>(u"VorschauGrundLabel"_s); reason && reason->isVisible())
                return Shown::Reason;
        }
        return Shown::Nothing;
    }

    kd::WindowRegistry &m_windows;
    int m_document;
    QString m_firstStep;
    QString m_name;
    QElapsedTimer m_clock;
    double m_paintedMs = -1;
    double m_previewMs = 0;
    Shown m_shown = Shown::Nothing;
    QString m_failure;
};

// Typing in a row in `box`, as the user does: a word typed letter by letter, then taken back the
// same way, each keystroke with the events that follow. The word is typed once at the start, so
// that the timed keystrokes find everything warm.
class Typing
{
public:
    explicit Typing(QWidget *box) : m_box(box)
    {
        m_box->setFocus();
        for (qsizetype i = 0; i < m_keys.size(); ++i)
            keystroke();
    }

    void keystroke()
    {
        QTest::keyClick(m_box, m_keys.at(m_next));
        m_next = (m_next + 1) % m_keys.size();
        QCoreApplication::processEvents();
    }

    // One keystroke in a function of its own, which callgrind can count alone and on this thread
    // only, leaving out what other threads do meanwhile (count-instructions):
    //   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='kdbench::Typing::countedKeystroke()'
    [[gnu::noinline]] void countedKeystroke() { keystroke(); }

    // `rounds` keystrokes, each timed on its own.
    Spread timed(int rounds)
    {
        QList<double> times;
        QElapsedTimer clock;
        for (int i = 0; i < rounds; ++i) {
            clock.start();
            keystroke();
            times << double(clock.nsecsElapsed()) / 1e6;
        }
        return spread(times);
    }

    // The word taken back to its end: the box holds what it held at the start.
    void finish()
    {
        while (m_next != 0)
            keystroke();
    }

private:
    QWidget *m_box;
    QList<Qt::Key> m_keys = {Qt::Key_N,         Qt::Key_O,         Qt::Key_R,         Qt::Key_D,
                             Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace};
    qsizetype m_next = 0;
};

} // namespace kdbench
