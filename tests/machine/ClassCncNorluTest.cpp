// Commands, waits and their time-outs, in simulated time over the in-memory link.

#include "DrvTestHilfe.h"

#include "machine/MaschUI.h"

#include <functional>

namespace {

// Adds Zeitplan, which feeds bytes into the in-memory link at chosen simulated times, to the
// driver fixture.
class CncTest : public DrvTest
{
protected:
    // Sends the given bytes once the simulated clock reaches t (microseconds
    // after now); several calls queue up.
    void Zeitplan(int64_t nachMikros, const QByteArray &daten)
    {
        // Every call replaces Uhr.Tick with a lambda over the shared m_Plan. On each tick it feeds
        // all entries that are due and removes them.
        m_Plan.push_back({Uhr.Zeit + nachMikros, daten});
        Uhr.Tick = [this](int64_t jetzt) {
            for (auto it = m_Plan.begin(); it != m_Plan.end();) {
                if (jetzt >= it->first) {
                    Link->Einspeisen(it->second);
                    it = m_Plan.erase(it);
                } else {
                    ++it;
                }
            }
        };
    }

private:
    std::vector<std::pair<int64_t, QByteArray>> m_Plan;
};

// ---------------------------------------------------------------------------
// Sending and waiting

TEST_F(CncTest, SendenWarteAcknowledged)
{
    // Every command gets a status record, a position record and the acknowledgement "&".
    AntworteImmer("/R\r%M:1,2,3\r&\r");
    EXPECT_TRUE(Treiber->SendenWarte(">K1", 1000, false));
    EXPECT_EQ(Zeilen(), QStringList{">K1\r"});
    EXPECT_EQ(Treiber->LetzteSendeZeile, ">K1");
    // OffeneAntworten counts commands still waiting for a reply, and the acknowledgement brings it
    // back to 0.
    EXPECT_EQ(OffeneAntworten, 0);
}

TEST_F(CncTest, SendenWarteTimeOutKeepsTheCount)
{
    const int64_t t0 = Uhr.Zeit;
    // The time-out of 1000 ms runs in simulated microseconds, so the wait ends between 1.0 and 1.1
    // s.
    EXPECT_FALSE(Treiber->SendenWarte("?", 1000, false));
    EXPECT_TRUE(ImProtokoll(">SW TimeOut bei ?"));
    EXPECT_GE(Uhr.Zeit - t0, 1000000);
    EXPECT_LT(Uhr.Zeit - t0, 1100000);
    // A command that timed out stays counted, so its late reply can still be matched to it.
    EXPECT_EQ(OffeneAntworten, 1);
}

TEST_F(CncTest, SendenWarteWithZeroTimeOutPollsOnce)
{
    // A zero time-out still reads once before giving up, and the command remains counted.
    EXPECT_FALSE(Treiber->SendenWarte("?", 0, false));
    EXPECT_TRUE(ImProtokoll(">SW TimeOut bei ?"));
    EXPECT_EQ(OffeneAntworten, 1);
}

TEST_F(CncTest, SendenWarteErrorReply)
{
    AntworteImmer("!5\r");
    EXPECT_FALSE(Treiber->SendenWarte("$X1", 1000, false));
    // The controller's error line must appear in the protocol before the wait's own error entry.
    const int fehler = int(ProtokollListe.indexOf("<! 0 !5"));
    const int sw = int(ProtokollListe.indexOf(">SW Error"));
    EXPECT_GE(fehler, 0);
    EXPECT_GT(sw, fehler);
}

TEST_F(CncTest, ClosingEndsTheWaitsWithoutProtocol)
{
    // Beenden is set on the first clock tick. Both kinds of wait must then return false without
    // writing a time-out entry.
    Uhr.Tick = [](int64_t) { Beenden = true; };
    EXPECT_FALSE(Treiber->SendenWarte("?", 1000, false));
    EXPECT_FALSE(Treiber->Kuehlung(1));
    EXPECT_FALSE(ImProtokoll(">SW TimeOut bei ?"));
    EXPECT_FALSE(ImProtokoll("WarteAufOk TimeOut"));
}

TEST_F(CncTest, LateReplyOfATimedOutCommandDoesNotAnswerTheNextOne)
{
    // First command: no answer in time.
    EXPECT_FALSE(Treiber->Ausgaenge(2, 1));
    EXPECT_EQ(OffeneAntworten, 1);
    // Second command: only the late reply of the first arrives.
    Link->BeimSchreiben = [this](const QByteArray &d) {
        if (d.endsWith('\r'))
            Link->Einspeisen("&\r");
        Link->BeimSchreiben = nullptr;
    };
    EXPECT_FALSE(Treiber->Ausgaenge(2, 0));
    EXPECT_EQ(OffeneAntworten, 1);
    // Third command: the second's late reply, then its own.
    Link->BeimSchreiben = [this](const QByteArray &d) {
        if (d.endsWith('\r'))
            Link->Einspeisen("&\r&\r");
    };
    EXPECT_TRUE(Treiber->Ausgaenge(2, 1));
    EXPECT_EQ(OffeneAntworten, 0);
}

TEST_F(CncTest, LateReplyFromBeforeTheLineWasClosedAnswersNothing)
{
    EXPECT_FALSE(Treiber->Ausgaenge(2, 1));
    // Closing and reopening the line must forget the outstanding reply. The stray "&" must then
    // not be taken as the new command's answer.
    Treiber->Trennen();
    Link->Oeffnen("speicher");
    Rein("&\r"); // a reply nothing on this line asked for
    EXPECT_FALSE(Treiber->Ausgaenge(2, 0));
}

TEST_F(CncTest, ReplyMissingLongAfterItsWaitIsWrittenOff)
{
    EXPECT_FALSE(Treiber->Ausgaenge(2, 1)); // its reply is lost
    // Three simulated seconds later, the lost reply is written off, so the next reply answers the
    // new command.
    Uhr.Zeit += 3000000;
    AntworteImmer();
    EXPECT_TRUE(Treiber->Ausgaenge(2, 0));
    EXPECT_TRUE(Treiber->Kuehlung(0));
}

TEST_F(CncTest, LateErrorOfAnEarlierLineDoesNotFailThisCommand)
{
    // The move with its last argument true is sent without waiting and leaves one reply
    // outstanding.
    EXPECT_TRUE(Treiber->Pos(1000, KeinWert, KeinWert, 1, true));
    AntworteImmer(); // this command's "&"
    Link->Einspeisen("!7\r"); // the no-wait move's error, arriving first
    EXPECT_TRUE(Treiber->Kuehlung(1));
    // The late error is logged but fails neither command, and both replies are settled.
    EXPECT_TRUE(ImProtokoll("<! 1 !7"));
    EXPECT_EQ(OffeneAntworten, 0);
}

struct WarteFall
{
    const char *Name;
    const char *Record;   // sent every AbstandMs
    int64_t AbstandMs;
    int64_t AntwortMs;    // -1: no answer
    bool Ergebnis;
    int64_t MinMs, MaxMs; // how long the wait took
};

TEST_F(CncTest, WarteAufOkIsKeptAliveByStatusRecords)
{
    const WarteFall faelle[] = {
        {"busy, records every 0.3 s, answer at 1.2 s", "/R\r", 300, 1200, true, 1200, 1300},
        {"busy, records 0.6 s apart", "/R\r", 600, -1, false, 500, 560},
        {"idle, records every 0.3 s, no answer", "/I\r", 300, -1, false, 2000, 3100},
        {"no records, answer at 0.4 s", nullptr, 0, 400, true, 400, 450},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        ProtokollListe.clear();
        // The driver starts idle (status 0) for the case with idle records and running (status 1)
        // otherwise.
        MaschStatusSetzen(f.Record && f.Record[1] == 'I' ? 0 : 1);
        const int64_t t0 = Uhr.Zeit;
        int64_t naechster = f.AbstandMs * 1000;
        bool geantwortet = false;
        Uhr.Tick = [&](int64_t jetzt) {
            // Records stop after 10 simulated seconds, so no case is kept alive forever.
            if (f.Record && jetzt - t0 >= naechster && jetzt - t0 < 10000000) {
                Link->Einspeisen(f.Record);
                naechster += f.AbstandMs * 1000;
            }
            if (f.AntwortMs >= 0 && !geantwortet && jetzt - t0 >= f.AntwortMs * 1000) {
                Link->Einspeisen("&\r");
                geantwortet = true;
            }
        };
        // A record 0.6 s apart arrives only after the first 0.5 s ran out.
        EXPECT_EQ(Treiber->Kuehlung(0), f.Ergebnis);
        const int64_t ms = (Uhr.Zeit - t0) / 1000;
        EXPECT_GE(ms, f.MinMs);
        EXPECT_LE(ms, f.MaxMs);
        if (!f.Ergebnis) {
            EXPECT_TRUE(ImProtokoll("WarteAufOk TimeOut"));
        }
        Uhr.Tick = nullptr;
        // A fresh driver and line, so nothing is outstanding in the next case.
        Treiber = std::make_shared<ClassCncNorlu>();
        Drv = Treiber;
        // Bytes the previous case left on the link are read away.
        Link->AllesLesen();
        OffeneAntworten = 0;
    }
}

// The program busy elsewhere for longer than a wait's time, the controller's
// line arriving meanwhile: the wait reads it before it gives up.
TEST_F(CncTest, AReplyThatCameWhileTheProgramWasBusyEndsTheWait)
{
    struct Fall
    {
        const char *Name;
        int64_t StauMs;
        std::function<bool(ClassCncNorlu &)> Warten;
        const char *Zeile;
        const char *ZeitAus;
    };
    const Fall faelle[] = {
        {"output, 50 ms", 80, [](ClassCncNorlu &t) { return t.Ausgaenge(1, 1); }, "&\r", ">SW TimeOut bei >11"},
        {"coolant, 0.5 s", 700, [](ClassCncNorlu &t) { return t.Kuehlung(1); }, "&\r", "WarteAufOk TimeOut"},
        {"standstill, 0.5 s", 700,
         [](ClassCncNorlu &t) {
             MaschStatusSetzen(MaschStatusLaeuft);
             return t.WarteBisMaschSteht();
         },
         "/I\r", "WarteMaschSteht TimeOut"},
    };
    for (const auto &f : faelle) {
        for (const bool kommt : {true, false}) {
            SCOPED_TRACE(std::string(f.Name) + (kommt ? ", line arrived" : ", nothing arrived"));
            ProtokollListe.clear();
            bool gestaut = false;
            // Only the first tick jumps the clock by StauMs, which is longer than the wait's
            // time-out, and feeds the line in the same tick if it arrives.
            Uhr.Tick = [&](int64_t) {
                if (gestaut)
                    return;
                gestaut = true;
                Uhr.Zeit += f.StauMs * 1000;
                if (kommt)
                    Link->Einspeisen(f.Zeile);
            };
            // The wait must succeed exactly when the line arrived, and time out otherwise.
            EXPECT_EQ(f.Warten(*Treiber), kommt);
            EXPECT_EQ(ImProtokoll(f.ZeitAus), !kommt);
            Uhr.Tick = nullptr;
            Treiber = std::make_shared<ClassCncNorlu>();
            Drv = Treiber;
            // Poll and AllesLesen clear whatever the case left on the link before the next driver
            // starts.
            Link->Poll();
            Link->AllesLesen();
            OffeneAntworten = 0;
        }
    }
}

TEST_F(CncTest, WarteAufOkFailsOnAlarm)
{
    // An alarm status record ends the acknowledgement wait at once as a failure.
    AntworteImmer("/A\r");
    EXPECT_FALSE(Treiber->Kuehlung(0));
    EXPECT_TRUE(ImProtokoll("WarteAufOk Error/Alarm"));
}

TEST_F(CncTest, DrainIsBoundedWhileTheControllerStreams)
{
    // A status record arrives every 10 ms of simulated time without end. Disconnecting must still
    // finish within 2 s.
    Uhr.Tick = [this](int64_t jetzt) {
        if (jetzt % 10000 == 0)
            Link->Einspeisen("/I\r");
    };
    const int64_t t0 = Uhr.Zeit;
    Treiber->Trennen(); // 500 ms wait, then the drain
    EXPECT_LT(Uhr.Zeit - t0, 2000000);
}

TEST_F(CncTest, CommandTextsCarryNoControlCharacters)
{
    AntworteImmer();
    // CR, LF and the 0x01 byte are removed from the text. Only the closing CR is added back.
    EXPECT_TRUE(Treiber->SendenWarte("$I=Ma\r\nschine\x01", 100, false));
    EXPECT_EQ(Zeilen(), QStringList{"$I=Maschine\r"});
    EXPECT_EQ(Treiber->LetzteSendeZeile, "$I=Maschine");
}

TEST_F(CncTest, WritingToAClosedLineFailsAtOnce)
{
    Link->Schliessen();
    const int64_t t0 = Uhr.Zeit;
    // On a closed line the command fails without advancing the clock and without counting a reply.
    EXPECT_FALSE(Treiber->Kuehlung(1));
    EXPECT_EQ(Uhr.Zeit, t0);
    EXPECT_EQ(OffeneAntworten, 0);
    EXPECT_FALSE(Treiber->Pos(5000, KeinWert, KeinWert, 1, true));
    // Nothing went out, so the next move on an open line sends it again.
    Link->Oeffnen("speicher");
    EXPECT_TRUE(Treiber->Pos(5000, KeinWert, KeinWert, 1, true));
    // Because the failed move did not count as sent, the same target is written once the line is
    // open.
    EXPECT_EQ(Zeilen(), QStringList{"%TX5E\r"});
}

// ---------------------------------------------------------------------------
// Moves

TEST_F(CncTest, MoveLinesAreDifferential)
{
    // The XY feed is 20000 and the Z feed 5000. Feeds and coordinates go out divided by 1000, so
    // 10000 becomes "10", 250 becomes ".25" and 5000 becomes "5.0".
    Treiber->Vorschub(20000, 5000);
    struct Fall
    {
        int32_t X, Y, Z, Art;
        const char *Zeile; // nullptr: nothing sent
    };
    // Only axes that change are written, and "F" appears only when the feed used differs from the
    // last one. For example, the first move includes Z and gets F5.0, and the later X12Y3 move has
    // no Z and gets F20.0. Rapid moves (kind 1) end in "E" and do not change the last feed.
    const Fall faelle[] = {
        {10000, 0, 5000, 0, "%TX10Z5F5.0\r"},
        {KeinWert, KeinWert, KeinWert, 0, nullptr},
        {10000, 0, 5000, 0, nullptr},
        {20000, 0, 0, 0, "%TX20Z\r"},    // same feed: no "F"; Z 0 is the empty number
        {0, KeinWert, KeinWert, 1, "%TXE\r"},
        {250, KeinWert, KeinWert, 1, "%TX.25E\r"},
        {12000, 3000, KeinWert, 0, "%TX12Y3F20.0\r"},
        {12000, 3000, 7000, 1, "%TZ7E\r"}, // rapid: feed stays
        {12000, 4000, 7000, 0, "%TY4\r"},
        {-1500, 4000, 7000, 2, "%TX-1.5\r"}, // other kinds: no speed part
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Zeile ? f.Zeile : "nothing");
        Link->Geschrieben.clear();
        AnFesterPos = true;
        EXPECT_TRUE(Treiber->Pos(f.X, f.Y, f.Z, f.Art, true));
        if (f.Zeile) {
            EXPECT_EQ(Zeilen(), QStringList{f.Zeile});
            EXPECT_FALSE(AnFesterPos);
        } else {
            EXPECT_TRUE(Link->Geschrieben.isEmpty());
            EXPECT_TRUE(AnFesterPos);
        }
    }
    // Eight lines went out without waiting, so eight replies are outstanding, and the machine
    // counts as running.
    EXPECT_EQ(OffeneAntworten, 8);
    EXPECT_EQ(MaschStatus(), 1);
}

