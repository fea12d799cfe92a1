#include "tests/support/TestMain.h"
#include "tests/support/Waits.h"

#include <QProcess>
#include <QtTest>

#include <openssl/err.h>
#include <openssl/rand.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include <pthread.h>
#include <semaphore.h>
#include <sys/syscall.h>
#include <unistd.h>

// A test process's exit, with a thread that used OpenSSL still exiting (as Qt's network
// thread can be on a loaded machine once its manager has waited for it). Its run is a
// child of the suite, since the leak check comes at a process's very end.

namespace {

sem_t g_exitHandlersRan;
pthread_key_t g_heldKey;
pid_t g_workerTid = 0;

timespec inTenSeconds()
{
    timespec deadline{};
    clock_gettime(CLOCK_REALTIME, &deadline);
    deadline.tv_sec += 10;
    return deadline;
}

// The worker's exit is held until the process's exit handlers registered after this run's
// start have run. Where OpenSSL starts only in the worker, its key is made after this one,
// so its clean-up of the thread comes after this hold.
void holdWorkerExit(void *)
{
    const timespec deadline = inTenSeconds();
    sem_timedwait(&g_exitHandlersRan, &deadline);
}

// Registered before the worker first calls OpenSSL, so it runs after whatever exit handler
// OpenSSL registers then, and before the leak check (registered first of all).
void letWorkerEnd()
{
    sem_post(&g_exitHandlersRan);
    const QByteArray task = "/proc/self/task/" + QByteArray::number(g_workerTid);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (::access(task.constData(), F_OK) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::fputs(::access(task.constData(), F_OK) == 0 ? "worker still there\n" : "worker gone\n", stderr);
}

int runExitingWorker()
{
    sem_init(&g_exitHandlersRan, 0, 0);
    pthread_key_create(&g_heldKey, holdWorkerExit);
    std::atexit(letWorkerEnd);
    std::promise<pid_t> used;
    std::thread([&used] {
        pthread_setspecific(g_heldKey, &g_heldKey);
        unsigned char bytes[16];
        RAND_bytes(bytes, sizeof bytes);
        ERR_raise_data(ERR_LIB_SSL, ERR_R_INTERNAL_ERROR, "%s", "left in the queue");
        used.set_value(static_cast<pid_t>(::syscall(SYS_gettid)));
    }).detach();
    g_workerTid = used.get_future().get();
    return 0;
}

} // namespace

class TestExit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The thread's OpenSSL state is freed as it ends, or still reachable: no leak report.
    void threadUsingOpenSslEndsDuringExit()
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--exiting-worker")});
        QVERIFY(child.waitForFinished(testsupport::kEventTimeoutMs));
        const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(errors));
        QVERIFY2(errors.contains(QLatin1String("worker gone")), qPrintable(errors));
        QVERIFY2(!errors.contains(QLatin1String("LeakSanitizer")), qPrintable(errors));
    }
};

VELMORA_TEST_MAIN(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--exiting-worker") == 0)
        return runExitingWorker();
    QCoreApplication app(argc, argv);
    TestExit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exit.moc"
