// The line receiver and the status, input and data records, fed through the
// in-memory link.

#include "DrvTestHilfe.h"

#include "machine/MaschUI.h"

namespace {

// Adds nothing to DrvTest; it only gives the receiver tests their own suite name over the shared
// fixture.
class EmpfangenTest : public DrvTest
{
};

// One row of the reply-line table: the raw bytes fed in, the outstanding-reply count before and
// after, the expected AntwortStatus, and an optional line the protocol must contain.
struct ZeilenFall
{
    const char *Name;
    QByteArray Bytes;
    int32_t OffenVorher;
    int32_t OffenNachher;
    int32_t AntwortNachher;
    const char *Protokoll; // a line the protocol must hold, or nullptr
};

TEST_F(EmpfangenTest, ReplyLinesChangeCountsAndResult)
{
    // Worked example from the rows: "&&\r" with two replies open leaves one open, so several
    // ampersands on one line count as a single reply. Error and unexpected lines set the result to
    // -1, and debug text leaves it at 0.
    const ZeilenFall faelle[] = {
        {"ack", "&\r", 1, 0, 1, nullptr},
        {"ack with CR LF is one reply", "&\r\n", 1, 0, 1, nullptr},
        {"two ampersands are one line", "&&\r", 2, 1, 1, nullptr},
        {"error line", "!12\r", 2, 1, -1, "<! 1 !12"},
        {"unexpected line keeps the count", "?abc\r", 1, 1, -1, "<? 1 ?abc"},
        {"debug text", ";hello\r", 1, 1, 0, "Deb ;hello"},
        {"byte 200 is logged, not part of the line", QByteArray("&") + char(200) + "\r", 1, 0, 1, "<D 1 {56}"},
        {"bytes 128..159 vanish", QByteArray(1, char(0x90)) + "&\r", 1, 0, 1, nullptr},
        {"empty lines do nothing", "\r\n\r\n", 1, 1, 0, nullptr},
        {"two complete lines in one burst", "&\r&\r", 2, 0, 1, nullptr},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        // Protocol, partial line and counters are reset for each row so every case stands alone.
        // Otherwise a fragment left from an earlier row would be joined to the next bytes.
        ProtokollListe.clear();
        EmpfangsZeile.clear();
        OffeneAntworten = f.OffenVorher;
        AntwortStatus = 0;
        Rein(f.Bytes);
        EXPECT_EQ(OffeneAntworten, f.OffenNachher);
        EXPECT_EQ(AntwortStatus, f.AntwortNachher);
        if (f.Protokoll) {
            EXPECT_TRUE(ImProtokoll(f.Protokoll)) << ProtokollListe.join(" | ").toStdString();
        }
        // Every row ends on a line end, so no partial line may remain buffered afterwards.
        EXPECT_TRUE(EmpfangsZeile.isEmpty());
    }
}

TEST_F(EmpfangenTest, ErrorLineIsKeptWhole)
{
    // One more reply is open than the error line consumes, as in the table row for "!12".
    OffeneAntworten = 2;
    Rein("!12\r");
    // The stored error keeps the whole line, leading "!" included.
    EXPECT_EQ(LetzterFehler, "!12");
}

TEST_F(EmpfangenTest, LineSplitOverTwoEventsIsAssembled)
{
    // The first half of a status record stays in the partial-line buffer, and no status is set
    // until the line end arrives.
    Rein("/");
    EXPECT_EQ(EmpfangsZeile, "/");
    EXPECT_TRUE(MaschStatusText.isEmpty());
    // The second event completes the line; the buffered "/" is joined to "R", giving status text
    // "R" and status 1.
    Rein("R\r");
    EXPECT_EQ(MaschStatusText, "R");
    EXPECT_EQ(MaschStatus(), 1);
}

TEST_F(EmpfangenTest, SettingsLinesFillTheDictionary)
{
    // Two settings lines arrive in one burst. The key is "$" plus its letter, and the rest of the
    // line is stored as the value.
    Rein("$T1200\r$L600,400,100\r");
    EXPECT_EQ(Treiber->Settings.Value("$T"), "1200");
    EXPECT_EQ(Treiber->Settings.Value("$L"), "600,400,100");
    // Reading the settings only counts as finished when the "$$" line arrives, and that line is
    // stored as a key of its own.
    EXPECT_FALSE(Treiber->CfgLesenFertig);
    Rein("$$\r");
    EXPECT_TRUE(Treiber->CfgLesenFertig);
    EXPECT_TRUE(Treiber->Settings.HasKey("$$"));
}

TEST_F(EmpfangenTest, GarbageWithoutLineEndsIsBounded)
{
    // 5000 bytes arrive without a line end. The buffer must stay below 1100 characters, so it may
    // not grow with the input.
    Rein(QByteArray(5000, 'x'));
    EXPECT_LT(EmpfangsZeile.size(), 1100);
    // A line end afterwards resynchronises the receiver: the following reply is read normally and
    // the buffer is left empty.
    Rein("\r&\r");
    EXPECT_TRUE(EmpfangsZeile.isEmpty());
}

TEST_F(EmpfangenTest, OnlyCompleteLinesArmTheWatchdog)
{
    // Empty lines alone do not arm the watchdog.
    Rein("\r\n");
    EXPECT_FALSE(WatchdogAktiv());
    Rein("/I\r");
    EXPECT_TRUE(WatchdogAktiv());
}

TEST_F(EmpfangenTest, WatchdogDisconnectsOnceAfterHalfASecondOfSilence)
{
    Verbunden = true;
    Rein("/I\r");
    // 499000 clock units lie just under the half second named by the test, so the check must not
    // fire yet. The 2000 units added next pass the limit.
    Uhr.Zeit += 499000;
    EXPECT_FALSE(WatchdogPruefen());
    EXPECT_TRUE(Verbunden);
    Uhr.Zeit += 2000;
    EXPECT_TRUE(WatchdogPruefen());
    EXPECT_FALSE(Verbunden);
    EXPECT_EQ(MaschStatus(), 3);
    // Trennen wrote the closing code and closed the line, once.
    EXPECT_EQ(Link->Geschrieben.count(QByteArray(1, char(133))), 1);
    EXPECT_FALSE(Link->IstOffen());
    // A check much later must not fire again, because the disconnect has disarmed the watchdog.
    Uhr.Zeit += 1000000;
    EXPECT_FALSE(WatchdogPruefen());
}

// ---------------------------------------------------------------------------
// Machine status records

struct StatusFall
{
    // The record without its line end, the status preset before it, the expected status after it,
    // and the expected status text.
    const char *Zeile;
    int32_t Vorher;
    int32_t Nachher;
    const char *Text;
};

TEST_F(EmpfangenTest, MachineStatusRecords)
{
    // The same record can give different results depending on the preset: "/S:0" turns 8 into 1
    // but leaves 2 unchanged.
    const StatusFall faelle[] = {
        {"/I", 1, 0, "I"},     {"/R", 0, 1, "R"},     {"/H", 0, 2, "H"},
        {"/K", 0, 7, "K"},     {"/Q", 2, 2, "Q"},     {"/S:1", 0, 8, "S"},
        {"/S:0", 8, 1, "S"},   {"/S:0", 2, 2, "S"},   {"/A", 0, 3, "A"},
        {"/A:Ref X", 0, 3, "A"},
        // Without their value "P" and "S" are ignored: nothing is read past the line.
        {"/S", 8, 8, "S"},     {"/P", 1, 1, "P"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Zeile);
        // The status is preset and StatusAktuell is cleared, so each row proves that the record
        // itself marks the status as current.
        MaschStatusSetzen(f.Vorher);
        Treiber->StatusAktuell = false;
        Rein(QByteArray(f.Zeile) + "\r");
        EXPECT_EQ(MaschStatus(), f.Nachher);
        EXPECT_EQ(MaschStatusText, f.Text);
        EXPECT_TRUE(Treiber->StatusAktuell);
    }
}

TEST_F(EmpfangenTest, AlarmTexts)
{
    // An alarm text starting with "Ref" keeps the previous alarm text and logs nothing.
    LetzterAlarm = "alt";
    Rein("/A:Ref X\r");
    EXPECT_EQ(LetzterAlarm, "alt");
    EXPECT_TRUE(ProtokollListe.isEmpty());

    // Only the text between the first and second colon becomes the alarm text; the trailing ":17"
    // is dropped.
    Rein("/A:Endschalter:17\r");
    EXPECT_EQ(LetzterAlarm, "Endschalter");
    EXPECT_TRUE(ImProtokoll("MasStat Endschalter"));
    EXPECT_EQ(MaschStatus(), 3);

    ProtokollListe.clear();
    // A bare "/A" logs the generic word "Alarm" instead of a text.
    Rein("/A\r");
    EXPECT_TRUE(ImProtokoll("MasStat Alarm"));
}

TEST_F(EmpfangenTest, AlarmWhileConnectedDisconnectsAndShowsTheMessage)
{
    Verbunden = true;
    // The scripted dialogues record message boxes in place of showing them, so the test can count
    // and inspect them.
    auto *dialoge = ScriptDialoge::Aktiv();
    ASSERT_NE(dialoge, nullptr);
    // The alarm line is followed by a status line already buffered: the
    // disconnect inside the dispatch polls the line and must receive it as a
    // line of its own, not glued to the alarm text.
    Rein("/A:Spindel\r/Q\r");
    EXPECT_FALSE(Verbunden);
    EXPECT_EQ(LetzterAlarm, "Spindel");
    EXPECT_TRUE(ImProtokoll("MasStat Spindel"));
    ASSERT_EQ(dialoge->Meldungen.size(), 1);
    EXPECT_TRUE(dialoge->Meldungen[0].Text.contains("Spindel"));
    EXPECT_EQ(dialoge->Meldungen[0].Titel, "Alarm !");
    EXPECT_FALSE(Link->IstOffen());
    EXPECT_EQ(MaschStatus(), 3);
    // The buffered "/Q" has been consumed as a separate line, so nothing is left in the
    // partial-line buffer.
    EXPECT_TRUE(EmpfangsZeile.isEmpty());
}

TEST_F(EmpfangenTest, AlarmOnTheMachinePageNeitherDisconnectsNorShows)
{
    Verbunden = true;
    // With menu page 5 reported, the alarm still sets the status but must neither disconnect nor
    // show a message.
    MaschUI.IndexButMenu = [] { return 5; };
    Rein("/A:Spindel\r");
    EXPECT_TRUE(Verbunden);
    EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen.isEmpty());
    EXPECT_EQ(MaschStatus(), 3);
}