TEST_F(CncTest, ReleasedMachineMovesWithoutT)
{
    // With the machine connected and homed, the move line has no "T" after "%".
    Verbunden = true;
    ReferenzOk = true;
    EXPECT_TRUE(Treiber->Pos(1000, KeinWert, KeinWert, 1, true));
    EXPECT_EQ(Zeilen(), QStringList{"%X1E\r"});
}

TEST_F(CncTest, RefusedWaitedMoveIsSentAgain)
{
    Treiber->Vorschub(20000, 5000);
    // An error reply means the target did not count as sent, so the same move is written again.
    AntworteImmer("!3\r");
    EXPECT_FALSE(Treiber->Pos(10000, 2000, KeinWert, 0, false));
    AntworteImmer();
    EXPECT_TRUE(Treiber->Pos(10000, 2000, KeinWert, 0, false));
    EXPECT_EQ(Zeilen(), (QStringList{"%TX10Y2F20.0\r", "%TX10Y2F20.0\r"}));
    // Now the controller has it: the same move sends nothing.
    EXPECT_TRUE(Treiber->Pos(10000, 2000, KeinWert, 0, false));
    // The third, identical move writes nothing, leaving two lines.
    EXPECT_EQ(Link->Geschrieben.size(), 2);
}

TEST_F(CncTest, UnansweredWaitedMoveIsSentAgain)
{
    EXPECT_FALSE(Treiber->Pos(KeinWert, 3000, KeinWert, 1, false));
    EXPECT_TRUE(ImProtokoll("WarteAufOk TimeOut"));
    AntworteImmer("&\r&\r"); // the late reply and this one
    EXPECT_TRUE(Treiber->Pos(KeinWert, 3000, KeinWert, 1, false));
    EXPECT_EQ(Zeilen(), (QStringList{"%TY3E\r", "%TY3E\r"}));
}

