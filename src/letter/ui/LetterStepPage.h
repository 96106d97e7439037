#pragma once

#include "letter/ui/LetterWizardForm.h"

#include <QFrame>

#include <optional>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;

namespace kd {

struct AppContext;
struct Bewerbungsdaten;

// A step of the letter wizard as a page of its own: it holds its controls, keeps the rules an
// answer on it follows beyond storing its record field, and says by signals what changed. The
// window fills the bound controls, keeps the boxes' common keys and highlight, and asks the page
// that holds a control for its rules first.
class LetterStepPage : public QFrame
{
    Q_OBJECT

public:
    // A page `name` of `window`, hidden until its step shows it.
    LetterStepPage(QWidget &window, const QString &name, AppContext &ctx, LetterWizardForm &form);

    // The step page that holds `control`, or null.
    static LetterStepPage *holding(QObject *control);

    // The step's rules: each returns whether it handled the answer or the key.
    virtual bool optionChosen(QAbstractButton *option);
    virtual bool textEdited(QLineEdit *box);
    virtual std::optional<bool> keyPress(QLineEdit *box, QKeyEvent *event);
    virtual void focusIn(QLineEdit *box);
    virtual void focusOut(QLineEdit *box);
    // What the page shows from the record beyond its bound controls; after the window's fill.
    virtual void fill();
    // The frames that follow the answers shown.
    virtual void applyDependents();
    // The captions the page words itself, in English.
    virtual void applyEnglishCaptions();

Q_SIGNALS:
    // An answer changed the record; the preview shows the letter at `anchor` (or `word`).
    void answered(const QString &anchor, const QString &word = QString());
    // An answer changed what the wizard's frames show.
    void dependentsChanged();
    // The user entered data of the application (the main window's caption no longer says none).
    void dataEntered();

protected:
    Bewerbungsdaten &record() const;
    QString field(const QString &tag) const;
    void setField(const QString &tag, const QString &value);
    // The box shows `text` from code: no answer of the user.
    static void showText(QLineEdit *box, const QString &text);
    // The tick of a tab whose answers are given.
    QIcon tick() const;
    // The focus goes to `control` when the window and the control show.
    void focusShown(QWidget *control) const;
    static void setChecked(QAbstractButton *option, bool on);
    // The value the option stands for in its field.
    QString valueOf(QAbstractButton *option) const;
    // The caption of the page's control `name`, as the program's controls keep it.
    void setCaption(const QString &name, const QString &text);
    // A bar of variants in sight; never in the pupils' version.
    void showBar(const LetterWizardForm::VariantBar &bar, bool visible) const;
    bool english() const;

    AppContext &m_ctx;
    LetterWizardForm &m_form;
};

} // namespace kd