TEST_F(EmpfangenTest, ParkStatesWithExternalStartSendTheContinueCodeTwoSecondsLater)
{
    int phase = -1;
    int caps = 0;
    MaschUI.FrsPhase = [&](int32_t p) { phase = p; };
    MaschUI.CapStartPauseWeiter = [&] { ++caps; };
    // With StartFrsMit set to 2, park state 3 waits and writes the continue code itself.
    AktMasch->StartFrsMit = 2;
    Rein("/P:0\r"); // the park state lives on from earlier records
    // The time is taken after "/P:2" so that the check measures only the wait spent while handling
    // "/P:3".
    const int64_t t2 = Uhr.Zeit;
    Rein("/P:2\r");
    EXPECT_EQ(MaschStatusText, "P:2");
    Link->Geschrieben.clear();
    Rein("/P:3\r");
    EXPECT_EQ(phase, 4);
    EXPECT_GE(Uhr.Zeit - t2, 2000000);
    EXPECT_EQ(Link->Geschrieben, QByteArrayList{QByteArray(1, char(129))});
    EXPECT_EQ(caps, 1);
    // Repeating the same park state sends nothing more and does not call the callback again.
    Rein("/P:3\r");
    EXPECT_EQ(Link->Geschrieben.size(), 1);
    EXPECT_EQ(caps, 1);

    // Park state 7 sets phase 2 and status 1, and calls the start/pause caption callback a second
    // time.
    Rein("/P:7\r");
    EXPECT_EQ(phase, 2);
    EXPECT_EQ(MaschStatus(), 1);
    EXPECT_EQ(caps, 2);
}

