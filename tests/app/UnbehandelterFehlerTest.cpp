#include "app/Pfade.h"
#include "app/UnbehandelterFehler.h"
#include "common/Protokoll.h"
#include "machine/MaschStatus.h"
#include "machine/MaschZustand.h"
#include "model/tools/ClassMaschine.h"
#include "platform/SerialLinkSpeicher.h"
#include "support/EigenerProzess.h"
#include "support/NorluFenster.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>
#include <system_error>

// Outside any namespace and out of line, so the call stack can name them.
[[gnu::noinline]] void PortFaelltWeg()
{
    throw std::system_error(std::make_error_code(std::errc::io_error), "port gone");
}

[[gnu::noinline]] void OhneFaenger() noexcept
{
    PortFaelltWeg();
}

// An event handler that meets the lost port.
class PortImEreignis : public QObject
{
protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            PortFaelltWeg();
        return QObject::event(e);
    }
};

// The handler works once per process; so this is one test with its stages.
TEST(UnbehandelterFehler, SwitchesOffWritesTheProtocolAndIsNeverReentered)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString altEltern = PfadEltern;
    PfadEltern = dir.path() + "/";
    ProtokollListe = {"Start"};
    MaschStatusText = "I";

    QStringList reihe;
    int innen = -2;
    FehlerMaschAllesAus = [&] {
        reihe << "aus:" + QString::number(ProtokollListe.size());
        // the switch-off fails and its error lands in the handler again
        innen = UnbehandelterFehler(2, "innen", {"x"}) ? 1 : 0;
        throw std::runtime_error("port closed");
    };
    EXPECT_TRUE(UnbehandelterFehler(11, "Out of bounds", {"A.b", "C.d", "E.f"}));
    EXPECT_EQ(reihe, QStringList{"aus:1"}); // machine off before anything is written
    EXPECT_EQ(innen, 0);

    QFile f(dir.path() + "/Protokoll.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Start\r\nRuntimeErr 11 Out of bounds\r\nStack A.b\r\nStack C.d\r\n"
                                      "Stack E.f\r\nMasStat I\r\nClose\r\n"));
    EXPECT_FALSE(UnbehandelterFehler(3, "later", {}));
    EXPECT_EQ(ProtokollListe.size(), 7);

    FehlerMaschAllesAus = nullptr;
    PfadEltern = altEltern;
    ProtokollListe.clear();
    MaschStatusText.clear();
}

// An error outside event dispatch, here one that leaves a noexcept function,
// ends in std::terminate: it must reach the protocol with its number and a
// call stack that names where it happened, and still end the program.
TEST(UnbehandelterFehlerDeathTest, AnErrorThatReachesTerminateIsProtocolled)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process runs this test anew: the folder must not be a temporary one.
    const QString ordner = QStringLiteral(NORLU_TEST_OUT_DIR "/abbruch/");
    QDir(ordner).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(ordner));
    EXPECT_DEATH(
        {
            PfadEltern = ordner;
            ProtokollListe = {"Start"};
            MaschStatusText = "B";
            FehlerMaschAllesAus = [] { ProtokollZeile("off"); };
            AbbruchUmleiten();
            OhneFaenger();
        },
        "port gone"); // the runtime's own report still follows

    QFile f(ordner + "Protokoll.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_GE(zeilen.size(), 6) << zeilen.join(" | ").toStdString();
    EXPECT_EQ(zeilen.mid(0, 3), (QStringList{"Start", "off", "RuntimeErr 5 port gone: Input/output error"}));
    EXPECT_EQ(zeilen.mid(zeilen.size() - 2), (QStringList{"MasStat B", "Close"}));
    const QStringList stack = zeilen.mid(3, zeilen.size() - 5);
    EXPECT_TRUE(std::all_of(stack.begin(), stack.end(), [](const QString &z) { return z.startsWith("Stack "); }));
    EXPECT_FALSE(stack.filter("OhneFaenger()").isEmpty()) << stack.join("\n").toStdString();
    QDir(ordner).removeRecursively();
}

// An error that escapes an event handler of the running program ends in the
// application object: the controller gets the switch-off before the protocol
// gets the error, the protocol file is written, and the event loop ends.
TEST(UnbehandelterFehler, AnErrorInAnEventHandlerSwitchesOffFirstAndEndsTheProgram)
{
    if (!TestInEigenemProzess(Prozess::NorluAnwendung))
        return;
    NorluFenster f; // the program's hooks, the switch-off among them
    auto link = std::make_shared<SerialLinkSpeicher>();
    ASSERT_TRUE(link->Oeffnen("speicher"));
    Seriell = link;
    Verbunden = true;
    ASSERT_TRUE(AktMasch);
    AktMasch->DrvNr = 1;
    const qsizetype vorher = ProtokollListe.size();
    qsizetype beimAus = -1;
    link->BeimSchreiben = [&](const QByteArray &) {
        if (beimAus < 0)
            beimAus = ProtokollListe.size();
    };

    PortImEreignis ziel;
    QCoreApplication::postEvent(&ziel, new QEvent(QEvent::User));
    QTimer::singleShot(10000, [] { QCoreApplication::exit(2); }); // never hangs
    EXPECT_EQ(QCoreApplication::exec(), 1);

    EXPECT_EQ(link->Geschrieben, QByteArrayList{QByteArray(1, char(133))});
    EXPECT_EQ(beimAus, vorher); // nothing of the error in the protocol yet
    QFile datei(PfadEltern + "Protokoll.txt");
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QStringList zeilen = QString::fromLatin1(datei.readAll()).split("\r\n");
    ASSERT_EQ(zeilen.takeLast(), ""); // every line ends with its CR LF
    ASSERT_GE(zeilen.size(), vorher + 4) << zeilen.join(" | ").toStdString();
    EXPECT_EQ(zeilen[vorher], "RuntimeErr 5 port gone: Input/output error");
    // The stack of the dispatch: the event loop that ran the handler.
    const QStringList stack = zeilen.mid(vorher + 1, zeilen.size() - vorher - 3);
    EXPECT_TRUE(std::all_of(stack.begin(), stack.end(), [](const QString &z) { return z.startsWith("Stack "); }));
    EXPECT_FALSE(stack.filter("QCoreApplication::exec()").isEmpty()) << stack.join("\n").toStdString();
    EXPECT_TRUE(zeilen[zeilen.size() - 2].startsWith("MasStat "));
    EXPECT_EQ(zeilen.last(), "Close");
}
