#pragma once

#include <QObject>

#include <memory>

class QTextEdit;
class QWidget;

namespace kd {

struct AppContext;
class LetterPreviewPane;
class RichTextEditor;
class WizardPreview;

// The letter wizard's live preview: the wizards' preview `Toc1` in its frame `Picture11` with
// its notice, and the window's controls that belong to it: the generator's measuring box and
// its covers, the line about entries of the CV, and the print of the preview.
class LetterPreviewPanel : public QObject
{
public:
    LetterPreviewPanel(QWidget &window, AppContext &ctx);
    ~LetterPreviewPanel() override;

    RichTextEditor *editor() const;
    LetterPreviewPane *pane() const { return m_pane.get(); }
    // The line that entries of the CV are changed in the CV wizard, for a few seconds.
    void showCvNote();
    // The preview is built: the generator's measuring box goes.
    void hideMeasuringBox();
    // The preview on a printer the user chooses.
    void print();

private:
    QWidget &m_window;
    AppContext &m_ctx;
    WizardPreview *m_preview = nullptr;
    QTextEdit *m_txt = nullptr;
    std::unique_ptr<LetterPreviewPane> m_pane;
};

} // namespace kd
