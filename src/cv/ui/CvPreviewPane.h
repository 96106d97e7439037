#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QWidget;

namespace kd {

struct AppContext;
class EditorPreviewTarget;
class PreviewTarget;
class RichTextEditor;
class WizardPreview;

// The CV wizard's preview beside its pages: the read-only editor `Toc1` in its frame
// `TXTRahmen` with its caption, the notice `TXTInfo` a click on the preview shows, the draft
// print, and below it the order and text options `ChronologieLabel` that shape the CV. The
// widgets are the window's children, placed by the window; the options ask for a new preview.
class CvPreviewPane : public QObject
{
    Q_OBJECT

public:
    using Preview = std::function<void(const QString &anchor, const QString &word)>;

    CvPreviewPane(QWidget &window, AppContext &ctx, Preview preview);
    ~CvPreviewPane() override;

    RichTextEditor *editor() const { return m_toc1; }
    PreviewTarget *target() const;
    // The options' panel `ChronologieLabel`, for the window's own handling of the pointer over it.
    QWidget *optionsPanel() const { return m_options; }
    // The preview's frame `TXTRahmen`, its caption `VorschauLabel`, its notice `TXTInfo` and the
    // order options' label `Label_10`, which the window places, shows and words.
    QWidget *frame() const;
    QWidget *caption() const { return m_caption; }
    QLabel *notice() const;
    QWidget *orderLabel() const { return m_orderLabel; }

    // The German tool tips of the three order options.
    void setOrderTips();
    void showOrderOptions(bool visible);
    // The order option of `LebenslaufChronologischFlag` (0..2) is checked, unless it is already.
    void showOrder(int order);
    // The ticks show the text options as they stand.
    void showTextOptions(bool bold, bool shortText);
    // `DruckenButton`: the preview on a printer the user chooses.
    void print();
    // The note "Die Vorschau wird erstellt …" over the preview until hideWaiting(); `painted`
    // runs once the note is first painted.
    void showWaiting(std::function<void()> painted);
    void hideWaiting();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPreview();
    void buildOptions();
    void chronologyChosen(int index);
    void textOptionClicked();

    QWidget &m_window;
    AppContext &m_ctx;
    Preview m_preview;
    WizardPreview *m_pane = nullptr;
    RichTextEditor *m_toc1 = nullptr;
    std::unique_ptr<EditorPreviewTarget> m_target;
    QWidget *m_caption = nullptr;
    QWidget *m_options = nullptr;
    QWidget *m_orderLabel = nullptr;
    QButtonGroup *m_chronology = nullptr;
    QCheckBox *m_bold = nullptr;
    QCheckBox *m_short = nullptr;
    QWidget *m_waiting = nullptr;
    std::function<void()> m_waitingPainted;
};

} // namespace kd
