// The editor's character and paragraph formats: fonts, colours, emphasis, alignment, indents,
// lists and fields at the caret or over the selection.
#include "richtext/ui/RichTextEditor.h"

#include <QDate>
#include <QTextBlock>
#include <QTextList>

namespace kd {

namespace {

// Half an inch: a twip is 1/1440 inch.
constexpr int IndentStep = 720; // twips

} // namespace

// Reads the cursor's character format. Family and size may be unset there, so both fall back to
// the document's default font.
RichTextEditor::FontInfo RichTextEditor::fontAtCaret() const
{
    const QTextCharFormat f = m_cursor.charFormat();
    FontInfo info;
    info.name = f.fontFamilies().toStringList().value(0);
    if (info.name.isEmpty())
        info.name = RichDocument::defaultFont().family();
    info.pointSize = f.fontPointSize() > 0 ? f.fontPointSize() : RichDocument::defaultFont().pointSizeF();
    if (f.fontUnderline())
        info.style += 1;
    // Weights from DemiBold up count as bold, the same threshold toggleCharProperty() uses. Bold
    // underlined text gives style 3.
    if (f.fontWeight() >= QFont::DemiBold)
        info.style += 2;
    if (f.fontItalic())
        info.style += 4;
    return info;
}

// The character setters and toggles end here, so this read-only check covers them too. Merging
// changes just the properties set in `format`; with no selection it applies to the text typed
// next.
void RichTextEditor::mergeCharFormat(const QTextCharFormat &format)
{
    if (m_readOnly)
        return;
    m_cursor.mergeCharFormat(format);
    afterEdit();
}

void RichTextEditor::setSelectionFont(const QString &family)
{
    QTextCharFormat f;
    f.setFontFamilies({family});
    mergeCharFormat(f);
}

void RichTextEditor::setSelectionPointSize(double points)
{
    if (points <= 0)
        return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    mergeCharFormat(f);
}

void RichTextEditor::setSelectionColor(const QColor &color)
{
    QTextCharFormat f;
    f.setForeground(color);
    mergeCharFormat(f);
}

void RichTextEditor::setSelectionBackground(const QColor &color)
{
    QTextCharFormat f;
    f.setBackground(color);
    mergeCharFormat(f);
}

// The new state comes from the format at the cursor and goes over the whole selection, so a mixed
// selection ends up uniform. Unknown commands leave without an edit.
void RichTextEditor::toggleCharProperty(int command)
{
    const QTextCharFormat current = m_cursor.charFormat();
    QTextCharFormat f;
    switch (command) {
    case EditorCommand::Bold:
        f.setFontWeight(current.fontWeight() >= QFont::DemiBold ? QFont::Normal : QFont::Bold);
        break;
    case EditorCommand::Italic:
        f.setFontItalic(!current.fontItalic());
        break;
    case EditorCommand::Underline: {
        // The two underline kinds exclude each other: Underline on doubly underlined text makes it
        // single, and a second Underline removes it. DoubleUnderline likewise turns a single line
        // into a double one first.
        const bool on = current.fontUnderline() && !current.property(RichProperty::DoubleUnderline).toBool();
        f.setFontUnderline(!on);
        f.setProperty(RichProperty::DoubleUnderline, false);
        break;
    }
    case EditorCommand::DoubleUnderline: {
        const bool on = current.fontUnderline() && current.property(RichProperty::DoubleUnderline).toBool();
        f.setFontUnderline(!on);
        f.setProperty(RichProperty::DoubleUnderline, !on);
        break;
    }
    case EditorCommand::StrikeOut:
        f.setFontStrikeOut(!current.fontStrikeOut());
        break;
    default:
        return;
    }
    mergeCharFormat(f);
}

void RichTextEditor::setAlignment(Qt::Alignment alignment)
{
    if (m_readOnly)
        return;
    QTextBlockFormat f;
    f.setAlignment(alignment);
    m_cursor.mergeBlockFormat(f);
    afterEdit();
}

void RichTextEditor::changeParagraphIndent(bool increase)
{
    if (m_readOnly)
        return;
    QTextBlockFormat f = m_cursor.blockFormat();
    const double step = RichDocument::twipsToLayout(IndentStep);
    // The margin stops at 0: a paragraph indented by 360 twips goes to 0, not to -360.
    f.setLeftMargin(std::max(0.0, f.leftMargin() + (increase ? step : -step)));
    m_cursor.setBlockFormat(f);
    fitTabStops();
    afterEdit();
}

// Marks whole paragraphs through a cursor of its own, so the user's caret and selection stay put.
// If both positions lie in the same paragraph, nothing is marked.
void RichTextEditor::keepWithNext(int first, int next)
{
    if (m_readOnly)
        return;
    QTextDocument *doc = editedDocument();
    QTextBlockFormat keep;
    keep.setProperty(RichProperty::KeepNext, true);
    QTextCursor cursor(doc);
    // One edit block makes all the paragraphs a single undo step.
    cursor.beginEditBlock();
    const QTextBlock end = doc->findBlock(next);
    for (QTextBlock block = doc->findBlock(first); block.isValid() && block != end; block = block.next()) {
        cursor.setPosition(block.position());
        cursor.mergeBlockFormat(keep);
    }
    cursor.endEditBlock();
    afterEdit();
}

// The same style again takes the caret's paragraph out of its list; another style, or no list yet,
// goes to the else branch and creates a new list.
void RichTextEditor::toggleList(QTextListFormat::Style style)
{
    if (m_readOnly)
        return;
    m_cursor.beginEditBlock();
    if (QTextList *list = m_cursor.currentList(); list && list->format().style() == style) {
        const QTextBlock block = m_cursor.block();
        list->remove(block);
        // Read after the removal, since remove() itself changes the block's format.
        QTextBlockFormat f = m_cursor.blockFormat();
        f.setObjectIndex(-1);
        f.setLeftMargin(0);
        f.setTextIndent(0);
        m_cursor.setBlockFormat(f);
    } else {
        QTextBlockFormat f = m_cursor.blockFormat();
        // A hanging indent: the first line starts at 720 - 360 = 360 twips, wrapped lines at 720.
        // A paragraph already indented by 360 or more keeps its margins, as when bullets become
        // numbers.
        if (f.leftMargin() < RichDocument::twipsToLayout(360)) {
            f.setLeftMargin(RichDocument::twipsToLayout(720));
            f.setTextIndent(RichDocument::twipsToLayout(-360));
            m_cursor.setBlockFormat(f);
        }
        QTextListFormat lf;
        lf.setStyle(style);
        // Qt would otherwise add a list indent level to the margin set above.
        lf.setIndent(0);
        m_cursor.createList(lf);
    }
    // Inside the edit block, so that any change it makes to the document is undone together with
    // the list.
    fitTabStops();
    m_cursor.endEditBlock();
    afterEdit();
}

// A field is ordinary text whose character format carries the kind in the Field property; the text
// inserted is the value at this moment, with "1" for a page number.
void RichTextEditor::insertField(FieldKind kind)
{
    if (m_readOnly)
        return;
    QTextCharFormat f = m_cursor.charFormat();
    f.setProperty(RichProperty::Field, int(kind));
    const QString value = kind == FieldKind::Page       ? QStringLiteral("1")
                        : kind == FieldKind::NumPages ? QString::number(pageCount())
                                                       : QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    m_cursor.insertText(value, f);
    // text typed behind a field is ordinary text again
    f.clearProperty(RichProperty::Field);
    // Without this, the next typed characters would take the format of the field before them and
    // count as part of it.
    m_cursor.setCharFormat(f);
    afterEdit();
}

} // namespace kd