TEST_F(CncTest, WaitedMoveWithEnabledMachineRestartsTheTicker)
{
    int ticker = 0;
    // The restart hook must run exactly once for a waited move while Freigabe is set.
    MaschUI.TickerNeustart = [&] { ++ticker; };
    Freigabe = true;
    AntworteImmer();
    EXPECT_TRUE(Treiber->Pos(1000, KeinWert, KeinWert, 1, false));
    EXPECT_EQ(ticker, 1);
}

// ---------------------------------------------------------------------------
// Homing

TEST_F(CncTest, HomingOneAxis)
{
    // For a homing command the controller acknowledges, reports homing (/H), sends a position
    // record, and goes idle (/I).
    Link->BeimSchreiben = [this](const QByteArray &d) {
        if (d.startsWith("%R"))
            Link->Einspeisen("&\r/H\r%M:0,5,7\r/I\r");
    };
    // The 9s show that homing axis 0 resets the sent position of that axis to 0.
    PosMasch = {9, 9, 9};
    EXPECT_TRUE(Treiber->Referenzfahrt(0));
    EXPECT_EQ(Zeilen(), QStringList{"%RX\r"});
    EXPECT_TRUE(AchseReferenziert[0]);
    EXPECT_EQ(PosGesendet[0], 0);
    EXPECT_TRUE(AnFesterPos);
    // Homing one axis alone does not set ReferenzOk.
    EXPECT_FALSE(ReferenzOk);
    EXPECT_TRUE(ImProtokoll("Ref 0"));
}

