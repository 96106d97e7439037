#pragma once

#include "session/ui/AppWindow.h"

class QLabel;
class QRadioButton;

namespace kd {

// `Jobbörse` ("Job-Suche"): the job portals of one of three countries; a chosen portal opens in
// the desktop's browser. The country and the window's place are kept for the next opening.
class Jobboerse : public AppWindow
{
    Q_OBJECT

public:
    explicit Jobboerse(AppContext &ctx);

    static QString name() { return QStringLiteral("Jobboerse"); }

    void closing() override;

    // A country option ("deutsch", "schweiz", "österreich").
    void chooseCountry(const QString &land);
    // `JobOption(option)` (1-based): opens the portal; false when the option is not in the list
    // or the desktop did not take the address.
    bool choosePortal(int option);

private:
    // `JobCaptionSub`: the options of the current country.
    void JobCaptionSub();

    QList<QRadioButton *> m_jobOptions; // options 1 to 21
    QLabel *m_land = nullptr;
};

} // namespace kd
