#pragma once

#include "session/ui/AppWindow.h"

class QLineEdit;

namespace kd {

// `MapsForm` ("Lage und Ernfernung der Arbeitsstelle"): the applicant's and the company's address,
// written into the record as they are typed, and the map of the company's place and the route
// to it, both opened in the desktop's browser.
class MapsForm : public AppWindow
{
    Q_OBJECT

public:
    explicit MapsForm(AppContext &ctx);

    static QString name() { return QStringLiteral("MapsForm"); }

    // `MapCommand` and `RouteCommand`: false when an address is missing (the user was told) or
    // the page could not be handed to the browser.
    bool showMap();
    bool showRoute();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *box(const QString &name, const QString &text);
    void companyTownChanged();
    bool companyAddressMissing();
    bool open(const QUrl &url);

    QList<QLineEdit *> m_boxes; // in tab order
    QLineEdit *m_firmenPlz = nullptr;
    QLineEdit *m_firmenort = nullptr;
    QLineEdit *m_coloured = nullptr; // `LetzteFarbigeTextBox`
};

} // namespace kd