TEST_F(CncTest, HomingAllAxesInOrder)
{
    Link->BeimSchreiben = [this](const QByteArray &d) {
        if (d.startsWith("%R"))
            Link->Einspeisen("&\r/H\r/I\r");
    };
    // Type 4 homes Z, then Y, then X, and only then sets ReferenzOk.
    EXPECT_TRUE(Treiber->Referenzfahrt(4));
    EXPECT_EQ(Zeilen(), (QStringList{"%RZ\r", "%RY\r", "%RX\r"}));
    EXPECT_TRUE(ReferenzOk);
}

TEST_F(CncTest, FailedHomingStopsAtTheFirstAxis)
{
    Link->BeimSchreiben = [this](const QByteArray &d) {
        if (d.startsWith("%R"))
            Link->Einspeisen("&\r/H\r/A\r");
    };
    // The alarm after Z ends the run, and Z (index 2) stays unhomed.
    EXPECT_FALSE(Treiber->Referenzfahrt(4));
    EXPECT_EQ(Zeilen(), QStringList{"%RZ\r"});
    EXPECT_FALSE(AchseReferenziert[2]);
    EXPECT_TRUE(ImProtokoll("WarteMaschSteht Error/Alarm"));
}

TEST_F(CncTest, UnknownHomingTypeSendsNothing)
{
    // Type 5 is unknown: it fails and is logged without sending anything.
    EXPECT_FALSE(Treiber->Referenzfahrt(5));
    EXPECT_TRUE(Link->Geschrieben.isEmpty());
    EXPECT_TRUE(ImProtokoll("Ref 5"));
}

