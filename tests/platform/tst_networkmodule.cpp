#include "platform/NetworkModule.h"

#include "TestSupport.h"

#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

using namespace kd;
using namespace Qt::StringLiterals;

class TestNetworkModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first request's load of Qt Network runs beside the window's thread, which goes on at
    // once and hears of the load through its event loop; a load that has run is not run again.
    void firstLoadRunsBesideTheWindowThread()
    {
        QVERIFY(!test::libraryLoaded("karvolin-dexamora-network"));
        // The pool's one thread is held, so that the load cannot have run by the call's return.
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        QSemaphore hold;
        QThreadPool::globalInstance()->start([&hold] { hold.acquire(); });
        QObject context;
        QList<QThread *> told;
        QVERIFY(NetworkModule::loadFirst(&context, [&told] { told << QThread::currentThread(); }));
        QVERIFY(NetworkModule::loadFirst(&context, [&told] { told << QThread::currentThread(); }));
        QVERIFY(!test::libraryLoaded("karvolin-dexamora-network"));
        hold.release();
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 2, 20000);
        QCOMPARE(told, QList<QThread *>({QThread::currentThread(), QThread::currentThread()}));
        QVERIFY(test::libraryLoaded("karvolin-dexamora-network"));
        QVERIFY(!NetworkModule::loadFirst(&context, [&told] { told << nullptr; }));
        QVERIFY(NetworkModule::createClient());
        QCoreApplication::processEvents();
        QCOMPARE(told.size(), 2);
    }

    // A waiting object deleted before the load ends hears nothing; a module that is missing is
    // reported by the client's making afterwards, and tried again there.
    void goneWaiterAndMissingModule()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"karvolin-dexamora-network.so"_s);
        auto gone = std::make_unique<QObject>();
        QObject staying;
        bool goneTold = false;
        bool stayingTold = false;
        // A missing module fails at once: the pool is held so that both wait for the one load.
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        QSemaphore hold;
        QThreadPool::globalInstance()->start([&hold] { hold.acquire(); });
        QVERIFY(NetworkModule::loadFirst(gone.get(), [&goneTold] { goneTold = true; }, path));
        QVERIFY(NetworkModule::loadFirst(&staying, [&stayingTold] { stayingTold = true; }, path));
        gone.reset();
        hold.release();
        QTRY_VERIFY_WITH_TIMEOUT(stayingTold, 20000);
        QVERIFY(!goneTold);
        QVERIFY(!NetworkModule::loadFirst(&staying, [] {}, path));
        const auto client = NetworkModule::createClient(path);
        QVERIFY(!client);
        QCOMPARE(client.error().code, ProgramModule::LoadError::Code::Missing);
    }
};

QTEST_GUILESS_MAIN(TestNetworkModule)
#include "tst_networkmodule.moc"
