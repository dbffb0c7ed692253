// The simulator program as the README starts it: announced to the port menu
// under a stable name, reachable by that name through the product's serial
// link, the spindle inputs reporting after a run-up (or silent on request),
// and the name gone once the program ends.

#include "platform/SerialLinkQt.h"
#include "platform/SerielleGeraete.h"
#include "platform/SimulatorGeraet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

class SimulatorProgramm : public ::testing::Test
{
protected:
    void TearDown() override
    {
        Link.Schliessen();
        if (Prozess.state() != QProcess::NotRunning) {
            Prozess.terminate();
            Prozess.waitForFinished(3000);
        }
    }

    // Starts the program and reads the name it announces.
    void Starten(const QStringList &argumente)
    {
        Prozess.start(NORLU_SIMULATOR_PROGRAMM, argumente);
        ASSERT_TRUE(Prozess.waitForStarted(3000));
        ASSERT_TRUE(Prozess.waitForReadyRead(3000));
        const QString zeile = QString::fromLocal8Bit(Prozess.readLine()).trimmed();
        const QRegularExpressionMatch m = QRegularExpression("^(ttyNorluSim\\d+) -> (/\\S+)$").match(zeile);
        ASSERT_TRUE(m.hasMatch()) << zeile.toStdString();
        Name = m.captured(1);
        Pty = m.captured(2);
    }

    // The list offers this program's pty under its name (another simulator
    // started meanwhile may own the name by now).
    bool Angeboten() const
    {
        return SerielleGeraete().contains(Name) && QFileInfo(SeriellerPfad(Name)).symLinkTarget() == Pty;
    }

    // Input records ("<...") that arrive within ms, with their arrival (ms since the call).
    QList<QPair<QString, qint64>> Eingaenge(int ms)
    {
        QList<QPair<QString, qint64>> r;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            Link.Poll();
            Rest += Link.AllesLesen();
            int ende;
            while ((ende = Rest.indexOf('\n')) >= 0) {
                const QString z = QString::fromLatin1(Rest.left(ende)).trimmed();
                Rest.remove(0, ende + 1);
                if (z.startsWith('<'))
                    r.append({z, t.elapsed()});
            }
            QThread::msleep(5);
        }
        return r;
    }

    QProcess Prozess;
    QString Name;
    QString Pty;
    SerialLinkQt Link;
    QByteArray Rest;
};

TEST_F(SimulatorProgramm, OfferedByNameAndSpindleReachesItsSpeedAfterARunUp)
{
    ASSERT_NO_FATAL_FAILURE(Starten({}));
    EXPECT_TRUE(Angeboten());
    ASSERT_TRUE(Link.Oeffnen(Name)) << Link.Fehler().toStdString();
    ASSERT_TRUE(Link.Schreiben(">P50\r"));
    const auto e = Eingaenge(3000);
    ASSERT_EQ(e.size(), 2);
    EXPECT_EQ(e[0].first, "<F1");
    EXPECT_EQ(e[1].first, "<D1");
    // A spindle needs its time to come up to speed.
    EXPECT_GE(e[1].second - e[0].second, 1000);

    Link.Schliessen();
    Prozess.terminate();
    ASSERT_TRUE(Prozess.waitForFinished(3000));
    EXPECT_FALSE(Angeboten());
    EXPECT_NE(QFileInfo(SimulatorOrdner() + "/" + Name).symLinkTarget(), Pty);
}

TEST_F(SimulatorProgramm, SilentSpindleOptionKeepsTheInputsQuiet)
{
    ASSERT_NO_FATAL_FAILURE(Starten({"--spindel-stumm"}));
    ASSERT_TRUE(Link.Oeffnen(Name)) << Link.Fehler().toStdString();
    ASSERT_TRUE(Link.Schreiben(">P50\r"));
    EXPECT_TRUE(Eingaenge(2500).isEmpty());
}

// A simulator killed without a chance to clean up leaves its link behind;
// the list does not offer it.
TEST_F(SimulatorProgramm, KilledSimulatorIsNotOffered)
{
    ASSERT_NO_FATAL_FAILURE(Starten({}));
    Prozess.kill();
    ASSERT_TRUE(Prozess.waitForFinished(3000));
    EXPECT_FALSE(Angeboten());
}

// Without a runtime folder the links go to the temporary folder, where another
// user may have made the folder first: the simulator says so and ends.
TEST_F(SimulatorProgramm, EndsWhenOthersCouldChangeItsFolder)
{
    struct Fall
    {
        const char *name;
        const char *grund;
        std::function<bool(const QByteArray &ordner)> verderben;
    } faelle[] = {
        // Only root can give a folder away.
        {"made by another user", "another user",
         [](const QByteArray &o) { return ::geteuid() == 0 && ::chown(o.constData(), 65534, -1) == 0; }},
        {"writable by everyone", "other users", [](const QByteArray &o) { return ::chmod(o.constData(), 0777) == 0; }},
    };
    int gelaufen = 0;
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir tmp;
        const QString ordner = tmp.path() + "/norlu-sim-" + QString::number(::getuid());
        ASSERT_TRUE(QDir().mkdir(ordner));
        if (!f.verderben(QFile::encodeName(ordner)))
            continue;
        ++gelaufen;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("TMPDIR", tmp.path());
        umgebung.remove("XDG_RUNTIME_DIR");
        QProcess p;
        p.setProcessEnvironment(umgebung);
        p.start(NORLU_SIMULATOR_PROGRAMM, {});
        ASSERT_TRUE(p.waitForFinished(5000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(p.exitCode(), 0);
        const QString fehler = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_TRUE(fehler.contains(ordner) && fehler.contains(f.grund)) << fehler.toStdString();
        EXPECT_TRUE(QDir(ordner).isEmpty());
    }
    EXPECT_GE(gelaufen, 1);
}

} // namespace
