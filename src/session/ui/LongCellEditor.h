#pragma once

#include <QPlainTextEdit>

namespace kd {

// The editor of a grid cell too long for a line editor. A line editor lays out and paints its
// whole text at every key and every blink of its cursor (a cell of 100,000 characters stalled
// each key for a third of a second); here the text wraps and is held in pieces of a few thousand
// characters, so that a key lays out its piece alone and a paint draws the lines in view. The
// pieces join without anything between them: text() is the cell's text as typed. A line break
// is no part of a cell: Enter ends the editing as in a line editor, pasted breaks become blanks.
class LongCellEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    // Texts from this length on are edited here.
    static constexpr qsizetype MinLength = 10000;
    // The length of a piece, cut at the last blank before it where there is one.
    static constexpr qsizetype PieceLength = 2000;

    explicit LongCellEditor(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;

Q_SIGNALS:
    // Enter or Return: the editing ends as a line editor's does.
    void finished();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace kd
