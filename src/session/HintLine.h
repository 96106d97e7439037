#pragma once

#include <QString>

namespace kd {

class InfoLineView;
class InterfaceLanguage;

// The hints in the main window's info line, with the two flags that keep a hover hint from being
// written again and again and a standing text from being wiped by the windows' background
// handlers. Hover hints are German only: in any other interface language they do nothing.
class HintLine
{
public:
    // The language is read at each hint, so it must outlive this object; without one the hints
    // act as in German. The view may be null while the main window does not exist; the flags
    // still follow.
    explicit HintLine(const InterfaceLanguage *language = nullptr, InfoLineView *view = nullptr);

    void setView(InfoLineView *view) { m_view = view; }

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
    // A window closed: a hover hint of its controls leaves the info line wholly (the line's
    // caption too, not only its status panel); a standing text stays.
    void windowClosed();

    qint16 InfoTextStehendFlag() const { return m_infoTextStehendFlag; }
    // Counts the standing texts written, so that a window can tell whether the one shown is its own.
    quint64 standingTextsWritten() const { return m_standingTextsWritten; }
    qint16 InfoTextHinweisGezeigtFlag() const { return m_infoTextHinweisGezeigtFlag; }
    void setInfoTextHinweisGezeigtFlag(qint16 value) { m_infoTextHinweisGezeigtFlag = value; }

private:
    bool hoverHintsActive() const;

    const InterfaceLanguage *m_language = nullptr;
    InfoLineView *m_view = nullptr;
    qint16 m_infoTextStehendFlag = 0;
    qint16 m_infoTextHinweisGezeigtFlag = 0;
    quint64 m_standingTextsWritten = 0;
};

} // namespace kd
