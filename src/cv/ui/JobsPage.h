#pragma once

#include "cv/JobsGridModel.h"
#include "cv/ui/CvSlotStepPages.h"

#include <QRect>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kd {

class JobsGrid;

// The jobs step `AssiBeruf` of the CV wizard: up to twenty jobs with the employer, town and
// dates, the key-point frame with its caption, the gap period questions, and the jobs grid
// with its way back into the slots.
class JobsPage : public SlotStepPage
{
    Q_OBJECT

public:
    JobsPage(QWidget &window, AppContext &ctx, QObject &pointerWatch);
    ~JobsPage() override;

    // The window's parts the grid view rearranges: the header, the preview's caption and frame.
    // Builds the grid view; once the window is built.
    void attach(QWidget *header, QWidget *previewCaption, QWidget *previewFrame);

    void fill() override;
    bool keyReleasePreviewed(QLineEdit *box) override;
    void focusIn(QLineEdit *box) override;
    // After the main window's step switch showed the step's page.
    void stepShown(int step);
    // The wizard closes: rows of a grid still shown go back into the slots.
    void closing();
    // The order hint shows while there is no job yet.
    void orderHintFollows();

    // The grid's input not yet stored, as a box's typing before it is left: the text of the
    // cell being typed into, and rows deleted or sorted in the grid shown, not yet back in the
    // slots.
    bool gridPending() const;
    // Writes it into the record (the cell's editor stays open); true when that changed it.
    bool commitGrid();
    // Puts it into `into` instead; the program's record and the grid stay as they are.
    void gridInto(Bewerbungsdaten &into) const;

    JobsGridModel &model() { return m_model; }

protected:
    void changed(QLineEdit *box) override;
    void slotShown(int n) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Gap { SeekingYes, SeekingNo, LeaveYes, LeaveNo };

    void ask(const QString &text);
    void connectControls();
    void buildGridView();
    void refreshSlotButton(int n);
    void setKeyPointsTitle(int n);
    void SchwerpunktCommandCaptionSub();
    void keyPointsOpened();
    void showMorePoints(int point);
    void showGapDates(bool visible);
    void showSeekingQuestion(bool visible);
    void showLeaveQuestion(bool visible);
    void showKeyPointControls(bool visible);
    void showGridButtons(bool visible);
    void gapOptionClicked(Gap option, bool focus = true);
    void gapOptionReleased(Gap option);
    void keyPointChanged(QLineEdit *box, int point);

    void openGridView();
    void cellClicked(int row);
    // The frame's key-point boxes follow the cells of the rows given that stand for the job it shows.
    void showKeyPointsOfRows(int firstRow, int lastRow, int firstColumn, int lastColumn);
    void addRow();
    void deleteRow();
    void sortRows();
    void returnToSingleView(bool byUser);

    QLineEdit *m_employer = nullptr;
    QLineEdit *m_workplace = nullptr;
    QLineEdit *m_title = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_until = nullptr;
    QLabel *m_orderHint = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_keyPointsButton = nullptr;
    QGroupBox *m_keyPoints = nullptr;
    std::array<QLabel *, 3> m_pointLabels{};
    std::array<QLineEdit *, 3> m_points{};
    QPushButton *m_morePoints2 = nullptr;
    QPushButton *m_morePoints3 = nullptr;
    QPushButton *m_endPoints = nullptr;
    QLabel *m_pointsNote = nullptr;
    QLabel *m_seekingLabel = nullptr;
    QRadioButton *m_seekingYes = nullptr;
    QRadioButton *m_seekingNo = nullptr;
    QLabel *m_leaveLabel = nullptr;
    QRadioButton *m_leaveYes = nullptr;
    QRadioButton *m_leaveNo = nullptr;
    QLabel *m_gapFromLabel = nullptr;
    QLineEdit *m_gapFrom = nullptr;
    QLabel *m_gapUntilLabel = nullptr;
    QLineEdit *m_gapUntil = nullptr;

    // The grid view and the window's parts it moves.
    QPushButton *m_listView = nullptr;
    QPushButton *m_singleView = nullptr;
    QPushButton *m_addRow = nullptr;
    QPushButton *m_deleteRows = nullptr;
    QPushButton *m_sort = nullptr;
    QLabel *m_gridHint = nullptr;
    QWidget *m_header = nullptr;
    QWidget *m_previewCaption = nullptr;
    QWidget *m_previewFrame = nullptr;

    JobsGridModel m_model;
    JobsGrid *m_grid = nullptr;
    // The job whose gap answers the page shows.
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