// ---------------------------------------------------------------------------
// Standstill

TEST_F(CncTest, WarteBisMaschSteht)
{
    // A machine already standing returns true at once.
    MaschStatusSetzen(0);
    AntwortStatus = -1;
    EXPECT_TRUE(Treiber->WarteBisMaschSteht());

    // A running machine with no records times out after 0.5 s.
    MaschStatusSetzen(1);
    AntwortStatus = 0;
    int64_t t0 = Uhr.Zeit;
    EXPECT_FALSE(Treiber->WarteBisMaschSteht());
    EXPECT_TRUE(ImProtokoll("WarteMaschSteht TimeOut"));
    EXPECT_NEAR(double(Uhr.Zeit - t0), 500000.0, 1000.0);

    t0 = Uhr.Zeit;
    // Records 0.4 s apart keep the wait alive. Only the idle record after 1.5 s ends it with
    // success.
    int64_t naechster = 400000;
    Uhr.Tick = [&](int64_t jetzt) {
        if (jetzt - t0 >= naechster) {
            Link->Einspeisen(jetzt - t0 > 1500000 ? "/I\r" : "/R\r");
            naechster += 400000;
        }
    };
    EXPECT_TRUE(Treiber->WarteBisMaschSteht());
    EXPECT_GT(Uhr.Zeit - t0, 1500000);
}

// ---------------------------------------------------------------------------
// Machine commands

TEST_F(CncTest, CoolantSpindleOutputs)
{
    AntworteImmer();
    EXPECT_TRUE(Treiber->Kuehlung(0));
    // With menu index 5 the speed is sent. With index 3 and no milling tool, nothing is sent and
    // LetztDrehzProz keeps 75 until FrsWkz is set.
    MaschUI.IndexButMenu = [] { return 5; };
    EXPECT_TRUE(Treiber->Drehzahl(75, -1));
    EXPECT_EQ(Treiber->LetztDrehzProz, 75);
    MaschUI.IndexButMenu = [] { return 3; };
    EXPECT_TRUE(Treiber->Drehzahl(50, -1)); // no milling tool: nothing sent
    EXPECT_EQ(Treiber->LetztDrehzProz, 75);
    FrsWkz = std::make_shared<ClassWkz>(1);
    EXPECT_TRUE(Treiber->Drehzahl(60, -1));
    EXPECT_TRUE(Treiber->Ausgaenge(1, 1));
    // Outputs 5 and 0 are refused without writing a line, so only ">11" appears.
    EXPECT_FALSE(Treiber->Ausgaenge(5, 1));
    EXPECT_FALSE(Treiber->Ausgaenge(0, 1));
    EXPECT_EQ(Zeilen(), (QStringList{">K0\r", ">P75\r", ">P60\r", ">11\r"}));
}

