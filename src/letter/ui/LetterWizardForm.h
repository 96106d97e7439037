#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace kd {

// The letter wizard's entry controls as its pages build them: each named and captioned, the
// window watching its events, and each text box and option bound to the record field it shows.
// The pages build through it; the window fills and answers through the bindings.
class LetterWizardForm : public QObject
{
    Q_OBJECT

public:
    // A text box and the record field it shows (by data-file tag).
    struct TextBinding
    {
        QString tag;
        bool readOnly = false;
    };
    // An option or check box and the value it stands for in a field.
    struct OptionBinding
    {
        QString tag;
        QString value;
    };
    // What the window does on the user's answers.
    struct Answers
    {
        std::function<void(QLineEdit *)> textEdited;
        std::function<void(QAbstractButton *)> optionChosen;
        std::function<void(int bar, int key)> variantChosen;
    };

    LetterWizardForm(QWidget &window, Answers answers);

    QLineEdit *box(QWidget *parent, const QString &name, const QString &tag = {}, bool readOnly = false);
    // An option of `group`, or a check box without one.
    QAbstractButton *choice(QWidget *parent, const QString &name, const QString &tag = {}, const QString &value = {},
                            QButtonGroup *group = nullptr);
    QLabel *caption(QWidget *parent, const QString &name);
    QGroupBox *frame(QWidget *parent, const QString &name);
    // A bar of variants: the name of the part of the letter it words, and its buttons.
    struct VariantBar
    {
        QLabel *label = nullptr;
        QWidget *buttons = nullptr;
        // The style buttons, key 1 first.
        QList<QToolButton *> keys;

        void setVisible(bool visible) const;
    };
    // The bar of variants `bar` in row `row`, under the name of the part of the letter it words.
    VariantBar variantBar(QWidget *page, QGridLayout *grid, int row, int bar);
    // The window handles the control's events (labels acting on a click, the drag).
    void watch(QObject *control);
    // A box the user is not writing in shows the beginning of its text (the opening sentences
    // are longer than their boxes), not the end where setting it from code left the cursor.
    static void beginningShown(QLineEdit *box);

    const QHash<QLineEdit *, TextBinding> &texts() const { return m_texts; }
    const QHash<QAbstractButton *, OptionBinding> &options() const { return m_options; }
    // The bars of variants by their number.
    const QHash<int, VariantBar> &variantBars() const { return m_variantBars; }
    QWidget &window() const { return m_window; }

private:
    QWidget &m_window;
    Answers m_answers;
    QHash<QLineEdit *, TextBinding> m_texts;
    QHash<QAbstractButton *, OptionBinding> m_options;
    QHash<int, VariantBar> m_variantBars;
};

} // namespace kd
