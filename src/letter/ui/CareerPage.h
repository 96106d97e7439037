#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace kd {

struct AppContext;
class LetterWizardForm;
class WrappingTabBar;

// The letter wizard's step `AssiWerdegang`: the career entries of the CV to rate as important
// or not, one tab a kind (internships, studies, training, jobs, the description of the last
// job, further training), the keys of the main window's career bar, and the covers over the
// tabs a pupil does not rate.
class CareerPage : public QObject
{
    Q_OBJECT

public:
    // `jobOffset`: how many slots above the record's slots 1 to 10 the shown jobs lie.
    CareerPage(QWidget &window, AppContext &ctx, LetterWizardForm &form, std::function<int()> jobOffset);

    WrappingTabBar *tabs() const { return m_tabs; }
    // Shows the frame of tab `tab`; the description's tab names the job it describes.
    void tabChanged(int tab);

private:
    void keyPressed(const QString &key);
    void show(const QString &name, bool visible);

    QWidget &m_window;
    AppContext &m_ctx;
    LetterWizardForm &m_form;
    std::function<int()> m_jobOffset;
    WrappingTabBar *m_tabs = nullptr;
};

} // namespace kd
