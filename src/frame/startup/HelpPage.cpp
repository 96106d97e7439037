/*
 * Holds the German help text as one built-in HTML page and shows it by writing it to the temporary
 * folder and passing the path to the desktop. `open` writes the page anew on each call, so no
 * installed copy is needed, and its result tells a failed write from a page that could not be
 * handed over.
 */
#include "frame/startup/HelpPage.h"

#include "session/AppContext.h"
#include "record/AtomicFile.h"

#include <QDir>

namespace kd {

QByteArray HelpPage::content()
{
    // The raw string ends at the first closing parenthesis followed by a straight double quote, so
    // the text must not contain that pair. The page declares UTF-8, so its umlauts and typographic
    // quotes have to reach the file in that encoding.
    static const char page[] = R"(<!DOCTYPE html>
<html lang="de">
<head>
<meta charset="utf-8">
<title>KARVOLIN-DEXAMORA – Hilfe zur Bedienung</title>
<style>
body { font-family: sans-serif; max-width: 48em; margin: 2em auto; line-height: 1.45; color: #202020; }
h1 { color: #10246a; } h2 { color: #c85a00; border-bottom: 1px solid #ddd; }
dt { font-weight: bold; margin-top: .6em; }
</style>
</head>
<body>
<h1>KARVOLIN-DEXAMORA – Hilfe zur Bedienung</h1>
<p>Mit dem Programm schreiben Sie in wenigen Schritten eine vollständige Bewerbung: Lebenslauf,
Anschreiben, persönliches Profil (Dritte Seite) und Deckblatt.</p>

<h2>So gehen Sie vor</h2>
<ol>
<li>Geben Sie Ihre Bewerbungsdaten ein (Menü „Dateneingabe“ oder „Assistent starten“).
Der Assistent führt Sie nacheinander durch alle Dokumente.</li>
<li>Speichern Sie Ihre Daten (Menü „Datei“ – „Bewerbungsdaten speichern“). Das Programm speichert
im KVF-Format; während der Eingabe wird außerdem alle 30 Sekunden eine Sicherung angelegt.</li>
<li>Lassen Sie die Bewerbungstexte erstellen (Feld „Textausgabe“ rechts oder Menü „Textausgabe“).</li>
<li>Ändern, drucken oder speichern Sie die Texte im Textausgabefenster, als RTF oder PDF.</li>
</ol>

<h2>Das Menü „Datei“</h2>
<dl>
<dt>Neue Bewerbung</dt><dd>beginnt eine neue, leere Bewerbung. Ungespeicherte Änderungen können Sie
vorher speichern.</dd>
<dt>Bewerbungsdaten öffnen</dt><dd>lädt eine gespeicherte Bewerbung (Datei mit der Endung „.kvf“).</dd>
<dt>Früheren Bewerbungstext öffnen</dt><dd>öffnet einen früher erstellten Lebenslauf, ein Anschreiben,
ein Profil oder ein Deckblatt wieder in der Textausgabe. Andere Dokumente werden Ihrem
Standard-Textprogramm übergeben.</dd>
<dt>Bewerbungsdaten speichern / speichern unter</dt><dd>speichert die aktuelle Bewerbung unter ihrem
Namen oder unter einem neuen Namen.</dd>
<dt>Die drei zuletzt verwendeten Dateien</dt><dd>stehen unten im Menü und lassen sich mit einem
Klick wieder öffnen.</dd>
</dl>

<h2>Die Textausgabe</h2>
<p>Wählen Sie im Feld „Textausgabe“ das gewünschte Dokument: Lebenslauf, Anschreiben, Persönliches
Profil, Deckblatt oder Kuvertbeschriftung. Das gewählte Dokument ist orange hervorgehoben. Mit der
rechten Maustaste erreichen Sie jederzeit das Kontextmenü mit den wichtigsten Befehlen.</p>

<h2>Weitere Funktionen</h2>
<dl>
<dt>Bewerbungsverwaltung</dt><dd>führt eine Liste Ihrer Bewerbungen mit Nachfrage-Briefen und den
Aufstellungen für die Kostenerstattung.</dd>
<dt>Online-Bewerbung</dt><dd>verschickt Ihre Bewerbung per E-Mail.</dd>
<dt>Datensicherung</dt><dd>sichert alle Bewerbungsdaten in einen Ordner Ihrer Wahl und stellt sie
wieder her.</dd>
<dt>Optionen – Benutzerverwaltung</dt><dd>legt mehrere Benutzer an, jeder mit eigenen Grunddaten.</dd>
</dl>

<h2>Probleme?</h2>
<p>Die Daten liegen im Ordner „Karvolindexamora“ in Ihrem Dokumente-Ordner. Sollte das Programm
unerwartet beendet worden sein, bietet es beim nächsten Start die automatische Sicherung zum
Wiederherstellen an.</p>
</body>
</html>
)";
    // Copies up to the terminating null, so the page must not contain a null character.
    return QByteArray(page);
}

Expected<void, HelpPage::NotShown> HelpPage::open(AppContext &ctx)
{
    const QString folder = ctx.paths().tempOrdner();
    // The result is not checked here: if the folder cannot be made, the write below fails and
    // carries the reason.
    QDir().mkpath(folder);
    // Joined without a separator, so the folder path has to end in one.
    const QString path = folder + fileName();
    // The write error is passed on, so the caller can say why there is no page.
    if (const FileWritten written = AtomicFile::write(path, content()); !written)
        return Unexpected<NotShown>{{written.error()}};
    if (ctx.platform.desktop && ctx.platform.desktop->openDocument(path))
        return {};
    // Reached when no desktop service is attached or when it turns the file down; the empty
    // `written` tells the caller that the file itself was written.
    return Unexpected<NotShown>{{std::nullopt}};
}

} // namespace kd
