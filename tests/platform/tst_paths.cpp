#include "platform/Paths.h"
#include "record/AtomicFile.h"
#include "record/FileErrorText.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;

Q_DECLARE_METATYPE(kd::Paths::UserNameProblem)

class TestPaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void folders()
    {
        const Paths paths = Paths::underRoot(QStringLiteral("/r/"));
        QCOMPARE(paths.eigeneDateienPfad(), QStringLiteral("/r/Documents"));
        QCOMPARE(paths.datenOrdner(), QStringLiteral("/r/Documents/Karvolindexamora/"));
        QCOMPARE(paths.programmDatenOrdner(), QStringLiteral("/r/data/Karvolindexamora/"));
        QCOMPARE(paths.tempOrdner(), QStringLiteral("/r/data/Karvolindexamora/temp/"));
        QCOMPARE(paths.dtOrdner(), QStringLiteral("/r/data/Karvolindexamora/dt/"));
        QCOMPARE(paths.updateTempFile(), QStringLiteral("/r/data/Karvolindexamora/temp/UpdateTemp.txt"));
        QCOMPARE(paths.exitTempDocuments(),
                 QStringList({QStringLiteral("/r/data/Karvolindexamora/temp/LebenslaufTMP.rtf"),
                              QStringLiteral("/r/data/Karvolindexamora/temp/SchreibenTMP.rtf"),
                              QStringLiteral("/r/data/Karvolindexamora/temp/DritteSeiteTMP.rtf"),
                              QStringLiteral("/r/data/Karvolindexamora/temp/DeckblattTMP.rtf")}));
        QCOMPARE(paths.settingsFiles(), QStringList{QStringLiteral("/r/config/Karvolindexamora/karvolin-dexamora.ini")});
    }

    void perUserFiles_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("expected");
        const QString d = QStringLiteral("/r/Documents/Karvolindexamora/");
        const QString p = QStringLiteral("/r/data/Karvolindexamora/");
        auto names = [&](const QString &stem, const QString &underscored) {
            return QStringList{p + stem + u".cfg",
                               d + u"LetzteDateien-" + stem + u".dat",
                               d + stem + u".kvg",
                               d + u"Verwaltung-" + stem + u".dat",
                               d + u"Verwaltung-" + stem + u".cfg",
                               p + u"Onlinebewerbung-" + stem + u".cfg",
                               p + u"Onlinebewerbung_Anlagen-" + stem + u".cfg",
                               d + u"KostenerstattungFinanzamt_" + underscored + u".rtf"};
        };
        QTest::newRow("default user") << QStringLiteral("Benutzer1") << names(QStringLiteral("Benutzer1"), QStringLiteral("Benutzer1"));
        QTest::newRow("blanks and umlauts kept")
            << QStringLiteral("Jörg Maß") << names(QStringLiteral("Jörg Maß"), QStringLiteral("Jörg_Maß"));
        QTest::newRow("comma kept") << QStringLiteral("a,b") << names(QStringLiteral("a,b"), QStringLiteral("a,b"));
        QTest::newRow("slash cannot leave the folder")
            << QStringLiteral("../../etc/x") << names(QStringLiteral(".._.._etc_x"), QStringLiteral(".._.._etc_x"));
        QTest::newRow("dot-dot") << QStringLiteral("..") << names(QStringLiteral("_"), QStringLiteral("_"));
        QTest::newRow("empty") << QString() << names(QStringLiteral("_"), QStringLiteral("_"));
        QTest::newRow("control character") << QStringLiteral("a\nb") << names(QStringLiteral("a_b"), QStringLiteral("a_b"));
        // Names that would fall on the program's own files.
        QTest::newRow("main") << QStringLiteral("main") << names(QStringLiteral("main_"), QStringLiteral("main_"));
        QTest::newRow("Vantor any case") << QStringLiteral("Vantor") << names(QStringLiteral("Vantor_"), QStringLiteral("Vantor_"));
        QTest::newRow("user") << QStringLiteral("user") << names(QStringLiteral("user_"), QStringLiteral("user_"));
        QTest::newRow("another user's online file")
            << QStringLiteral("Onlinebewerbung-Bob")
            << names(QStringLiteral("Onlinebewerbung-Bob_"), QStringLiteral("Onlinebewerbung-Bob_"));
    }
    void perUserFiles()
    {
        QFETCH(QString, user);
        QFETCH(QStringList, expected);
        const Paths paths = Paths::underRoot(QStringLiteral("/r"));
        const QStringList actual{paths.benutzerCfgDatei(user),          paths.letzteDateien(user),
                                 paths.grunddatenDatei(user),           paths.verwaltungDatDatei(user),
                                 paths.verwaltungCfgDatei(user),        paths.onlinebewerbungCfgDatei(user),
                                 paths.onlinebewerbungAnlagenCfgDatei(user), paths.kostenerstattungFinanzamt(user)};
        QCOMPARE(actual, expected);
        QCOMPARE(paths.perUserFiles(user).mid(0, actual.size()), actual);
        // Every place of a held autosave moves with its side folder, also those beyond the user's own.
        QStringList rest{paths.kostenerstattungArbeitsagentur(user)};
        for (int number = 1; number <= Paths::heldAutosavePlaces; ++number)
            rest << paths.heldAutosave(user, number) << paths.heldAutosave(user, number) + u".dazu";
        QCOMPARE(paths.perUserFiles(user).mid(actual.size()), rest);
        QVERIFY(rest.contains(paths.heldAutosave(user, Paths::heldAutosaveCount + 1)));
        const QString stem = expected.first().mid(25).chopped(4); // the settings file's stem
        const QString held = u"/r/data/Karvolindexamora/Sicherung-" + stem + u".kvs";
        QCOMPARE(paths.heldAutosave(user), held);
        QCOMPARE(paths.heldAutosave(user, 2), held + u".2");
        QCOMPARE(Paths::isUsableUserName(user), !user.isEmpty() && expected.first() == u"/r/data/Karvolindexamora/" + user + u".cfg");
    }

    // The one rule for user names: what the users window refuses and why.
    void userNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Paths::UserNameProblem>("problem");
        using P = Paths::UserNameProblem;
        QTest::newRow("plain") << QStringLiteral("Anna") << P::None;
        QTest::newRow("blanks, umlauts, comma") << QStringLiteral("Jörg Maß, jun.") << P::None;
        QTest::newRow("one dot inside") << QStringLiteral("A. Meier") << P::None;
        QTest::newRow("40 characters") << QString(40, u'x') << P::None;
        QTest::newRow("41 characters") << QString(41, u'x') << P::TooLong;
        QTest::newRow("empty") << QString() << P::Empty;
        QTest::newRow("slash") << QStringLiteral("a/b") << P::Separator;
        QTest::newRow("backslash") << QStringLiteral("a\\b") << P::Separator;
        QTest::newRow("colon") << QStringLiteral("a:b") << P::Separator;
        QTest::newRow("asterisk") << QStringLiteral("a*") << P::Separator;
        QTest::newRow("dot-dot") << QStringLiteral("..") << P::DotDot;
        QTest::newRow("dot-dot inside") << QStringLiteral("a..b") << P::DotDot;
        QTest::newRow("single dot") << QStringLiteral(".") << P::DotDot;
        QTest::newRow("line break") << QStringLiteral("a\nb") << P::Control;
        QTest::newRow("tab") << QStringLiteral("a\tb") << P::Control;
        QTest::newRow("double quote") << QStringLiteral("Ja\"ne") << P::Quote;
        QTest::newRow("single quote") << QStringLiteral("O'Neil") << P::Quote;
        QTest::newRow("letter outside Windows-1252") << QStringLiteral("\u015eahin") << P::Unstorable;
        QTest::newRow("main") << QStringLiteral("main") << P::Reserved;
        QTest::newRow("Vantor") << QStringLiteral("Vantor") << P::Reserved;
        QTest::newRow("USER") << QStringLiteral("USER") << P::Reserved;
        QTest::newRow("version") << QStringLiteral("version") << P::Reserved;
        QTest::newRow("another user's online file") << QStringLiteral("Onlinebewerbung-Bob") << P::Reserved;
        QTest::newRow("a reserved stem inside a name") << QStringLiteral("mainz") << P::None;
    }
    void userNames()
    {
        QFETCH(QString, name);
        QFETCH(Paths::UserNameProblem, problem);
        QCOMPARE(Paths::userNameProblem(name), problem);
        QCOMPARE(Paths::isUsableUserName(name), problem == Paths::UserNameProblem::None);
        // A usable name is its own stem, so its files carry exactly that name.
        if (problem == Paths::UserNameProblem::None)
            QCOMPARE(Paths::userStem(name), name);
    }

    // A user name from an older file, longer than any that can be typed (200 times "ä", 400
    // bytes, made every save fail with "File name too long"): each of the user's files is
    // written, under a name of its own.
    void longUserNamesStillNameFiles()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const Paths paths = Paths::underRoot(root.path());
        QVERIFY(QDir().mkpath(paths.datenOrdner()) && QDir().mkpath(paths.programmDatenOrdner()));
        const QStringList names{QString(200, u'ä'), QString(200, u'ä') + u'x', QString(300, u'x'), QString(120, u'\u20ac'),
                                QString(101, u'a') + QString::fromUcs4(U"\U0001F600").repeated(60)};
        QSet<QString> stems;
        for (const QString &name : names) {
            const QString stem = Paths::userStem(name);
            QVERIFY2(!stems.contains(stem), qPrintable(stem));
            stems.insert(stem);
            QVERIFY2(!stem.back().isHighSurrogate(), "a stem cut within a character");
            for (const QString &file : paths.perUserFiles(name)) {
                const FileWritten written = AtomicFile::write(file, "x");
                QVERIFY2(written, qPrintable(fileErrorText(written.error())));
                QVERIFY(QFileInfo(file).isFile());
            }
        }
    }

    void sideFiles_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("design");
        const QString dt = QStringLiteral("/r/data/Karvolindexamora/dt/");
        QTest::newRow("data file anywhere") << QStringLiteral("/elsewhere/Firma Muster.kvf") << dt + u"Firma Muster.rtf" << dt + u"Firma Muster.txt";
        QTest::newRow("short extension") << QStringLiteral("/x/name.k") << dt + u"name.rtf" << dt + u"name.txt";
        QTest::newRow("no extension keeps the whole name")
            << QStringLiteral("/x/Anschreiben") << dt + u"Anschreiben.rtf" << dt + u"Anschreiben.txt";
        QTest::newRow("four characters, no extension") << QStringLiteral("/x/abcd") << dt + u"abcd.rtf" << dt + u"abcd.txt";
        QTest::newRow("a dot inside the name is no extension")
            << QStringLiteral("/x/Muster & Co. KG") << dt + u"Muster & Co. KG.rtf" << dt + u"Muster & Co. KG.txt";
        QTest::newRow("only the last extension goes")
            << QStringLiteral("/x/Bewerbung.Firma.kvf") << dt + u"Bewerbung.Firma.rtf" << dt + u"Bewerbung.Firma.txt";
        QTest::newRow("no stem left") << QStringLiteral("/x/.kvf") << QString() << QString();
        QTest::newRow("no name") << QString() << QString() << QString();
    }
    void sideFiles()
    {
        QFETCH(QString, source);
        QFETCH(QString, notes);
        QFETCH(QString, design);
        const Paths paths = Paths::underRoot(QStringLiteral("/r"));
        QCOMPARE(paths.alteNotizenDatei(source), notes);
        QCOMPARE(paths.designDatei(source), design);
        // The notes carry the stem and a key of the whole path.
        if (notes.isEmpty())
            QCOMPARE(paths.notizenDatei(source), QString());
        else
            QVERIFY(paths.notizenDatei(source).startsWith(notes.chopped(4) + u'-'));
    }

    // Two data files of one name in two folders keep notes of their own.
    void notesKeyedByTheWholePath()
    {
        const Paths paths = Paths::underRoot(QStringLiteral("/r"));
        const QString a = paths.notizenDatei(QStringLiteral("/home/a/Bewerbung.kvf"));
        QCOMPARE(a, paths.notizenDatei(QStringLiteral("/home/a/../a/Bewerbung.kvf")));
        QVERIFY(a != paths.notizenDatei(QStringLiteral("/home/b/Bewerbung.kvf")));
        QVERIFY(a.endsWith(u".rtf"));
    }

    void instanceLockCarriesTheUser()
    {
        const Paths paths = Paths::underRoot(QStringLiteral("/r"));
        QCOMPARE(paths.instanceLockFile(QStringLiteral("anna")), QStringLiteral("/r/runtime/karvolin-dexamora-anna.lock"));
        Paths::Roots roots;
        roots.programData = QStringLiteral("/p/Karvolindexamora");
        QCOMPARE(Paths(roots).instanceLockFile(QStringLiteral("a/b")), QStringLiteral("/p/Karvolindexamora/karvolin-dexamora-a_b.lock"));
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
