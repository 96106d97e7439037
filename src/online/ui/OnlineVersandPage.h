#pragma once

#include <QWidget>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace kd {

// The online application's sending page `VersandPage`, for the test send and the real one:
// the send status with its progress, and the panel of the send chosen with its button. The
// window runs the send and tells the page what to show.
class OnlineVersandPage : public QWidget
{
    Q_OBJECT

public:
    explicit OnlineVersandPage(QWidget *parent);

    // The panel of the test send, or of the real one, ready to send.
    void showTest();
    void showSend();
    // A send started: the status shows with its cancel button, a test send's buttons wait for
    // its end.
    void started(bool test);
    // A send ended without success: the status goes, the buttons work again.
    void stopped();
    // A send ended: nothing is left to cancel; the test panel's note shows again.
    void ended();
    // All data of the send are out: its cancel only ends the wait for the server's answer.
    void awaitingAnswer();
    // The status goes, its progress and text cleared.
    void hideStatus(bool cleared = false);

    void setTitle(const QString &text);
    void setStatus(const QString &text);
    void setProgress(int percent);
    // "Lesebestätigung vom Arbeitgeber anfordern" is ticked.
    bool readReceipt() const;

Q_SIGNALS:
    void sendClicked();
    void testClicked();
    void cancelClicked();

private:
    QLabel *m_title = nullptr;
    QGroupBox *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_statusText = nullptr;
    QPushButton *m_cancel = nullptr;
    QFrame *m_sendPanel = nullptr;
    QLabel *m_sendNotice = nullptr;
    QLabel *m_copyNotice = nullptr;
    QCheckBox *m_receipt = nullptr;
    QPushButton *m_send = nullptr;
    QFrame *m_testPanel = nullptr;
    QLabel *m_ownNotice = nullptr;
    QPushButton *m_test = nullptr;
};

} // namespace kd
