#pragma once

#include <QColor>
#include <QObject>

#include <functional>

class QFrame;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kd {

struct AppContext;
class BackgroundGallery;
class OutputOptionsPanel;
class RichTextEditor;

// The design side panel of the output window beyond its separation options: the colour
// scheme and separation routines on the shown text, the free colour, the generation options
// (OutputOptionsPanel) and the background gallery (BackgroundGallery). The window keeps only
// hooks: it builds this over its design panel and tells it when it was activated.
class OutputDesign : public QObject
{
    Q_OBJECT

public:
    struct Host
    {
        QWidget *window = nullptr;      // the output window: controls are found in it by name
        QFrame *designPanel = nullptr;  // `DesignPicture`, with the separation and colour options
        RichTextEditor *editor = nullptr;
        std::function<int()> shownKind; // the document kind shown
        std::function<void()> pressOk;  // generates the shown document again (`OK`)
        // True when the shown text may be generated again: a text with hand edits, or a kept
        // one, only after the reload question.
        std::function<bool()> mayRegenerate;
    };

    OutputDesign(AppContext &ctx, Host host);
    ~OutputDesign() override;

    // The window's first activation since its load, with the kind it shows.
    void activated(int kind);
    // The user took over a loaded text.
    void takenOver();

    // The free colour's dialog: the window shows QColorDialog; tests answer themselves. An
    // invalid colour is a cancelled dialog.
    using ColourChooser = std::function<QColor(const QColor &initial)>;
    void setColourChooser(ColourChooser chooser) { m_chooseColour = std::move(chooser); }

    BackgroundGallery *gallery() const { return m_gallery; }
    OutputOptionsPanel *options() const { return m_options; }

    // The routines of the colour and separation options on the shown text.
    void colourChosen(int scheme);
    void separationChosen(int style);
    void FarbeCommandClick();

private:
    // The option "Eigene Farbe" in the colour the user chose.
    void showOwnColour(const QColor &colour);
    int selectedScheme() const;
    int selectedStyle() const;
    QString schemeEntry(int scheme) const;
    // Replaces the entries in the shown text (and the cover sheet's design files); false, with
    // a message, when the text does not carry the current entries.
    bool recolour(bool styleSwitch, int style, const QString &colour, bool grey);

    AppContext &m_ctx;
    Host m_host;
    ColourChooser m_chooseColour;
    QRadioButton *m_separation[3] = {};
    QRadioButton *m_colours[6] = {};
    QWidget *m_colourPanel = nullptr;
    BackgroundGallery *m_gallery = nullptr;
    OutputOptionsPanel *m_options = nullptr;
};

} // namespace kd
