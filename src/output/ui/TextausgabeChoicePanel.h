#pragma once

#include <QObject>

#include <functional>

class QFrame;
class QPushButton;
class QWidget;

namespace kd {

struct AppContext;

// The output window's choice `RTFOeffnenInfoPicture`, shown when a new generation follows a
// loaded text: the newly made text (`Command2`), the text saved before (`Command3`), or taking
// over the shown one. Pressing a choice puts back the save name it belongs to; the choices
// themselves are the window's.
class TextausgabeChoicePanel : public QObject
{
    Q_OBJECT

public:
    struct Host
    {
        QWidget *window = nullptr; // the widgets' parent
        std::function<void(const QString &folder)> setFolder;
        std::function<void(const QString &name)> setName;
        std::function<void()> showNew;   // `Command2`
        std::function<void()> showSaved; // `Command3`
        std::function<void()> takeOver;  // `UebernehmenButton`
        std::function<void()> close;     // `InfoSchliessenButton`
    };

    TextausgabeChoicePanel(AppContext &ctx, Host host);
    ~TextausgabeChoicePanel() override;

    // Hidden until the window shows it.
    QFrame *panel() const { return m_panel; }
    void setNewEnabled(bool enabled);
    void setSavedEnabled(bool enabled);

private:
    // The names a choice belongs to; an empty one leaves its box as it is.
    void putBack(const QString &folder, const QString &name);

    Host m_host;
    QFrame *m_panel = nullptr;
    QPushButton *m_command2 = nullptr;
    QPushButton *m_command3 = nullptr;
};

} // namespace kd
