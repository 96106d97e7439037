#pragma once

#include "session/ui/WidgetControls.h"

#include <QWidget>

class QLayout;
class QLineEdit;

namespace kd {

struct AppContext;
struct OnlineMailTextFlags;

// The online application's job-offer page `AngebotPage`: whether there is an offer, from a
// newspaper or another source with the advert's date and the article before its name, or else
// which opening sentence the mail starts with.
class OnlineAngebotPage : public QWidget
{
    Q_OBJECT

public:
    OnlineAngebotPage(AppContext &ctx, OnlineMailTextFlags &flags, QWidget *parent);

    // The page from the record, as the window loads.
    void fill();
    // The first prepared sentence follows the job title unless one was chosen and stored.
    void followJobTitle(const QString &title);

Q_SIGNALS:
    // An answer changed on which the later pages' buttons wait.
    void requirementsChanged();

private:
    void stellenangebot(bool ja);
    void zeitungOption(bool ja);
    void einleitungOption(int which);
    void applyArtikel(const QString &name, const QString &frameName);
    QLineEdit *addSourceFrame(QLayout *layout, const QString &frameName, const QString &caption, const QString &boxName,
                              const QString &dateName, const QString &articleFrame);
    void setVisibleControl(const QString &name, bool visible) { m_controls.set(name, ControlProperty::Visible, visible); }

    AppContext &m_ctx;
    OnlineMailTextFlags &m_flags;
    WidgetControls m_controls;
};

} // namespace kd
