#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class QLineEdit;

namespace kd {

struct AppContext;
struct OnlineMailTextFlags;

// The online application's second page `FirmaPage`: the job title, and the employer's name,
// department, contact person with the salutation, address and mail address, each kept as it
// changes; and the hidden way back to the sending page.
class OnlineFirmaPage : public QWidget
{
    Q_OBJECT

public:
    OnlineFirmaPage(AppContext &ctx, OnlineMailTextFlags &flags, const std::function<void()> &backToSending,
                    QWidget *parent);

    // The job title's box, then the employer's boxes in their order.
    QList<QLineEdit *> boxes() const { return m_boxes; }

Q_SIGNALS:
    // The job title was kept in the record.
    void jobTitleChanged(const QString &title);
    // The job title or the employer's name changed, on which the later pages' buttons wait.
    void requirementsChanged();

private:
    QList<QLineEdit *> m_boxes;
};

} // namespace kd
