#pragma once

#include "output/EditorCommandTable.h"
#include "richtext/ui/RichTextEditor.h"

#include <QObject>

#include <functional>

class QAction;
class QComboBox;
class QToolButton;
class QWidget;

namespace kd {

// The output window's menu bar `Coolbar` and its tool bars: the formatting keys `Coolbar2`
// with the zoom, the font boxes, and the word-processor key `Coolbar1`. The keys call back into
// the window; the window tells the bars the caret's font and the zoom shown.
class TextausgabeBars : public QObject
{
    Q_OBJECT

public:
    struct Host
    {
        QWidget *window = nullptr; // the bars' parent; its window-wide keys are added to it
        std::function<void(const EditorCommandTable::Key &key, bool fromMenu)> runKey;
        std::function<void(int percent)> zoom;              // a step of the zoom menu
        std::function<void(const QString &family)> font;    // a font chosen in the box
        std::function<void(double pointSize)> size;         // a size chosen in the box
        std::function<void()> wordProcessor;                // the key `btnStandardtextprogramm`
    };

    // Builds the menu bar, then the tool bars, as children of the window.
    explicit TextausgabeBars(Host host);
    ~TextausgabeBars() override;

    QWidget *menuBar() const { return m_menuBar; }
    QWidget *toolBars() const { return m_toolBars; }

    // The zoom key shows the zoom the page is shown at.
    void showZoom(int percent);
    // The font boxes and the style keys show the font at the caret.
    void showCaretFont(const RichTextEditor::FontInfo &font);
    void showFormattingMarks(bool shown);

private:
    QWidget *buildMenuBar();
    // The desktop's standard key of a menu entry `key` that has one.
    void giveStandardKey(QAction *action, const QString &key);
    QWidget *buildToolBars();
    QToolButton *toolButton(const QString &key) const;

    Host m_host;
    QWidget *m_menuBar = nullptr;
    QWidget *m_toolBars = nullptr;
    QComboBox *m_fontBox = nullptr;
    QComboBox *m_sizeBox = nullptr;
    QToolButton *m_zoomButton = nullptr;
};

} // namespace kd