TEST_F(EmpfangenTest, ParkStateThreeWithScreenStartOnlyPauses)
{
    int phase = -1;
    MaschUI.FrsPhase = [&](int32_t p) { phase = p; };
    // With StartFrsMit at 0, park state 3 only sets the phase: no clock time passes and nothing is
    // written.
    AktMasch->StartFrsMit = 0;
    Rein("/P:0\r/P:2\r");
    const int64_t t = Uhr.Zeit;
    Link->Geschrieben.clear();
    Rein("/P:3\r");
    EXPECT_EQ(phase, 4);
    EXPECT_EQ(Uhr.Zeit, t);
    EXPECT_TRUE(Link->Geschrieben.isEmpty());
}

// ---------------------------------------------------------------------------
// Input and data records

TEST_F(EmpfangenTest, InputRecordSetsTheInputs)
{
    Rein("<X1,Y0,Z1,N1,A1,K1,2,3 1,F1,S1,H1,V1,D1,E1,Q1,\r");
    EXPECT_EQ(MaschEing->Ref(0), 1);
    EXPECT_EQ(MaschEing->Ref(1), 0);
    EXPECT_EQ(MaschEing->Ref(2), 1);
    EXPECT_EQ(MaschEing->NotStop(), 1);
    EXPECT_EQ(MaschEing->Brems(0), 1);
    EXPECT_EQ(MaschEing->WkzKor(), 1);
    EXPECT_EQ(MaschEing->Input(2), 2); // a lone digit is letter and state at once
    EXPECT_EQ(MaschEing->Input(3), 1);
    EXPECT_EQ(MaschEing->FrsMotIstEin(), 1);
    EXPECT_EQ(MaschEing->CycleStart(), 1);
    EXPECT_EQ(MaschEing->FeedHold(), 1);
    EXPECT_EQ(MaschEing->DrvAlarm(), 1);
    EXPECT_EQ(MaschEing->DrehzOk(), 1);
    EXPECT_EQ(MaschEing->ExternStart(), 1);
    EXPECT_TRUE(Treiber->StatusAktuell);
}

