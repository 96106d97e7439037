/*
 * Assembles the letter preview and forwards the window's requests to it. The constructor creates
 * the preview first, because the pane writes into that preview's editor, and then adds hidden
 * helper widgets as children of the window. Showing the note and printing go through the preview.
 */
#include "letter/ui/LetterPreviewPanel.h"

#include "letter/ui/LetterPreviewPane.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/ui/WizardPreview.h"

#include <QLabel>
#include <QTextEdit>

namespace kd {

using LetterWizardWidgets::str;

LetterPreviewPanel::LetterPreviewPanel(QWidget &window, AppContext &ctx)
    : QObject(&window)
    , m_window(window)
    , m_ctx(ctx)
{
    m_preview = new WizardPreview(window, ctx, str(u"Picture11"));
    m_pane = std::make_unique<LetterPreviewPane>(*m_preview->editor());

    // The generator's measuring box and the two boxes that lie over it.
    m_txt = new QTextEdit(&window);
    m_txt->setObjectName(str(u"TXT"));
    m_txt->hide();
    // No member keeps these labels; the window owns them and they can be reached by object name.
    for (const char16_t *name : {u"TXTHintergrund", u"TXTAbdeckung"}) {
        auto *cover = new QLabel(&window);
        cover->setObjectName(str(name));
        cover->hide();
    }
    auto *cvNote = new QLabel(&window);
    cvNote->setObjectName(str(u"InfoZeile"));
    cvNote->setText(str(u"Änderungen dieser Tätigkeitsfelder können Sie im Lebenslauf vornehmen"));
    cvNote->hide();
    m_preview->setTimedLine(cvNote);
}

// Defined here because unique_ptr needs the complete LetterPreviewPane to delete it, and the
// header only declares that class.
LetterPreviewPanel::~LetterPreviewPanel() = default;

RichTextEditor *LetterPreviewPanel::editor() const
{
    return m_preview->editor();
}

void LetterPreviewPanel::showCvNote()
{
    m_preview->showTimedLine(3000);
}

void LetterPreviewPanel::hideMeasuringBox()
{
    m_txt->hide();
}

void LetterPreviewPanel::print()
{
    m_preview->editor()->printAsked(&m_window, m_ctx.asker.function());
}

} // namespace kd
