#pragma once

#include <QObject>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

class QFrame;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kd {

struct AppContext;
class IntervalTimer;
class RichTextEditor;

// The output window's cover-sheet designs, photo and signature: the three design options, the
// miniature editor `Toc2` that shows the whole sheet (kept in step with the main editor by a
// one-shot timer), the two lines of design 3, and inserting the photo
// (top of the CV, or the cover sheet's marker) and the signature (end of the CV, or under the
// letter's greeting).
class CoverSheetDesigns : public QObject
{
    Q_OBJECT

public:
    // `window`: the output window; `toc1`: its editor; `command`: its editor commands (TocBefehl).
    CoverSheetDesigns(AppContext &ctx, QWidget &window, RichTextEditor &toc1, std::function<void(int)> command);
    ~CoverSheetDesigns() override;

    // The panel with the design options and the picture buttons, for the window's design panel.
    QFrame *panel() const { return m_panel; }
    RichTextEditor *toc2() const { return m_toc2; }

    // Shows what belongs to the document shown now and to the output language.
    void refresh();
    // A document was loaded into the main editor: the cover sheet's miniature and lines follow.
    void documentLoaded();

    // Mouse release on design option n (1 .. 3): design n in both editors.
    void showDesign(int design);
    // `DeckblattTOCTimer`: the main editor's state into the chosen design's file and `Toc2`.
    void timerTick();
    bool timerActive() const;
    bool insertPhoto();
    // The signature picture: in a letter under its greeting, in the CV on a new last line.
    bool insertSignature();

Q_SIGNALS:
    // A signature was put in: the letter's signature options show it.
    void signatureInserted();

private:
    bool coverSheetShown() const;
    QString chosenFile() const;
    void drawDesign3Lines();
    void offerDesignAlignment();
    void restartTimer();
    QString choosePicture(const QString &caption);
    // The picture's size in pixels, or nothing after a message saying why it cannot be taken.
    std::optional<QSize> readablePicture(const QString &path);
    bool insertPicture(int widthPixels, const QString &path, const QSize &pixels);
    void makeRoomForPhoto(int marker, int lineHeight);
    void endLineAtMarker(int marker);
    int alignmentCommand() const;

    AppContext &m_ctx;
    QWidget &m_window;
    RichTextEditor &m_toc1;
    std::function<void(int)> m_command;
    QFrame *m_panel = nullptr;
    QFrame *m_designOptions = nullptr;
    QFrame *m_alignment = nullptr;
    QRadioButton *m_design[3] = {};
    QRadioButton *m_align[3] = {};
    QPushButton *m_photo = nullptr;
    QPushButton *m_signature = nullptr;
    RichTextEditor *m_toc2 = nullptr;
    std::unique_ptr<IntervalTimer> m_timer;
};

} // namespace kd