TEST_F(EmpfangenTest, InputRecordWithoutMachineInputsIsHarmless)
{
    // Without an input object, the record must still be parsed and mark the status current without
    // touching any inputs.
    MaschEing.reset();
    Rein("<X1,N1\r");
    EXPECT_TRUE(Treiber->StatusAktuell);
}

TEST_F(EmpfangenTest, DataRecords)
{
    int posAnz = 0, drzAnz = 0, vorAnz = 0;
    QString hostboard;
    MaschUI.PosAnzeigen = [&] { ++posAnz; };
    MaschUI.AnzeigenDrehzOverride = [&] { ++drzAnz; };
    MaschUI.AnzeigenVorschOverride = [&] { ++vorAnz; };
    MaschUI.ChkHostboardCaption = [&](const QString &t) { hostboard = t; };
    // Worked value for "%K:12.345" below: 12.345 mm becomes 12345, and adding this height of 20000
    // gives 32345.
    AktMasch->WkzKorHoehe = 20000;
    PosMasch = {1, 2, 3};

    // Millimetres are scaled by 1000 (10.5 becomes 10500), and an empty field keeps the old value.
    // A record with only two fields is ignored entirely, with no display call.
    Rein("%M:10.5,,3\r");
    EXPECT_EQ(PosMasch, (std::array<int32_t, 3>{10500, 2, 3000}));
    EXPECT_EQ(posAnz, 1);
    Rein("%M:1,2\r");
    EXPECT_EQ(PosMasch, (std::array<int32_t, 3>{10500, 2, 3000}));
    EXPECT_EQ(posAnz, 1);

    // Across the two speed records the override display is called once. "%F:5,80" takes the second
    // field, and the one-field "%F:90" is ignored.
    Rein("%P:80,5\r");
    EXPECT_EQ(DrehzProz, 80);
    Rein("%P:80,7\r");
    EXPECT_EQ(drzAnz, 1);
    Rein("%F:5,80\r");
    EXPECT_EQ(VorschubProz, 80);
    Rein("%F:90\r");
    EXPECT_EQ(VorschubProz, 80);
    EXPECT_EQ(vorAnz, 1);

    Rein("%K:12.345\r");
    EXPECT_EQ(WkzKorErgebnis, 32345);

    // A one-field "%L" record is ignored; with three fields, the second one goes into the
    // hostboard caption.
    Rein("%L:V2\r");
    EXPECT_TRUE(hostboard.isEmpty());
    Rein("%L:1,V2,0\r");
    EXPECT_EQ(hostboard, "Hostboard V2");

    Treiber->StatusAktuell = false;
    Rein("%Q\r");
    EXPECT_TRUE(Treiber->StatusAktuell);
    // Empty data records carry no expectations; they must simply be handled without failing.
    Rein("%\r");
    Rein("%:\r");
}

} // namespace
