#pragma once

#include "cv/CvEntryBoxes.h"

#include <QFrame>
#include <QHash>
#include <QList>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kd {

struct AppContext;

// A step of the CV wizard as a page of its own: it holds typed pointers to its controls, reads
// its part of the record into them and writes every typed change back in one place, keeps the
// rules an answer on it follows beyond storing its field, and says by signals what changed.
// The window keeps the boxes' shared keys, focus, highlight and hover, and asks the page that
// holds a box for the box's field and rules.
class CvStepPage : public QFrame
{
    Q_OBJECT

public:
    // A page `name` of `window`, hidden until its step shows it; `pointerWatch` sees the pointer over it.
    CvStepPage(QWidget &window, const QString &name, AppContext &ctx, QObject &pointerWatch);

    // The step page that holds `control`, or null.
    static CvStepPage *holding(QObject *control);

    // The boxes bound to record fields, in the order the page shows them.
    const QList<QLineEdit *> &boxes() const { return m_boxes; }
    const CvEntryBoxes::BoxRule *ruleOf(const QLineEdit *box) const { return m_rules.value(box); }
    // The record field the box shows now (the current entry's on a slot page); null for none.
    QString Bewerbungsdaten::*fieldOf(const QLineEdit *box) const;
    QString anchorOf(const QLineEdit *box) const;
    // Boxes that take their field only when they are left.
    virtual bool storedOnLeaving(const QLineEdit *box) const;
    // The other box of a counted pair, or null.
    virtual QLineEdit *partnerOf(const QLineEdit *box) const;

    // The box shows `text`; the record is not written.
    void showText(QLineEdit *box, const QString &text);
    // Every bound box shows its field.
    void fillBoxes();
    // What the page shows from the record beyond its boxes; after every page's fillBoxes().
    virtual void fill();

    // The box events the window's shared box rules pass on. A key release the page previewed
    // itself returns true; the shared preview and keyReleased() do not follow.
    virtual bool keyReleasePreviewed(QLineEdit *box);
    virtual void keyReleased(QLineEdit *box);
    virtual void focusIn(QLineEdit *box);
    // The box was left: one that stores only when left stores now, then the page's rules.
    void left(QLineEdit *box);

    // The user's own edits on the page say so by dataEntered() from now on; the boxes filled
    // from the record and the options set from code do not.
    void reportUserEdits();

Q_SIGNALS:
    // An answer changed the record; the preview shows the CV at `anchor` (or `word`).
    void answered(const QString &anchor, const QString &word = QString());
    // The user changed a box, an option or a list of the page.
    void dataEntered();
    // The notes below the pages show (unless the welcome panel does).
    void notesAsked();
    // The box highlight follows the focus.
    void highlightAsked();

protected:
    // After a typed change was stored.
    virtual void changed(QLineEdit *box);
    // After a box's text changed, by the user or from the record.
    virtual void filled(QLineEdit *box);
    virtual void focusOut(QLineEdit *box);
    // A left mouse button went down on an option connected by onClick().
    virtual void optionPressed(QAbstractButton *option);
    // The slot a box of `rule` shows, and whether the training page takes internships.
    virtual int slotOf(const CvEntryBoxes::BoxRule &rule) const;
    virtual bool internship() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

    Bewerbungsdaten &record() const;
    // The step's done mark in the main window's step panel.
    void tick(int step, bool done);
    // The main window's caption no longer says that no data is loaded.
    void captionRule();
    // The page is on the screen.
    bool pageShown() const;
    // The focus goes to `control` when it shows.
    static void focusShown(QWidget *control);
    // A click on an option, by mouse or keyboard; `byMouse` when the mouse chose it.
    void onClick(QAbstractButton *option, std::function<void(bool byMouse)> handler);
    // Binds a box to the record field of its rule, when it has one.
    void bind(QLineEdit *box);

    // Rows of label and control on the page or one of its panels; the boxes are bound.
    class Rows
    {
    public:
        Rows(CvStepPage &page, QWidget *parent);
        QLabel *label(const QString &name, const QString &text);
        // A box with its label; no label for an empty `labelName`. `label` receives it.
        QLineEdit *box(const QString &labelName, const QString &labelText, const QString &boxName, QLabel **label = nullptr);
        QList<QRadioButton *> options(const QString &labelName, const QString &labelText,
                                      const QList<QPair<QString, QString>> &items, QLabel **label = nullptr);
        // The items of a pair of options "ja" and "nein".
        static QList<QPair<QString, QString>> yesNo(const QString &yes, const QString &no);
        QLabel *note(const QString &name, const QString &text);
        QPushButton *button(const QString &name, const QString &text);
        void widget(QWidget *w);
        void finish();

    private:
        void addRow(QWidget *label, QWidget *control);

        CvStepPage &m_page;
        QWidget *m_parent;
        QGridLayout *m_grid;
        int m_row = 0;
    };

    AppContext &m_ctx;

private:
    void boxChanged(QLineEdit *box);

    QList<QLineEdit *> m_boxes;
    QHash<const QLineEdit *, const CvEntryBoxes::BoxRule *> m_rules;
    // The option a mouse button went down on: its click previews, a keyboard choice does not.
    QPointer<QObject> m_mouseDownOn;
    QList<QAbstractButton *> m_clickOptions;
    bool m_filling = false;
};

} // namespace kd
