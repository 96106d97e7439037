#pragma once

#include <QFrame>

#include <functional>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace kd {

struct AppContext;
class BackgroundGallery;
class LetterOptionsPanel;
class RichTextEditor;

// The generation options of the output window: the language menu `SprachenPicture` (German,
// English, American English) with its notes and translation settings, and the cover letter's
// options `SchreibenFeaturesPicture` (application kind, text length, enclosures on the cover
// sheet). Each choice sets the program's value and generates the shown document again.
class OutputOptionsPanel : public QFrame
{
    Q_OBJECT

public:
    // `mayRegenerate`: whether the shown text may be generated again (it asks when the user
    // changed the text); on "Nein" the options show the values in effect again.
    OutputOptionsPanel(AppContext &ctx, QWidget *window, RichTextEditor *editor, std::function<int()> shownKind,
                       std::function<void()> pressOk, std::function<bool()> mayRegenerate, QWidget *parent = nullptr);

    void setGallery(BackgroundGallery *gallery) { m_gallery = gallery; }

    // The window's first activation: the options show the values in effect; the letter's options
    // only for the letter, the language menu's button not for the cover sheet.
    void activated(int kind);
    // Regenerating would discard a design change or hand edits.
    void hideLetterOptions();

    // The handlers, as the controls call them.
    void SpracheImageClick(int index);
    void openTranslationSettings();
    void openNotes();
    void closePanels();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildLanguageMenu();
    QWidget *buildNotes();
    QWidget *buildTranslationSettings();
    QWidget *buildLetterOptions();
    void showMarks();
    // The options show the values in effect.
    void showValues();
    // Asked before an option changes a value that generating the text again would follow.
    bool mayRegenerate();
    void setShown(const QString &name, bool visible);
    void regenerate();

    AppContext &m_ctx;
    QWidget *m_window;
    RichTextEditor *m_editor;
    std::function<int()> m_shownKind;
    std::function<void()> m_pressOk;
    std::function<bool()> m_mayRegenerate;
    BackgroundGallery *m_gallery = nullptr;
    QWidget *m_showMenu = nullptr;
    QWidget *m_menu = nullptr;
    QFrame *m_notes = nullptr;
    QFrame *m_settings = nullptr;
    QFrame *m_letter = nullptr;
    QLabel *m_marks[3] = {};      // the chosen language: German, English, American
    QLabel *m_hoverMarks[3] = {}; // the flag under the pointer
    QRadioButton *m_jobTitles[2] = {};   // Option1 0, 1
    QRadioButton *m_activities[2] = {};  // Option1 2, 3
    QRadioButton *m_order[2] = {};       // SkillsReihenfolgeOption 0, 1
    QRadioButton *m_kinds[4] = {};
    QRadioButton *m_lengths[3] = {};
    QCheckBox *m_enclosures = nullptr;
    LetterOptionsPanel *m_letterOptions = nullptr; // wording, sector, signature
    // By document kind: the notice that the translation is off was shown while the window is open.
    bool m_translationOffTold[5] = {};
};

} // namespace kd
