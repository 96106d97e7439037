#pragma once

#include <QString>

namespace kd {

class InfoLineView;

// The hints in the main window's info line, with the two flags that keep a hover hint from being
// written again and again and a standing text from being wiped by the windows' background
// handlers. Hover hints are German only: in any other interface language they do nothing.
class HintLine
{
public:
    // The view may be null while the main window does not exist; the flags still follow.
    explicit HintLine(InfoLineView *view = nullptr);

    void setView(InfoLineView *view) { m_view = view; }
    // `EingabeSprache`; empty counts as German.
    void setEingabeSprache(const QString &language) { m_eingabeSprache = language; }

    // A standing text, shown in every interface language.
    void InfoTextZeigenSub(const QString &text);
    // A hover hint: written once per control, until a handler clears the shown-flag.
    void InfoTextHinweisSub(const QString &text);
    // Clears the line and the standing mark, in every interface language.
    void InfoZeileLeerenSub();
    // The hover variant of clearing.
    void InfoZeileHinweisLeerenSub();
    // Has no effect; kept because handlers call it.
    static void LeereRoutineSub() {}

    // What a window's background handler (MouseMove of a form or frame) does: clear the line
    // unless a standing text is shown, and let the next control write its hint.
    void backgroundHovered();
    // What a skinned button's hover does: its hint replaces the previous control's.
    void buttonHovered(const QString &text);

    qint16 InfoTextStehendFlag() const { return m_infoTextStehendFlag; }
    qint16 InfoTextHinweisGezeigtFlag() const { return m_infoTextHinweisGezeigtFlag; }
    void setInfoTextHinweisGezeigtFlag(qint16 value) { m_infoTextHinweisGezeigtFlag = value; }

private:
    bool hoverHintsActive() const;

    InfoLineView *m_view = nullptr;
    QString m_eingabeSprache;
    qint16 m_infoTextStehendFlag = 0;
    qint16 m_infoTextHinweisGezeigtFlag = 0;
};

} // namespace kd
