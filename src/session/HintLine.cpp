/*
 * Writes and clears hints through the view, steered by two flags that are kept up to date even
 * without a view. A standing text sets the first flag, which makes the background and close
 * handlers leave the line alone. The second flag stays 1 after a hover hint, so further hints
 * write nothing until it is reset to 0.
 */
#include "session/HintLine.h"

#include "session/InfoLineView.h"
#include "session/InterfaceLanguage.h"

namespace kd {

HintLine::HintLine(const InterfaceLanguage *language, InfoLineView *view)
    : m_language(language)
    , m_view(view)
{
}

bool HintLine::hoverHintsActive() const
{
    return !m_language || m_language->germanFeatures();
}

void HintLine::InfoTextZeigenSub(const QString &text)
{
    m_infoTextStehendFlag = 1;
    ++m_standingTextsWritten;
    if (m_view)
        m_view->showInfoText(text);
}

void HintLine::InfoTextHinweisSub(const QString &text)
{
    if (!hoverHintsActive())
        return;
    m_infoTextStehendFlag = 0;
    if (m_infoTextHinweisGezeigtFlag == 0 && m_view)
        m_view->showInfoText(text);
    m_infoTextHinweisGezeigtFlag = 1;
}

void HintLine::InfoZeileLeerenSub()
{
    m_infoTextStehendFlag = 0;
    if (m_view)
        m_view->clearStatusPanel();
}

void HintLine::InfoZeileHinweisLeerenSub()
{
    if (!hoverHintsActive())
        return;
    m_infoTextStehendFlag = 0;
    if (m_infoTextHinweisGezeigtFlag == 0 && m_view)
        m_view->clearStatusPanel();
    m_infoTextHinweisGezeigtFlag = 1;
}

void HintLine::backgroundHovered()
{
    if (m_infoTextStehendFlag != 1 && m_view)
        m_view->clearStatusPanel();
    m_infoTextHinweisGezeigtFlag = 0;
}

void HintLine::windowClosed()
{
    if (m_infoTextStehendFlag != 1 && m_view)
        m_view->showInfoText(QString());
    m_infoTextHinweisGezeigtFlag = 0;
}

void HintLine::buttonHovered(const QString &text)
{
    // Reset first, so that in German the call below writes even straight after another control's
    // hint.
    m_infoTextHinweisGezeigtFlag = 0;
    InfoTextHinweisSub(text);
}

} // namespace kd
