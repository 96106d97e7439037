/*
 * Records the RTF that a preview generator hands over and reduces it to plain text in a single
 * scan. The length query and the preview call convert with the same function, so the caret worked
 * out by the callback refers to the text whose length was reported. A test reads the results from
 * the public members afterwards.
 */
#pragma once

#include "session/PreviewTarget.h"
#include "record/Cp1252Codec.h"
#include "record/RtfCharacters.h"

#include <QStringList>

// Stands in for the wizard's preview pane until the rich-text engine is wired in: it turns the
// generated RTF into plain text the simple way (groups of the header skipped, "\par" a line
// break, "\tab" a tab, escapes resolved) and records what the generator handed over.
class PreviewStandIn : public kd::PreviewTarget
{
public:
    qsizetype passLength(const QByteArray &rtf) override
    {
        passes << rtf;
        return toPlainText(rtf).size();
    }
    void showPreview(const QString &path, const QByteArray &rtf,
                     const std::function<int(const QString &plainText)> &caretFor) override
    {
        passes << rtf;
        shownPath = path;
        shownCaret = caretFor(toPlainText(rtf));
        ++shown;
    }
    void previewFailed(const QString &error) override { failures << error; }

    static QString toPlainText(const QByteArray &rtf)
    {
        const QString in = kd::RtfCharacters::decode(rtf);
        QString out;
        int depth = 0;
        int skipDepth = -1; // inside a font or colour table
        for (qsizetype i = 0; i < in.size(); ++i) {
            const QChar c = in[i];
            if (c == u'{') {
                ++depth;
                // The depth was raised first, so skipDepth is the table's own level: in
                // "{\rtf1{\fonttbl{\f0 Arial;}}x}" it becomes 2, the brace closing level 3 changes
                // nothing, and the one closing level 2 ends the skip.
                if (skipDepth < 0 && (in.mid(i, 9) == u"{\\fonttbl" || in.mid(i, 10) == u"{\\colortbl"))
                    skipDepth = depth;
                continue;
            }
            if (c == u'}') {
                if (depth == skipDepth)
                    skipDepth = -1;
                --depth;
                continue;
            }
            if (c == u'\r' || c == u'\n')
                continue;
            if (c != u'\\') {
                if (skipDepth < 0)
                    out += c;
                continue;
            }
            // control symbol or word
            const QChar next = i + 1 < in.size() ? in[i + 1] : QChar();
            // A backslash at the very end lands here with a null character and adds nothing.
            if (!next.isLetter()) {
                ++i;
                if (skipDepth < 0 && (next == u'\\' || next == u'{' || next == u'}'))
                    out += next;
                continue;
            }
            qsizetype j = i + 1;
            while (j < in.size() && in[j].isLetter())
                ++j;
            const QString word = in.mid(i + 1, j - i - 1);
            qsizetype k = j;
            if (k < in.size() && (in[k] == u'-' || in[k].isDigit())) {
                ++k;
                while (k < in.size() && in[k].isDigit())
                    ++k;
            }
            const int number = in.mid(j, k - j).toInt();
            if (k < in.size() && in[k] == u' ')
                ++k;
            // The loop's ++i follows, so i stops on the last character consumed: "\tab x" from 0
            // gives j = 4, k = 5 with the space, i = 4, and x comes next.
            i = k - 1;
            if (skipDepth >= 0)
                continue;
            if (word == u"par")
                out += u'\n';
            else if (word == u"tab")
                out += u'\t';
            else if (word == u"u") {
                // RTF writes units above 32767 as negative numbers and the cast wraps them back:
                // -3913 becomes 61623.
                out += QChar(char16_t(number));
                if (i + 1 < in.size() && in[i + 1] == u'?')
                    ++i;
            }
        }
        return out;
    }

    QList<QByteArray> passes;
    QString shownPath;
    int shownCaret = -1;
    int shown = 0;
    QStringList failures;
};
