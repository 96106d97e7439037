#pragma once

#include "cv/ui/CvStepPage.h"
#include "record/Prompt.h"

#include <array>

class QGroupBox;

namespace kd {

class SlotBar;

// The CV wizard's steps without entry slots: basic data, personal data, studies, service and
// hobbies. Each builds its controls, holds them and keeps its own rules.

// Step 0 `AssiGrunddaten`: name, address, contact, age and the job applied for.
class BasicDataPage : public CvStepPage
{
    Q_OBJECT

public:
    BasicDataPage(QWidget &window, AppContext &ctx, QObject &pointerWatch);

    QLineEdit *firstNameBox() const { return m_firstName; }
    QLineEdit *nameBox() const { return m_name; }
    bool storedOnLeaving(const QLineEdit *box) const override;

protected:
    void changed(QLineEdit *box) override;
    void focusOut(QLineEdit *box) override;

private:
    void firstNameLeft();
    void tellAfterTheClick(const Prompt &prompt);
    void streetLeft();
    void mailLeft();

    QLineEdit *m_firstName = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_street = nullptr;
    QLineEdit *m_postcode = nullptr;
    QLineEdit *m_town = nullptr;
    QLineEdit *m_phone = nullptr;
    QLineEdit *m_mobile = nullptr;
    QLineEdit *m_mail = nullptr;
    QLineEdit *m_age = nullptr;
    QLineEdit *m_job = nullptr;
};

// Step 1 `AssiPersoenlicheDaten`: birth, nationality, marital status, children, and for pupils
// their parents' jobs.
class PersonalDetailsPage : public CvStepPage
{
    Q_OBJECT

public:
    PersonalDetailsPage(QWidget &window, AppContext &ctx, QObject &pointerWatch);

    void fill() override;
    void focusIn(QLineEdit *box) override;
    // The parents' jobs show in the pupils' version.
    void showParents(bool visible);

Q_SIGNALS:
    // The user wants to go back and complete the basic data.
    void backAsked();

protected:
    void changed(QLineEdit *box) override;
    void focusOut(QLineEdit *box) override;

private:
    void plausibilityCheck();
    void maritalStatus(int option, bool byMouse);

    QLineEdit *m_birthDate = nullptr;
    QLineEdit *m_birthPlace = nullptr;
    QLineEdit *m_nationality = nullptr;
    QList<QRadioButton *> m_maritalStatus;
    QLineEdit *m_children = nullptr;
    std::array<QLabel *, 2> m_parentLabels{};
    std::array<QLineEdit *, 2> m_parentBoxes{};
};

// Step 3 `AssiStudium`: two studies in one place, chosen by the bar `Coolbar1`.
class StudiesPage : public CvStepPage
{
    Q_OBJECT

public:
    StudiesPage(QWidget &window, AppContext &ctx, QObject &pointerWatch);

    void fill() override;
    QLineEdit *partnerOf(const QLineEdit *box) const override;
    // The first study shows.
    void showFirst();
    // The study shown, 1 or 2.
    int currentStudy() const { return m_current; }
    // The hint to enter the studies in order.
    void showOrderHint(bool visible);

protected:
    void changed(QLineEdit *box) override;
    void focusOut(QLineEdit *box) override;

private:
    struct Study
    {
        QFrame *panel = nullptr;
        QLineEdit *uni = nullptr;
        QLineEdit *subject = nullptr;
        QLineEdit *place = nullptr;
        QLineEdit *from = nullptr;
        QLineEdit *until = nullptr;
        QRadioButton *degreeYes = nullptr;
        QRadioButton *degreeNo = nullptr;
        QLabel *degreeLabel = nullptr;
        QLineEdit *degree = nullptr;
    };
    void studyChosen(const QString &key);
    void studyDegree(int n, bool yes, bool byMouse);
    void showDegree(const Study &study, bool visible);

    SlotBar *m_bar = nullptr;
    std::array<Study, 2> m_studies;
    QLabel *m_orderHint = nullptr;
    int m_current = 1;
};

// Step 8 `AssiWehrdienst`: military or civilian service.
class ServiceDutyPage : public CvStepPage
{
    Q_OBJECT

public:
    ServiceDutyPage(QWidget &window, AppContext &ctx, QObject &pointerWatch);

    void fill() override;

protected:
    void focusOut(QLineEdit *box) override;

private:
    void serviceOption(int option, bool byMouse);
    // The frames and dates follow the answers stored.
    void applyDisplay();
    void showPeriod(bool visible);

    QRadioButton *m_military = nullptr;
    QRadioButton *m_civil = nullptr;
    QRadioButton *m_none = nullptr;
    QRadioButton *m_armedForces = nullptr;
    QRadioButton *m_otherOrganisation = nullptr;
    QGroupBox *m_militaryFrame = nullptr;
    QGroupBox *m_civilFrame = nullptr;
    QLineEdit *m_organisation = nullptr;
    QLineEdit *m_civilOrganisation = nullptr;
    QLabel *m_fromLabel = nullptr;
    QLineEdit *m_from = nullptr;
    QLabel *m_untilLabel = nullptr;
    QLineEdit *m_until = nullptr;
};

// Step 9 `AssiFreizeit`: hobbies and other interests.
class HobbiesPage : public CvStepPage
{
    Q_OBJECT

public:
    HobbiesPage(QWidget &window, AppContext &ctx, QObject &pointerWatch);

    // The pupils' version shows the frame.
    void showPupilFrame() const;

protected:
    void changed(QLineEdit *box) override;

private:
    QGroupBox *m_frame = nullptr;
};

} // namespace kd
