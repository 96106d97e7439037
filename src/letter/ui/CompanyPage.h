#pragma once

#include <QObject>

#include <functional>

class QComboBox;
class QWidget;

namespace kd {

struct AppContext;
class LetterWizardForm;

// The letter wizard's first step `AssiFirmenadresse`: the job, the employer's address and the
// contact, with the map and the route to the employer. The route needs the own address, which
// the page asks for in a panel of its own when the record lacks it.
class CompanyPage : public QObject
{
    Q_OBJECT

public:
    struct Calls
    {
        // A message in the window's name.
        std::function<void(const QString &text)> message;
        // The user chose or typed a country.
        std::function<void()> countryChosen;
    };

    CompanyPage(QWidget &window, AppContext &ctx, LetterWizardForm &form, Calls calls);

    QComboBox *country() const { return m_land; }

private:
    void buildOwnAddressPanel(QWidget *page);
    void mapClick();
    void routeClick();
    // False, with a message, while the employer's town is empty.
    bool companyAddressGiven();

    QWidget &m_window;
    AppContext &m_ctx;
    LetterWizardForm &m_form;
    Calls m_calls;
    QComboBox *m_land = nullptr;
};

} // namespace kd