TEST_F(CncTest, RefusedCommandsLogTheirLines)
{
    // Each refused command must leave its own protocol entry.
    AntworteImmer("!1\r");
    EXPECT_FALSE(Treiber->Kuehlung(2));
    EXPECT_TRUE(ImProtokoll("Kuehl Err"));
    MaschUI.IndexButMenu = [] { return 5; };
    EXPECT_FALSE(Treiber->Drehzahl(10, -1));
    EXPECT_TRUE(ImProtokoll("Drz Err"));
    Link->BeimSchreiben = nullptr;
    const int64_t t0 = Uhr.Zeit;
    // Without an answer, the output command gives up within 60 ms of simulated time.
    EXPECT_FALSE(Treiber->Ausgaenge(1, 1));
    EXPECT_TRUE(ImProtokoll("Ausg. >11"));
    EXPECT_LE(Uhr.Zeit - t0, 60000);
}

TEST_F(CncTest, RealTimeCodesAreSingleBytes)
{
    struct Fall
    {
        std::function<void()> Aufruf;
        int Code; // -1: nothing
    };
    // Each call must write exactly one byte, or none for arguments outside -1 to 1. None of these
    // codes waits for a reply.
    const Fall faelle[] = {
        {[&] { Treiber->VorschubOverride(0); }, 144},  {[&] { Treiber->VorschubOverride(-1); }, 145},
        {[&] { Treiber->VorschubOverride(1); }, 146},  {[&] { Treiber->VorschubOverride(2); }, -1},
        {[&] { Treiber->DrehzahlOverride(0); }, 152},  {[&] { Treiber->DrehzahlOverride(-1); }, 153},
        {[&] { Treiber->DrehzahlOverride(1); }, 154},  {[&] { Treiber->DrehzahlOverride(-2); }, -1},
        {[&] { Treiber->ParkenStart(); }, 128},        {[&] { Treiber->ParkenWeiter(); }, 129},
        {[&] { Treiber->ParkenGanzAbbrechen(); }, 130},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Code);
        Link->Geschrieben.clear();
        f.Aufruf();
        if (f.Code < 0) {
            EXPECT_TRUE(Link->Geschrieben.isEmpty());
        } else {
            ASSERT_EQ(Link->Geschrieben.size(), 1);
            EXPECT_EQ(Link->Geschrieben[0], QByteArray(1, char(f.Code)));
        }
    }
    EXPECT_EQ(OffeneAntworten, 0);
}

TEST_F(CncTest, CancelledParkSetsTheStatusBeforeTheCode)
{
    int statusBeimSchreiben = -1;
    // The hook records the machine status at the moment the code byte is written.
    Link->BeimSchreiben = [&](const QByteArray &) { statusBeimSchreiben = MaschStatus(); };
    EXPECT_TRUE(Treiber->ParkenGanzAbbrechen());
    EXPECT_EQ(statusBeimSchreiben, 6);
}

TEST_F(CncTest, ToolMeasuring)
{
    AktMasch->VerfahrWegMax[2] = 100000;
    AktMasch->WkzKorHoehe = 20000;
    AktMasch->WkzKorPos = {10000, 20000, 0};
    AktMasch->VorschKor = 2000;
    // The measuring line's feed "2" is VorschKor 2000, below the Z feed 5000.
    Treiber->Vorschub(20000, 5000);
    int anfahren = 0;
    MaschUI.WkzKorPosAnfahren = [&] {
        ++anfahren;
        return true;
    };
    // On "%K" the controller reports measuring, the length 12.345, the acknowledgement, and idle.
    Link->BeimSchreiben = [this](const QByteArray &d) {
        if (d.startsWith("%K"))
            Link->Einspeisen("/K\r%K:12.345\r&\r/I\r");
    };
    EXPECT_TRUE(Treiber->WkzKorrektur());
    EXPECT_EQ(anfahren, 1);
    EXPECT_EQ(Zeilen(), QStringList{"%K90,2\r"});
    EXPECT_EQ(AktMasch->WkzKorMaxZPos, 90000);
    // The reported 12.345 mm and WkzKorHoehe 20000 give the expected 32345.
    EXPECT_EQ(WkzKorErgebnis, 32345);
    EXPECT_EQ(PosGesendet[2], 0);
    EXPECT_TRUE(AnFesterPos);
}

TEST_F(CncTest, ToolMeasuringWithAZMoveFirst)
{
    AktMasch->VerfahrWegMax[2] = 100000;
    AktMasch->WkzKorPos = {0, 0, 30000};
    AktMasch->VorschRef[2] = 3000;
    AktMasch->VorschEil[2] = 20001;
    AktMasch->VorschKor = 9000;
    MaschUI.WkzKorPosAnfahren = [] { return true; };
    Link->BeimSchreiben = [this](const QByteArray &d) {
        if (d.startsWith("%K"))
            Link->Einspeisen("%K:1\r&\r");
        else if (d.endsWith('\r'))
            Link->Einspeisen("&\r/I\r");
    };
    EXPECT_TRUE(Treiber->WkzKorrektur());
    // Z feed: the smaller of 2 x 3000 and 20001 / 2 (cut) = 6000; measuring feed min(9000, 6000).
    EXPECT_EQ(Zeilen(), (QStringList{"%TZ30F6.0\r", "%K110,6\r"}));
    // The Z feed chosen for the approach move is kept as the driver's current Z feed.
    EXPECT_EQ(Treiber->VorschZ, 6000);
}

