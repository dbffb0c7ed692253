// The configuration lock as the pointer meets the editing controls of the
// data, inputs and outputs, and selection pages.

#include "panels/machine/SeitenTestBasis.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "machine/MaschUI.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

namespace {

class MaschSeitenRiegel : public SeitenTestBasis
{
};

// Each case pairs a control with its enter and leave actions and its enabled check, so one loop
// can cover canvas buttons, lists and line edits alike.
TEST_F(MaschSeitenRiegel, AClosedLockGreysTheControlUnderThePointerBlinksAndLeavingRestoresIt)
{
    struct Fall
    {
        std::function<void()> Betreten, Verlassen;
        std::function<bool()> Enabled;
    };
    // A canvas button receives the pointer through its Canvas, but its enabled state is read from
    // the button itself.
    auto canvas = [](ClassStdButton &b) {
        return Fall{[&b] { b.Canvas->MouseEnter(); }, [&b] { b.Canvas->MouseExit(); },
                    [&b] { return b.Enabled(); }};
    };
    auto liste = [](ClassListe *l) {
        return Fall{[l] { l->MouseEnter(); }, [l] { l->MouseExit(); }, [l] { return l->isEnabled(); }};
    };
    // A line edit has no MouseEnter or MouseExit, so the pointer is imitated with Qt Enter and
    // Leave events, delivered at once by sendEvent.
    auto feld = [](QLineEdit *t) {
        return Fall{[t] {
                        QEvent e(QEvent::Enter);
                        QCoreApplication::sendEvent(t, &e);
                    },
                    [t] {
                        QEvent e(QEvent::Leave);
                        QCoreApplication::sendEvent(t, &e);
                    },
                    [t] { return t->isEnabled(); }};
    };
    // Slots 0 and 2 are occupied, so slot button 2 is a live control in the table below. Slot 1
    // stays empty for the check after the loop. DatenAnzeigen applies this to the slot buttons.
    MaschVorhanden = {true, false, true, false, false};
    ContMaschWahl->DatenAnzeigen();
    std::vector<std::pair<const char *, Fall>> faelle{
        {"ListDat", liste(ContMasDat->ListDat())},
        {"CButComWahl", canvas(*ContMasDat->ButComWahl)},
        {"ListEing", liste(ContMaschEA->ListEing())},
        {"CButInvPls", canvas(*ContMaschEA->ButInvPls)},
        {"CButMaschWahl 2", canvas(*ContMaschWahl->ButMaschWahl[2])},
        {"CButTreiberNeu", canvas(*ContMaschWahl->ButTreiberNeu)},
        {"CButTreiberWahl", canvas(*ContMaschWahl->ButTreiberWahl)},
        {"TextMaschName", feld(ContMaschWahl->TextMaschName())},
    };
    // The cases are built first and the lock is closed afterwards, before any pointer moves.
    Verriegeln();
    for (auto &[name, f] : faelle) {
        SCOPED_TRACE(name);
        // The blink is stopped before each case, so Laeuft() afterwards proves that this control's
        // entry started it and not an earlier case's.
        Panel->ThreadRiegel.Stop();
        f.Betreten();
        // While the pointer is on it, the control is greyed and a blink runs.
        EXPECT_FALSE(f.Enabled());
        EXPECT_TRUE(Panel->ThreadRiegel.Laeuft());
        f.Verlassen();
        // Leaving gives the control back its enabled state.
        EXPECT_TRUE(f.Enabled());
    }
    // An empty slot's button stays off after the pointer passed over it.
    ContMaschWahl->ButMaschWahl[1]->Canvas->MouseEnter();
    ContMaschWahl->ButMaschWahl[1]->Canvas->MouseExit();
    EXPECT_FALSE(ContMaschWahl->ButMaschWahl[1]->Enabled());

    // An open lock shows the hover mark instead.
    Panel->SetRiegelEingabe(true);
    ContMaschWahl->ButTreiberNeu->Canvas->MouseEnter();
    // No exit is sent, so the hover mark is still on when it is checked. The button stays enabled.
    EXPECT_TRUE(ContMaschWahl->ButTreiberNeu->MouseOver());
    EXPECT_TRUE(ContMaschWahl->ButTreiberNeu->Enabled());
}

// SetIndexButFreigabe(1) enables the machine, which disables these controls. This holds even with
// the lock open, so the pointer only tests whether leaving restores more than was there.
TEST_F(MaschSeitenRiegel, ThePointerNeverEnablesWhatAnEnabledMachineDisabled)
{
    Panel->SetRiegelEingabe(true);
    Panel->SetIndexButFreigabe(1);
    ContMasDat->ListDat()->MouseEnter();
    EXPECT_FALSE(ContMasDat->ListDat()->isEnabled());
    ContMasDat->ListDat()->MouseExit();
    EXPECT_FALSE(ContMasDat->ListDat()->isEnabled());
    // Neither button may show the hover mark either, because a disabled control takes no hover.
    for (ClassStdButton *b : {ContMasDat->ButComWahl.get(), ContMaschEA->ButInvPls.get()}) {
        b->Canvas->MouseEnter();
        b->Canvas->MouseExit();
        EXPECT_FALSE(b->Enabled());
        EXPECT_FALSE(b->MouseOver());
    }
    // A connection test ends with the port button as the machine's state allows.
    MaschUI.ButComWahlEnabled(true);
    // While the machine is enabled, asking for the port button leaves it off. Only disabling with
    // SetIndexButFreigabe(0) brings it and the other page controls back.
    EXPECT_FALSE(ContMasDat->ButComWahl->Enabled());
    Panel->SetIndexButFreigabe(0);
    EXPECT_TRUE(ContMasDat->ButComWahl->Enabled());
    EXPECT_TRUE(ContMaschEA->ButInvPls->Enabled());
    EXPECT_TRUE(ContMasDat->ListDat()->isEnabled());
}

} // namespace
