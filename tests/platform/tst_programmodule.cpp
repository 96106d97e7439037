#include "platform/ProgramModule.h"
#include "platform/SignatureModule.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;

// Where the program looks for its modules.
class TestProgramModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A program started from any folder finds the modules beside its own file, not beside the
    // folder it was started from.
    void foundBesideTheProgramFromAnyWorkingFolder()
    {
        QTemporaryDir elsewhere;
        const QString started = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        const auto back = qScopeGuard([&started] { QDir::setCurrent(started); });
        const auto loaded = ProgramModule::load<SignatureModule::Entry>();
        QVERIFY2(loaded, qPrintable(loaded ? QString() : ProgramModule::loadErrorText(loaded.error())));
        const QString beside = ProgramModule::pathFor(QCoreApplication::applicationFilePath(), SignatureModule::Entry::FileName);
        QCOMPARE(ProgramModule::load<SignatureModule::Entry>(beside).value_or(nullptr), *loaded);
    }
};

QTEST_MAIN(TestProgramModule)
#include "tst_programmodule.moc"
