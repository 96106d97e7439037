#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QFrame;
class QLabel;
class QWidget;

namespace kd {

struct AppContext;
class IntervalTimer;
class RichTextEditor;

// A wizard's preview beside its pages: the read-only editor `Toc1` in its frame, and the notice
// `TXTInfo` over it that says the preview cannot be edited. A click on the preview shows the
// notice for five seconds (the timer `TimerTXT`) or hides it when it shows; a click on the
// notice hides it. The widgets are the window's children, placed by the window.
class WizardPreview : public QObject
{
    Q_OBJECT

public:
    // `frameName`: the frame's name in the window (the CV wizard's "TXTRahmen", …).
    WizardPreview(QWidget &window, AppContext &ctx, const QString &frameName);
    ~WizardPreview() override;

    QFrame *frame() const { return m_frame; }
    RichTextEditor *editor() const { return m_editor; }
    QLabel *notice() const { return m_notice; }
    // A click on the preview (or on what stands for it): the notice shows or hides.
    void toggleNotice();
    // A line of the window's own that the notice's timer hides with the notice.
    void setTimedLine(QWidget *line) { m_line = line; }
    // Shows that line for `ms` milliseconds; a notice shown meanwhile hides at the same time.
    void showTimedLine(int ms);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFrame *m_frame = nullptr;
    RichTextEditor *m_editor = nullptr;
    QLabel *m_notice = nullptr;
    QWidget *m_line = nullptr;
    std::unique_ptr<IntervalTimer> m_noticeTimer;
};

} // namespace kd
