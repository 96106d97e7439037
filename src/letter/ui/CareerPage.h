#pragma once

#include "letter/ui/LetterStepPage.h"

#include <QHash>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;

namespace kd {

class WrappingTabBar;

// The letter wizard's step `AssiWerdegang`: the career entries of the CV to rate as important
// or not, one tab a kind (internships, studies, training, jobs, the description of the last
// job, further training), the keys of the main window's career bar, and the covers over the
// tabs a pupil does not rate. A rating ticks its tab and marks the main window's career bar.
class CareerPage : public LetterStepPage
{
    Q_OBJECT

public:
    // `jobOffset`: how many slots above the record's slots 1 to 10 the shown jobs lie.
    CareerPage(QWidget &window, AppContext &ctx, LetterWizardForm &form, std::function<int()> jobOffset);

    WrappingTabBar *tabs() const { return m_tabs; }
    // The covers over the tabs a pupil does not rate.
    void coverForPupils();

    bool optionChosen(QAbstractButton *option) override;
    bool textEdited(QLineEdit *box) override;
    std::optional<bool> keyPress(QLineEdit *box, QKeyEvent *event) override;
    void focusIn(QLineEdit *box) override;
    void focusOut(QLineEdit *box) override;
    // The CV's entries in their slots, the ticks of the kinds rated, the training tab shown.
    void fill() override;
    void applyEnglishCaptions() override;

Q_SIGNALS:
    // A click on an entry of the CV, which only the CV wizard changes.
    void cvEntryPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A rating option: the kind's stem ("WerdegangTaetigkeit"), its slot, and its answer.
    struct Rating
    {
        QString stem;
        int slot = 0;
        bool important = false;
    };
    // The boxes and options of one kind's slots.
    struct Slots
    {
        QList<QLineEdit *> boxes;
        QList<QAbstractButton *> important;
        QList<QAbstractButton *> unimportant;
    };

    QGroupBox *ratings(QWidget *parent, const char16_t *frame, int count, const char16_t *boxStem,
                       const char16_t *important, const char16_t *unimportant, const char16_t *ratingStem,
                       Slots &slots);
    void tabChanged(int tab);
    void keyPressed(int tab);
    void rated(QAbstractButton *option, const Rating &rating);
    // The main window's career bar: the button of `key` as rated or not.
    void markCareerBar(const QString &key, bool rated);
    void fillSlots(const Slots &slots, const std::function<QString(int)> &entry);

    std::function<int()> m_jobOffset;
    WrappingTabBar *m_tabs = nullptr;
    // The frames of the tabs in order; the description's tab shows `m_noDescription` without a job.
    std::array<QWidget *, 6> m_frames{};
    QWidget *m_noDescription = nullptr;
    QLabel *m_toJobs = nullptr;
    std::array<QWidget *, 4> m_pupilCovers{};
    Slots m_internships;
    Slots m_studies;
    Slots m_training;
    Slots m_jobs;
    Slots m_further;
    QLineEdit *m_task = nullptr;
    QLineEdit *m_area = nullptr;
    QLineEdit *m_field = nullptr;
    QHash<QAbstractButton *, Rating> m_ratings;
};

} // namespace kd
