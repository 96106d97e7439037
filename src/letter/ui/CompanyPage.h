#pragma once

#include "letter/ui/LetterStepPage.h"

#include <QHash>

class QComboBox;
class QGroupBox;
class QLabel;

namespace kd {

// The letter wizard's first step `AssiFirmenadresse`: the job, the employer's address and the
// contact, with the map and the route to the employer. The route needs the own address, which
// the page asks for in a panel of its own when the record lacks it.
class CompanyPage : public LetterStepPage
{
    Q_OBJECT

public:
    CompanyPage(QWidget &window, AppContext &ctx, LetterWizardForm &form);

    // The window came to the front: the job title takes the focus when it shows.
    void windowActivated();

    bool optionChosen(QAbstractButton *option) override;
    bool textEdited(QLineEdit *box) override;
    std::optional<bool> keyPress(QLineEdit *box, QKeyEvent *event) override;
    void focusIn(QLineEdit *box) override;
    void focusOut(QLineEdit *box) override;
    // The country in proper case.
    void fill() override;
    void applyDependents() override;

Q_SIGNALS:
    // A message in the window's name.
    void messageAsked(const QString &text);
    // The job title changed from `before`.
    void jobTitleChanged(const QString &before);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildOwnAddressPanel();
    void countryChosen();
    void mapClick();
    void routeClick();
    // False, with a message, while the employer's town is empty.
    bool companyAddressGiven();

    QLineEdit *m_job = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_department = nullptr;
    QLineEdit *m_street = nullptr;
    QLineEdit *m_town = nullptr;
    QComboBox *m_land = nullptr;
    QAbstractButton *m_landShown = nullptr;
    QAbstractButton *m_contact = nullptr;
    QGroupBox *m_nameFrame = nullptr;
    QList<QAbstractButton *> m_salutations;
    QLineEdit *m_salutation = nullptr;
    QWidget *m_ownAddress = nullptr;
    QList<QLineEdit *> m_ownAddressBoxes;
    QLabel *m_ownAddressClose = nullptr;
    // The text a box had when it got the focus; Escape brings it back.
    QHash<QLineEdit *, QString> m_entered;
    bool m_filling = false;
};

} // namespace kd
