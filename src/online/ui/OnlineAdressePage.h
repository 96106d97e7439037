#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class QLineEdit;

namespace kd {

struct AppContext;
struct OnlineMailTextFlags;

// The online application's first page `AdressePage`: the applicant's name, address, telephone
// and mail address, each kept in the online settings as it changes (the first name when the
// user types it), and the hidden way back to the sending page.
class OnlineAdressePage : public QWidget
{
    Q_OBJECT

public:
    OnlineAdressePage(AppContext &ctx, OnlineMailTextFlags &flags, const std::function<void()> &backToSending,
                      QWidget *parent);

    // The boxes in their order.
    QList<QLineEdit *> boxes() const { return m_boxes; }

Q_SIGNALS:
    // A name changed, on which the later pages' buttons wait.
    void requirementsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QLineEdit *> m_boxes;
    std::function<void()> m_firstNameKept;
};

} // namespace kd
