#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace kd {

struct AppContext;
class IntervalTimer;

// The output window's bottom row `BottomMenuePicture`: the save name and folder, "auch PDF
// erstellen", the save's short progress `ProgressBar`, the generation's progress `ProgressBar1`
// with the key that stops waiting for translations, and the window's keys. The keys call back
// into the window.
class TextausgabeBottomPanel : public QObject
{
    Q_OBJECT

public:
    struct Host
    {
        QWidget *window = nullptr; // the widgets' parent
        std::function<void()> save;
        std::function<void()> spelling;
        std::function<void()> print;
        std::function<void()> ok;
        std::function<void()> close;
        std::function<void()> cancelTranslation;
    };

    TextausgabeBottomPanel(AppContext &ctx, Host host);
    ~TextausgabeBottomPanel() override;

    QFrame *panel() const { return m_panel; }

    QString name() const;
    QString folder() const;
    void setName(const QString &name);
    void setFolder(const QString &folder);
    bool pdf() const;

    // The save's progress runs once through and hides.
    void startProgress();
    void stopProgress();
    // The generation's progress; shown from the first percent on.
    void setProgress(int value);
    void hideProgress();
    // While an English document waits for its translations.
    void showTranslationWait(bool waiting);

private:
    Host m_host;
    QFrame *m_panel = nullptr;
    QLineEdit *m_nameBox = nullptr;
    QLineEdit *m_folderBox = nullptr;
    QCheckBox *m_pdfCheck = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QProgressBar *m_progressBar1 = nullptr;
    QPushButton *m_cancelTranslation = nullptr;
    std::unique_ptr<IntervalTimer> m_progressTimer;
};

} // namespace kd