TEST_F(CncTest, ToolMeasuringWithoutReportedLengthFails)
{
    AktMasch->VerfahrWegMax[2] = 100000;
    MaschUI.WkzKorPosAnfahren = [] { return true; };
    // Every line is acknowledged, but no length record ever comes.
    Link->BeimSchreiben = [this](const QByteArray &d) {
        if (d.endsWith('\r'))
            Link->Einspeisen("&\r");
    };
    EXPECT_FALSE(Treiber->WkzKorrektur());
    EXPECT_EQ(WkzKorErgebnis, -1);
    EXPECT_FALSE(AnFesterPos);
    // Where Z stands is unknown now: the next move sends it.
    Link->BeimSchreiben = nullptr;
    Link->Geschrieben.clear();
    // The target equals the last sent Z, yet one line must be written because the position is
    // unknown.
    Treiber->Pos(KeinWert, KeinWert, PosGesendet[2], 1, true);
    EXPECT_EQ(Link->Geschrieben.size(), 1);
}

TEST_F(CncTest, ToolMeasuringStopsWhenThePositionIsNotReached)
{
    // When the position is not reached, nothing is sent. A missing hook gives the same failure.
    MaschUI.WkzKorPosAnfahren = [] { return false; };
    EXPECT_FALSE(Treiber->WkzKorrektur());
    EXPECT_TRUE(Link->Geschrieben.isEmpty());
    EXPECT_EQ(WkzKorErgebnis, -1);
    MaschUI.WkzKorPosAnfahren = nullptr;
    EXPECT_FALSE(Treiber->WkzKorrektur());
}

// ---------------------------------------------------------------------------
// Configuration

TEST_F(CncTest, ConfigurationLines)
{
    // A fresh machine prevents settings from earlier tests from changing the expected lines.
    AktMasch = TestMaschine();
    ClassMaschine &m = *AktMasch;
    m.Steigung = {5000, 500, 4000};
    m.StepsUmdr = {400, 800, 1600};
    m.VorschStart = {0, 0, 0};
    m.Beschleunig = {100, 200, 300};
    m.FktRefSchalter = 1;
    m.FktNotStopSchalter = 1;
    m.FktStartStopSchalter = 2;
    m.FktWkzKorSchalter = 0;
    m.FktFrsMotIstEinSchalter = 0;
    m.FktDrvAlarmSchalter = 2;
    m.FktInpSchalter = 0;
    m.InvPls = 1;
    QStringList texte;
    MaschUI.TextConfFehler = [&](const QString &t) { texte << t; };
    AntworteImmer();
    EXPECT_TRUE(Treiber->ConfigUpload(-1));
    // The switch functions 1, 1 and 2 give "$IRNS". The upload ends with the check line "$?".
    EXPECT_EQ(Zeilen(), (QStringList{"$L600,400,100.5\r", "$V5,.5,4\r", "$U400,800,1600\r", "$D0,1,0\r",
                                     "$N0,0,1\r", "$S,,\r", "$E50,50,20\r", "$R10,10,5\r", "$B100,200,300\r",
                                     "$IRNS\r", "$P1\r", "$?\r"}));
    EXPECT_EQ(texte, (QStringList{"Config zur Steuerung ...", "Ok"}));
    EXPECT_EQ(Treiber->Settings.Value("$I"), "RNS");
    EXPECT_TRUE(ImProtokoll("Config"));

    Link->Geschrieben.clear();
    m.FktRefSchalter = 0;
    m.FktNotStopSchalter = 0;
    m.FktStartStopSchalter = 0;
    // With those three switch functions at 0, "$I" is empty and the upload writes one line fewer.
    EXPECT_TRUE(Treiber->ConfigUpload(0));
    EXPECT_EQ(Zeilen().size(), 11);
    EXPECT_EQ(Zeilen()[9], "$I\r");
}

TEST_F(CncTest, RefusedSettingStopsTheUpload)
{
    Link->BeimSchreiben = [this](const QByteArray &d) {
        // The third line, "$U", is refused. The upload stops there, and only the opening message
        // is shown.
        Link->Einspeisen(d.startsWith("$U") ? "!4\r" : "&\r");
    };
    QString text;
    MaschUI.TextConfFehler = [&](const QString &t) { text = t; };
    EXPECT_FALSE(Treiber->ConfigUpload(0));
    EXPECT_EQ(Zeilen().size(), 3);
    EXPECT_EQ(text, "Config zur Steuerung ...");
    // The refused value stays in the copy all the same.
    EXPECT_TRUE(Treiber->Settings.HasKey("$U"));
}

