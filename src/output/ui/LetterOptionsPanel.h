#pragma once

#include <QObject>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QRadioButton;

namespace kd {

struct AppContext;

// The cover letter's own options beside the generic ones of the output window's letter panel
// `SchreibenFeaturesPicture`: the classic wording, the sector, the signature picture's options,
// and which panels English and pupil letters offer. Every choice regenerates the letter.
class LetterOptionsPanel : public QObject
{
    Q_OBJECT

public:
    // letterPanel: `SchreibenFeaturesPicture`, holding `SchreibenKlassisch`, the kind panel
    // `Picture2` and the length panel `TextlaengePicture`.
    // `mayChange`: asked before a choice changes what the regenerated letter would follow.
    LetterOptionsPanel(AppContext &ctx, QFrame *letterPanel, std::function<bool()> mayChange,
                       std::function<void()> regenerate);

    // The output window shows the letter: the options show the values in effect.
    void activated();
    // After a language choice: German offers length and kind, English and American do not.
    void languageChosen();

    void SchreibenKlassischClick();
    void BerufsSegmentChosen(int index);
    void UnterschriftOptionClick(bool active);
    void UnterschriftLoeschenClick();

private:
    void showPanels();
    void showSignature();

    AppContext &m_ctx;
    QFrame *m_panel;
    std::function<bool()> m_mayChange;
    std::function<void()> m_regenerate;
    QComboBox *m_sector = nullptr;
    QFrame *m_signature = nullptr;
    QLabel *m_picture = nullptr;
    QRadioButton *m_active = nullptr;
    QRadioButton *m_inactive = nullptr;
};

} // namespace kd
