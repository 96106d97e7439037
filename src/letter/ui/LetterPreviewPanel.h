#pragma once

#include <QObject>

#include <memory>

class QWidget;

namespace kd {

struct AppContext;
class IntervalTimer;
class LetterPreviewPane;
class RichTextEditor;

// The letter wizard's live preview `Toc1` in its frame, the generator's measuring box and its
// covers, the notice that the preview takes no changes, the line about entries of the CV, and
// the print of the preview.
class LetterPreviewPanel : public QObject
{
    Q_OBJECT

public:
    LetterPreviewPanel(QWidget &window, AppContext &ctx);
    ~LetterPreviewPanel() override;

    RichTextEditor *editor() const { return m_toc1; }
    LetterPreviewPane *pane() const { return m_pane.get(); }
    // The notice and the line shown go away after `ms`.
    void hideNoticesAfter(int ms);
    // The preview on a printer the user chooses.
    void print();

private:
    void show(const QString &name, bool visible);

    QWidget &m_window;
    AppContext &m_ctx;
    RichTextEditor *m_toc1 = nullptr;
    std::unique_ptr<LetterPreviewPane> m_pane;
    std::unique_ptr<IntervalTimer> m_noticeTimer;
};

} // namespace kd
