/*
 * Works out where the program's files lie by joining names to the folders given at construction;
 * it creates and opens no file. Fixed names hang under the program data folder, its subfolders or
 * the documents folder. A user's name enters a file name through userStem, and the name of a data
 * or text file through sideFileStem; both rely on safeComponent to keep it a single path step.
 * userNameProblem judges a typed name, while userStem also copes with names that would fail that
 * check, and both ask isReservedStem about clashes with the program's own files.
 */
#include "platform/Paths.h"

#include "platform/FileNames.h"
#include "record/Cp1252Codec.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace kd {

namespace {

// An empty folder stays empty; with a slash added it would name the root of the file system.
QString withSlash(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// The size check keeps the root "/" whole, while "/a//" loses both slashes.
QString withoutSlash(QString folder)
{
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

QString blanksAsUnderscores(QString text)
{
    return text.replace(u' ', u'_');
}

} // namespace

// The getters join by plain concatenation, so the slashes are settled here: m_programData ends in
// one, the other single folders do not. The systemConfig list is kept as given and trimmed in
// settingsFiles.
Paths::Paths(const Roots &roots)
    : m_documents(withoutSlash(roots.documents))
    , m_programData(withSlash(roots.programData))
    , m_config(withoutSlash(roots.config))
    , m_dataHome(withoutSlash(roots.dataHome))
    , m_runtime(withoutSlash(roots.runtime))
    , m_systemConfig(roots.systemConfig)
{
}

// Puts the single folders under one root, so that a whole set of paths can live in one place.
// systemConfig is not set here.
Paths Paths::underRoot(const QString &root)
{
    const QString base = withoutSlash(root);
    Roots roots;
    roots.documents = base + u"/Documents";
    roots.programData = base + u"/data/" + folderName() + u'/';
    roots.config = base + u"/config";
    roots.dataHome = base + u"/data";
    roots.runtime = base + u"/runtime";
    return Paths(roots);
}

QString Paths::datenOrdner() const
{
    return m_documents + u'/' + folderName() + u'/';
}

QString Paths::tempOrdner() const
{
    return m_programData + u"temp/";
}

QString Paths::dtOrdner() const
{
    return m_programData + u"dt/";
}

QString Paths::restoreWorkFolder() const
{
    return m_programData + u"KVtmp/";
}

QString Paths::backupWorkFolder() const
{
    return datenOrdner() + u"SicherungTMPVerzeichnis/";
}

QString Paths::onlineZipFolder() const
{
    return tempOrdner() + u"Onlinebewerbung-GesamtZip/";
}

QString Paths::mainCfg() const
{
    return m_programData + u"main.cfg";
}

QString Paths::vantorCfg() const
{
    return m_programData + u"vantor.cfg";
}

QString Paths::userCfg() const
{
    return m_programData + u"user.cfg";
}

QString Paths::versionDat() const
{
    return m_programData + u"version.dat";
}

QString Paths::updateTempFile() const
{
    return tempOrdner() + u"UpdateTemp.txt";
}

QString Paths::sicherungKvs() const
{
    return m_programData + u"Sicherung.kvs";
}

QString Paths::benutzerUmbenennung() const
{
    return m_programData + u"Benutzer-Umbenennung.dat";
}

// Place 1, and any lower number, has the plain name; later places append theirs: user "abc" gets
// "Sicherung-abc.kvs", then "Sicherung-abc.kvs.2".
QString Paths::heldAutosave(const QString &user, int number) const
{
    const QString first = m_programData + u"Sicherung-" + userStem(user) + u".kvs";
    return number <= 1 ? first : first + u'.' + QString::number(number);
}

QString Paths::reportHtm() const
{
    return m_programData + u"report.htm";
}

QString Paths::hauptseiteBewerbung() const
{
    return m_programData + u"Hauptseite_Bewerbung.rtf";
}

// A new TempDocument value needs a case here: without one the name stays empty and the result is
// the temp folder itself.
QString Paths::tempDocument(TempDocument document) const
{
    const char16_t *name = u"";
    switch (document) {
    case TempDocument::LebenslaufTMP: name = u"LebenslaufTMP.rtf"; break;
    case TempDocument::SchreibenTMP: name = u"SchreibenTMP.rtf"; break;
    case TempDocument::AnschreibenTMP: name = u"AnschreibenTMP.rtf"; break;
    case TempDocument::DritteSeiteTMP: name = u"DritteSeiteTMP.rtf"; break;
    case TempDocument::DeckblattTMP: name = u"DeckblattTMP.rtf"; break;
    case TempDocument::DeckblattTMP1: name = u"DeckblattTMP1.rtf"; break;
    case TempDocument::DeckblattTMP2: name = u"DeckblattTMP2.rtf"; break;
    case TempDocument::DeckblattTMP3: name = u"DeckblattTMP3.rtf"; break;
    case TempDocument::TXTLeben: name = u"TXTLeben.tmp"; break;
    case TempDocument::TXTSchreiben: name = u"TXTSchreiben.tmp"; break;
    case TempDocument::TXTDritteSeite: name = u"TXTDritteSeite.tmp"; break;
    }
    return tempOrdner() + QString::fromUtf16(name);
}

QStringList Paths::exitTempDocuments() const
{
    return {tempDocument(TempDocument::LebenslaufTMP), tempDocument(TempDocument::SchreibenTMP),
            tempDocument(TempDocument::DritteSeiteTMP), tempDocument(TempDocument::DeckblattTMP)};
}

QString Paths::woerterbuch() const
{
    return datenOrdner() + u"Wörterbuch.txt";
}

QString Paths::pdfDownloadAdressen() const
{
    return datenOrdner() + u"PDFDownloadAdressen.tmp";
}

QString Paths::musterNeu() const
{
    return datenOrdner() + u"muster_neu.kvf";
}

QString Paths::benutzerCfgDatei(const QString &user) const
{
    return m_programData + userStem(user) + u".cfg";
}

QString Paths::letzteDateien(const QString &user) const
{
    return datenOrdner() + u"LetzteDateien-" + userStem(user) + u".dat";
}

QString Paths::grunddatenDatei(const QString &user) const
{
    return datenOrdner() + userStem(user) + u".kvg";
}

QString Paths::verwaltungDatDatei(const QString &user) const
{
    return datenOrdner() + u"Verwaltung-" + userStem(user) + u".dat";
}

QString Paths::verwaltungCfgDatei(const QString &user) const
{
    return datenOrdner() + u"Verwaltung-" + userStem(user) + u".cfg";
}

QString Paths::onlinebewerbungCfgDatei(const QString &user) const
{
    return m_programData + u"Onlinebewerbung-" + userStem(user) + u".cfg";
}

QString Paths::onlinebewerbungAnlagenCfgDatei(const QString &user) const
{
    return m_programData + u"Onlinebewerbung_Anlagen-" + userStem(user) + u".cfg";
}

// Blanks are replaced after userStem has run, so user "a b" gets
// "KostenerstattungFinanzamt_a_b.rtf".
QString Paths::kostenerstattungFinanzamt(const QString &user) const
{
    return datenOrdner() + u"KostenerstattungFinanzamt_" + blanksAsUnderscores(userStem(user)) + u".rtf";
}

QString Paths::kostenerstattungArbeitsagentur(const QString &user) const
{
    return datenOrdner() + u"KostenerstattungArbeitsagentur_" + blanksAsUnderscores(userStem(user)) + u".rtf";
}

QString Paths::nachfragebrief(const QString &employer) const
{
    return datenOrdner() + u"Bewerbungsnachfrage_" + FileNames::stem(employer) + u".rtf";
}

QString Paths::sideFileStem(const QString &path)
{
    // The name only: a data file chosen anywhere keeps its side files in "dt/". Only a real
    // extension goes ("Bewerbung.kvf" -> "Bewerbung"); a name without one stays whole, so two
    // names that differ only in their last characters never share side files.
    QString name = QFileInfo(path).fileName();
    // Without a dot this is -1, which the test below rules out. For "Lauf.kvf" the dot is at 4 and
    // the suffix length is 8 - 4 - 1 = 3, so "Lauf" remains.
    const qsizetype dot = name.lastIndexOf(u'.');
    const qsizetype suffixLength = name.size() - dot - 1;
    if (dot >= 0 && suffixLength >= 1 && suffixLength <= 4) {
        const QStringView suffix = QStringView(name).mid(dot + 1);
        // Length alone does not make an extension: in "Brief vom 3. Mai" the text after the dot is
        // four characters long, but its blank keeps the name whole.
        if (std::all_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            name.truncate(dot);
    }
    // A path that ends in "/" or a file named just ".kvf" leaves nothing. That must stay empty,
    // because the callers test for it and safeComponent would turn it into "_".
    return name.isEmpty() ? QString() : safeComponent(name);
}

QString Paths::notizenDatei(const QString &dataFilePath) const
{
    const QString stem = sideFileStem(dataFilePath);
    if (stem.isEmpty())
        return QString();
    // The key comes from the absolute, cleaned path, so "x/../a.kvf" and "a.kvf" share one notes
    // file, while files of the same name in different folders get their own. The cleaning works on
    // the text alone and does not resolve links.
    const QString whole = QDir::cleanPath(QFileInfo(dataFilePath).absoluteFilePath());
    const QByteArray key = QCryptographicHash::hash(whole.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return dtOrdner() + stem + u'-' + QString::fromLatin1(key) + u".rtf";
}

// The notes name without the path key, so data files of the same name in different folders lead to
// the same file here.
QString Paths::alteNotizenDatei(const QString &dataFilePath) const
{
    const QString stem = sideFileStem(dataFilePath);
    return stem.isEmpty() ? QString() : dtOrdner() + stem + u".rtf";
}

QString Paths::designDatei(const QString &textFilePath) const
{
    const QString stem = sideFileStem(textFilePath);
    return stem.isEmpty() ? QString() : dtOrdner() + stem + u".txt";
}

QStringList Paths::settingsFiles() const
{
    const QString name = u'/' + folderName() + u"/karvolin-dexamora.ini";
    QStringList files;
    if (!m_config.isEmpty())
        files << m_config + name;
    // The user's own file comes first, then the system folders in their given order. Trimming
    // before the comparison keeps a folder equal to m_config from being listed twice, even when it
    // is written with a slash at its end.
    for (const QString &folder : m_systemConfig) {
        if (!folder.isEmpty() && withoutSlash(folder) != m_config)
            files << withoutSlash(folder) + name;
    }
    return files;
}

QString Paths::instanceLockFile(const QString &loginName) const
{
    // m_programData carries a slash at its end, which goes here because the name below brings its
    // own.
    const QString folder = m_runtime.isEmpty() ? withoutSlash(m_programData) : m_runtime;
    return folder + u"/karvolin-dexamora-" + safeComponent(loginName) + u".lock";
}

QString Paths::safeComponent(const QString &name)
{
    QString out;
    out.reserve(name.size());
    // Replaced one for one, so "a/b" becomes "a_b" and cannot lead into another folder.
    for (const QChar ch : name)
        out += (ch == u'/' || ch.category() == QChar::Other_Control) ? QChar(u'_') : ch;
    // An empty name or "." would stand for the folder itself and ".." for its parent.
    if (out.isEmpty() || out == u"." || out == u"..")
        return QStringLiteral("_");
    return out;
}

namespace {

// Stems that would hit a file with another purpose in the program data folder: a user "main" would
// own "main.cfg", and "Onlinebewerbung-abc" would own the online settings of user "abc". Case is
// ignored, so "Main" counts too.
bool isReservedStem(const QString &stem)
{
    const QString lower = stem.toLower();
    static const char16_t *const ownStems[] = {u"main", u"vantor", u"user", u"version"};
    bool clash = lower.startsWith(u"onlinebewerbung-") || lower.startsWith(u"onlinebewerbung_anlagen-");
    for (const char16_t *own : ownStems)
        clash = clash || lower == QStringView(own);
    return clash;
}

} // namespace

// A new file named after the user has to be added to this list as well, or callers that go by it
// will pass it over.
QStringList Paths::perUserFiles(const QString &user) const
{
    QStringList files{benutzerCfgDatei(user),          letzteDateien(user),
                      grunddatenDatei(user),           verwaltungDatDatei(user),
                      verwaltungCfgDatei(user),        onlinebewerbungCfgDatei(user),
                      onlinebewerbungAnlagenCfgDatei(user), kostenerstattungFinanzamt(user),
                      kostenerstattungArbeitsagentur(user)};
    // Places count from 1 up to and including heldAutosavePlaces, each with its side file.
    for (int number = 1; number <= heldAutosavePlaces; ++number)
        files << heldAutosave(user, number) << autosaveSide(heldAutosave(user, number));
    return files;
}

// The first problem found is the one reported, so the order of the checks decides what the user
// hears: "../a" fails as Separator and never gets to the DotDot check.
Paths::UserNameProblem Paths::userNameProblem(const QString &name)
{
    if (name.isEmpty())
        return UserNameProblem::Empty;
    if (name.size() > maxUserNameLength)
        return UserNameProblem::TooLong;
    // A loop of its own, so that a control character anywhere in the name is reported before a
    // separator or quote that stands ahead of it.
    for (const QChar ch : name) {
        if (ch.category() == QChar::Other_Control || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator)
            return UserNameProblem::Control;
    }
    static const QString separators = QStringLiteral("/\\:*?<>|");
    for (const QChar ch : name) {
        if (separators.contains(ch))
            return UserNameProblem::Separator;
        if (ch == u'"' || ch == u'\'')
            return UserNameProblem::Quote;
    }
    // A single dot is refused only as the whole name, two in a row anywhere: "a.b" passes, "a..b"
    // does not.
    if (name == u"." || name.contains(u".."))
        return UserNameProblem::DotDot;
    if (!Cp1252Codec::canEncode(name))
        return UserNameProblem::Unstorable;
    if (isReservedStem(name))
        return UserNameProblem::Reserved;
    return UserNameProblem::None;
}

QString Paths::userStem(const QString &name)
{
    QString stem = safeComponent(name);
    // User "main" gets the stem "main_" and so "main_.cfg" beside the program's "main.cfg".
    if (isReservedStem(stem))
        stem += u'_';
    // A name from an older file may be longer than any typed here: its files' names, with the
    // longest text around the stem and a write's temporary name, stay within the file system's
    // 255 bytes. A longer stem is cut, and part of the hash of the whole name keeps two names
    // that differ only behind the cut apart.
    constexpr qsizetype maxStemBytes = 150;
    // Measured in UTF-8 bytes, not characters, since an umlaut takes two.
    if (stem.toUtf8().size() <= maxStemBytes)
        return stem;
    // Taken from the name as given, before safeComponent replaced anything in it.
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    // The stem may keep 150 - 1 - 8 = 141 bytes; "~" and eight hash digits fill it up to 150. chop
    // removes one UTF-16 unit at a time, so a high surrogate left at the end is half a character
    // and goes too.
    while (stem.toUtf8().size() > maxStemBytes - 1 - hash.size() || (!stem.isEmpty() && stem.back().isHighSurrogate()))
        stem.chop(1);
    return stem + u'~' + hash;
}

} // namespace kd
