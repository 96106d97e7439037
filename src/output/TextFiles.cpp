#include "output/TextFiles.h"

#include "session/AppContext.h"

#include <QFileInfo>

namespace kd::TextFiles {

QByteArray savedForm(QByteArray rtf)
{
    rtf.replace("\\ftnbj", "");
    rtf += "\r\n";
    return rtf;
}

QByteArray farbtabelleGrauSchattierung()
{
    return QByteArrayLiteral("{\\colortbl ;\\red255\\green255\\blue255 ;\\red253\\green255\\blue255 ;"
                             "\\red0\\green0\\blue0 ;\\red210\\green210\\blue210 ;}");
}

std::optional<QByteArray> oldFormatConverted(const QByteArray &rtf)
{
    const qsizetype p = rtf.indexOf("\\colortbl ;\\red");
    if (p < 1 || rtf.at(p - 1) != '{')
        return std::nullopt;
    const qsizetype q = rtf.indexOf('}', p);
    if (q < 0)
        return std::nullopt;
    QByteArray rest = rtf.mid(q + 1);
    // Only a line break goes at the end; a text that ends in its closing brace keeps it.
    while (rest.endsWith('\n') || rest.endsWith('\r'))
        rest.chop(1);
    QByteArray text = rtf.left(p - 1) + farbtabelleGrauSchattierung() + rest;
    text.replace("cbpat3", "cbpat4");
    return text;
}

QString oldFormatMessage()
{
    return QStringLiteral("Die von Ihnen geladene Datei hat noch eine alte Formatierung. Dies hat folgende "
                          "Auswirkungen: \r\n\r\n"
                          "- Die Farbe wurden auf 'grau mit Schattierung' zurückgesetzt. Sie können nun das "
                          "gewünschte Design wieder einstellen.\r\n"
                          "- Falls beim Einfügen von Bildern die Platzierung nicht stimmt, bitte das Bild markieren "
                          "und mit der Maus verschieben.");
}

QString pdfBase(const QString &chosen)
{
    if (chosen.endsWith(u".pdf", Qt::CaseInsensitive))
        return chosen.chopped(4);
    return chosen;
}

bool mayWrite(AppContext &ctx, const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    if (ctx.state.app.output.geschriebeneDateien.contains(info.absoluteFilePath()))
        return true;
    Prompt prompt;
    prompt.title = QStringLiteral("Text speichern");
    prompt.text = u"Die Datei \"" + info.fileName() + u"\" gibt es bereits.\r\nSoll sie überschrieben werden?";
    prompt.buttons = Prompt::Buttons::YesNo;
    prompt.icon = Prompt::Icon::Question;
    return ctx.asker.ask(prompt) == Prompt::Answer::Yes;
}

void noteWritten(AppContext &ctx, const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList &written = ctx.state.app.output.geschriebeneDateien;
    if (!written.contains(absolute))
        written.append(absolute);
}

} // namespace kd::TextFiles
