#pragma once

#include "letter/ui/LetterStepPage.h"

#include <array>

class QLabel;

namespace kd {

class WrappingTabBar;

// The letter wizard's step `AssiKenntnisse`: four other kinds of knowledge, one tab each, with
// the captions under each tab's box and the low labels that move between the tabs. A tab is
// ticked while its box holds an answer.
class KnowledgePage : public LetterStepPage
{
    Q_OBJECT

public:
    KnowledgePage(QWidget &window, AppContext &ctx, LetterWizardForm &form);

    WrappingTabBar *tabs() const { return m_tabs; }

    bool textEdited(QLineEdit *box) override;
    std::optional<bool> keyPress(QLineEdit *box, QKeyEvent *event) override;
    void focusIn(QLineEdit *box) override;
    // The ticks of the tabs answered, the first tab shown.
    void fill() override;
    void applyEnglishCaptions() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The box's number 1 to 4, 0 for none of the page's boxes.
    int boxNumber(const QLineEdit *box) const;

    WrappingTabBar *m_tabs = nullptr;
    std::array<QLineEdit *, 4> m_boxes{};
    QLabel *m_back = nullptr;
    QLabel *m_next = nullptr;
};

} // namespace kd
