#pragma once

#include <QObject>

#include <functional>

class QFrame;
class QRadioButton;
class QWidget;

namespace kd {

struct AppContext;
class CoverSheetDesigns;
class RichTextEditor;

// The output window's design panel `DesignPicture` beside the editor, in its scroll area
// `DesignPictureScroll`: the separation options, the colour options and the cover sheet's
// designs (CoverSheetDesigns). The options show the shown text's style; OutputDesign adds
// their routines and the further parts of the panel.
class TextausgabeDesignPanel : public QObject
{
    Q_OBJECT

public:
    // `command`: the window's editor commands (TocBefehl), for the cover sheet's designs.
    TextausgabeDesignPanel(AppContext &ctx, QWidget &window, RichTextEditor &editor, std::function<void(int)> command);
    ~TextausgabeDesignPanel() override;

    // The scroll area, for the window's layout; the window hides it while its choice is asked.
    QWidget *scrollArea() const { return m_scroll; }
    QFrame *panel() const { return m_panel; }
    CoverSheetDesigns *coverSheet() const { return m_coverSheet; }

    // Separation styles: 0 with shading, 1 with lines, 2 without a drawn separation.
    void selectSeparation(int style);
    // The checked style, or -1.
    int selectedSeparation() const;
    // Checks colour scheme `scheme` (0 .. 5) alone; another value checks none.
    void selectColour(int scheme);

private:
    QWidget *m_scroll = nullptr;
    QFrame *m_panel = nullptr;
    QRadioButton *m_separation[3] = {};
    QRadioButton *m_colours[6] = {};
    CoverSheetDesigns *m_coverSheet = nullptr;
};

} // namespace kd
