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
// is open) and to its preview shown (its preview editor holds the document).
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

    kd::ManagedWindow *open(Until until)
    {
        qApp->installEventFilter(this);
        m_clock.start();
        const kd::MainWindow main(m_windows);
        main.set(u"AssistentStatus_%1"_s.arg(m_document), kd::ControlProperty::Value, true);
        main.set(m_firstStep, kd::ControlProperty::Value, true);
        while (m_paintedMs < 0 && m_clock.elapsed() < 60000)
            QCoreApplication::processEvents();
        while (until == Until::Preview && !previewShown() && m_clock.elapsed() < 60000)
            QCoreApplication::processEvents();
        m_previewMs = double(m_clock.nsecsElapsed()) / 1e6;
        qApp->removeEventFilter(this);
        return m_windows.find(m_name);
    }

    double paintedMs() const { return m_paintedMs; }
    double previewMs() const { return m_previewMs; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_paintedMs < 0 && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window()->objectName() == m_name)
            m_paintedMs = double(m_clock.nsecsElapsed()) / 1e6;
        return false;
    }

private:
    bool previewShown() const
    {
        auto *window = dynamic_cast<QWidget *>(m_windows.find(m_name));
        if (!window)
            return false;
        for (const kd::RichTextEditor *editor : window->findChildren<kd::RichTextEditor *>()) {
            if (!editor->document().body()->isEmpty())
                return true;
        }
        return false;
    }

    kd::WindowRegistry &m_windows;
    int m_document;
    QString m_firstStep;
    QString m_name;
    QElapsedTimer m_clock;
    double m_paintedMs = -1;
    double m_previewMs = 0;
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
