#pragma once

#include <QString>

namespace kd {

// What the status panel asks of the windows beside it that the named-control access does not
// cover: the generators' live previews (always in preview mode) and the keyboard focus.
class PanelHooks
{
public:
    virtual ~PanelHooks() = default;

    // `DruckenLeben.KlassischMit`: TXTPoint is the anchor code, TXTSelstartWort the word.
    virtual void cvPreview(const QString &TXTPoint, const QString &TXTSelstartWort) = 0;
    // `DruckenSchreiben.klassisch1`.
    virtual void letterPreview(const QString &TXTPoint, const QString &TXTSelstartWort) = 0;
    // `DruckenDritteSeite.klassisch`.
    virtual void thirdPagePreview(const QString &TXTPoint, const QString &TXTSelstartWort) = 0;
    // Focus to a named control of a loaded window; an empty control means the window itself.
    virtual void focus(const QString &window, const QString &control) = 0;
};

} // namespace kd
