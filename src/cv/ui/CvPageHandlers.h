#pragma once

#include "cv/CvEntryBoxes.h"
#include "record/Prompt.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QLineEdit;

namespace kd {

struct AppContext;
class CvWizardBoxes;
class LebenAssi;

// What the CV wizard's pages of personal data, school, studies, apprenticeships and internships,
// further training, service and hobbies do beyond the shared box rules: flags, slot bars, option
// logic, the checks on leaving a box. The wizard calls in at its box events; the options and
// next-slot buttons are connected here.
class CvPageHandlers : public QObject
{
    Q_OBJECT

public:
    CvPageHandlers(LebenAssi &wizard, CvWizardBoxes &boxes, AppContext &ctx);

    // Connects the pages' options and buttons; once the window is built.
    void attach();

    // Boxes that take their field only when they are left.
    static bool storedOnLeaving(const QLineEdit *box);
    // After a typed change was stored.
    void changed(QLineEdit *box);
    // After the wizard refilled a box from the record: what the page shows follows, the record
    // is not written.
    void filled(QLineEdit *box);
    void keyReleased(QLineEdit *box);
    void focusIn(QLineEdit *box);
    void focusOut(QLineEdit *box);
    // After a slot page's boxes show slot n.
    void slotChosen(CvEntryBoxes::Slot slot, int n);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Bewerbungsdaten &record() const;
    QString name(const QLineEdit *box) const;
    void show(const QString &control, bool visible);
    bool pageShown(const QString &page) const;
    QAbstractButton *option(const QString &name) const;
    // A click on an option, by mouse or keyboard; `byMouse` when the mouse chose it.
    void onClick(const QString &name, std::function<void(bool byMouse)> handler);
    void tick(int step, bool done);
    void captionRule();
    void pageNotes();
    void previewAt(const QString &anchor);

    void updateBar(CvEntryBoxes::Slot slot, int n);
    void nextSlot(CvEntryBoxes::Slot slot, const QString &button);
    void showSchoolQualification(bool yes);

    void plausibilityCheck();
    void birthDateLeft();
    void firstNameLeft();
    void tellAfterTheClick(const Prompt &prompt);
    void streetLeft();
    void mailLeft();
    void maritalStatus(int option, bool byMouse);
    void schoolQualification(bool yes, bool byMouse);
    void studyDegree(int n, bool yes, bool byMouse);
    void trainingCompletion(bool byMouse);
    void serviceOption(int option, bool byMouse);
    void applyServiceDisplay();

    LebenAssi &m_wizard;
    CvWizardBoxes &m_boxes;
    AppContext &m_ctx;
    // The option a mouse button went down on: its click previews, a keyboard choice does not.
    QPointer<QObject> m_mouseDownOn;
};

} // namespace kd
