// The folder of the simulators' links: the session's runtime folder where
// there is one, else one in the temporary folder that is used only while no
// one else owns or may change it; and links inside it are not followed blindly.

#include "platform/SimulatorGeraet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/PrintTo.h"

#include <gtest/gtest.h>

namespace {

// Any uid but ours: nobody.
constexpr uid_t AndererBenutzer = 65534;

// Runs with the temporary folder moved into a folder of the test's own and
// without a runtime folder, as on a machine without a desktop session.
class SimulatorGeraetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Tmp.isValid());
        AltTmp = qgetenv("TMPDIR");
        AltLaufzeit = qgetenv("XDG_RUNTIME_DIR");
        HatteLaufzeit = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(Tmp.path()));
        qunsetenv("XDG_RUNTIME_DIR");
        Ordner = Tmp.path() + "/norlu-sim-" + QString::number(::getuid());
    }

    void TearDown() override
    {
        for (int fd : Gehalten)
            ::close(fd);
        qputenv("TMPDIR", AltTmp);
        if (HatteLaufzeit)
            qputenv("XDG_RUNTIME_DIR", AltLaufzeit);
    }

    // A file at pfad, locked as a running simulator locks its lock file.
    void Sperren(const QString &pfad)
    {
        const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        Gehalten.push_back(fd);
    }

    // What a running simulator leaves in the folder: the link to its
    // device and its held lock file.
    void LebendigerLink(const QString &ordner, const QString &name)
    {
        ASSERT_TRUE(QFile::link("/dev/null", ordner + "/" + name));
        ASSERT_NO_FATAL_FAILURE(Sperren(ordner + "/" + name + ".lock"));
    }

    QTemporaryDir Tmp;
    QString Ordner; // where the links go without a runtime folder
    std::vector<int> Gehalten; // lock files held by the test

private:
    QByteArray AltTmp, AltLaufzeit;
    bool HatteLaufzeit = false;
};

} // namespace

TEST_F(SimulatorGeraetTest, AFolderThatOthersCouldChangeIsRefused)
{
    const bool root = ::geteuid() == 0;
    struct Fall
    {
        const char *name;
        const char *grund;
        std::function<bool(const QString &ordner)> anlegen; // false: cannot be set up here
    } faelle[] = {
        {"made by another user", "another user",
         [&](const QString &o) {
             // Only root can give a folder away.
             return root && QDir().mkdir(o) && ::chown(QFile::encodeName(o).constData(), AndererBenutzer, -1) == 0;
         }},
        {"writable by everyone", "other users",
         [](const QString &o) { return QDir().mkdir(o) && ::chmod(QFile::encodeName(o).constData(), 0777) == 0; }},
        {"writable by the group", "other users",
         [](const QString &o) { return QDir().mkdir(o) && ::chmod(QFile::encodeName(o).constData(), 0770) == 0; }},
        // A link can lead into a folder of someone else's choosing.
        {"a link to a folder", "a link",
         [&](const QString &o) { return QDir().mkdir(Tmp.path() + "/ziel") && QFile::link(Tmp.path() + "/ziel", o); }},
    };
    int gelaufen = 0;
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        QDir(Tmp.path() + "/ziel").removeRecursively();
        QFile::remove(Ordner);
        QDir(Ordner).removeRecursively();
        if (!f.anlegen(Ordner))
            continue;
        ++gelaufen;
        ASSERT_NO_FATAL_FAILURE(LebendigerLink(Ordner, "ttyNorluSim0"));

        EXPECT_TRUE(SimulatorGeraete().isEmpty());
        EXPECT_EQ(SeriellerPfad("ttyNorluSim0"), "ttyNorluSim0");
        QString grund;
        EXPECT_TRUE(SimulatorOrdnerPruefen(true, &grund).isEmpty());
        EXPECT_TRUE(grund.contains(Ordner)) << grund.toStdString();
        EXPECT_TRUE(grund.contains(f.grund)) << grund.toStdString();
        SimulatorAnmeldung a;
        EXPECT_FALSE(a.Anmelden("/dev/null"));
        EXPECT_FALSE(QFileInfo::exists(Ordner + "/ttyNorluSim1.lock"));
    }
    EXPECT_GE(gelaufen, root ? 4 : 3);
}

TEST_F(SimulatorGeraetTest, LockFilesThatAreLinksAreNotFollowed)
{
    ASSERT_EQ(SimulatorOrdnerPruefen(true), Ordner);
    EXPECT_EQ(QFileInfo(Ordner).permissions() & (QFile::WriteGroup | QFile::WriteOther), 0);
    // A lock file planted as a link would create or lock a file elsewhere.
    const QString opfer = Tmp.path() + "/opfer";
    ASSERT_TRUE(QFile::link(opfer, Ordner + "/ttyNorluSim0.lock"));
    SimulatorAnmeldung a;
    ASSERT_TRUE(a.Anmelden("/dev/null"));
    EXPECT_EQ(a.Name(), "ttyNorluSim1");
    EXPECT_FALSE(QFileInfo::exists(opfer));

    // A link whose lock file leads to a held lock elsewhere is not a running simulator.
    ASSERT_TRUE(QFile::link("/dev/null", Ordner + "/ttyNorluSim5"));
    ASSERT_NO_FATAL_FAILURE(Sperren(Tmp.path() + "/gehalten"));
    ASSERT_TRUE(QFile::link(Tmp.path() + "/gehalten", Ordner + "/ttyNorluSim5.lock"));
    EXPECT_EQ(SimulatorGeraete(), QStringList{"ttyNorluSim1"});
    EXPECT_EQ(SeriellerPfad("ttyNorluSim5"), "ttyNorluSim5");
    EXPECT_EQ(SeriellerPfad("ttyNorluSim1"), Ordner + "/ttyNorluSim1");
}

TEST_F(SimulatorGeraetTest, TheSessionsRuntimeFolderIsTakenWhenItIsTheUsers)
{
    const QString laufzeit = Tmp.path() + "/laufzeit";
    ASSERT_TRUE(QDir().mkdir(laufzeit));
    const QString fremd = Tmp.path() + "/fremd";
    ASSERT_TRUE(QDir().mkdir(fremd));
    const bool fremdGehtAn = ::geteuid() == 0 && ::chown(QFile::encodeName(fremd).constData(), AndererBenutzer, -1) == 0;
    struct Fall
    {
        QString laufzeit;
        QString ordner;
    } faelle[] = {
        {laufzeit, laufzeit + "/norlu-sim"},
        {laufzeit + "/", laufzeit + "/norlu-sim"},
        {"laufzeit", Ordner},                 // relative
        {Tmp.path() + "/fehlt", Ordner},      // not there
        {fremdGehtAn ? fremd : "", Ordner},   // another user's (root only)
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.laufzeit.toStdString());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(f.laufzeit));
        EXPECT_EQ(SimulatorOrdner(), f.ordner);
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit));
    ASSERT_EQ(SimulatorOrdnerPruefen(true), laufzeit + "/norlu-sim");
    SimulatorAnmeldung a;
    ASSERT_TRUE(a.Anmelden("/dev/null"));
    EXPECT_EQ(SimulatorGeraete(), QStringList{"ttyNorluSim0"});
    EXPECT_EQ(SeriellerPfad("ttyNorluSim0"), laufzeit + "/norlu-sim/ttyNorluSim0");
}
