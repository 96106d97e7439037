#pragma once

#include "cv/JobsGridModel.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kd {

struct AppContext;
class JobsGrid;
class SlotBar;

// The jobs page `AssiBeruf` of the CV wizard beyond the shared box behaviour: the slot bar's
// rule, the employer, town and to-date boxes, the key-point frame with its caption, the gap
// period questions, and the jobs grid with its way back into the slots. The wizard calls in
// at the named moments; the page works on the wizard's controls by their names.
class JobsPage : public QObject
{
    Q_OBJECT

public:
    using Preview = std::function<void(const QString &anchor, const QString &word)>;

    JobsPage(QWidget &window, AppContext &ctx, SlotBar &bar, Preview preview);
    ~JobsPage() override;

    // After the boxes show slot n (a click on the bar or a press from code).
    void slotSelected(int n);
    // After a job box stored its text.
    void boxChanged(QLineEdit *box);
    // A key release in a job box; true when the page made the preview itself.
    bool boxKeyRelease(QLineEdit *box);
    void boxFocusIn(QLineEdit *box);
    // After the main window's step switch showed the step's page.
    void stepShown(int step);
    // The wizard closes: rows of a grid still shown go back into the slots.
    void closing();

    // Rows deleted or sorted in the grid shown, not yet back in the slots: input not yet
    // stored, as a box's typing before it is left.
    bool rowsPending() const;
    // Writes them back into the slots; true when that changed the record.
    bool commitRows();
    // Puts them into `record` instead; the program's record and the grid stay as they are.
    void rowsInto(Bewerbungsdaten &record) const;

    JobsGridModel &model() { return m_model; }
    bool gridShown() const { return m_gridShown; }
    int currentSlot() const { return m_current; }

private:
    QWidget *widget(const QString &name) const;
    QLineEdit *box(const QString &name) const;
    void show(const QString &name, bool visible);
    void ask(const QString &text);

    void buildGridView();
    void refreshSlotButton(int n);
    void refreshSlotButtons();
    void setKeyPointsTitle(int n);
    void SchwerpunktCommandCaptionSub();
    void keyPointsOpened();
    void gapOptionClicked(const QString &option, bool focus = true);
    void gapOptionReleased(const QString &option);
    void nextSlot();
    void keyPointChanged(QLineEdit *box, int point);

    void openGridView();
    void cellClicked(int row);
    void addRow();
    void deleteRow();
    void sortRows();
    void returnToSingleView(bool byUser);

    bool eventFilter(QObject *watched, QEvent *event) override;

    QWidget &m_window;
    AppContext &m_ctx;
    SlotBar &m_bar;
    Preview m_preview;
    JobsGridModel m_model;
    JobsGrid *m_grid = nullptr;
    QGroupBox *m_keyPoints = nullptr;
    int m_current = 1;
    bool m_gridShown = false;
    bool m_rowsFilled = false; // the rows came from the slots in this window's life
    // The single view's places, given back on return.
    QRect m_pageGeometry;
    QRect m_previewGeometry;
    QRect m_headerGeometry;
    int m_keyPointsRow = -1;
    QString m_keyPointsTitle;
};

} // namespace kd
