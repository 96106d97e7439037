/*
 * Builds the shared layout of a mail page from a set of names: step and title labels, a subject
 * row, then the text box, with derived pages appending to the same column.
 */
#include "online/ui/OnlineMailPage.h"
#include "online/ui/OnlineBewerbungText.h"
#include "online/ui/OnlinePageWidgets.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kd {

using namespace OnlineBewerbungText;
using OnlinePage::label;

OnlineMailPage::OnlineMailPage(const Names &names, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(s(names.page));
    m_column = new QVBoxLayout(this);
    m_column->addWidget(label(this, s(names.stepLabel), s(names.step)));
    m_column->addWidget(label(this, s(names.titleLabel), s(names.title)));
    auto *row = new QHBoxLayout;
    row->addWidget(label(this, s(names.subjectLabel), s(names.subjectCaption)));
    m_subject = OnlinePage::lineBox(this, s(names.subjectBox));
    row->addWidget(m_subject, 1);
    m_column->addLayout(row);
    m_text = new QTextEdit(this);
    m_text->setObjectName(s(names.textBox));
    // Formatting in pasted text is dropped, so the box holds plain text.
    m_text->setAcceptRichText(false);
    m_column->addWidget(m_text, 1);
}

} // namespace kd
