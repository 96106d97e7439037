#pragma once

#include <QObject>

class QWidget;

namespace kd {

class LetterWizardForm;
class WrappingTabBar;

// The letter wizard's step `AssiKenntnisse`: four other kinds of knowledge, one tab each, with
// the captions under each tab's box and the low labels that move between the tabs.
class KnowledgePage : public QObject
{
    Q_OBJECT

public:
    KnowledgePage(QWidget &window, LetterWizardForm &form);

    WrappingTabBar *tabs() const { return m_tabs; }
    // The tabs got the focus: it goes on to the box they show.
    void tabsFocused();
    // A press on `name`: true when it was one of the labels moving between the tabs.
    bool movePressed(const QString &name);

private:
    QWidget &m_window;
    LetterWizardForm &m_form;
    WrappingTabBar *m_tabs = nullptr;
};

} // namespace kd
