#pragma once

#include "cv/ui/CvStepPage.h"

class QPushButton;

namespace kd {

class SlotBar;

// A step with several entries of one kind (schools, apprenticeships or internships, jobs,
// further training): the slot bar's numbered buttons choose the entry the page's boxes show.
class SlotStepPage : public CvStepPage
{
    Q_OBJECT

public:
    SlotStepPage(QWidget &window, const QString &name, AppContext &ctx, QObject &pointerWatch, CvEntryBoxes::Slot slot);

    CvEntryBoxes::Slot slot() const { return m_slot; }
    SlotBar *bar() const { return m_bar; }
    // The entry shown, from 1.
    int currentSlot() const { return m_current; }
    // The bar's colours and reachable buttons from the record's filled flags; entry 1 is chosen.
    void prepareBar();
    // The boxes show entry n; nothing is written back.
    void selectSlot(int n);

Q_SIGNALS:
    // The page shows another entry.
    void slotChosen(int n);

protected:
    // The bar `name` of `count` buttons; `flag` and `otherFlag` are the tags of an entry's
    // filled flags, "#" the entry's number.
    SlotBar *makeBar(const QString &name, int count, const QString &flag, const QString &otherFlag = {});
    int slotOf(const CvEntryBoxes::BoxRule &rule) const override;
    // After the boxes show entry n, before the focus goes to the first box.
    virtual void slotFilled(int n);
    // After the focus went to the first box.
    virtual void slotShown(int n);
    // Entry n's button shows whether it is filled and opens the next.
    void colourSlot(int n, bool filled);
    // The button `next` chooses the entry after the one shown and hides.
    void nextSlot(QPushButton *next);

private:
    CvEntryBoxes::Slot m_slot;
    SlotBar *m_bar = nullptr;
    int m_current = 1;
    int m_count = 0;
    QString m_flag;
    QString m_otherFlag;
};

// Step 2 `AssiSchulbildung`: up to eight schools.
class SchoolPage : public SlotStepPage
{
    Q_OBJECT

public:
    SchoolPage(QWidget &window, AppContext &ctx, QObject &pointerWatch);

    void keyReleased(QLineEdit *box) override;

protected:
    void changed(QLineEdit *box) override;
    void filled(QLineEdit *box) override;
    void focusOut(QLineEdit *box) override;
    void slotShown(int n) override;

private:
    void qualification(bool yes, bool byMouse);
    void showQualification(bool yes);

    QLineEdit *m_school = nullptr;
    QLineEdit *m_place = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_until = nullptr;
    QRadioButton *m_qualified = nullptr;
    QRadioButton *m_notQualified = nullptr;
    QLabel *m_designationLabel = nullptr;
    QLineEdit *m_designation = nullptr;
    QPushButton *m_next = nullptr;
    QLabel *m_orderHint = nullptr;
};

// Steps 4 and 7 `AssiAusbildung`: up to four apprenticeships, or internships in the pupils'
// version and on step 7.
class TrainingPage : public SlotStepPage
{
    Q_OBJECT

public:
    TrainingPage(QWidget &window, AppContext &ctx, QObject &pointerWatch);

    void fill() override;
    void keyReleased(QLineEdit *box) override;
    // Step 4: the apprenticeships, or in the pupils' version the internships with the captions
    // of applyPupilLayout().
    void showApprenticeships(bool english, bool pupil);
    // Step 7: the internships.
    void showInternships(bool english);
    void applyPupilLayout(bool pupil);

protected:
    bool internship() const override;
    void changed(QLineEdit *box) override;
    void filled(QLineEdit *box) override;
    void optionPressed(QAbstractButton *option) override;
    void slotFilled(int n) override;

private:
    void showCompletion(int n);
    void completion(bool byMouse);

    QLabel *m_kindLabel = nullptr;
    QLineEdit *m_kind = nullptr;
    QLabel *m_placeLabel = nullptr;
    QLineEdit *m_place = nullptr;
    QLabel *m_townLabel = nullptr;
    QLabel *m_barLabel = nullptr;
    QLineEdit *m_town = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_until = nullptr;
    QFrame *m_completionFrame = nullptr;
    QLabel *m_completionLabel = nullptr;
    QRadioButton *m_completed = nullptr;
    QRadioButton *m_notCompleted = nullptr;
    QPushButton *m_next = nullptr;
    QLabel *m_orderHint = nullptr;
};

// Step 6 `AssiWeiterbildung`: up to ten courses of further training.
class FurtherTrainingPage : public SlotStepPage
{
    Q_OBJECT

public:
    FurtherTrainingPage(QWidget &window, AppContext &ctx, QObject &pointerWatch);

    void keyReleased(QLineEdit *box) override;
    // The pupils' version speaks of courses beside school.
    void applyPupilLayout() const;

protected:
    void changed(QLineEdit *box) override;
    void filled(QLineEdit *box) override;
    void focusOut(QLineEdit *box) override;
    void slotShown(int n) override;

private:
    QLineEdit *m_course = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_until = nullptr;
    QPushButton *m_next = nullptr;
    QLabel *m_orderHint = nullptr;
    QLabel *m_kindNote = nullptr;
};

} // namespace kd
