/*
 * Checks a file lock that admits one holder at a time: a second object on the same file is refused
 * while the first holds it and succeeds once it is released. A lock file naming an ended process
 * on this host is taken over, but an old modification time alone does not free a lock that is
 * still held.
 */
#include "platform/EinzelInstanz.h"

#include <QFile>
#include <QSysInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(EinzelInstanz, ASecondInstanceIsRefusedUntilTheFirstLetsGo)
{
    QTemporaryDir dir;
    const QString datei = dir.path() + "/Norlu.lock";
    EinzelInstanz erste(datei), zweite(datei);
    ASSERT_TRUE(erste.Erwerben());
    EXPECT_TRUE(erste.Erwerben()); // asking again keeps it
    EXPECT_FALSE(zweite.Erwerben());
    EXPECT_FALSE(zweite.Gehalten());
    erste.Freigeben();
    EXPECT_TRUE(zweite.Erwerben());
}

TEST(EinzelInstanz, ALockOfAVanishedProcessIsTakenOver)
{
    QTemporaryDir dir;
    const QString datei = dir.path() + "/Norlu.lock";
    // A process that has ended: its number is free.
    QProcess p;
    p.start("true");
    ASSERT_TRUE(p.waitForFinished());
    const qint64 toterPid = p.processId() > 0 ? p.processId() : 0;
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The lock file holds a process number, a name and the host name, one per line.
    f.write(QByteArray::number(toterPid > 0 ? toterPid : 4194000) + "\nnorlu\n"
            + QSysInfo::machineHostName().toUtf8() + "\n");
    f.close();
    EinzelInstanz e(datei);
    EXPECT_TRUE(e.Erwerben());
}

TEST(EinzelInstanz, ALongRunningInstanceIsNotStale)
{
    QTemporaryDir dir;
    const QString datei = dir.path() + "/Norlu.lock";
    EinzelInstanz erste(datei);
    ASSERT_TRUE(erste.Erwerben());
    // Age the lock file far beyond Qt's default stale time.
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    f.close();
    EinzelInstanz zweite(datei);
    // The first instance still holds the lock, so its age alone must not make it free.
    EXPECT_FALSE(zweite.Erwerben());
}
