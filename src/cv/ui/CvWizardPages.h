#pragma once

#include <QObject>

#include <functional>

class QFrame;
class QWidget;

namespace kd {

class CvWizardBoxes;
class SlotBar;

// The CV wizard's welcome panel `AssiWillkommenPicture` and its entry pages `AssiGrunddaten` to
// `AssiFreizeit`, built hidden as the window's children: the window places and shows them. The
// slot pages' bars go to the boxes; the study bar `Coolbar1` chooses between the two studies'
// panels here. `pointerWatch` sees the pointer over the pages and the welcome panel.
class CvWizardPages : public QObject
{
    Q_OBJECT

public:
    // `start`: the welcome panel's "Weiter".
    CvWizardPages(QWidget &window, CvWizardBoxes &boxes, QObject &pointerWatch, std::function<void()> start);

    SlotBar *studyBar() const { return m_studyBar; }
    // The study shown, 1 or 2.
    int currentStudy() const { return m_AktuellesStudiumNr; }

private:
    QFrame *page(const QString &name);
    QWidget *widget(const QString &name) const;
    void show(const QString &name, bool visible);
    void buildWelcome();
    void buildPages();
    void studyChosen(const QString &key);

    QWidget &m_window;
    CvWizardBoxes &m_boxes;
    QObject &m_pointerWatch;
    std::function<void()> m_start;
    SlotBar *m_studyBar = nullptr;
    int m_AktuellesStudiumNr = 1;
};

} // namespace kd
