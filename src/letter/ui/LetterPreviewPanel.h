#pragma once

#include <QFrame>

#include <memory>

class QLabel;
class QTextEdit;

namespace kd {

struct AppContext;
class IntervalTimer;
class LetterPreviewPane;
class RichTextEditor;

// The letter wizard's live preview `Toc1` in its frame `Picture11`, with the window's controls
// that belong to it: the generator's measuring box and its covers, the notice that the preview
// takes no changes, the line about entries of the CV, and the print of the preview.
class LetterPreviewPanel : public QFrame
{
    Q_OBJECT

public:
    LetterPreviewPanel(QWidget &window, AppContext &ctx);
    ~LetterPreviewPanel() override;

    RichTextEditor *editor() const { return m_toc1; }
    LetterPreviewPane *pane() const { return m_pane.get(); }
    // The line that entries of the CV are changed in the CV wizard, for a few seconds.
    void showCvNote();
    // The preview is built: the generator's measuring box goes.
    void hideMeasuringBox();
    // The preview on a printer the user chooses.
    void print();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    AppContext &m_ctx;
    RichTextEditor *m_toc1 = nullptr;
    QTextEdit *m_txt = nullptr;
    QLabel *m_info = nullptr;
    QLabel *m_cvNote = nullptr;
    std::unique_ptr<LetterPreviewPane> m_pane;
    std::unique_ptr<IntervalTimer> m_noticeTimer;
};

} // namespace kd