TEST_F(CncTest, RefusedCheckShowsTheErrorLine)
{
    Link->BeimSchreiben = [this](const QByteArray &d) {
        // The check line "$?" is refused with "!Achse Z". That line must reach the message text,
        // the protocol and one dialog, while LetzterFehler stays empty.
        Link->Einspeisen(d.startsWith("$?") ? "!Achse Z\r" : "&\r");
    };
    QString text;
    MaschUI.TextConfFehler = [&](const QString &t) { text = t; };
    EXPECT_FALSE(Treiber->ConfigUpload(-1));
    EXPECT_EQ(text, "!Achse Z");
    EXPECT_TRUE(ImProtokoll("CfgTest !Achse Z"));
    EXPECT_TRUE(LetzterFehler.isEmpty());
    ASSERT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);
    EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen[0].Text.contains("!Achse Z"));
}

TEST_F(CncTest, ConfigListsTakeThreeElements)
{
    const int32_t fuenf[5] = {1000, 2500, 0, 7, 8};
    // Only the first three elements are used. ConfSingle divides by 1000 (1000 gives "1", 2500
    // gives "2.5", 0 gives empty), and ConfWord writes the raw values. A two-element array is
    // padded with 0.
    EXPECT_EQ(ClassCncNorlu::ConfSingle(fuenf), "1,2.5,");
    EXPECT_EQ(ClassCncNorlu::ConfWord(fuenf), "1000,2500,0");
    const int32_t zwei[2] = {5, 6};
    EXPECT_EQ(ClassCncNorlu::ConfWord(zwei), "5,6,0");
}

TEST_F(CncTest, SpindleMotorLines)
{
    // The laser motor's HochlaufDauer and PwmFreq appear as "$H3" and "$F1000" among the five
    // lines, which end with the check "$?".
    auto &mot = *AktMasch->CMotLaser;
    mot.HochlaufDauer = 3;
    mot.PwmFreq = 1000;
    AntworteImmer();
    EXPECT_TRUE(Treiber->FrsMotor(&mot));
    const QStringList z = Zeilen();
    ASSERT_EQ(z.size(), 5);
    EXPECT_EQ(z[0], "$T1\r");
    EXPECT_EQ(z[1], "$H3\r");
    EXPECT_EQ(z[2], "$M" + QString::number(mot.GetMinDrehzProz()) + ",100\r");
    EXPECT_EQ(z[3], "$F1000\r");
    EXPECT_EQ(z[4], "$?\r");

    AntworteImmer("!9\r");
    // An error on the first line fails the whole call, and a null motor fails too.
    EXPECT_FALSE(Treiber->FrsMotor(AktMasch->CMotFrs.get()));
    EXPECT_TRUE(ImProtokoll("FrsMot 0"));
    EXPECT_FALSE(Treiber->FrsMotor(nullptr));
}

TEST_F(CncTest, TickerAndStatusDisplaySendNothing)
{
    // Repeated ticks and status displays must neither write nor leave replies outstanding.
    for (int i = 0; i < 3; ++i) {
        Treiber->MaschTicker();
        Treiber->StatusAnzeigen("x");
    }
    EXPECT_TRUE(Link->Geschrieben.isEmpty());
    EXPECT_EQ(OffeneAntworten, 0);
}

TEST(CncNeu, NewDriverHasNoFeedYet)
{
    ClassCncNorlu d;
    EXPECT_EQ(d.LetztVorsch, 0);
    EXPECT_EQ(d.Settings.Count(), 0);
}

// The drain before the settings dump: a controller that keeps streaming status
// never gives three quiet passes, so only time or closing ends it.
TEST_F(CncTest, DrainOnAnOpenLineEndsByTimeOrByClosing)
{
    const int64_t t0 = Uhr.Zeit;
    int64_t dumpGesendet = 0;
    // A status record every 10 ms for 20 s keeps the drain from ever seeing quiet. The settings
    // dump "$$" must still be sent within 1.5 s.
    Uhr.Tick = [&](int64_t jetzt) {
        if (jetzt - t0 < 20000000 && jetzt % 10000 == 0)
            Link->Einspeisen("/I\r");
        if (!dumpGesendet && Link->Geschrieben.contains("$$\r"))
            dumpGesendet = jetzt;
    };
    Treiber->Init();
    ASSERT_GT(dumpGesendet, 0);
    EXPECT_LT(dumpGesendet - t0, 1500000);

    Link->Geschrieben.clear();
    const int64_t t1 = Uhr.Zeit;
    // Here the records never stop. Setting Beenden after 0.1 s must make Init fail within 0.5 s.
    Uhr.Tick = [&](int64_t jetzt) {
        Link->Einspeisen("/I\r");
        if (jetzt - t1 >= 100000)
            Beenden = true;
    };
    EXPECT_FALSE(Treiber->Init());
    EXPECT_LT(Uhr.Zeit - t1, 500000);
}

} // namespace
