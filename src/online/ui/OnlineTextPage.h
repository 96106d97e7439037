#pragma once

#include "online/ui/OnlineMailPage.h"

namespace kd {

struct AppContext;
struct OnlineMailInput;
struct OnlineMailTextFlags;

// The online application's mail text page `TextPage`: the subject and the mail text written
// from the data, a text edited by hand kept unless the user lets it be overwritten.
class OnlineTextPage : public OnlineMailPage
{
    Q_OBJECT

public:
    OnlineTextPage(AppContext &ctx, OnlineMailTextFlags &flags, QWidget *parent);

    // `MailTexterstellungSub`'s writing: the subject and the text from `in`, asking first when
    // the text was edited by hand and the data changed since.
    void writeMail(const OnlineMailInput &in);

private:
    AppContext &m_ctx;
    OnlineMailTextFlags &m_flags;
};

} // namespace kd
