#pragma once

#include "online/ui/OnlineMailPage.h"
#include "online/ui/OnlinePageWidgets.h"

class QTableView;

namespace kd {

struct AppContext;
class OnlineAttachments;
struct OnlineMailTextFlags;

// The online application's preview page `VorschauPage`: the subject and the mail text as a
// second copy of the text page's (an edit on either page shows on both), and the attachments
// to send (the window's preview list), each opened by a double click.
class OnlineVorschauPage : public OnlineMailPage
{
    Q_OBJECT

public:
    OnlineVorschauPage(AppContext &ctx, OnlineAttachments &preview, const OnlineMailPage &textPage,
                       OnlineMailTextFlags &flags, OnlinePage::Message message, QWidget *parent);

private:
    void openAttachment(int row);
    void mirror(QTextEdit *from, QTextEdit *to);

    AppContext &m_ctx;
    OnlineAttachments &m_preview;
    OnlineMailTextFlags &m_flags;
    OnlinePage::Message m_message;
    QTableView *m_grid = nullptr;
};

} // namespace kd
